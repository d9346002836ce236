// What concerns the class as a whole: the management page, sharing, dissolving, quitting and its chat.
#include "ClusterInfoWidget.h"

#include "InviteTipWidget.h"
#include "common/Dialogs.h"
#include "common/Text.h"
#include "members/ClassActions.h"

#include <VyrCommon.h>
#include <VyrWidgets/vyrmessagebox.h>
#include <WebProxyEngine.h>

#include <QCheckBox>
#include <QPropertyAnimation>
#include <QTimer>

using namespace VyrEngine;

// The pages of the host's join window.
enum ClusterInfoWidget::JoinPage : int { AddMembersPage = 0, SharePage = 1, QrCodePage = 2 };

void ClusterInfoWidget::onClassManagementClicked()
{
    // The fixed size keeps the page as large as the panel while the slide animates its geometry.
    // The page therefore moves in whole instead of growing out of a rectangle of zero width.
    m_managementPage->setFixedSize(size());
    slideManagementPage(true);
    // The slide has started by now, so the page first appears beyond the right edge and not, for a
    // moment, over the whole panel.
    m_managementPage->show();
}

void ClusterInfoWidget::onbackBtnClicked(bool /*checked*/)
{
    // The page stays visible while it slides out. The handler that setupManagementPage() connects
    // to the end of the slide hides it.
    slideManagementPage(false);
}

void ClusterInfoWidget::slideManagementPage(bool in)
{
    m_managementShown = in;
    m_headerSeparator->setVisible(!in);

    // In a panel 308 pixels wide, sliding in moves the page from x = 308 to x = 0, and sliding out
    // goes the other way.
    const QRect beyondEdge(width(), 0, 0, height());
    m_managementSlide->stop();
    m_managementSlide->setStartValue(in ? beyondEdge : rect());
    m_managementSlide->setEndValue(in ? rect() : beyondEdge);
    m_managementSlide->start();
}

void ClusterInfoWidget::resetUI()
{
    // Clears the flag and goes on only if the page was in. A slide that is still running finds the
    // cleared flag at its end and leaves the page hidden.
    if (!std::exchange(m_managementShown, false))
        return;
    m_managementPage->hide();
    m_headerSeparator->show();
}

QString ClusterInfoWidget::teachingClassRefusal()
{
    return tr("This function is currently unavailable. Please contact school administrator to operate.");
}

bool ClusterInfoWidget::refuseTeachingClass()
{
    if (!isTeachingClass())
        return false;
    const Hold hold = holdPop();
    warn(this, targetWidget(), teachingClassRefusal());
    return true;
}

void ClusterInfoWidget::onClikShare(bool /*checked*/)
{
    if (!namesCluster(m_clusterId) || refuseTeachingClass())
        return;
    if (m_allowJoinCheck->isChecked())
        openJoinWindow(SharePage);
    else
        refuseSharing();
}

void ClusterInfoWidget::onQrChicked(bool /*checked*/)
{
    // Unlike sharing, this does not need the class to be open to join; openJoinWindow() passes the
    // state of that switch on to the host.
    if (namesCluster(m_clusterId) && !refuseTeachingClass())
        openJoinWindow(QrCodePage);
}

void ClusterInfoWidget::onClickAdd(bool /*checked*/)
{
    if (namesCluster(m_clusterId) && !refuseTeachingClass())
        openJoinWindow(AddMembersPage);
}

void ClusterInfoWidget::openJoinWindow(JoinPage page)
{
    const ClusterID id = m_clusterId; // The host may block in its window while the panel turns or dies.
    const Hold hold = holdPop();
    emit ImSignalObject::instance()->openClusterJoinWidget(id, page, false, m_allowJoinCheck->isChecked());
}

void ClusterInfoWidget::refuseSharing()
{
    using Box = ThemeMessageBox<1>;

    const bool owner = isCharger();
    const QString text =
        owner ? tr("Please trun on \"Open to join the class\" before sharing")
              : tr("Please contact the headteacher to turn on the \"open to join the class\" before sharing");
    Box *box = Box::create(this, tr("Information"), text, Box::Ok | Box::Cancel, Box::Ok);
    if (owner)
        box->button(Box::Ok)->setText(tr("Go to set"));
    // The answer comes in a callback, and the panel may show another class by then, so the id is
    // compared before the management page opens. The callback carries its own hold and releases it
    // last, after the page has been opened.
    box->open(this, [this, owner, id = m_clusterId, hold = holdPop()](Box::StandardButton answer) {
        if (owner && answer == Box::Ok && id == m_clusterId)
            onClassManagementClicked();
        hold.release();
    });
}

void ClusterInfoWidget::onClikDissolve(bool /*checked*/)
{
    // Taken before the question, so that the request goes to the class the user was asked about
    // even if the panel has turned meanwhile.
    const ClusterID id = m_clusterId;
    if (!isCharger() || refuseTeachingClass())
        return;

    const QString question =
        tr("Do you want to dissolve") + QStringLiteral(" %1 ?").arg(escaped(m_clusterNameEdit->text()));
    const Hold hold = holdPop();
    if (confirmed(this, targetWidget(), question))
        requestDissolve(m_webProxyEngine, id);
}

void ClusterInfoWidget::onClikQuitCluster(bool /*checked*/)
{
    if (!mayAskToQuit(m_clusterId))
        return;
    // The answer is announced as expected before the request goes out, so that it cannot arrive
    // unannounced. Nothing is quit here; this only asks for the status.
    m_quitStatusAnswers.expect(m_clusterId);
    m_webProxyEngine->requestGetQuitClusterStatus(m_clusterId.id());
}

void ClusterInfoWidget::onClickSendMsg(bool /*checked*/)
{
    if (chatIsReady(m_clusterId))
        openChat(m_clusterId);
}

void ClusterInfoWidget::onClickTempMsg(bool /*checked*/)
{
    if (chatIsReady(m_clusterId))
        openChat(m_clusterId, true);
}

void ClusterInfoWidget::onLinkActivated(const QString & /*link*/)
{
    // Further clicks during the delay do not restart it: clicks at 0 and 150 ms give one tip, at
    // 200 ms.
    if (!m_linkTimer->isActive())
        m_linkTimer->start();
}

void ClusterInfoWidget::showInviteTip()
{
    m_inviteTipHold = holdPop(); // Until the event filter sees the tip hide.
    m_inviteTipWidget = new InviteTipWidget;
    m_inviteTipWidget->installEventFilter(this);
    // The tip goes to the left of the cursor and a little above it. A tip of 200 x 100 with the
    // cursor at (600, 400) lands at (400, 313).
    m_inviteTipWidget->move(QCursor::pos() - QPoint(m_inviteTipWidget->width(), m_inviteTipWidget->height() / 2 + 37));
    m_inviteTipWidget->show();
}
