// What the class card does to the class as a whole: share, dissolve, quit, and open its chat.
#include "ClusterInfoDisplayWidget.h"

#include "common/CardMessage.h"
#include "common/CourseRecord.h"
#include "common/Dialogs.h"
#include "common/Membership.h"
#include "common/Text.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

using namespace VyrEngine;

// Runs the action when the course record has come, unless the card has turned to another class by then.
void ClusterInfoDisplayWidget::unlessRunBySchool(const std::function<void(const ClusterID &)> &action)
{
    // The id is copied because the course record may arrive after the card has turned. The copy is
    // compared with m_clusterId then, and it is also what the action receives.
    const ClusterID id = m_clusterId;
    const auto info = contactsEngine()->getClusterInfo(id, 0);
    // Without a contact record there is neither a school to ask with nor a type to fall back on,
    // so the click has no effect.
    if (!info)
        return;
    withCourseInfo(this, getSchoolId(info), id.id(), [this, id, info, action](const CourseInfoPtr &course) {
        if (id != m_clusterId)
            return;
        // The course record decides when there is one. If the lookup answers null, the type in the
        // contact record captured above is used instead.
        if (isTeachingCourseType(course ? course->courseType : info->courseType()))
            warnUnavailable();
        else
            action(id);
    });
}

void ClusterInfoDisplayWidget::warnUnavailable()
{
    warn(this, this, tr("This function is currently unavailable. Please contact school administrator to operate."));
}

void ClusterInfoDisplayWidget::onClikShare(bool /*checked*/)
{
    unlessRunBySchool([this](const ClusterID &id) {
        ClassCardMessage{getSchoolId(), id.id(), CourseEngine::instance()->getCourseName(id.id())}.share(this);
    });
}

void ClusterInfoDisplayWidget::onClikDissolve(bool /*checked*/)
{
    unlessRunBySchool([this](const ClusterID &id) {
        // Without a valid record of this class, the button and the name are still those of the class before.
        if (!ownsCluster(id))
            return;
        const QString name = escaped(m_nameEdit->text());
        // The request goes out for id, the class that was asked about, not for whatever
        // m_clusterId holds once the box has closed.
        if (confirmed(this, this, tr("Do you want to dissolve") + QStringLiteral(" %1 ?").arg(name)))
            requestDissolve(m_webProxyEngine, id);
    });
}

void ClusterInfoDisplayWidget::onEndCourseFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    // Only a failure is shown; a success changes nothing on the card from here.
    if (!succeeded(networkError, errorNo))
        warn(this, this, WebProxyError::convertEndCourseError(networkError, errorNo));
}

void ClusterInfoDisplayWidget::onClikQuitCluster(bool /*checked*/)
{
    unlessRunBySchool([this](const ClusterID &id) {
        if (!mayAskToQuit(id))
            return;
        // The answer carries a status but no class id, so the id is noted here, before the request
        // is sent, and matched up in onGetQuitClusterStatusFinished().
        m_quitStatusAnswers.expect(id);
        m_webProxyEngine->requestGetQuitClusterStatus(id.id());
    });
}

void ClusterInfoDisplayWidget::onGetQuitClusterStatusFinished(int status, int networkError, int errorNo,
                                                              const QString & /*errorString*/)
{
    // Taken before the error check, so that a failed answer uses up its expected id too and does
    // not leave it for the next answer.
    const std::optional<ClusterID> id = m_quitStatusAnswers.take();
    if (!succeeded(networkError, errorNo)) {
        warn(this, this, WebProxyError::convertGetQuitClusterStatusError(networkError, errorNo));
        return;
    }
    // An empty optional is unequal to every id, so this also stops an answer nobody expected, and
    // *id below has a value.
    if (id != m_clusterId)
        return;

    // Any status besides these three passes without a word.
    if (status == QuitForbidden || status == QuitNeedsApproval)
        warn(this, this, tr("Please contact your head teacher or school administrator to quit the class"));
    else if (status == QuitAllowed && confirmed(this, this, tr("Are you sure to quit the class?"), Question::OkCancel))
        requestQuit(m_webProxyEngine, *id);
}

void ClusterInfoDisplayWidget::onQuitClusterFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        warn(this, this, WebProxyError::convertQuitClusterError(networkError, errorNo));
}

void ClusterInfoDisplayWidget::onClickSendMsg(bool /*checked*/)
{
    if (!chatIsReady(m_clusterId))
        return;
    // Set before the chat opens, so that the page of origin is in place by then.
    VyrTrack::instance()->setEnterChatForwardPage(QStringLiteral("班级详情页面"));
    openChat(m_clusterId);
}
