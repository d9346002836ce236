// The in-memory users, groups and schools behind all the stand-in's engines, and the controls over their answers.
#pragma once

#include <VyrContactsEngine.h>

#include <QDateTime>
#include <QLocale>
#include <QPixmap>
#include <QSet>
#include <QUrl>
#include <QVariant>

#include <optional>
#include <thread>

namespace StandIn {

class WebService;

enum ErrorNo {
    Success = 1,
    BadSignature = 102,
    NotAllowed = 104,
    BadTelephone = 134,
    NotFound = 153,
    WrongPassword = 261,
    PictureTooLarge = 364,
    KeyExpired = 10003,
    WrongCode = 20306,
    TelephoneTaken = 20341,
};

struct Result
{
    int networkError = 0;
    int errorNo = Success;
    QString text = {};

    bool ok() const { return networkError == 0 && errorNo == Success; }
};

// A request is named after the operation that took it, a web form after its action. Ids and numbers are recorded as
// they came, lists as QVariantList, maps as QVariantMap, and a form as its raw body.
struct Request
{
    QString name;
    QVariantList args;
};

struct User
{
    VyrEngine::UserInfoPtr info;
    bool fetched = true; // When false, the contacts engine has no record until it is asked to fetch one.
    bool hiddenFromStrangers = false;
    bool hiddenFromAll = false;
    bool hiddenFromSearch = false;
    QString inviteKey;
    QPixmap avatar;
};

struct School
{
    enum SettingsState { NotLoaded, Loading, Loaded };

    QString name;
    Org::SchoolSettingInfo::Data settings;
    SettingsState settingsState = NotLoaded;
    QHash<quint64, Org::EmployeeInfo> staff; // An entry without a name is listed but has no employee record.
};

// One world exists at a time; answers that are still due die with it. Seeding changes it silently, while the
// operations under "Changes" also emit the engines' signals.
class World : public QObject
{
    Q_OBJECT

public:
    using ClusterID = VyrEngine::ClusterID;
    using Cluster = VyrEngine::ClusterInfo::Data;
    using Member = VyrEngine::ClusterMemberInfo::Data;
    using LessonIdentity = VyrEngine::ClusterMemberInfo::LessonIdentity;
    using Answer = std::function<void(Result)>;

    World();
    ~World() override;
    static World &current();

    // Seeding
    quint64 self = 0; // The signed-in user.
    QString password;
    QHash<quint64, User> users;
    QSet<quint64> friends;
    QMap<quint64, School> schools;
    QSet<ClusterID> syncing;
    QHash<ClusterID, QPixmap> clusterAvatars;
    QHash<QUrl, QPixmap> pictures;             // What can be downloaded.
    QHash<QString, QString> verificationCodes; // By the account they were sent to.
    std::optional<int> quitStatus;             // Overrides what the school's settings say.
    std::optional<QDateTime> frozenTime;
    bool youthMode = false;
    bool capturingScreen = false;
    QLocale locale{QLocale::English};
    QString saveFolder;
    QString lastChatOrigin;

    User &addUser(quint64 uid, const QString &nickname, const QString &telephone);
    Cluster &addCluster(const ClusterID &id, const QString &name);
    Member &addMember(const ClusterID &id, quint64 uid, LessonIdentity lessonIdentity);
    Member &addOwner(const ClusterID &id, quint64 uid, LessonIdentity lessonIdentity);
    void addFriend(quint64 uid);
    void eraseMembers(const ClusterID &id, const std::vector<quint64> &uids);
    void eraseCluster(const ClusterID &id) { m_clusters.remove(id); }

    // Look-ups: null for what does not exist.
    VyrEngine::UserInfoPtr user(quint64 uid) const;
    VyrEngine::UserInfoPtr userByTelephone(const QString &telephone) const;
    VyrEngine::ClusterInfoPtr record(const ClusterID &id) const { return m_clusters.value(id); }
    Cluster *cluster(const ClusterID &id) const;
    Member *member(const ClusterID &id, quint64 uid) const;
    std::vector<ClusterID> clusterIds() const; // By type, then by id.
    QDateTime now() const { return frozenTime.value_or(QDateTime::currentDateTime()); }

    // Changes
    void befriend(quint64 uid);
    void removeMembers(const ClusterID &id, const std::vector<quint64> &uids);
    void dissolve(const ClusterID &id);
    bool setAliases(const ClusterID &id, const std::map<quint64, QString> &aliases);
    void announceOwnChange();
    QUrl publish(const QPixmap &picture);

    // Controls
    QVector<Request> requests() const { return m_requests; }
    QVector<QVariantList> requests(const QString &name) const; // The arguments of each, oldest first.
    void clearRequests() { m_requests.clear(); }
    // The next request of that name changes nothing and ends in the result. A result that is ok() lets the request
    // through and only supplies its text.
    void failNext(const QString &name, const Result &result = {0, NotAllowed});
    void hold(const QString &name) { m_heldNames.insert(name); }
    void release(const QString &name);
    void releaseAll();
    bool hasAnswersDue() const { return m_answersDue > 0; } // Held answers are not due.
    WebService &web();

    // For the engines: records the request and calls answer later, from the event loop.
    void take(const QString &name, const QVariantList &args, const Answer &answer);
    // The same for a request that reports nothing: the change is made unless the request fails.
    void change(const QString &name, const QVariantList &args, const std::function<void()> &apply);
    void runOnAnotherThread(std::function<void()> job);

signals:
    // Something went where the module cannot follow, such as a text message or a shared card.
    void leftTheClient(const QString &what);

private:
    void post(const std::function<void()> &answer);

    QHash<ClusterID, VyrEngine::ClusterInfoPtr> m_clusters;
    QVector<Request> m_requests;
    QHash<QString, Result> m_nextResults;
    QSet<QString> m_heldNames;
    QHash<QString, std::vector<std::function<void()>>> m_heldAnswers;
    int m_answersDue = 0;
    std::unique_ptr<WebService> m_web;
    std::thread m_worker;
};

inline World &world()
{
    return World::current();
}

template<typename Container>
QVariant variantList(const Container &values)
{
    QVariantList list;
    for (const auto &value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

QString randomKey();
bool isValidAccount(const QString &account);

} // namespace StandIn
