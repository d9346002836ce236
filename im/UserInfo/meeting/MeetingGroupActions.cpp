#include "MeetingGroupActions.h"

#include "common/CardMessage.h"
#include "common/Dialogs.h"
#include "common/Membership.h"
#include "common/Text.h"
#include "members/ClassActions.h"
#include "members/MemberListView.h"
#include "person/AddFriendWidget.h"
#include "popup/BasePopupControl.h"

#include <VyrCommon.h>

using namespace VyrEngine;

namespace {

QDialog *dialogAround(QWidget *content, const QString &title)
{
    return new VyrDialog(content, title, false, true, BasePopupControl::mainWindow());
}

// Empty when the user cancelled or the panel died under the dialog.
std::vector<quint64> pickUsers(QWidget *panel, ContactsSelectWidget *picker, const QString &title,
                               const std::function<void()> &onClosed = {})
{
    QDialog *dialog = dialogAround(picker, title);
    QObject::connect(picker, &ContactsSelectWidget::clickBtnOk, dialog, &QDialog::accept);
    QObject::connect(picker, &ContactsSelectWidget::clickBtnCancel, dialog, &QDialog::reject);

    std::vector<quint64> picked;
    QObject::connect(dialog, &QDialog::finished, picker, [&] {
        picked = picker->getSelectedUsers();
        if (onClosed)
            onClosed();
    });
    return runDialog(panel, dialog) ? picked : std::vector<quint64>();
}

std::vector<quint64> withoutSelf(std::vector<quint64> uids)
{
    uids.erase(std::remove(uids.begin(), uids.end(), ownUid()), uids.end());
    return uids;
}

UserInfoPtr userOf(const ClusterMemberInfoPtr &member)
{
    return member ? contactsEngine()->getUserInfo(member->id(), false) : nullptr;
}

} // namespace

MeetingGroupActions::MeetingGroupActions(QWidget *panel, BasePopupControl *control, const ClusterID &shownId,
                                         QAbstractItemView *memberList)
    : m_panel(panel)
    , m_control(control)
    , m_shownId(shownId)
    , m_id(shownId)
    , m_memberList(memberList)
{
}

void MeetingGroupActions::rename(QLineEdit *nameEdit) const
{
    if (!nameEdit->isModified())
        return;
    nameEdit->setModified(false);
    if (!ownsCluster(m_id))
        return;

    const QString stored = contactsEngine()->getClusterInfo(m_id, 0)->name();
    const QString name = nameEdit->text().simplified();
    if (name.isEmpty() || showsStored(nameEdit, stored))
        nameEdit->setText(cutToLength(stored, nameEdit->maxLength()));
    else if (name != stored)
        contactsEngine()->requestSetClusterName(m_id, name);
}

void MeetingGroupActions::editNotice(VyrBriefLabel *label, const QString &title) const
{
    const QString stored = label->text();
    auto *editor = new MeetingPopEditWidget(stored, nullptr);
    editor->setMaxLength(MaxBriefLength);
    editor->setReadOnly(label->isReadOnly());
    QDialog *dialog = dialogAround(editor, title);
    QObject::connect(editor, &MeetingPopEditWidget::ok, dialog, &QDialog::accept);
    QObject::connect(editor, &MeetingPopEditWidget::cancel, dialog, &QDialog::reject);

    // Folding would change an untouched notice of several lines.
    const QString untouched = editor->text();
    QString typed;
    const Hold hold = holdOpen();
    if (!runDialog(m_panel, dialog, [&] { typed = editor->text(); }) || typed == untouched)
        return;

    const QString notice = typed.simplified();
    if (notice == stored || !ownsCluster(m_id))
        return;
    if (m_shownId == m_id)
        label->setText(notice);
    contactsEngine()->requestSetClusterNotice(m_id, notice);
}

void MeetingGroupActions::dissolveOrQuit(const QString &dissolveQuestion, const QString &quitQuestion) const
{
    const auto info = contactsEngine()->getClusterInfo(m_id, 0);
    if (!info)
        return;

    const bool owner = info->ownerUID() == ownUid();
    const Hold hold = holdOpen();
    if (!confirmed(m_panel, BasePopupControl::mainWindow(), owner ? dissolveQuestion : quitQuestion))
        return;
    if (owner)
        contactsEngine()->requestDissolveCluster(m_id, DissolvedByOwner);
    else
        contactsEngine()->requestExitCluster(m_id);
}

void MeetingGroupActions::addMembers(const QString &title) const
{
    auto *picker = new ContactsSelectWidget(ContactsSelectWidget::AddMembers, m_id, false, nullptr);
    if (const auto info = contactsEngine()->getClusterInfo(m_id, 0))
        picker->setDisableUsers(info->vaildMmembersUID());

    const Hold hold = holdOpen();
    std::map<quint64, uchar> members;
    for (const quint64 uid : pickUsers(m_panel, picker, title))
        members.emplace(uid, 0);
    if (m_id.type() == ClusterTypeGroup && !members.empty())
        contactsEngine()->requestAddClusterMembers(m_id, members);
}

void MeetingGroupActions::removeMembers(const QString &title) const
{
    if (!ownsCluster(m_id))
        return;
    auto *picker = new ContactsSelectWidget(ContactsSelectWidget::DeleteMembers, {}, false, nullptr);
    picker->setSingleUsers(withoutSelf(contactsEngine()->getClusterInfo(m_id, 0)->vaildMmembersUID()));

    const Hold hold = holdOpen();
    const auto uids = withoutSelf(pickUsers(m_panel, picker, title, [picker] { picker->clearSingleUsers(); }));
    if (!uids.empty() && ownsCluster(m_id))
        contactsEngine()->requestDeleteClusterMembers(m_id, uids);
}

void MeetingGroupActions::showMemberMenu(QPoint pos, const MenuEntries &entries) const
{
    const auto member = currentMember(m_memberList);
    if (!m_memberList->indexAt(pos).isValid() || !member || !contactsEngine()->getClusterInfo(m_id, 0))
        return;

    const bool isFriend = contactsEngine()->isFriend(member->id());
    std::vector<MemberMenuEntry> offered;
    if (!isFriend && member->id() != ownUid())
        offered.push_back(entries.addFriend);
    if (ownsCluster(m_id) && !isOwner(member))
        offered.push_back(entries.remove);
    if (isFriend)
        offered.push_back(entries.shareCard);
    execMemberMenu(m_panel, m_control, m_shownId, m_memberList, pos, offered);
}

void MeetingGroupActions::addFriend(const QString &youthModeNotice) const
{
    const auto member = currentMember(m_memberList);
    if (!member || refusedInYouthMode(m_panel, youthModeNotice))
        return;
    const Hold hold = holdOpen();
    AddFriendWidget::showAddFriendWidget(member->id(), BasePopupControl::mainWindow());
}

void MeetingGroupActions::removeMember(const QString &questionPattern) const
{
    const auto member = currentMember(m_memberList);
    const auto user = userOf(member);
    if (!user || isOwner(member) || !ownsCluster(m_id))
        return;

    const QString question = questionPattern.arg(escaped(aliasOrDisplayName(member->nickname(), *user)));
    const Hold hold = holdOpen();
    if (confirmed(m_panel, BasePopupControl::mainWindow(), question) && ownsCluster(m_id))
        contactsEngine()->requestDeleteClusterMembers(m_id, {member->id()});
}

void MeetingGroupActions::shareCard() const
{
    if (const auto user = userOf(currentMember(m_memberList))) {
        const Hold hold = holdOpen();
        PersonCardMessage::ofMember(*user).share(BasePopupControl::mainWindow());
    }
}

Hold MeetingGroupActions::holdOpen() const
{
    return m_control ? m_control->holdPop() : Hold();
}
