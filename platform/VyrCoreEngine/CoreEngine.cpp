/*
 * Presents the signed-in account, the clock and the web server address from the shared world
 * state. The profile getters go through account() and read afresh on each call, so the refresh
 * methods only need to emit a signal that tells listeners to read again.
 */
#include <VyrCoreEngine.h>
#include <VyrUtils.h>

#include "world/WebService.h"
#include "world/World.h"

using StandIn::world;

namespace VyrEngine {

namespace {

// Returns a copy, or an empty record when no user matches the own uid, so the getters need no null
// check.
UserInfo account()
{
    const auto self = world().user(world().self);
    return self ? *self : UserInfo();
}

} // namespace

CoreEngine *CoreEngine::instance()
{
    static CoreEngine engine;
    return &engine;
}

quint64 CoreEngine::getUID() const
{
    return world().self;
}

QString CoreEngine::getNickname() const
{
    return account().nickname();
}

QString CoreEngine::getDisplayName() const
{
    return account().displayName();
}

QString CoreEngine::getSign() const
{
    return account().sign();
}

QString CoreEngine::getBirthday() const
{
    return account().birthday();
}

QString CoreEngine::getTelephone() const
{
    return account().telephone();
}

QString CoreEngine::getLocation() const
{
    return account().location();
}

signed char CoreEngine::getGender() const
{
    return static_cast<signed char>(account().gender());
}

uchar CoreEngine::getAge() const
{
    const QDate birthday = VyrUtils::handleBirthday(getBirthday());
    // An invalid date gives age 0. Otherwise the calendar years are subtracted: 2000 to 2024 gives
    // 24.
    return birthday.isValid() ? uchar(getCurrentDateTime().date().year() - birthday.year()) : 0;
}

qint64 CoreEngine::getTimeStamp() const
{
    return world().now().toSecsSinceEpoch();
}

QDateTime CoreEngine::getCurrentDateTime() const
{
    return world().now();
}

QString CoreEngine::getWebServerUrl() const
{
    return world().web().url();
}

void CoreEngine::setAvatarUrl(const QString &url)
{
    world().change("setAvatarUrl", {url}, [this, url] {
        // The signal waits for the download callback, so listeners that then ask for the avatar
        // get the stored result.
        AvatarManager::instance().downloadUserAvatar(getUID(), QUrl(url), [this] { emit signalUserAvatarGet(); });
    });
}

void CoreEngine::refreshUserInfo()
{
    world().change("refreshUserInfo", {}, [this] { emit signalUserInfoGet(); });
}

void CoreEngine::refreshUserBasicInfo()
{
    world().change("refreshUserBasicInfo", {}, [this] { emit signalUserInfoUpdate(); });
}

} // namespace VyrEngine
