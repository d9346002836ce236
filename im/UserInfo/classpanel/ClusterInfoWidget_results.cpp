// The service's answers. A success mostly shows by itself, through the engines' change signals.
#include "ClusterInfoWidget.h"

#include "common/Dialogs.h"

#include <VyrUtils.h>
#include <VyrWidgets/vyrmessagebox.h>
#include <WebProxyEngine.h>

using Box = ThemeMessageBox<1>;

// Without a parent the box belongs to this widget. The hold is captured by the callback rather
// than kept in a local, which would end with this function; this way it lasts until the callback
// releases it.
void ClusterInfoWidget::postWarning(const QString &text, QWidget *parent)
{
    Box::warning(parent ? parent : this, VyrUtils::getMessageBoxTitle(QMessageBox::Warning), text, this,
                 [hold = holdPop()] { hold.release(); });
}

// A removal can succeed in part, and then brings a text that says how.
void ClusterInfoWidget::reportRemoval(const RequestResult &result, const QString &text)
{
    // There are three outcomes: a failure warns, a success with an error string informs, and a
    // success without one stays silent. The error string only decides whether to speak; what is
    // shown is the converted text.
    if (!result.ok()) {
        postWarning(text);
    } else if (!result.errorString.isEmpty()) {
        Box::information(this, VyrUtils::getMessageBoxTitle(QMessageBox::Information), text, this,
                         [hold = holdPop()] { hold.release(); });
    }
}

void ClusterInfoWidget::onEditCourseFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    if (succeeded(networkError, errorNo))
        return;
    postWarning(WebProxyError::convertEditCourseError(networkError, errorNo));
    updateDisplay(true); // Takes back the switch, text or picture that was refused.
}

void ClusterInfoWidget::onDelCourseStudentFinished(int networkError, int errorNo, const QString &errorString)
{
    // The text is converted even on success, because reportRemoval() may need it for a removal
    // that succeeded in part.
    reportRemoval({networkError, errorNo, errorString},
                  WebProxyError::convertDelCourseStudentError(networkError, errorNo, errorString));
}

void ClusterInfoWidget::onDelCourseAuditFinished(int networkError, int errorNo, const QString &errorString)
{
    reportRemoval({networkError, errorNo, errorString},
                  WebProxyError::convertDelCourseAuditError(networkError, errorNo, errorString));
}

// Unlike the two removals above, this one ignores the error string, so a success shows nothing
// here.
void ClusterInfoWidget::onDelCourseTeacherFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        postWarning(WebProxyError::convertDelCourseTeacherError(networkError, errorNo));
}

void ClusterInfoWidget::onEndCourseFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        postWarning(WebProxyError::convertEndCourseError(networkError, errorNo));
}

// The answer carries no class id, so the id is taken from m_quitStatusAnswers.
void ClusterInfoWidget::onGetQuitClusterStatusFinished(int status, int networkError, int errorNo,
                                                       const QString & /*errorString*/)
{
    // Taken before the error check, so that a failed answer uses up its entry too and does not
    // leave it for the next answer.
    const auto id = m_quitStatusAnswers.take();
    if (!succeeded(networkError, errorNo)) {
        postWarning(WebProxyError::convertGetQuitClusterStatusError(networkError, errorNo));
        return;
    }
    // A question about quitting makes sense only for the class on display, so an answer for
    // another one is dropped. Failures have been reported above, whichever class they were for.
    if (!id || *id != m_clusterId)
        return;

    // Only QuitAllowed leads to a request. The two refusals share one text, and any other status
    // does nothing.
    if (status == QuitAllowed) {
        // Lasts to the end of this branch, and so covers both the question and the request.
        const Hold hold = holdPop();
        if (confirmed(this, targetWidget(), tr("Are you sure to quit the class?"), Question::OkCancel))
            requestQuit(m_webProxyEngine, *id);
    } else if (status == QuitForbidden || status == QuitNeedsApproval) {
        postWarning(tr("Please contact your head teacher or school administrator to quit the class"));
    }
}

void ClusterInfoWidget::onQuitClusterFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        postWarning(WebProxyError::convertQuitClusterError(networkError, errorNo));
}

// The menu handler only sends the request and changes nothing in the panel, so after a failure
// there is nothing to take back and the warning is enough.
void ClusterInfoWidget::onStudentBecomeTeacherFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        postWarning(WebProxyError::convertStudentBecomeTeacherError(networkError, errorNo));
}

void ClusterInfoWidget::onTeacherBecomeStudentFinished(int networkError, int errorNo, const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        postWarning(WebProxyError::convertTeacherBecomeStudentError(networkError, errorNo));
}

void ClusterInfoWidget::onSetClusterAvatarFinished(const QString &avatarUrl, int networkError, int errorNo,
                                                   const QString & /*errorString*/)
{
    // Taken first for the same reason as in onGetQuitClusterStatusFinished(): a failure must use
    // up its entry as well.
    const auto id = m_avatarAnswers.take();
    if (!succeeded(networkError, errorNo)) {
        postWarning(WebProxyError::convertSetClusterAvatarError(networkError, errorNo));
        // Redraws the panel after the refusal, as onEditCourseFinished() does.
        updateDisplay(true);
    } else if (id) {
        // Uses the id taken above and not m_clusterId, so the picture goes to the class it was set
        // for even if the panel now shows another. Without an id nothing is downloaded.
        downloadUploadedAvatar(*id, avatarUrl);
    }
}
