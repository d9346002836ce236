/*
 * Makes open-course records from two sources: the service's JSON for outsiders, and the local
 * group for its members. Both ways fill the same structures, so the cards need not know where a
 * record came from, but they differ in what they fill: the local way leaves logos and head counts
 * empty. Neither sets fetchTime, which stays 0 until a caller writes it.
 */
#include "OpenCourseInfo.h"

#include "common/Membership.h"
#include "common/UserInfoGlobal.h"

#include <QJsonArray>
#include <QJsonObject>

#include <tuple>

namespace {

// Local members get their standing from these two, the owner's being the higher.
constexpr int OwnerStanding = 5;
constexpr int MemberStanding = 3;

// The fields whose names differ between the teachers and the students of a reply. The nickName and
// identify fields are called the same in both.
struct MemberKeys
{
    const char *uid;
    const char *logo;
    const char *account;
};
constexpr MemberKeys TeacherKeys{"teacherUid", "teacherLogo", "teacherAccount"};
constexpr MemberKeys StudentKeys{"studentUid", "studentLogo", "studentAccount"};

// The service writes a number now as a number, now as text.
quint64 number(const QJsonObject &object, const char *key)
{
    // Both 42 and "42" give 42. A missing or unreadable value gives 0.
    return object.value(QLatin1String(key)).toVariant().toULongLong();
}

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

void appendMembers(OpenCourseInfo &course, const QJsonArray &entries, const MemberKeys &keys)
{
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        // A reference into the vector, which the next emplace_back() may move. It is therefore
        // used only within this pass of the loop.
        const auto &member = course.members.emplace_back(std::make_shared<OpenMemberInfo>());
        member->uid = number(entry, keys.uid);
        member->nickName = text(entry, "nickName");
        member->logo = text(entry, keys.logo);
        member->identify = entry.value(QLatin1String("identify")).toInt();
        member->account = text(entry, keys.account);
        AvatarManager::instance().downloadUserAvatar(member->uid, QUrl(member->logo), {});
    }
}

// Higher standings first; among equals the viewer, then by id.
void sortByStanding(std::vector<OpenMemberInfoPtr> &members, quint64 viewer)
{
    const auto rank = [viewer](const OpenMemberInfoPtr &member) {
        // Tuples compare from left to right and false comes before true. For viewer 7, the members
        // 3 and 7 with standing 3 and the member 9 with standing 5 come out as 9, 7, 3. Widening
        // before the minus keeps the smallest int from overflowing.
        return std::tuple(-qint64(member->identify), member->uid != viewer, member->uid);
    };
    std::sort(members.begin(), members.end(), [&](const auto &a, const auto &b) { return rank(a) < rank(b); });
}

} // namespace

OpenCourseInfoPtr readOpenCourse(const QJsonObject &data, quint64 courseId, quint64 viewer)
{
    const QJsonArray teachers = data.value(QLatin1String("teachers")).toArray();

    auto course = std::make_shared<OpenCourseInfo>();
    course->schoolUid = number(data, "schoolUid");
    course->courseId = courseId;
    course->courseName = text(data, "courseName");
    course->courseIntroduce = text(data, "courseIntroduce");
    course->courseLogo = text(data, "courseLogo");
    // The service's own figure, which need not match the number of students listed. Teachers are
    // counted from their list instead.
    course->studentsNum = number(data, "studentsNum");
    course->teacherCount = teachers.size();
    appendMembers(*course, teachers, TeacherKeys);
    appendMembers(*course, data.value(QLatin1String("students")).toArray(), StudentKeys);
    // Mixes the teachers and students appended above, so position no longer tells which list a
    // member came from.
    sortByStanding(course->members, viewer);
    return course;
}

OpenCourseFetchReply OpenCourseFetchReply::read(QNetworkReply *reply, quint64 courseId, quint64 viewer)
{
    // The result is not tested before the data is read, so a caller has to look at both result and
    // course.
    OpenCourseFetchReply fetched{SignedFormRequest::readApi(reply), nullptr};
    if (const QJsonObject data = fetched.result.root.value(QLatin1String("data")).toObject(); !data.isEmpty())
        fetched.course = readOpenCourse(data, courseId, viewer);
    return fetched;
}

OpenCourseInfoPtr localOpenCourse(const VyrEngine::ClusterInfo &group, quint64 courseId,
                                  const VyrEngine::CourseInfoPtr &course)
{
    auto local = std::make_shared<OpenCourseInfo>();
    local->schoolUid = group.schoolId();
    local->courseId = courseId;
    // Without a course record the name and the introduction stay empty, but the members are still
    // listed.
    if (course) {
        local->courseName = course->name;
        local->courseIntroduce = course->brief;
    }

    auto members = group.vaildMmembers();
    // Sorted by the engine's own rule, not by sortByStanding(). The loop below keeps that order.
    VyrEngine::ClusterInfo::sortMembers(members, ownUid());
    local->members.reserve(members.size());
    for (const auto &member : members) {
        const auto user = contactsEngine()->getUserInfo(member->id(), false);
        // A member whose user record is not known is left out, so the list can be shorter than the
        // group.
        if (!user)
            continue;
        const auto &entry = local->members.emplace_back(std::make_shared<OpenMemberInfo>());
        entry->uid = member->id();
        entry->nickName = member->nickname().isEmpty() ? user->displayName() : member->nickname();
        entry->identify = isOwner(member) ? OwnerStanding : MemberStanding;
        entry->lessonIdentity = member->lessonIdentity();
        entry->account = user->telephone();
    }
    return local;
}
