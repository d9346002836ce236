#include "CourseRecord.h"

#include <asyncfuture.h>

using VyrEngine::CourseInfoPtr;

void withCourseInfo(QObject *context, quint64 schoolId, quint64 courseId,
                    const std::function<void(const CourseInfoPtr &)> &next)
{
    // One more turn of the event loop takes next, which may open a dialog that the context dies under, off
    // AsyncFuture's stack.
    const auto deliver = [context, next](const CourseInfoPtr &record) {
        QMetaObject::invokeMethod(
            context, [next, record] { next(record); }, Qt::QueuedConnection);
    };
    AsyncFuture::observe(VyrEngine::CourseEngine::instance()->getCourseInfo(schoolId, courseId))
        .context(
            context,
            [deliver](QFuture<CourseInfoPtr> future) { deliver(future.resultCount() > 0 ? future.result() : nullptr); },
            [deliver] { deliver(nullptr); });
}
