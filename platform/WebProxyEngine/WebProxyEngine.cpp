// The stand-in's web proxy for the signed-in user: the profile, password, codes, invitation and avatar, the name of a
// school, and the signatures of the module's own forms.
#include "WebProxyEngine_ask.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

using namespace StandIn;

namespace VyrEngine {

namespace {

int sendCode(const QString &account, const QString &means)
{
    if (!isValidAccount(account))
        return BadTelephone;
    // The upper bound is excluded, so the code lies between 100000 and 999999 and has six digits
    // without a leading zero.
    const QString code = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
    world().verificationCodes.insert(account, code);
    emit world().leftTheClient(QStringLiteral("%1 to %2: your code is %3").arg(means, account, code));
    return Success;
}

// Serves as the whole answer to requestGetUserQrocdeAndSecretKey() and as the last step of the
// reset, so both answers have the same shape.
int describeInvitation(QJsonObject &data)
{
    const QString key = world().users.value(world().self).inviteKey;
    data = {{"pageUrl", "https://zentrio.example/i/" + key}, {"secretKey", key}};
    return Success;
}

QString sign(const QByteArray &message)
{
    // Made on the first signature and kept until the process ends, so equal messages get equal
    // signatures within one run.
    static const QByteArray key = randomKey().toLatin1();
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex();
}

} // namespace

WebProxyEngine *WebProxyEngine::createInstance(QObject *parent)
{
    auto *engine = new WebProxyEngine;
    // A parent takes over the engine's lifetime; with a null parent the caller has to delete it.
    engine->setParent(parent);
    return engine;
}

bool WebProxyEngine::requestUpdateUserBasicInfo(const QString &nickname, const QString &sign, uchar gender,
                                                const QString &birthday, uchar age, const QString &location,
                                                signed char mode)
{
    // Copies the arguments, because ask() hands this on as a callback that may run after the
    // method has returned. The user is looked up at that time, too.
    const auto apply = [=] {
        const auto self = world().user(world().self);
        if (!self)
            return NotFound;
        // Mode 1 changes the nickname alone; other modes change the remaining fields and leave the
        // nickname as it is. The age is recorded with the request but not stored on the user.
        if (constexpr int NicknameOnly = 1; mode == NicknameOnly) {
            self->setNickname(nickname);
        } else {
            self->setSign(sign);
            self->setGender(gender);
            self->setBirthday(birthday);
            self->setLocation(location);
        }
        // Goes out before updateUserBasicInfoFinished(), since ask() reports after apply() has
        // run.
        emit ContactsEngine::instance()->updateUserInfo({self->uid()});
        return Success;
    };
    // This signal carries no text, so it does not fit the overload that takes a finished signal
    // and needs a reporting function of its own.
    return ask(this, "requestUpdateUserBasicInfo", {nickname, sign, gender, birthday, age, location, mode}, apply,
               [this](const Result &result) { emit updateUserBasicInfoFinished(result.networkError, result.errorNo); });
}

bool WebProxyEngine::requestChangePassword(const QString &current, const QString &password, const QString &code)
{
    const auto apply = [=] {
        // Compared when the request is answered, so a password changed in the meantime counts.
        if (current != world().password)
            return WrongPassword;
        world().password = password;
        return Success;
    };
    return ask(this, "requestChangePassword", {current, password, code}, apply,
               &WebProxyEngine::changePasswordFinished);
}

bool WebProxyEngine::requestSendProv(const QString &account, bool forNewNumber)
{
    // Differs from the voice request only in the wording of the message; forNewNumber is recorded
    // and has no effect on the code.
    const auto apply = [=] { return sendCode(account, "Text message"); };
    return ask(this, "requestSendProv", {account, forNewNumber}, apply, &WebProxyEngine::sendProvFinished);
}

bool WebProxyEngine::requestSendVoiceProv(const QString &account, bool forNewNumber)
{
    const auto apply = [=] { return sendCode(account, "Voice call"); };
    return ask(this, "requestSendVoiceProv", {account, forNewNumber}, apply, &WebProxyEngine::sendVoiceProvFinished);
}

bool WebProxyEngine::requestGetUserQrocdeAndSecretKey()
{
    return ask(this, "requestGetUserQrocdeAndSecretKey", {}, describeInvitation,
               &WebProxyEngine::getUserQrcodeAndSecretKeyFinished);
}

bool WebProxyEngine::requestResetUserQrcodeAndSecretKey()
{
    const auto apply = [](QJsonObject &data) {
        // Replaced before the description is built, so the answer carries the new key. The old one
        // no longer matches in requestGetUserInfoBySecretKey().
        world().users[world().self].inviteKey = randomKey();
        return describeInvitation(data);
    };
    return ask(this, "requestResetUserQrcodeAndSecretKey", {}, apply,
               &WebProxyEngine::resetUserQrcodeAndSecretKeyFinished);
}

bool WebProxyEngine::requestGetUserInfoBySecretKey(const QString &key)
{
    const auto apply = [=](QJsonObject &data) {
        for (const User &user : std::as_const(world().users)) {
            // Users without an invitation key have an empty one, so an empty search key must not
            // match. A user without info has no telephone to return and is passed over.
            if (user.info && !key.isEmpty() && user.inviteKey == key) {
                data = {{"telephone", user.info->telephone()}};
                return Success;
            }
        }
        // A key that matches nobody, including one that has been reset, is reported as expired.
        return KeyExpired;
    };
    return ask(this, "requestGetUserInfoBySecretKey", {key}, apply, &WebProxyEngine::getUserInfoBySecretKeyFinished);
}

bool WebProxyEngine::requestGetSchoolAuthInfo(quint64 schoolId)
{
    const auto apply = [=](QByteArray &json) {
        // The number goes in as a string because JSON numbers are commonly read as doubles, which
        // lose precision above 2^53.
        const QJsonObject school{{"SID", QString::number(schoolId)}, {"name", world().schools.value(schoolId).name}};
        json = QJsonDocument(school).toJson(QJsonDocument::Compact);
        // For an unknown school the JSON is still filled in, with an empty name; the error number
        // is what tells the caller.
        return world().schools.contains(schoolId) ? Success : NotFound;
    };
    return ask(this, "requestGetSchoolAuthInfo", {schoolId}, apply, &WebProxyEngine::getSchoolAuthInfoFinished);
}

QString WebProxyHelper::getSignKey(QMap<QString, QString> fields)
{
    // QJsonObject keeps its keys sorted and the compact form has no optional spaces, so equal
    // fields give equal bytes and equal signatures.
    QJsonObject message;
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        message.insert(field.key(), field.value());
    return sign(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

QString WebProxyHelper::getSignKey(quint64 uid, qint64 timeStamp)
{
    // For uid 7 and time 1000 the message is "7@1000". The separator keeps pairs such as 1, 23 and
    // 12, 3 apart.
    return sign(QByteArray::number(uid) + '@' + QByteArray::number(timeStamp));
}

QString WebProxyHelper::getSource()
{
    return QStringLiteral("desktop");
}

} // namespace VyrEngine

FileUploadManager *FileUploadManager::instance()
{
    static FileUploadManager manager;
    return &manager;
}

void FileUploadManager::uploadAvatar(const QPixmap &avatar, VyrEngine::WebProxyEngine *engine)
{
    // The picture is captured by value, so the caller need not keep it until the answer. This step
    // publishes it and returns its address; it sets nothing on the user.
    const auto apply = [avatar](QString &url) {
        url = world().publish(avatar).toString();
        return Success;
    };
    // The request is recorded with the picture's size in place of the picture.
    VyrEngine::ask(engine, "uploadAvatar", {avatar.size()}, apply, &VyrEngine::WebProxyEngine::setUserAvatarFinished);
}
