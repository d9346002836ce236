// What the class card does to one member: the click on a row, the menu, and the actions behind its entries.
#include "ClusterInfoDisplayWidget.h"

#include "common/CardMessage.h"
#include "common/Dialogs.h"
#include "common/Text.h"
#include "members/ClusterMemberListModel.h"
#include "members/MemberCardOpener.h"
#include "members/MemberListView.h"
#include "person/AddFriendWidget.h"

#include <WebProxyEngine.h>

using namespace VyrEngine;

namespace {

// Accepts an empty target, so that callers need to test only the one pointer that comes back.
UserInfoPtr userOf(const std::optional<MemberTarget> &target)
{
    return target ? contactsEngine()->getUserInfo(target->member->id(), false) : nullptr;
}

} // namespace

// The index is not used: the opener gets the whole list, which is why each list has a slot of its
// own.
void ClusterInfoDisplayWidget::onTeacherClickedItem(const QModelIndex & /*index*/)
{
    m_cardOpener->rowClicked(m_teacherListView, m_clusterId.id());
}

void ClusterInfoDisplayWidget::onStudentClickedItem(const QModelIndex & /*index*/)
{
    m_cardOpener->rowClicked(m_studentListView, m_clusterId.id());
}

void ClusterInfoDisplayWidget::onAuditorClickedItem(const QModelIndex & /*index*/)
{
    m_cardOpener->rowClicked(m_auditorListView, m_clusterId.id());
}

void ClusterInfoDisplayWidget::onCustomContextMenu(const QPoint &pos)
{
    // Stored before menuTarget() is called, because that reads it. It stays set after the menu has
    // closed, since the chosen entry and the alias editor still need to know the list.
    m_menuListView = qobject_cast<QAbstractItemView *>(sender());
    const auto target = menuTarget();
    // A click below the last row has no valid index and opens no menu, even if the list still has
    // a target.
    if (!target || !m_menuListView->indexAt(pos).isValid())
        return;

    std::vector<MemberMenuEntry> entries;
    for (const MemberAction action : allowedActions(*target, /*accountCancelled=*/false))
        entries.push_back(menuEntry(action));
    execMemberMenu(this, nullptr, m_clusterId, m_menuListView, pos, entries);
}

// The lambdas hold the card but no member. The slot behind an entry asks menuTarget() again when
// the entry is chosen.
MemberMenuEntry ClusterInfoDisplayWidget::menuEntry(MemberAction action)
{
    switch (action) {
    case MemberAction::ShareCard:
        return {tr("Share Contact Card"), [this] { onMenuShareCard(); }};
    case MemberAction::AddFriend:
        return {tr("Add Friend"), [this] { onMenuAddFriend(); }};
    case MemberAction::Mute:
        return {tr("Mute"), [this] { onMenuMute(); }};
    case MemberAction::Unmute:
        return {tr("Unmute"), [this] { onMenuUnMute(); }};
    case MemberAction::SetAlias:
        return {tr("Set Class Alias"), [this] { onMenuSetNickname(); }};
    case MemberAction::Delete:
        return {tr("Delete Member"), [this] { onMenuOutGrade(); }};
    case MemberAction::SetAsTeacher:
        return {tr("Set As Teacher"), [this] { onMenuSetTeacher(); }};
    case MemberAction::SetAsStudent:
        return {tr("Set As Student"), [this] { onMenuCancelTeacher(); }};
    }
    // With no default above, a compiler can warn when a new MemberAction has no case. A value that
    // got past the switch would be undefined behaviour, so a new action needs its entry here.
    Q_UNREACHABLE();
}

// Worked out afresh on each call from the list whose menu opened last and the class shown now. An
// action that asks a question first must therefore keep the result in a local variable.
std::optional<MemberTarget> ClusterInfoDisplayWidget::menuTarget() const
{
    return memberTarget(m_menuListView, m_clusterId);
}

// True means the user has been warned and the caller must stop. It answers at once from the card's
// state, where unlessRunBySchool() waits for the course record.
bool ClusterInfoDisplayWidget::refuseTeachingClass()
{
    if (!isTeachingClass())
        return false;
    warnUnavailable();
    return true;
}

void ClusterInfoDisplayWidget::onMenuShareCard()
{
    if (const auto user = userOf(menuTarget()))
        PersonCardMessage::ofMember(*user).share(this);
}

void ClusterInfoDisplayWidget::onMenuAddFriend()
{
    // Comes before the target is looked up, so the refusal appears whether or not the member can
    // still be found.
    if (refusedInYouthMode(this, tr("You are currently in youth mode and cannot use this function")))
        return;
    if (const auto target = menuTarget())
        tryAddFriend(*target);
}

void ClusterInfoDisplayWidget::tryAddFriend(const MemberTarget &target)
{
    // The answer may come after the caller's target is gone, so the two ids are copied into the
    // lambda instead of the reference.
    withAddFriendRight(this, target, [this, id = target.clusterId, uid = target.member->id()](bool allowed) {
        // If the card has turned meanwhile, neither the window nor the refusal is shown, as both
        // would concern a member of another class.
        if (id != m_clusterId)
            return;
        if (allowed)
            AddFriendWidget::showAddFriendWidget(uid, this);
        else
            inform(this, this, tr("You cannot add friends through the class because of its privacy Settings"));
    });
}

void ClusterInfoDisplayWidget::onMenuMute()
{
    if (const auto target = menuTarget())
        requestMemberMute(*target, true);
}

void ClusterInfoDisplayWidget::onMenuUnMute()
{
    if (const auto target = menuTarget())
        requestMemberMute(*target, false);
}

void ClusterInfoDisplayWidget::onMenuSetNickname()
{
    // Editing happens in the row itself; the delegate's closeEditor signal, connected in
    // setupLists(), ends it.
    openAliasEditor(m_menuListView);
}

void ClusterInfoDisplayWidget::onMenuOutGrade()
{
    const auto target = menuTarget();
    const auto user = userOf(target);
    // A user implies a target, since userOf() answers null for an empty one, so target may be
    // dereferenced below. The user is tested first, so a vanished member brings no warning about
    // the class.
    if (!user || refuseTeachingClass())
        return;
    const QString name = escaped(aliasOrDisplayName(target->member->nickname(), *user));
    // The target and user were fetched before the question, so the removal concerns the member it
    // named, even if the selection changes while the box is open.
    if (confirmed(this, this, tr("Do you want to delete the member") + QStringLiteral(" %1 ?").arg(name)))
        requestMemberRemoval(m_webProxyEngine, *target, *user);
}

void ClusterInfoDisplayWidget::onMenuSetTeacher()
{
    const auto target = menuTarget();
    if (!target || refuseTeachingClass())
        return;
    const QString question = tr(
        "Are you sure to set this student as a teacher? After switching identity, the unfinished lessons of this student will disappear.");
    if (!confirmed(this, this, question, Question::OkCancel))
        return;

    // Tested after the question, so teachers added while the box stood open count too. The way
    // back, in onMenuCancelTeacher(), has no such limit.
    if (hasAllItsTeachers(target->clusterId)) {
        inform(this, this,
               tr("The number of teachers under the course exceeds the limit. Fail to set this student as teacher."));
        return;
    }
    // Nothing is changed on the card here; a failure comes back through
    // onStudentBecomeTeacherFinished().
    m_webProxyEngine->requestStudentBecomeTeacher(target->schoolId, target->clusterId.id(), target->member->id());
}

void ClusterInfoDisplayWidget::onMenuCancelTeacher()
{
    const auto target = menuTarget();
    if (!target || refuseTeachingClass())
        return;
    // The ids come from the target held since before the question, not from the list as it is
    // afterwards.
    if (confirmed(this, this, tr("Are you sure to set this teacher as a student?"), Question::OkCancel))
        m_webProxyEngine->requestTeacherBecomeStudent(target->schoolId, target->clusterId.id(), target->member->id());
}

void ClusterInfoDisplayWidget::onStudentBecomeTeacherFinished(int networkError, int errorNo,
                                                              const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        warn(this, this, WebProxyError::convertStudentBecomeTeacherError(networkError, errorNo));
}

void ClusterInfoDisplayWidget::onTeacherBecomeStudentFinished(int networkError, int errorNo,
                                                              const QString & /*errorString*/)
{
    if (!succeeded(networkError, errorNo))
        warn(this, this, WebProxyError::convertTeacherBecomeStudentError(networkError, errorNo));
}
