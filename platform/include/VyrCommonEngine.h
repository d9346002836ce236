// The records that the client's engines share. Their readers use accessors only.
#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

namespace StandIn {
// A friend declaration with a qualified name needs the class declared beforehand, and this avoids
// including its header.
class World;
}

namespace VyrEngine {

// The type is half of a chat's key, so the same number under two types means two different things.
enum ClusterType : int {
    ClusterTypeCourse = 0,
    ClusterTypeGroup = 2,
    ClusterTypeTemporary = 98, // A chat with someone who has no one-to-one chat with us.
    ClusterTypeSingle = 99,
    ClusterTypeContact = 100, // Not a chat: the key of a person's contact name.
};

enum ChatMsgType : int { ChatMsgTypePersonCard = 3, ChatMsgTypeClassCard = 13 };

// A value type that is cheap to copy and usable as a QHash key. It has no setters, though a whole
// ClusterID can be assigned.
class ClusterID
{
public:
    // Gives id 0 with ClusterTypeCourse, which equals ClusterID(0, ClusterTypeCourse); there is no
    // separate invalid state.
    ClusterID() = default;
    ClusterID(quint64 id, ClusterType type)
        : m_id(id)
        , m_type(type)
    {
    }

    quint64 id() const { return m_id; }
    ClusterType type() const { return m_type; }
    QString toString() const;

    friend bool operator==(const ClusterID &a, const ClusterID &b) { return a.m_id == b.m_id && a.m_type == b.m_type; }
    friend bool operator!=(const ClusterID &a, const ClusterID &b) { return !(a == b); }
    // Must use no field that operator== ignores, or equal keys could land in different buckets.
    // Mixing in the type separates equal numbers: if id 5 hashes to h, the course key gives h and
    // the group key h ^ 2.
    friend uint qHash(const ClusterID &id, uint seed = 0) { return ::qHash(id.m_id, seed) ^ uint(id.m_type); }

private:
    quint64 m_id = 0;
    ClusterType m_type = ClusterTypeCourse;
};

// Unlike the member and chat records below, this one has public setters. It is passed around as a
// shared pointer, so a setter changes what each holder of that pointer sees.
class UserInfo
{
public:
    quint64 uid() const { return m_uid; }
    QString nickname() const { return m_nickname; }
    QString displayName() const; // The nickname, else the masked telephone.
    QString telephone() const { return m_telephone; }
    uchar gender() const { return m_gender; }
    QString birthday() const { return m_birthday; }
    QString location() const { return m_location; }
    QString sign() const { return m_sign; }

    void setUID(quint64 uid) { m_uid = uid; }
    void setNickname(const QString &nickname) { m_nickname = nickname; }
    void setTelephone(const QString &telephone) { m_telephone = telephone; }
    void setGender(uchar gender) { m_gender = gender; }
    void setBirthday(const QString &birthday) { m_birthday = birthday; }
    void setLocation(const QString &location) { m_location = location; }
    void setSign(const QString &sign) { m_sign = sign; }

private:
    quint64 m_uid = 0;
    QString m_nickname;
    QString m_telephone;
    // The byte form of -1, the value CoreEngine::getGender() gives when no gender is set.
    uchar m_gender = 255;
    // Not empty, so isEmpty() does not detect a missing birthday. QDate has no year 0, so parsing
    // this text yields an invalid date.
    QString m_birthday = QStringLiteral("0000-01-01");
    QString m_location;
    QString m_sign;
};
using UserInfoPtr = std::shared_ptr<UserInfo>;

// Read-only for everyone but the friend class, which fills m_data directly.
class ClusterMemberInfo
{
public:
    // The role in the chat itself, kept apart from the role in lessons below; one member carries
    // both.
    enum Identity : signed char { IdentityOwner = -1, IdentityMember = 0, IdentityAdmin = 1 };
    // The sign does not tell current from former: the headteacher is -1, so a test for values
    // above 0 misses that role. Compare with the named values.
    enum LessonIdentity : signed char {
        LessonFormerAuditor = -126,
        LessonFormerStudent = -127,
        LessonSchoolAdmin = -63,
        LessonSchoolManager = -62,
        LessonHeadteacher = -1,
        LessonNone = 0,
        LessonStudent = 1,
        LessonAuditor = 2,
        LessonTeacher = 3,
        LessonAssistant = 4,
    };
    // Removal is a status on the record, so holding a member pointer does not prove that the
    // person still belongs to the chat.
    enum MemberStatus : uchar { StatusActive = 0, StatusRemoved = 255 };

    quint64 id() const { return m_data.id; }
    QString nickname() const { return m_data.nickname; } // The class alias.
    Identity identity() const { return m_data.identity; }
    LessonIdentity lessonIdentity() const { return m_data.lessonIdentity; }
    MemberStatus memberStatus() const { return m_data.status; }
    bool isMute() const { return m_data.mute; }

private:
    friend class StandIn::World;
    struct Data
    {
        quint64 id = 0;
        QString nickname;
        Identity identity = IdentityMember;
        LessonIdentity lessonIdentity = LessonNone;
        MemberStatus status = StatusActive;
        bool mute = false;
    } m_data;
};
using ClusterMemberInfoPtr = std::shared_ptr<ClusterMemberInfo>;

// The signed-in user's settings for one chat.
class ClusterUserConfig
{
public:
    // Both values are fixed at construction, so a changed setting needs a new object and an old
    // pointer keeps showing the old one.
    ClusterUserConfig(QString alias, bool msgFree)
        : m_alias(std::move(alias))
        , m_msgFree(msgFree)
    {
    }

    QString alias() const { return m_alias; }
    bool isMsgFree() const { return m_msgFree; }

private:
    QString m_alias;
    bool m_msgFree;
};

// One chat with its members. The public side only reads; the friend class writes both the data and
// the two member containers.
class ClusterInfo
{
public:
    // Single bits that combine into a mask. With 0x05, everyoneCanJoin() and teacherCanAddLesson()
    // are true and disableAddFriendInGroup() is false.
    enum CourseAttr : quint32 {
        AttrEveryoneCanJoin = 0x01,
        AttrDisableAddFriend = 0x02,
        AttrTeacherCanAddLesson = 0x04,
        AttrStudentCanChangeNickname = 0x08,
        AttrDisplayJoinEntry = 0x10,
        AttrAllowTempClassroom = 0x20,
    };

    ClusterID id() const { return m_data.id; }
    bool isValid(quint64 uid) const; // Whether that user may rely on the record: its owner and its members.
    QString name() const { return m_data.name; }
    QString notice() const { return m_data.notice; }
    QString brief() const { return m_data.brief; }
    quint64 ownerUID() const { return m_data.owner; }
    quint64 schoolId() const { return m_data.schoolId; }
    int courseType() const { return m_data.courseType; }
    bool isMute() const { return m_data.mute; }
    std::shared_ptr<ClusterUserConfig> userConfig() const;

    // A reference into this record: keep the ClusterInfoPtr alive while using it, and copy the
    // vector before reordering it.
    const std::vector<ClusterMemberInfoPtr> &members() const { return m_members; }
    // Returns its own vector, which the caller may pass to sortMembers() without disturbing the
    // record. The member objects are still shared.
    std::vector<ClusterMemberInfoPtr> vaildMmembers() const;
    std::vector<quint64> vaildMmembersUID() const;
    // Null for an unknown uid, because value() then returns a default-constructed pointer.
    ClusterMemberInfoPtr getMember(quint64 uid) const { return m_memberById.value(uid); }
    // Looks at the index alone and does not consult memberStatus().
    bool hasMember(quint64 uid) const { return m_memberById.contains(uid); }
    // The owner, then ownUid, then everybody else by id.
    static void sortMembers(std::vector<ClusterMemberInfoPtr> &members, quint64 ownUid);

    bool hasCourseAttr() const { return m_data.hasCourseAttr; }
    // 0 can mean that no bit is set or that the mask is unknown here. Check hasCourseAttr() where
    // the difference matters.
    quint32 courseAttr() const { return m_data.hasCourseAttr ? m_data.courseAttr : 0; }
    // Answers false when the mask is unknown, since courseAttr() is then 0.
    bool everyoneCanJoin() const { return everyoneCanJoin(courseAttr()); }
    bool disableAddFriendInGroup() const { return disableAddFriendInGroup(courseAttr()); }
    // The static forms take a bare mask, so they also work on one obtained elsewhere, such as from
    // the course record.
    static bool everyoneCanJoin(quint64 mask) { return mask & AttrEveryoneCanJoin; }
    static bool disableAddFriendInGroup(quint64 mask) { return mask & AttrDisableAddFriend; }
    static bool teacherCanAddLesson(quint64 mask) { return mask & AttrTeacherCanAddLesson; }
    static bool studentCanChangeNickname(quint64 mask) { return mask & AttrStudentCanChangeNickname; }
    static bool displayJoinEntry(quint64 mask) { return mask & AttrDisplayJoinEntry; }

private:
    friend class StandIn::World;
    struct Data
    {
        ClusterID id;
        QString name;
        QString notice;
        QString brief;
        quint64 owner = 0;
        quint64 schoolId = 0;
        int courseType = 1;
        quint32 courseAttr = 0;
        bool hasCourseAttr = true; // When false, only the course record tells courseAttr.
        bool mute = false;
        bool hasUserConfig = true;
        QString alias;
        bool msgFree = false;
    } m_data;
    // Holds the order; the hash below serves look-ups by uid. Both must change together, or
    // members() and getMember() disagree.
    std::vector<ClusterMemberInfoPtr> m_members;
    QHash<quint64, ClusterMemberInfoPtr> m_memberById;
};
using ClusterInfoPtr = std::shared_ptr<ClusterInfo>;

// Plain data without accessors, so whoever holds it may change it.
struct FriendRequestInfo
{
    // There is no value for an undecided request, and a fresh record already reads as Agreed; set
    // the status explicitly.
    enum Status { Agreed = 0, Rejected = 1 };

    quint64 sourceId = 0;
    quint64 targetId = 0;
    qint64 date = 0; // Seconds since 1970.
    Status status = Agreed;
    QString message;
    bool unread = false;
};

} // namespace VyrEngine

// Lets QVariant carry the type. The macro specialises a template of Qt's, so it has to stand
// outside the namespace and name the type in full.
Q_DECLARE_METATYPE(VyrEngine::ClusterID)
Q_DECLARE_METATYPE(VyrEngine::ClusterMemberInfoPtr)
