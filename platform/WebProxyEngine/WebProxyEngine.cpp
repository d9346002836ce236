#include <VyrCoreEngine.h>
#include <VyrCourseEngine.h>
#include <WebProxyEngine.h>

#include "world/World.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QRandomGenerator>

using namespace StandIn;

namespace VyrEngine {

namespace {

using Signal = void (WebProxyEngine::*)(int, int, const QString &);

// apply() changes the world, whether or not the engine is still there, and gives the error number.
bool ask(WebProxyEngine *engine, const QString &name, const QVariantList &args, const std::function<int()> &apply,
         const std::function<void(const Result &)> &report)
{
    world().take(name, args, [alive = QPointer(engine), apply, report](Result result) {
        if (result.ok())
            result.errorNo = apply();
        if (alive)
            report(result);
    });
    return true;
}

bool ask(WebProxyEngine *engine, const QString &name, const QVariantList &args, const std::function<int()> &apply,
         Signal finished)
{
    return ask(engine, name, args, apply, [engine, finished](const Result &result) {
        emit(engine->*finished)(result.networkError, result.errorNo, result.text);
    });
}

// For an answer that starts with a value, which apply() fills in.
template<typename Value, typename Apply>
bool ask(WebProxyEngine *engine, const QString &name, const QVariantList &args, Apply apply,
         void (WebProxyEngine::*finished)(Value, int, int, const QString &))
{
    const auto value = std::make_shared<std::decay_t<Value>>();
    return ask(
        engine, name, args, [apply, value] { return apply(*value); },
        [engine, finished, value](const Result &result) {
            emit(engine->*finished)(*value, result.networkError, result.errorNo, result.text);
        });
}

ClusterID courseKey(quint64 courseId)
{
    return {courseId, ClusterTypeCourse};
}

// Wraps a change that only the owner of the class may make, and only under the right school.
std::function<int()> asOwner(quint64 schoolId, quint64 courseId, const std::function<int(const ClusterID &)> &apply)
{
    return [=]() -> int {
        const ClusterID id =
            world().cluster(courseKey(courseId)) ? courseKey(courseId) : ClusterID(courseId, ClusterTypeGroup);
        const World::Cluster *course = world().cluster(id);
        if (!course || course->schoolId != schoolId)
            return NotFound;
        return course->owner == world().self ? apply(id) : NotAllowed;
    };
}

// A class's name, text and picture reach the widgets that follow only its members, too.
int announceNewFace(const ClusterID &id)
{
    emit ContactsEngine::instance()->updateClusterInfo({id});
    emit ContactsEngine::instance()->updateClusterMemberInfo(id, {});
    return Success;
}

int setCourseAvatar(const World::Cluster &course, const QPixmap &avatar)
{
    if (avatar.isNull())
        return NotFound;
    const ClusterID id = course.id;
    world().clusterAvatars.insert(id, avatar);
    emit CourseEngine::instance()->signalCoursePixmapChanged(course.schoolId, id.id());
    emit AvatarManager::instance().clusterAvatarChanged({id});
    return announceNewFace(id);
}

QPixmap fromPng(const QByteArray &png)
{
    QPixmap picture;
    picture.loadFromData(png, "PNG");
    return picture;
}

int editCourse(const ClusterID &id, int field, const QVariant &value)
{
    World::Cluster &course = *world().cluster(id);
    const auto setAttr = [&](quint32 attr, bool on) {
        course.courseAttr = on ? course.courseAttr | attr : course.courseAttr & ~attr;
    };
    switch (field) {
    case 1:
        course.name = value.toString();
        return announceNewFace(id);
    case 2:
        return setCourseAvatar(course, fromPng(value.toByteArray()));
    case 3:
        course.brief = value.toString();
        return announceNewFace(id);
    case 4:
        setAttr(ClusterInfo::AttrEveryoneCanJoin, value.toBool());
        break;
    case 5:
        setAttr(ClusterInfo::AttrDisableAddFriend, !value.toBool());
        break;
    case 6:
        setAttr(ClusterInfo::AttrDisplayJoinEntry, value.toBool());
        break;
    case 7:
        setAttr(ClusterInfo::AttrAllowTempClassroom, value.toBool());
        break;
    case 8:
        setAttr(ClusterInfo::AttrTeacherCanAddLesson, value.toBool());
        break;
    case 9:
        return setCourseAvatar(course, world().pictures.value(value.toUrl()));
    case 10:
        setAttr(ClusterInfo::AttrStudentCanChangeNickname, value.toBool());
        break;
    default:
        return NotAllowed;
    }
    emit ContactsEngine::instance()->updateClusterInfo({id});
    return Success;
}

int removeByTelephone(const ClusterID &id, const QVector<QString> &telephones)
{
    std::vector<quint64> uids;
    for (const QString &telephone : telephones) {
        const auto user = world().userByTelephone(telephone);
        if (!user || !world().member(id, user->uid()))
            return NotFound;
        uids.push_back(user->uid());
    }
    world().removeMembers(id, uids);
    return Success;
}

int changeRole(const ClusterID &id, quint64 uid, World::LessonIdentity role)
{
    if (!world().member(id, uid))
        return NotFound;
    world().addMember(id, uid, role);
    emit ContactsEngine::instance()->updateClusterMemberInfo(id, {uid});
    return Success;
}

int sendCode(const QString &account, const QString &means)
{
    if (!isValidAccount(account))
        return BadTelephone;
    const QString code = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
    world().verificationCodes.insert(account, code);
    emit world().leftTheClient(QStringLiteral("%1 to %2: your code is %3").arg(means, account, code));
    return Success;
}

int describeInvitation(QJsonObject &data)
{
    const QString key = world().users.value(world().self).inviteKey;
    data = {{"pageUrl", "https://zentrio.example/i/" + key}, {"secretKey", key}};
    return Success;
}

QString sign(const QByteArray &message)
{
    static const QByteArray key = randomKey().toLatin1();
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex();
}

} // namespace

WebProxyEngine *WebProxyEngine::createInstance(QObject *parent)
{
    auto *engine = new WebProxyEngine;
    engine->setParent(parent);
    return engine;
}

bool WebProxyEngine::requestUpdateUserBasicInfo(const QString &nickname, const QString &sign, uchar gender,
                                                const QString &birthday, uchar age, const QString &location,
                                                signed char mode)
{
    const auto apply = [=] {
        const auto self = world().user(world().self);
        if (!self)
            return NotFound;
        if (constexpr int NicknameOnly = 1; mode == NicknameOnly) {
            self->setNickname(nickname);
        } else {
            self->setSign(sign);
            self->setGender(gender);
            self->setBirthday(birthday);
            self->setLocation(location);
        }
        emit ContactsEngine::instance()->updateUserInfo({self->uid()});
        return Success;
    };
    return ask(this, "requestUpdateUserBasicInfo", {nickname, sign, gender, birthday, age, location, mode}, apply,
               [this](const Result &result) { emit updateUserBasicInfoFinished(result.networkError, result.errorNo); });
}

bool WebProxyEngine::requestChangePassword(const QString &current, const QString &password, const QString &code)
{
    const auto apply = [=] {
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
            if (user.info && !key.isEmpty() && user.inviteKey == key) {
                data = {{"telephone", user.info->telephone()}};
                return Success;
            }
        }
        return KeyExpired;
    };
    return ask(this, "requestGetUserInfoBySecretKey", {key}, apply, &WebProxyEngine::getUserInfoBySecretKeyFinished);
}

bool WebProxyEngine::requestGetSchoolAuthInfo(quint64 schoolId)
{
    const auto apply = [=](QByteArray &json) {
        const QJsonObject school{{"SID", QString::number(schoolId)}, {"name", world().schools.value(schoolId).name}};
        json = QJsonDocument(school).toJson(QJsonDocument::Compact);
        return world().schools.contains(schoolId) ? Success : NotFound;
    };
    return ask(this, "requestGetSchoolAuthInfo", {schoolId}, apply, &WebProxyEngine::getSchoolAuthInfoFinished);
}

bool WebProxyEngine::requestEditCourse(quint64 schoolId, quint64 courseId, int field, const QVariant &value)
{
    const auto apply = asOwner(schoolId, courseId, [=](const ClusterID &id) { return editCourse(id, field, value); });
    return ask(this, "requestEditCourse", {schoolId, courseId, field, value}, apply,
               &WebProxyEngine::editCourseFinished);
}

bool WebProxyEngine::requestEndCourse(quint64 schoolId, quint64 courseId)
{
    const auto apply = asOwner(schoolId, courseId, [](const ClusterID &id) {
        world().dissolve(id);
        return Success;
    });
    return ask(this, "requestEndCourse", {schoolId, courseId}, apply, &WebProxyEngine::endCourseFinished);
}

bool WebProxyEngine::requestSetClusterAvatar(const ClusterID &id, const QByteArray &png)
{
    const auto apply = [=](QString &url) {
        const QPixmap avatar = fromPng(png);
        if (avatar.isNull() || !world().record(id))
            return NotFound;
        url = world().publish(avatar).toString();
        return Success;
    };
    return ask(this, "requestSetClusterAvatar", {QVariant::fromValue(id), png}, apply,
               &WebProxyEngine::setClusterAvatarFinished);
}

bool WebProxyEngine::requestEditClusterMemberNicknames(const quint64 &uid, const ClusterID &id,
                                                       const std::map<quint64, QString> &nicknames)
{
    QVariantMap recorded;
    for (const auto &[member, nickname] : nicknames)
        recorded.insert(QString::number(member), nickname);
    const auto apply = [=](QJsonArray &) { return world().setAliases(id, nicknames) ? Success : NotFound; };
    return ask(this, "requestEditClusterMemberNicknames", {uid, QVariant::fromValue(id), recorded}, apply,
               &WebProxyEngine::editClusterMemberNicknamesFinished);
}

bool WebProxyEngine::requestAddCourseStudent(quint64 schoolId, quint64 courseId,
                                             const QVector<_tagCourseStudentInfo> &students)
{
    QVariantList recorded;
    for (const auto &student : students)
        recorded.append(QStringList{student.nickname, student.telephone});
    const auto apply = [=] {
        const ClusterID id = courseKey(courseId);
        const World::Cluster *course = world().cluster(id);
        if (!course || course->schoolId != schoolId)
            return NotFound;
        if (!ClusterInfo::everyoneCanJoin(course->courseAttr))
            return NotAllowed;
        std::vector<quint64> joined;
        for (const auto &student : students) {
            if (const auto user = world().userByTelephone(student.telephone); user && !world().member(id, user->uid()))
                joined.push_back(world().addMember(id, user->uid(), ClusterMemberInfo::LessonStudent).id);
        }
        emit ContactsEngine::instance()->addClusterMember(id, joined);
        // The class itself arrives after the answer, as it does from a server.
        QMetaObject::invokeMethod(
            &world(), [id] { emit ContactsEngine::instance()->signalAddCluster({id}); }, Qt::QueuedConnection);
        return Success;
    };
    return ask(this, "requestAddCourseStudent", {schoolId, courseId, QVariant(recorded)}, apply,
               &WebProxyEngine::addCourseStudentFinished);
}

bool WebProxyEngine::requestDelCourseStudent(quint64 schoolId, quint64 courseId, const QVector<QString> &telephones)
{
    const auto apply =
        asOwner(schoolId, courseId, [=](const ClusterID &id) { return removeByTelephone(id, telephones); });
    return ask(this, "requestDelCourseStudent", {schoolId, courseId, variantList(telephones)}, apply,
               &WebProxyEngine::delCourseStudentFinished);
}

bool WebProxyEngine::requestDelCourseAudit(quint64 schoolId, quint64 courseId, const QVector<QString> &telephones)
{
    const auto apply =
        asOwner(schoolId, courseId, [=](const ClusterID &id) { return removeByTelephone(id, telephones); });
    return ask(this, "requestDelCourseAudit", {schoolId, courseId, variantList(telephones)}, apply,
               &WebProxyEngine::delCourseAuditFinished);
}

bool WebProxyEngine::requestDelCourseTeacher(quint64 schoolId, quint64 courseId, quint64 uid)
{
    const auto apply = asOwner(schoolId, courseId, [=](const ClusterID &id) {
        world().removeMembers(id, {uid});
        return Success;
    });
    return ask(this, "requestDelCourseTeacher", {schoolId, courseId, uid}, apply,
               &WebProxyEngine::delCourseTeacherFinished);
}

bool WebProxyEngine::requestStudentBecomeTeacher(quint64 schoolId, quint64 courseId, quint64 uid)
{
    const auto apply = asOwner(
        schoolId, courseId, [=](const ClusterID &id) { return changeRole(id, uid, ClusterMemberInfo::LessonTeacher); });
    return ask(this, "requestStudentBecomeTeacher", {schoolId, courseId, uid}, apply,
               &WebProxyEngine::endStudentBecomeTeacherFinished);
}

bool WebProxyEngine::requestTeacherBecomeStudent(quint64 schoolId, quint64 courseId, quint64 uid)
{
    const auto apply = asOwner(
        schoolId, courseId, [=](const ClusterID &id) { return changeRole(id, uid, ClusterMemberInfo::LessonStudent); });
    return ask(this, "requestTeacherBecomeStudent", {schoolId, courseId, uid}, apply,
               &WebProxyEngine::endTeacherBecomeStudentFinished);
}

bool WebProxyEngine::requestGetQuitClusterStatus(quint64 courseId)
{
    const auto apply = [=](int &status) {
        const World::Cluster *course = world().cluster(courseKey(courseId));
        if (!course)
            return NotFound;
        status = world().quitStatus.value_or(world().schools.value(course->schoolId).settings.allowQuitCourse ? 0 : 1);
        return Success;
    };
    return ask(this, "requestGetQuitClusterStatus", {courseId}, apply,
               &WebProxyEngine::endGetQuitClusterStatusFinished);
}

bool WebProxyEngine::requestQuitCluster(quint64 lessonIdentity, quint64 courseId)
{
    const auto apply = [=] {
        if (!world().member(courseKey(courseId), world().self))
            return NotFound;
        world().removeMembers(courseKey(courseId), {world().self});
        return Success;
    };
    return ask(this, "requestQuitCluster", {lessonIdentity, courseId}, apply, &WebProxyEngine::endQuitClusterFinished);
}

QString WebProxyHelper::getSignKey(QMap<QString, QString> fields)
{
    QJsonObject message;
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        message.insert(field.key(), field.value());
    return sign(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

QString WebProxyHelper::getSignKey(quint64 uid, qint64 timeStamp)
{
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
    const auto apply = [avatar](QString &url) {
        url = world().publish(avatar).toString();
        return Success;
    };
    VyrEngine::ask(engine, "uploadAvatar", {avatar.size()}, apply, &VyrEngine::WebProxyEngine::setUserAvatarFinished);
}
