/*
 * Answers questions about users, friends and groups, and carries out changes to them. Getters read
 * the shared world state directly, whereas requests go through world().change() or world().take()
 * with a callback that edits that state or emits a signal for listeners. Requests on an existing
 * group pass through changeCluster(), which skips the edit if the group has gone. Callbacks
 * capture ids and values by copy, because they may outlive the call that made them.
 */
#include <VyrContactsEngine.h>
#include <VyrUtils.h>

#include "world/World.h"

using StandIn::variantList;
using StandIn::World;
using StandIn::world;

namespace VyrEngine {

namespace {

// Takes a request whose first argument is a group, and applies it if the group still exists by then.
void changeCluster(const QString &name, const ClusterID &id, QVariantList args,
                   const std::function<void(World::Cluster &)> &apply)
{
    args.prepend(QVariant::fromValue(id));
    world().change(name, args, [id, apply] {
        // The group is looked up inside the callback, so no pointer to it is held while the
        // request is pending.
        if (World::Cluster *cluster = world().cluster(id))
            apply(*cluster);
    });
}

} // namespace

ContactsEngine *ContactsEngine::instance()
{
    static ContactsEngine engine;
    return &engine;
}

// Returns null both for an unknown uid and for a known user whose details have not been fetched.
// In the second case requestUpdate starts a fetch, and the caller should ask again on
// updateUserInfo.
UserInfoPtr ContactsEngine::getUserInfo(quint64 uid, bool requestUpdate)
{
    const auto user = world().users.constFind(uid);
    if (user == world().users.cend())
        return nullptr;
    if (user->fetched)
        return user->info;
    if (requestUpdate) {
        world().change("getUserInfo", {uid}, [this, uid] {
            // Checked first because operator[] would insert an empty user under a missing uid.
            if (world().user(uid)) {
                world().users[uid].fetched = true;
                emit updateUserInfo({uid});
            }
        });
    }
    return nullptr;
}

QString ContactsEngine::getUserDisplayName(quint64 uid, int /*flags*/) const
{
    // The alias given to a friend is kept on the single chat, whose id is the friend's uid. It
    // wins over the user's own display name; an unknown user without an alias gives an empty
    // string.
    if (const World::Cluster *chat = world().cluster({uid, ClusterTypeSingle}); chat && !chat->alias.isEmpty())
        return chat->alias;
    const auto user = world().user(uid);
    return user ? user->displayName() : QString();
}

// The reference points to a member that the next call overwrites, for whichever contact. Copy the
// string before asking for a second name.
const std::string &ContactsEngine::getContactName(const ClusterID &contact)
{
    m_contactName = getUserDisplayName(contact.id(), 0).toStdString();
    return m_contactName;
}

bool ContactsEngine::isFriend(quint64 uid) const
{
    return world().friends.contains(uid);
}

bool ContactsEngine::isAccountCancelled(quint64 uid) const
{
    const auto user = world().user(uid);
    return user && VyrUtils::isAccountCancellation(user->telephone());
}

bool ContactsEngine::isHideInfoToStranger(quint64 uid, int privacyFlag) const
{
    // Flags other than PrivacyProfile give false. value() reads a default entry for an unknown uid
    // and does not insert one.
    return privacyFlag == PrivacyProfile && world().users.value(uid).hiddenFromStrangers;
}

bool ContactsEngine::isHideInfoToAll(quint64 uid, int privacyFlag) const
{
    return privacyFlag == PrivacyProfile && world().users.value(uid).hiddenFromAll;
}

ClusterInfoPtr ContactsEngine::getClusterInfo(const ClusterID &id, int /*flags*/) const
{
    return world().record(id);
}

ClusterInfoPtr ContactsEngine::getSingleClusterInfo(quint64 uid) const
{
    return world().record({uid, ClusterTypeSingle});
}

// A group without a name is called after its first five members, so an unnamed group of seven
// shows five names joined by commas. The text is then limited to the given width, and a missing
// group gives an empty string.
QString ContactsEngine::getClusterDisplayName(const ClusterID &id, const QFontMetrics &metrics, int width) const
{
    const auto group = world().record(id);
    if (!group)
        return {};
    QStringList names;
    for (size_t i = 0; i < std::min<size_t>(group->members().size(), 5); ++i)
        names.append(getUserDisplayName(group->members()[i]->id(), 0));
    return VyrUtilsHelper::limitString(metrics, group->name().isEmpty() ? names.join(", ") : group->name(), width);
}

std::map<quint64, QString> ContactsEngine::getClusterMemberNicknames(const ClusterID &id,
                                                                     const std::vector<quint64> &uids,
                                                                     const std::function<void()> & /*done*/, int, int,
                                                                     int) const
{
    std::map<quint64, QString> aliases;
    if (const auto group = world().record(id)) {
        for (const quint64 uid : uids) {
            // A uid outside the group is left out of the map, so callers must look entries up and
            // not assume one per uid.
            if (const auto member = group->getMember(uid))
                aliases.emplace_hint(aliases.end(), uid, member->nickname());
        }
    }
    return aliases;
}

bool ContactsEngine::isClusterSyncing(const ClusterID &id) const
{
    return world().syncing.contains(id);
}

void ContactsEngine::requestSearchUser(uchar searchType, const QString &account)
{
    world().take("requestSearchUser", {searchType, account}, [this, account](const StandIn::Result &result) {
        // A failed request and a number nobody has give the same NotFound response. A match
        // reports 0, with PrivacySearch as the last argument if the user hides from search.
        const auto user = result.ok() ? world().userByTelephone(account) : nullptr;
        if (user)
            emit responseSearchUser(0, user->uid(),
                                    world().users.value(user->uid()).hiddenFromSearch ? PrivacySearch : 0);
        else
            emit responseSearchUser(StandIn::NotFound, 0, 0);
    });
}

void ContactsEngine::requestAddFriend(quint64 uid, const QString &verifyMessage)
{
    // Everybody here accepts at once.
    world().change("requestAddFriend", {uid, verifyMessage}, [uid] { world().befriend(uid); });
}

// Goes through changeCluster(), so the friendship ends only if the chat still exists when the
// callback runs.
void ContactsEngine::requestDeleteFriend(const ClusterID &chat, quint64 uid)
{
    changeCluster("requestDeleteFriend", chat, {uid}, [chat, uid](World::Cluster &) {
        world().friends.remove(uid);
        world().dissolve(chat);
    });
}

void ContactsEngine::requestSetFriendAlias(const ClusterID &chat, const QString &alias)
{
    changeCluster("requestSetFriendAlias", chat, {alias}, [this, chat, alias](World::Cluster &cluster) {
        cluster.alias = alias;
        emit updateClusterInformation({chat});
        // The alias also changes what getUserDisplayName() returns, so listeners for the user are
        // told as well as those for the chat.
        emit updateUserInfo({chat.id()});
    });
}

void ContactsEngine::requestSetClusterMsgFree(const ClusterID &id, bool cancel)
{
    changeCluster("requestSetClusterMsgFree", id, {cancel}, [this, id, cancel](World::Cluster &cluster) {
        // The flag is inverted: cancel = false turns msgFree on and cancel = true turns it off.
        // The mute requests below follow the same rule.
        cluster.msgFree = !cancel;
        emit updateClusterSetting({id});
        emit updateClusterInformation({id});
    });
}

void ContactsEngine::requestSetClusterName(const ClusterID &id, const QString &name)
{
    changeCluster("requestSetClusterName", id, {name}, [this, id, name](World::Cluster &cluster) {
        cluster.name = name;
        emit updateClusterInfo({id});
    });
}

void ContactsEngine::requestSetClusterNotice(const ClusterID &id, const QString &notice)
{
    changeCluster("requestSetClusterNotice", id, {notice}, [this, id, notice](World::Cluster &cluster) {
        cluster.notice = notice;
        emit updateClusterInformation({id});
    });
}

void ContactsEngine::requestSetClusterMute(const ClusterID &id, bool cancel)
{
    changeCluster("requestSetClusterMute", id, {cancel}, [this, id, cancel](World::Cluster &cluster) {
        cluster.mute = !cancel;
        emit updateClusterSetting({id});
    });
}

void ContactsEngine::requestSetClusterMembersMute(const ClusterID &id, const std::vector<quint64> &uids, int minutes,
                                                  bool cancel)
{
    changeCluster("requestSetClusterMembersMute", id, {variantList(uids), minutes, cancel},
                  [this, id, uids, cancel](World::Cluster &) {
                      for (const quint64 uid : uids) {
                          // A uid that is no longer in the group is skipped, though the signal
                          // below still carries the full list. The member record takes only on or
                          // off; the minutes travel with the request.
                          if (World::Member *member = world().member(id, uid))
                              member->mute = !cancel;
                      }
                      emit updateClusterMemberSetting(id, uids);
                  });
}

void ContactsEngine::requestAddClusterMembers(const ClusterID &id, const std::map<quint64, uchar> &members)
{
    std::vector<quint64> uids;
    uids.reserve(members.size());
    for (const auto &member : members)
        uids.push_back(member.first);
    changeCluster("requestAddClusterMembers", id, {variantList(uids)}, [this, id, uids](World::Cluster &) {
        for (const quint64 uid : uids) {
            // Someone already in the group is not added again and keeps the present role;
            // newcomers join as LessonStudent.
            if (!world().member(id, uid))
                world().addMember(id, uid, ClusterMemberInfo::LessonStudent);
        }
        emit addClusterMember(id, uids);
    });
}

void ContactsEngine::requestDeleteClusterMembers(const ClusterID &id, const std::vector<quint64> &uids)
{
    changeCluster("requestDeleteClusterMembers", id, {variantList(uids)},
                  [id, uids](World::Cluster &) { world().removeMembers(id, uids); });
}

void ContactsEngine::requestExitCluster(const ClusterID &id)
{
    // Leaving is removal of the own uid, by the same route as requestDeleteClusterMembers().
    changeCluster("requestExitCluster", id, {}, [id](World::Cluster &) { world().removeMembers(id, {world().self}); });
}

void ContactsEngine::requestDissolveCluster(const ClusterID &id, int reason)
{
    changeCluster("requestDissolveCluster", id, {reason}, [id](World::Cluster &) { world().dissolve(id); });
}

// Opens the given chats and reports them through done, which runs on another thread and so must
// not touch widgets directly. It must hold a callable, since it is invoked on failure too, then
// with an empty list.
void ContactsEngine::createSingleCluster(const std::vector<ClusterID> &ids,
                                         std::function<void(std::vector<ClusterID>)> done)
{
    // Shared, so that the other thread is also the one that destroys the caller's function.
    const auto completion = std::make_shared<decltype(done)>(std::move(done));
    world().take("createSingleCluster", {variantList(ids)}, [this, ids, completion](const StandIn::Result &result) {
        const std::vector<ClusterID> created = result.ok() ? ids : std::vector<ClusterID>();
        for (const ClusterID &id : created) {
            // A chat that already has a record is kept as it is, but still counts as created in
            // the result.
            if (!world().record(id))
                world().addCluster(id, {});
        }
        // Moves the function out of the shared holder before calling it, so it dies on that
        // thread. A copy of the holder left on this side then owns only an empty function.
        world().runOnAnotherThread([created, completion] { std::exchange(*completion, {})(created); });
        if (!created.empty())
            emit signalAddCluster(created);
    });
}

} // namespace VyrEngine
