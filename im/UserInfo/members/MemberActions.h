// A member's context menu: who may do what to whom, and the requests behind the entries.
#pragma once

#include <VyrCommonEngine.h>

#include <functional>
#include <optional>

class BasePopupControl;
class QAbstractItemView;
class QObject;
class QPoint;
class QWidget;

namespace VyrEngine {
class WebProxyEngine;
}

// Whether the class has as many teachers as it may, as the engine knows it now; false without a record that the
// signed-in user may rely on. Ask after the question, and of the class asked about: teachers may have come meanwhile,
// and the widget may have turned to another class, whose teachers its lists show.
bool hasAllItsTeachers(const VyrEngine::ClusterID &clusterId);

// Whom an action is meant for. Take it before asking anything: the panel can turn to another class under the question.
struct MemberTarget
{
    VyrEngine::ClusterID clusterId;
    quint64 schoolId;
    VyrEngine::ClusterInfoPtr cluster;      // Never null.
    VyrEngine::ClusterMemberInfoPtr member; // Never null.
};

// Empty without a list, a current row or a record of the group.
std::optional<MemberTarget> memberTarget(const QAbstractItemView *list, const VyrEngine::ClusterID &clusterId);

enum class MemberAction { ShareCard, AddFriend, Mute, Unmute, SetAlias, Delete, SetAsTeacher, SetAsStudent };

// What the signed-in user may do to a member of a class, in menu order. A cancelled account can only be renamed and
// deleted.
std::vector<MemberAction> allowedActions(const MemberTarget &target, bool accountCancelled);

struct MemberMenuEntry
{
    QString text;
    std::function<void()> trigger;
};

// Runs the menu of the list's current member, and releases it; an empty one is not shown. The chosen entry finds that
// member current again, and is dropped when the member has left or shownId, the panel's own, has changed. With a
// control, the menu counts as a dialog until the entry has run. Anything can die meanwhile.
void execMemberMenu(QWidget *panel, BasePopupControl *control, const VyrEngine::ClusterID &shownId,
                    QAbstractItemView *list, QPoint pos, const std::vector<MemberMenuEntry> &entries);

// Calls next with whether the class's privacy lets the signed-in user send a friend request: at once, or when the
// course record has come. Not at all for a non-member, without that record, or once the context is gone.
void withAddFriendRight(QObject *context, const MemberTarget &target, const std::function<void(bool allowed)> &next);

QString aliasOrDisplayName(const QString &alias, const VyrEngine::UserInfo &user); // Plain text.

void requestMemberMute(const MemberTarget &target, bool mute);

// A class's member goes through the engine, whose result signals answer; a plain group's through the contacts engine.
void requestMemberRemoval(VyrEngine::WebProxyEngine *engine, const MemberTarget &target,
                          const VyrEngine::UserInfo &user);
