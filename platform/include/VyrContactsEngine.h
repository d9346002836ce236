// Users, friends, groups and schools: look-ups that answer at once, and requests whose effects come back as signals.
#pragma once

#include "VyrCommonEngine.h"

#include <QObject>

#include <functional>
#include <map>
#include <string>

// Used by reference in one declaration, so the full header is not needed here.
class QFontMetrics;

namespace VyrEngine {

// The request methods return nothing, so a caller learns of the effect through the signals and
// should connect before asking. The getters return what is known at the time of the call.
class ContactsEngine : public QObject
{
    Q_OBJECT

public:
    enum SearchType : uchar { SearchByTelephone = 2 };
    // Separate bits: a mask of 5 holds both. The methods below take one as a plain int, so the
    // compiler does not catch a wrong number.
    enum PrivacyFlag { PrivacyProfile = 1, PrivacySearch = 4 };

    static ContactsEngine *instance();

    // The result points to a UserInfo with public setters; treat it as read-only unless the change
    // is meant for all its holders.
    UserInfoPtr getUserInfo(quint64 uid, bool requestUpdate);
    QString getUserDisplayName(quint64 uid, int flags) const; // The friend alias, else the user's display name.
    // The reference is to one string shared by all calls, so the next call changes what an earlier
    // reference shows. Copy the result before asking for a second contact.
    const std::string &getContactName(const ClusterID &contact);
    bool isFriend(quint64 uid) const;
    bool isAccountCancelled(quint64 uid) const;
    bool isHideInfoToStranger(quint64 uid, int privacyFlag) const;
    bool isHideInfoToAll(quint64 uid, int privacyFlag) const;

    ClusterInfoPtr getClusterInfo(const ClusterID &id, int flags) const;
    ClusterInfoPtr getSingleClusterInfo(quint64 uid) const;
    QString getClusterDisplayName(const ClusterID &id, const QFontMetrics &metrics, int width) const;
    // The three trailing ints have neither names nor defaults, so callers must pass all of them.
    std::map<quint64, QString> getClusterMemberNicknames(const ClusterID &id, const std::vector<quint64> &uids,
                                                         const std::function<void()> &done, int, int, int) const;
    bool isClusterSyncing(const ClusterID &id) const;

    // The answer arrives in responseSearchUser(), which carries an id and flags but not the
    // searched text. A caller with several searches running cannot match them by account.
    void requestSearchUser(uchar searchType, const QString &account);
    void requestAddFriend(quint64 uid, const QString &verifyMessage);
    void requestDeleteFriend(const ClusterID &chat, quint64 uid);
    void requestSetFriendAlias(const ClusterID &chat, const QString &alias);
    // The flag is called cancel here and in the mute requests, whereas isMsgFree() and isMute()
    // report the setting as on. Keep the two senses apart when passing one to the other.
    void requestSetClusterMsgFree(const ClusterID &id, bool cancel);
    void requestSetClusterName(const ClusterID &id, const QString &name);
    void requestSetClusterNotice(const ClusterID &id, const QString &notice);
    void requestSetClusterMute(const ClusterID &id, bool cancel);
    void requestSetClusterMembersMute(const ClusterID &id, const std::vector<quint64> &uids, int minutes, bool cancel);
    // Keyed by uid, so a person appears once however often they were picked; the byte is a value
    // per person.
    void requestAddClusterMembers(const ClusterID &id, const std::map<quint64, uchar> &members);
    void requestDeleteClusterMembers(const ClusterID &id, const std::vector<quint64> &uids);
    void requestExitCluster(const ClusterID &id);
    void requestDissolveCluster(const ClusterID &id, int reason);
    // Calls done once, on another thread, with the chats that now exist.
    void createSingleCluster(const std::vector<ClusterID> &ids, std::function<void(std::vector<ClusterID>)> done);

signals:
    void updateUserInfo(const std::vector<quint64> &users);
    void updateUserPrivacyFlags(quint64 uid);
    void responseSearchUser(uint respCode, quint64 id, quint64 privacyFlags);

    // Types in signals are written with their namespace even inside it, because moc records the
    // spelling and string-based connections and queued delivery look types up by that name.
    void signalAddCluster(const std::vector<VyrEngine::ClusterID> &clusters);
    void signalDelCluster(const std::vector<VyrEngine::ClusterID> &clusters);
    void updateClusterOwner(const std::vector<VyrEngine::ClusterID> &clusters);
    void updateClusterInfo(const std::vector<VyrEngine::ClusterID> &clusters);
    void updateClusterInformation(const std::vector<VyrEngine::ClusterID> &clusters);
    void updateClusterSetting(const std::vector<VyrEngine::ClusterID> &clusters);

    // The member signals name one chat and a batch of people, so a slot should check the id first
    // and then look for its own uid in the list.
    void addClusterMember(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);
    void deleteClusterMember(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);
    void updateClusterMemberInfo(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);
    void updateClusterMemberSetting(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);
    void updateClusterMemberNicknames(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);

private:
    std::string m_contactName; // What the last getContactName() refers to.
};

} // namespace VyrEngine

namespace Org {

struct SchoolInfo
{
    quint64 id = 0;
    QString name;
};

struct EmployeeInfo
{
    QString nickname;
    QString mobile;
};

// A snapshot without setters; a holder does not see later changes and has to ask the manager
// again.
class SchoolSettingInfo
{
public:
    // Starts out fully permissive. A limit of 0 is also what remains when none was filled in.
    struct Data
    {
        bool allowAnyoneJoin = true;
        bool allowAddFriend = true;
        bool allowTeacherAddClass = true;
        bool allowQuitCourse = true;
        int studentLimit = 0;
        int auditorLimit = 0;
    };
    explicit SchoolSettingInfo(const Data &data)
        : m_data(data)
    {
    }

    bool isAllowAnyoneJoin() const { return m_data.allowAnyoneJoin; }
    bool isAllowAddFriend() const { return m_data.allowAddFriend; }
    bool isAllowTeacherAddClass() const { return m_data.allowTeacherAddClass; }
    bool isAllowQuitCourse() const { return m_data.allowQuitCourse; }
    int getCourseStudentNum() const { return m_data.studentLimit; }
    int getCourseAuditNum() const { return m_data.auditorLimit; }

private:
    Data m_data;
};

class SchoolSettingManager : public QObject
{
    Q_OBJECT

public:
    static SchoolSettingManager *getInstance();

    // Null until the settings are loaded; asking then starts a load, which ends in getSchoolSettingFinished().
    std::shared_ptr<SchoolSettingInfo> getShoolSettingInfo(quint64 schoolId);

signals:
    // Also carries failures, so check both codes before asking again. Asking while the settings
    // are still null starts another load, and a slot that does so after each failure would repeat
    // without end.
    void getSchoolSettingFinished(quint64 schoolId, int networkError, int errorNo, const QString &errorString);
};

} // namespace Org

// Lives outside namespace Org although its results are Org types. The sync signals tell when it is
// worth repeating a look-up.
class OrgChartManager : public QObject
{
    Q_OBJECT

public:
    static OrgChartManager *instance();

    std::vector<std::shared_ptr<Org::SchoolInfo>> findOwnerSchoolInfo(quint64 uid) const;
    // School first, user second. Both are quint64, so swapped arguments compile.
    std::shared_ptr<Org::EmployeeInfo> findEmployeeInfo(quint64 schoolId, quint64 uid) const;

signals:
    void allSyncComplete();
    void schoolSyncComplete(quint64 schoolId);
};

namespace SchoolChart {

// A different type from Org::EmployeeInfo: the name is in name rather than nickname, and there is
// a uid but no mobile number.
struct EmployeeInfo
{
    quint64 uid = 0;
    QString name;
};

} // namespace SchoolChart

// Unlike OrgChartManager, this one takes the user first and the school second.
class SchoolChartManager
{
public:
    static SchoolChartManager *instance();

    // The reverse order of OrgChartManager::findEmployeeInfo(); when moving a call from one to the
    // other, swap the arguments by hand.
    std::shared_ptr<SchoolChart::EmployeeInfo> findEmployeeInfo(quint64 uid, quint64 schoolId) const;
    bool isSchoolTeacher(quint64 uid, quint64 schoolId) const;
};
