/*
 * Decides what the signed-in user may do to a group member, runs the menu that offers it and sends
 * the resulting requests. memberTarget() fixes the group and the member first, and
 * allowedActions() and the request functions work on that snapshot, whatever the list shows later.
 * execMemberMenu() runs an entry only after its menu has closed and the member has been found
 * again. Requests go to the contacts engine, except for removals from a course, which go to the
 * web engine.
 */
#include "MemberActions.h"

#include "ClassActions.h"
#include "MemberListView.h"
#include "MemberRoles.h"
#include "School.h"
#include "common/CourseRecord.h"
#include "common/Dialogs.h"
#include "common/Membership.h"
#include "popup/BasePopupControl.h"

#include <WebProxyEngine.h>

using namespace VyrEngine;

namespace {
constexpr int UntilUnmuted = 0; // In place of a number of minutes.

// Makes the member's row the current one; false when there is none.
bool selectMember(QAbstractItemView *list, quint64 uid)
{
    // Searched by id, because a reload may have moved the member to another row or removed it.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (const auto member = memberAt(index); member && member->id() == uid) {
            list->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

} // namespace

bool hasAllItsTeachers(const ClusterID &clusterId)
{
    constexpr int MaxTeachersPerClass = 4000;
    const auto info = validClusterInfo(clusterId);
    if (!info)
        return false;
    // Counted anew at each call. The limit itself counts as full: 4000 teachers give true, 3999
    // give false.
    const auto members = info->vaildMmembers();
    return std::count_if(members.begin(), members.end(),
                         [](const ClusterMemberInfoPtr &member) { return isTeacher(member); })
           >= MaxTeachersPerClass;
}

std::optional<MemberTarget> memberTarget(const QAbstractItemView *list, const ClusterID &clusterId)
{
    const auto member = currentMember(list);
    const auto cluster = contactsEngine()->getClusterInfo(clusterId, 0);
    if (!member || !cluster)
        return std::nullopt;
    return MemberTarget{clusterId, schoolIdOf(clusterId, cluster), cluster, member};
}

std::vector<MemberAction> allowedActions(const MemberTarget &target, bool accountCancelled)
{
    const ClusterMemberInfoPtr &member = target.member;
    const ClusterMemberInfoPtr me = target.cluster->getMember(ownUid());
    const bool isSelf = member->id() == ownUid();
    const bool isFriend = contactsEngine()->isFriend(member->id());
    const bool active = !accountCancelled;
    const bool mayChangeRole = active && ownsCluster(target.clusterId);

    // The order here is the order of the menu. Mute and Unmute share one rule, so at most one of
    // them appears. For example, a teacher who does not own the class and opens the menu on an
    // unmuted learner who is not a friend gets AddFriend, Mute and SetAlias. Rules without
    // "active", directly or through mayChangeRole, also hold for a cancelled account.
    const std::pair<MemberAction, bool> rules[] = {
        {MemberAction::ShareCard, active && isFriend},
        {MemberAction::AddFriend, active && !isFriend && !isSelf},
        {member->isMute() ? MemberAction::Unmute : MemberAction::Mute,
         active && (isOwner(me) || isTeacher(me)) && !isSelf && isLearner(member)},
        {MemberAction::SetAlias, isOwner(me) || (isTeacher(me) && (isSelf || isLearner(member)))},
        {MemberAction::Delete, target.cluster->ownerUID() == ownUid() && !isOwner(member)},
        {MemberAction::SetAsTeacher, mayChangeRole && member->lessonIdentity() == ClusterMemberInfo::LessonStudent},
        {MemberAction::SetAsStudent,
         mayChangeRole && member->identity() == ClusterMemberInfo::IdentityAdmin && isTeacher(member)},
    };
    std::vector<MemberAction> actions;
    for (const auto &[action, allowed] : rules) {
        if (allowed)
            actions.push_back(action);
    }
    return actions;
}

void execMemberMenu(QWidget *panel, BasePopupControl *control, const ClusterID &shownId, QAbstractItemView *list,
                    QPoint pos, const std::vector<MemberMenuEntry> &entries)
{
    // A copy, since shownId refers to the panel's own value, which can change while the menu is
    // open. The two are compared afterwards.
    const ClusterID id = shownId;
    const auto member = currentMember(list);
    if (!member || entries.empty())
        return;

    const QPointer<VyrMenuEx> menu = new VyrMenuEx(false, panel);
    endWithSession(menu); // An entry may ask for a change, which a user who is gone must not.
    // The chosen action's position is used as the index into entries, so the menu must hold
    // exactly one action for each entry, in the same order.
    for (const MemberMenuEntry &entry : entries)
        menu->addAction(entry.text);

    const Hold hold = control ? control->holdPop() : Hold();
    QAction *const chosen = menu->exec(list->mapToGlobal(pos));
    // The menu dies with its panel. A null pointer here means that shownId and list may be gone
    // too, so neither is touched.
    if (!menu)
        return;
    // Deferred, because the menu's actions are still needed below to find the chosen entry.
    menu->deleteLater();

    // A reload under the menu leaves another row current.
    if (!chosen || shownId != id || !selectMember(list, member->id()))
        return;
    // Not from the action's signal: QMenu would write to itself after dying with the panel under the entry's dialog.
    entries[menu->actions().indexOf(chosen)].trigger();
}

void withAddFriendRight(QObject *context, const MemberTarget &target, const std::function<void(bool)> &next)
{
    // Holds the cluster and next by value, as it may run long after the caller has returned. An
    // owner is allowed even where friend requests are disabled.
    const auto decide = [cluster = target.cluster, next](bool disabled) {
        if (const auto me = cluster->getMember(ownUid()))
            next(isOwner(me) || !disabled);
    };
    // The cluster's own flag answers at once if it carries the course attributes and the user is a
    // valid member; otherwise the course record is asked for and the answer comes through the
    // callback.
    if (target.cluster->isValid(ownUid()) && target.cluster->hasCourseAttr()) {
        decide(target.cluster->disableAddFriendInGroup());
        return;
    }
    withCourseInfo(context, target.schoolId, target.clusterId.id(), [decide](const CourseInfoPtr &course) {
        if (course)
            decide(course->disableAddFriendInGroup());
    });
}

QString aliasOrDisplayName(const QString &alias, const UserInfo &user)
{
    return alias.isEmpty() ? user.displayName() : alias;
}

void requestMemberMute(const MemberTarget &target, bool mute)
{
    // The last argument is the reverse of mute: muting passes false, unmuting true.
    contactsEngine()->requestSetClusterMembersMute(target.clusterId, {target.member->id()}, UntilUnmuted, !mute);
}

void requestMemberRemoval(WebProxyEngine *engine, const MemberTarget &target, const UserInfo &user)
{
    if (target.clusterId.type() == ClusterTypeGroup)
        contactsEngine()->requestDeleteClusterMembers(target.clusterId, {target.member->id()});
    // A plain group's request has been sent by now, so it leaves here together with the types that
    // have no removal.
    if (target.clusterId.type() != ClusterTypeCourse)
        return;

    const quint64 courseId = target.clusterId.id();
    // Students and auditors, former ones included, are removed by telephone number, teachers and
    // assistants by uid. For any other identity no request is sent, so no result signal will
    // follow.
    switch (target.member->lessonIdentity()) {
    case ClusterMemberInfo::LessonStudent:
    case ClusterMemberInfo::LessonFormerStudent:
        engine->requestDelCourseStudent(target.schoolId, courseId, {user.telephone()});
        break;
    case ClusterMemberInfo::LessonAuditor:
    case ClusterMemberInfo::LessonFormerAuditor:
        engine->requestDelCourseAudit(target.schoolId, courseId, {user.telephone()});
        break;
    case ClusterMemberInfo::LessonTeacher:
    case ClusterMemberInfo::LessonAssistant:
        engine->requestDelCourseTeacher(target.schoolId, courseId, user.uid());
        break;
    default:
        break;
    }
}
