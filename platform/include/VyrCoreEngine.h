// The signed-in user's account, the server base, the clock, and the avatar cache.
#pragma once

#include "VyrCommonEngine.h"

#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QUrl>

#include <functional>

namespace VyrEngine {

// Holds the signed-in user's own data, whereas other people's records come from ContactsEngine.
// The refresh calls return nothing, so read the getters again when one of the signals arrives.
class CoreEngine : public QObject
{
    Q_OBJECT

public:
    static CoreEngine *instance();

    quint64 getUID() const;
    QString getNickname() const;
    QString getDisplayName() const;
    QString getSign() const;
    QString getBirthday() const;
    QString getTelephone() const;
    QString getLocation() const;
    // Convert to uchar before comparing with UserInfo::gender(): -1 becomes 255 there, while a
    // direct comparison of -1 with 255 is false.
    signed char getGender() const; // -1, which is 255 as a byte, when not set.
    uchar getAge() const;

    qint64 getTimeStamp() const;
    QDateTime getCurrentDateTime() const;
    QString getWebServerUrl() const;

    void setAvatarUrl(const QString &url);
    void refreshUserInfo();
    void refreshUserBasicInfo();

signals:
    void signalKickout();
    void signalUserInfoGet();
    void signalUserInfoUpdate();
    void signalUserAvatarGet();
};

} // namespace VyrEngine

// instance() gives a reference here, not a pointer as in the engines.
class AvatarManager : public QObject
{
    Q_OBJECT

public:
    static AvatarManager &instance();

    QPixmap getUserAvatar(quint64 uid) const;
    QPixmap getClusterAvatar(const VyrEngine::ClusterID &id, bool refresh) const;
    // Returns no picture; done takes no arguments either, so fetch the result with getUserAvatar()
    // afterwards.
    void downloadUserAvatar(quint64 uid, const QUrl &url, const std::function<void()> &done);
    void downloadClusterAvatar(const VyrEngine::ClusterID &id, const QUrl &url, const std::function<void()> &done);

signals:
    void userAvatarChanged(const std::vector<quint64> &users);
    void clusterAvatarChanged(const std::vector<VyrEngine::ClusterID> &clusters);
};
