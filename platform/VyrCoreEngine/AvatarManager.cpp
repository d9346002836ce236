/*
 * Supplies pictures for users and groups, with a generated default where none is stored. A
 * download looks its address up among the world's published pictures, stores the match and emits a
 * change signal, after which the getters return the new picture.
 */
#include <VyrCoreEngine.h>

#include "world/Look.h"
#include "world/World.h"

using StandIn::world;

AvatarManager &AvatarManager::instance()
{
    static AvatarManager manager;
    return manager;
}

QPixmap AvatarManager::getUserAvatar(quint64 uid) const
{
    const auto user = world().users.constFind(uid);
    // A user may exist without details; the default is then drawn without a name.
    if (user == world().users.cend() || !user->info)
        return StandIn::defaultAvatar(uid, {});
    return user->avatar.isNull() ? StandIn::defaultAvatar(uid, user->info->nickname()) : user->avatar;
}

QPixmap AvatarManager::getClusterAvatar(const VyrEngine::ClusterID &id, bool /*refresh*/) const
{
    // A stored picture is used even if the group's record is missing.
    if (world().clusterAvatars.contains(id))
        return world().clusterAvatars.value(id);
    const auto group = world().record(id);
    return StandIn::defaultAvatar(id.id(), group && !group->name().isEmpty() ? group->name() : QStringLiteral("#"));
}

void AvatarManager::downloadUserAvatar(quint64 uid, const QUrl &url, const std::function<void()> &done)
{
    world().change("downloadUserAvatar", {uid, url}, [this, uid, url, done] {
        // An unknown address or user leaves the avatar alone and emits no signal, but done below
        // still runs. It therefore means finished, not changed.
        if (world().pictures.contains(url) && world().user(uid)) {
            world().users[uid].avatar = world().pictures.value(url);
            emit userAvatarChanged({uid});
        }
        if (done)
            done();
    });
}

void AvatarManager::downloadClusterAvatar(const VyrEngine::ClusterID &id, const QUrl &url,
                                          const std::function<void()> &done)
{
    world().change("downloadClusterAvatar", {QVariant::fromValue(id), url}, [this, id, url, done] {
        if (world().pictures.contains(url)) {
            world().clusterAvatars.insert(id, world().pictures.value(url));
            emit clusterAvatarChanged({id});
        }
        if (done)
            done();
    });
}
