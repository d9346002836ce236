/*
 * Drives the page of one selected group: what it shows, and what its buttons and member list do. A
 * selectedWith signal changes the group id, resets the page and fills it from the engine's record,
 * and later engine signals for that group refresh it. Avatar uploads can outlast the selection, so
 * they keep their own group ids in a map. Most other edits go through a MeetingGroupActions made
 * for the single call.
 */
#include "MeetingClusterInfoInnerWidget.h"

#include "MeetingGroupActions.h"
#include "MeetingGroupWidgets.h"
#include "common/AvatarDialog.h"
#include "common/Dialogs.h"
#include "common/Look.h"
#include "common/Text.h"
#include "members/ClassActions.h"
#include "members/ClusterMemberListModel.h"
#include "members/MemberCardOpener.h"
#include "popup/BasePopupControl.h"

#include <VyrCommon.h>
#include <WebProxyEngine.h>

#include <QScrollBar>

using namespace MeetingGroupWidgets;
using namespace VyrEngine;
using Page = MeetingClusterInfoInnerWidget;

namespace {

// The style sheet picks the button's pictures by its status.
void showStatus(QPushButton *button, bool on, const QString &toolTip)
{
    button->setToolTip(toolTip);
    button->setProperty("status", on ? QStringLiteral("on") : QStringLiteral("off"));
    // Qt does not evaluate property selectors again when a property changes, so the new picture
    // appears only after the button is polished anew.
    repolish(button);
}

} // namespace

MeetingClusterInfoInnerWidget::MeetingClusterInfoInnerWidget(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
    , m_memberTitle(tr("cluster members (%1)"))
{
    // The slots connected below rely on the widgets and models created here.
    initUi();
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);

    connect(ImSignalObject::instance(), &ImSignalObject::selectedWith, this, &Page::onSelectedWith);
    // The three signals have the same signature, which lets one loop connect them to one slot.
    for (const auto signal : {&ContactsEngine::updateClusterInfo, &ContactsEngine::updateClusterSetting,
                              &ContactsEngine::updateClusterInformation})
        connect(contactsEngine(), signal, this, &Page::onUpdateClusterInfo);
    connect(contactsEngine(), &ContactsEngine::updateClusterMemberInfo, this, &Page::onUpdateClusterMemberInfo);
}

MeetingClusterInfoInnerWidget::~MeetingClusterInfoInnerWidget()
{
    m_nameEdit->disconnect(this); // It loses the focus while QWidget is destroyed, when the slots are gone.
}

void MeetingClusterInfoInnerWidget::onSelectedWith(ClusterID id)
{
    // Selecting the same group again keeps the search text and the scroll position.
    if (id.type() != ClusterTypeGroup || id == m_clusterId)
        return;
    m_clusterId = id;
    m_memberModel->setClusterId(id);
    m_searchEdit->clear();
    // The whole page scrolls as one column, so a position far down the former group's members
    // would otherwise carry over to the new group.
    m_scrollArea->verticalScrollBar()->setValue(0);
    // updateDisplay() may find no record yet and return early; the former group's avatar, name and
    // id must be gone by then.
    clearDisplay();
    updateDisplay();
}

void MeetingClusterInfoInnerWidget::onUpdateClusterInfo(const std::vector<ClusterID> &clusters)
{
    if (contains(clusters, m_clusterId))
        updateDisplay();
}

void MeetingClusterInfoInnerWidget::onUpdateClusterMemberInfo(ClusterID id, const std::vector<quint64> & /*members*/)
{
    if (id == m_clusterId)
        updateDisplay();
}

void MeetingClusterInfoInnerWidget::clearDisplay()
{
    clearNameAndNotice(m_nameEdit, m_noticeLabel);
    m_avatarBtn->setRoundedRectAvatarPix({});
    m_avatarBtn->setIsEdit(false);
    m_groupIdLabel->clear();
}

// Needs both a valid record and the user's own configuration for the group. If either is missing
// the page stays as it is, until an engine signal for this group calls again.
void MeetingClusterInfoInnerWidget::updateDisplay()
{
    const auto info = validClusterInfo(m_clusterId);
    const auto config = info ? info->userConfig() : nullptr;
    if (!config)
        return;

    const bool owner = info->ownerUID() == ownUid();
    showName(m_nameEdit, *info, owner, tr("click to edit name"));
    showNotice(m_noticeLabel, *info, owner, owner ? tr("click to edit group notice") : tr("no announcement"));
    // The status is the inverse of the flag, and the tool tip names what a click is for: when
    // isMsgFree() is true, the button gets "off" and "unmessage free".
    showStatus(m_msgFreeBtn, !config->isMsgFree(), config->isMsgFree() ? tr("unmessage free") : tr("message free"));
    // Here "on" selects the dissolve pictures for the owner and "off" the quit pictures for other
    // members.
    showStatus(m_dissolveBtn, owner, owner ? tr("Dissolve group") : tr("quit"));
    m_avatarBtn->setRoundedRectAvatarPix(AvatarManager::instance().getClusterAvatar(m_clusterId, false));
    m_avatarBtn->setIsEdit(owner);
    m_groupIdLabel->setText(QString::number(info->id().id()));
    m_subBtn->setVisible(owner);
}

void MeetingClusterInfoInnerWidget::onClickAvatar(bool /*checked*/)
{
    const ClusterID id = m_clusterId; // Taken first: the page can turn to another group under the picker.
    if (!ownsCluster(id))
        return;
    const auto picked =
        pickAvatar(this, BasePopupControl::mainWindow(), MakeAvatarWidget::MeetingAvatar, tr("Set Profile Photo"));
    // Ownership is checked a second time, because it can change while the picker is open.
    if (!picked || picked->pixmap.isNull() || !ownsCluster(id))
        return;
    // If the picker was opened for group A and the page has since turned to group B, B's avatar
    // stays untouched while the picture is still uploaded for A.
    if (id == m_clusterId)
        m_avatarBtn->setAvatarPix(picked->pixmap);
    uploadAvatar(id, picked->png());
}

// The answer does not name its group, and answers can overtake each other, so each upload has an engine of its own.
void MeetingClusterInfoInnerWidget::uploadAvatar(const ClusterID &id, const QByteArray &png)
{
    auto *engine = WebProxyEngine::createInstance(this);
    // Recorded before the request starts, so that the answer finds its group.
    m_avatarUploads.insert(engine, id);
    // deleteLater() waits for the event loop, so the engine still exists when the slot connected
    // next asks for sender().
    connect(engine, &WebProxyEngine::setClusterAvatarFinished, engine, &QObject::deleteLater);
    connect(engine, &WebProxyEngine::setClusterAvatarFinished, this, &Page::onSetClusterAvatarFinished);
    engine->requestSetClusterAvatar(id, png);
}

void MeetingClusterInfoInnerWidget::onSetClusterAvatarFinished(const QString &avatarUrl, int networkError, int errorNo,
                                                               const QString & /*errorString*/)
{
    // The engine that answers is the key to its group; the current group is just the fallback for
    // a sender that is not in the map. The entry is read first and then removed, so that a later
    // engine at the same address cannot meet an old one.
    const ClusterID id = m_avatarUploads.value(sender(), m_clusterId);
    m_avatarUploads.remove(sender());
    // Success takes networkError 0 together with errorNo 1, so the pair 0 and 0 already leads to
    // the warning.
    if (succeeded(networkError, errorNo))
        downloadUploadedAvatar(id, avatarUrl);
    else
        warn(this, this, WebProxyError::convertSetClusterAvatarError(networkError, errorNo));
}

// Sends the request without touching the button; its status follows in updateDisplay() once the
// engine reports a change.
void MeetingClusterInfoInnerWidget::onClikMsgfree(bool /*checked*/)
{
    const auto info = contactsEngine()->getClusterInfo(m_clusterId, 0);
    if (const auto config = info ? info->userConfig() : nullptr)
        contactsEngine()->requestSetClusterMsgFree(m_clusterId, config->isMsgFree());
}

void MeetingClusterInfoInnerWidget::onClickSendMsg(bool /*checked*/)
{
    if (chatIsReady(m_clusterId))
        openChat(m_clusterId);
}

// Takes the same way as onClickSendMsg(), apart from the extra argument to openChat().
void MeetingClusterInfoInnerWidget::onClickMeetingMsg(bool /*checked*/)
{
    if (chatIsReady(m_clusterId))
        openChat(m_clusterId, true);
}

// Made for each action from the group shown at that moment. The drawer passes itself as the second
// argument, whereas this embedded page passes null.
MeetingGroupActions MeetingClusterInfoInnerWidget::groupActions()
{
    return {this, nullptr, m_clusterId, m_memberListView};
}

void MeetingClusterInfoInnerWidget::onNameChanged()
{
    groupActions().rename(m_nameEdit);
}

void MeetingClusterInfoInnerWidget::onClickNotice()
{
    groupActions().editNotice(m_noticeLabel, tr("Set group notice"));
}

void MeetingClusterInfoInnerWidget::onClikDissolve(bool /*checked*/)
{
    groupActions().dissolveOrQuit(tr("Do you want to dissolve %1 ?").arg(escaped(m_nameEdit->text())),
                                  tr("When you exit, you will no longer receive messages from this group chat"));
}

void MeetingClusterInfoInnerWidget::onClickedItem(QModelIndex /*index*/)
{
    m_cardOpener->rowClicked(m_memberListView, 0);
}

// The position is relative to the list view's viewport, as Qt defines it for scrolling views.
void MeetingClusterInfoInnerWidget::onCustomContextMenu(QPoint pos)
{
    const MeetingGroupActions::MenuEntries entries{
        {tr("add friend"), [this] { onMenuAddFriend(); }},
        {tr("out grade"), [this] { onMenuOutGrade(); }},
        {tr("share card"), [this] { onMenuShareCard(); }},
    };
    groupActions().showMemberMenu(pos, entries);
}

void MeetingClusterInfoInnerWidget::onMenuAddFriend()
{
    groupActions().addFriend(tr("You are currently in youth mode and cannot use this function"));
}

// The %1 stays open here, because the member's name is not known at this point.
void MeetingClusterInfoInnerWidget::onMenuOutGrade()
{
    groupActions().removeMember(tr("Do you want to delete the member: %1 ?"));
}

void MeetingClusterInfoInnerWidget::onMenuShareCard()
{
    groupActions().shareCard();
}

void MeetingClusterInfoInnerWidget::onClickAdd(bool /*checked*/)
{
    groupActions().addMembers(tr("Add members"));
}

void MeetingClusterInfoInnerWidget::onClickSub(bool /*checked*/)
{
    groupActions().removeMembers(tr("Delete members"));
}
