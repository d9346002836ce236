// Fetching an open course into the cache that all cards share.
#include "OpenCourseInfoWidget.h"

#include "common/SignedFormRequest.h"

namespace {

constexpr qint64 FreshSecs = 2;
constexpr int ServiceErrorNo = 153; // The callers know this failure by another number.
constexpr int CallerErrorNo = 829;

bool isFresh(const OpenCourseInfo &course, qint64 now)
{
    // A fetchTime of 0 marks a record that must be fetched again. The times are compared by their
    // low 32 bits, widened first so that the difference can be negative instead of wrapping. A
    // record of second 1000 is fresh at 999 and 1001, but not at 1002.
    return course.fetchTime != 0 && qAbs(qint64(quint32(now)) - quint32(course.fetchTime)) < FreshSecs;
}

} // namespace

std::map<quint64, OpenCourseInfoPtr> OpenCourseInfoWidget::m_mapOpenCourse;

OpenCourseInfoPtr OpenCourseInfoWidget::cachedCourse(quint64 courseId)
{
    // Looked up with find(), since operator[] would leave an empty entry for each unknown course.
    const auto found = m_mapOpenCourse.find(courseId);
    return found == m_mapOpenCourse.end() ? nullptr : found->second;
}

void OpenCourseInfoWidget::requestOpenCourse(QObject *context, quint64 courseId,
                                             std::function<void(int networkError, int errorNo)> callback)
{
    if (!callback)
        callback = [](int, int) {};
    const qint64 timeStamp = coreEngine()->getTimeStamp();
    const quint64 uid = ownUid();

    const OpenCourseInfoPtr cached = cachedCourse(courseId);
    // Neither case needs the network. The answer is queued so that the callback does not run
    // inside this call.
    if (validClusterInfo({courseId, VyrEngine::ClusterTypeCourse}) || (cached && isFresh(*cached, timeStamp))) {
        QMetaObject::invokeMethod(
            context, [callback] { callback(0, 1); }, Qt::QueuedConnection);
        return;
    }

    const SignedFormRequest::ApiForm form{
        QStringLiteral("%1/api/zentrio.api.php?action=getOpenCourseInfos"),
        uid,
        timeStamp,
        {{"clientCourseId", QString::number(courseId)}},
        {{"login_uid", QString::number(uid)}},
    };
    SignedFormRequest::postApi(form, context, [courseId, timeStamp, uid, callback](QNetworkReply *networkReply) {
        const auto reply = OpenCourseFetchReply::read(networkReply, courseId, uid);
        if (reply.course) {
            // What came with a failure can be shown, but must not make a quick retry look like a success.
            reply.course->fetchTime = reply.result.ok() ? timeStamp : 0;
            // The record is stored before the callback runs, so the callback can already set the
            // course as a target. A reply without a record leaves the older entry in place.
            m_mapOpenCourse[courseId] = reply.course;
        }
        reply.result.logFailure();
        const int errorNo = reply.result.errorNo;
        callback(reply.result.networkError, errorNo == ServiceErrorNo ? CallerErrorNo : errorNo);
    });
}
