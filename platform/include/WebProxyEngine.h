// The client's web API. Each request is answered later by its paired signal on the same engine; success is network
// error 0 with error number 1.
#pragma once

#include "VyrCommonEngine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <map>

// A forward declaration is enough because uploadAvatar() takes the picture by reference. A caller
// that builds one must include QPixmap itself.
class QPixmap;

namespace VyrEngine {

// The finished signals have no parameter for a request number, nor for the school, course or
// account that was asked about. A receiver must therefore remember what it requested, and two
// overlapping requests of one kind on the same engine cannot be told apart by the error arguments.
class WebProxyEngine : public QObject
{
    Q_OBJECT

public:
    // Students are added with a telephone number, and requestDelCourseStudent() names them by
    // telephone too, whereas the calls that deal with teachers take a uid.
    struct _tagCourseStudentInfo // NOLINT(bugprone-reserved-identifier): the client's own name.
    {
        QString nickname;
        QString telephone;
    };

    // Answers arrive as signals of the engine that was asked, so it has to stay alive until they
    // come. Destroying it, or a parent that owns it, also drops its connections.
    static WebProxyEngine *createInstance(QObject *parent);

    // Birthday and age are separate arguments, so the caller has to keep them consistent.
    bool requestUpdateUserBasicInfo(const QString &nickname, const QString &sign, uchar gender, const QString &birthday,
                                    uchar age, const QString &location, signed char mode);
    bool requestChangePassword(const QString &current, const QString &password, const QString &code);
    bool requestSendProv(const QString &account, bool forNewNumber);
    // Answered by sendVoiceProvFinished(), not by sendProvFinished(); a caller that offers both
    // ways must connect both signals.
    bool requestSendVoiceProv(const QString &account, bool forNewNumber);
    bool requestGetUserQrocdeAndSecretKey();
    bool requestResetUserQrcodeAndSecretKey();
    bool requestGetUserInfoBySecretKey(const QString &key);

    bool requestGetSchoolAuthInfo(quint64 schoolId);
    // The field number decides what the value means. A QVariant accepts many types, so the
    // compiler cannot catch a value that does not fit its field, and editCourseFinished() does not
    // say which field was edited.
    bool requestEditCourse(quint64 schoolId, quint64 courseId, int field, const QVariant &value);
    bool requestEndCourse(quint64 schoolId, quint64 courseId);
    // Takes encoded bytes, unlike FileUploadManager::uploadAvatar(), which takes a pixmap.
    bool requestSetClusterAvatar(const ClusterID &id, const QByteArray &png);
    // Several nicknames can go into one request. The map holds at most one for each key, so a
    // second assignment to a key replaces the first.
    bool requestEditClusterMemberNicknames(const quint64 &uid, const ClusterID &id,
                                           const std::map<quint64, QString> &nicknames);
    bool requestAddCourseStudent(quint64 schoolId, quint64 courseId, const QVector<_tagCourseStudentInfo> &students);
    bool requestDelCourseStudent(quint64 schoolId, quint64 courseId, const QVector<QString> &telephones);
    bool requestDelCourseAudit(quint64 schoolId, quint64 courseId, const QVector<QString> &telephones);
    bool requestDelCourseTeacher(quint64 schoolId, quint64 courseId, quint64 uid);
    // The answers to this and the next three requests begin with "end", as in
    // endStudentBecomeTeacherFinished(). In endCourseFinished() the word belongs to the request
    // itself, requestEndCourse().
    bool requestStudentBecomeTeacher(quint64 schoolId, quint64 courseId, quint64 uid);
    bool requestTeacherBecomeStudent(quint64 schoolId, quint64 courseId, quint64 uid);
    bool requestGetQuitClusterStatus(quint64 courseId);
    // Both arguments are quint64, so swapping them compiles without complaint; the lesson identity
    // comes first.
    bool requestQuitCluster(quint64 lessonIdentity, quint64 courseId);

signals:
    // Carries no error text, unlike the other signals here, so a message has to be made from the
    // two numbers.
    void updateUserBasicInfoFinished(int networkError, int errorNo);
    void setUserAvatarFinished(const QString &avatarUrl, int networkError, int errorNo, const QString &errorString);
    void changePasswordFinished(int networkError, int errorNo, const QString &errorString);
    void sendProvFinished(int networkError, int errorNo, const QString &errorString);
    void sendVoiceProvFinished(int networkError, int errorNo, const QString &errorString);
    void getUserQrcodeAndSecretKeyFinished(const QJsonObject &data, int networkError, int errorNo,
                                           const QString &errorString);
    void resetUserQrcodeAndSecretKeyFinished(const QJsonObject &data, int networkError, int errorNo,
                                             const QString &errorString);
    void getUserInfoBySecretKeyFinished(const QJsonObject &data, int networkError, int errorNo,
                                        const QString &errorString);

    // Delivers the JSON as bytes, so the receiver has to parse it and handle malformed input,
    // while the signals with a QJsonObject or QJsonArray hand over parsed data.
    void getSchoolAuthInfoFinished(const QByteArray &json, int networkError, int errorNo, const QString &errorString);
    void editCourseFinished(int networkError, int errorNo, const QString &errorString);
    void endCourseFinished(int networkError, int errorNo, const QString &errorString);
    void setClusterAvatarFinished(const QString &avatarUrl, int networkError, int errorNo, const QString &errorString);
    void editClusterMemberNicknamesFinished(const QJsonArray &data, int networkError, int errorNo,
                                            const QString &errorString);
    void addCourseStudentFinished(int networkError, int errorNo, const QString &errorString);
    void delCourseStudentFinished(int networkError, int errorNo, const QString &errorString);
    void delCourseAuditFinished(int networkError, int errorNo, const QString &errorString);
    void delCourseTeacherFinished(int networkError, int errorNo, const QString &errorString);
    void endStudentBecomeTeacherFinished(int networkError, int errorNo, const QString &errorString);
    void endTeacherBecomeStudentFinished(int networkError, int errorNo, const QString &errorString);
    // The status comes before the error numbers. Qt lets a slot take fewer arguments than its
    // signal, so a slot with only two int parameters would receive the status and the network
    // error, not the two error numbers.
    void endGetQuitClusterStatusFinished(int status, int networkError, int errorNo, const QString &errorString);
    void endQuitClusterFinished(int networkError, int errorNo, const QString &errorString);

private:
    using QObject::QObject;
};

// Signs the forms that a module posts by itself.
class WebProxyHelper
{
public:
    // QMap iterates in key order, so the order in which a caller inserts the fields makes no
    // difference. The map is passed by value, which leaves the caller's own fields untouched
    // whatever is done to the copy.
    static QString getSignKey(QMap<QString, QString> fields);
    static QString getSignKey(quint64 uid, qint64 timeStamp);
    static QString getSource();
};

} // namespace VyrEngine

// Shared by its callers, so the engine passed with an upload determines who hears the result. That
// engine must live until the upload is answered.
class FileUploadManager
{
public:
    static FileUploadManager *instance();

    // Answered by the engine's setUserAvatarFinished().
    void uploadAvatar(const QPixmap &avatar, VyrEngine::WebProxyEngine *engine);
};

// The texts of failures, ready for a message box.
class WebProxyError
{
public:
    // Both numbers are needed: 0 with 1 is success, but 0 with any other error number is still a
    // failure although the network reported none.
    static QString convertGeneralError(int networkError, int errorNo);
    static QString convertSetUserInfoError(int networkError, int errorNo);
    static QString convertSetUserAvatarError(int networkError, int errorNo);
    static QString convertChangePasswordError(int networkError, int errorNo);
    static QString convertModifyTelephoneError(int networkError, int errorNo);
    static QString convertSendProvError(int networkError, int errorNo);
    static QString convertSendVoiceProvError(int networkError, int errorNo);
    static QString convertGetSchoolAuthInfoError(int networkError, int errorNo);
    static QString convertEditCourseError(int networkError, int errorNo);
    static QString convertEndCourseError(int networkError, int errorNo);
    static QString convertSetClusterAvatarError(int networkError, int errorNo);
    static QString convertEditClusterMemberNicknamesError(int networkError, int errorNo);
    // This and the next two converters also take a details text; the others work from the two
    // numbers alone.
    static QString convertAddCourseStudentError(int networkError, int errorNo, const QString &details);
    static QString convertDelCourseStudentError(int networkError, int errorNo, const QString &details);
    static QString convertDelCourseAuditError(int networkError, int errorNo, const QString &details);
    static QString convertDelCourseTeacherError(int networkError, int errorNo);
    static QString convertStudentBecomeTeacherError(int networkError, int errorNo);
    static QString convertTeacherBecomeStudentError(int networkError, int errorNo);
    static QString convertGetQuitClusterStatusError(int networkError, int errorNo);
    static QString convertQuitClusterError(int networkError, int errorNo);
};
