// The stand-in's requests on a class: its details, its members and their roles, and quitting it.
#include "WebProxyEngine_ask.h"

#include <VyrCoreEngine.h>
#include <VyrCourseEngine.h>

#include <QJsonArray>

using namespace StandIn;

namespace VyrEngine {

namespace {

// Number and type together identify a cluster, so a course and a group with the same number are
// different ones.
ClusterID courseKey(quint64 courseId)
{
    return {courseId, ClusterTypeCourse};
}

// Wraps a change that only the owner of the class may make, and only under the right school.
std::function<int()> asOwner(quint64 schoolId, quint64 courseId, const std::function<int(const ClusterID &)> &apply)
{
    // The checks run when the request is answered, not when it is made, so a class dissolved or
    // handed over in between is seen as it is then.
    return [=]() -> int {
        // Falls back to a group with the same number, so requests wrapped in asOwner() work on
        // groups as well. Those that use courseKey() directly find courses only.
        const ClusterID id =
            world().cluster(courseKey(courseId)) ? courseKey(courseId) : ClusterID(courseId, ClusterTypeGroup);
        const World::Cluster *course = world().cluster(id);
        // A class under another school is answered like one that does not exist; ownership is
        // looked at only after that.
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
    // A null picture means that the PNG could not be decoded or the address is unknown. Nothing
    // has been changed at this point.
    if (avatar.isNull())
        return NotFound;
    const ClusterID id = course.id;
    // Stored before the signals go out, so a listener that fetches the avatar gets the new one.
    world().clusterAvatars.insert(id, avatar);
    emit CourseEngine::instance()->signalCoursePixmapChanged(course.schoolId, id.id());
    emit AvatarManager::instance().clusterAvatarChanged({id});
    return announceNewFace(id);
}

// Gives a null pixmap if the data is not a readable PNG; callers test for that.
QPixmap fromPng(const QByteArray &png)
{
    QPixmap picture;
    picture.loadFromData(png, "PNG");
    return picture;
}

// The fields of requestEditCourse(), numbered as the service numbers them.
enum CourseField {
    FieldName = 1,
    // The value holds PNG bytes here, while FieldAvatarUrl holds an address to look up.
    FieldAvatar = 2,
    FieldBrief = 3,
    FieldEveryoneCanJoin = 4,
    FieldAllowAddFriend = 5,
    FieldDisplayJoinEntry = 6,
    FieldAllowTempClassroom = 7,
    FieldTeacherCanAddLesson = 8,
    FieldAvatarUrl = 9, // A ready-made picture, by its address.
    FieldStudentCanChangeNickname = 10,
};

int editCourse(const ClusterID &id, int field, const QVariant &value)
{
    // The cluster must exist, because the pointer is not tested here; asOwner() has found it just
    // before calling.
    World::Cluster &course = *world().cluster(id);
    const auto setAttr = [&](quint32 attr, bool on) {
        // Touches the given bit and no other: from binary 0001, switching on 0100 gives 0101, and
        // switching it off again gives 0001.
        course.courseAttr = on ? course.courseAttr | attr : course.courseAttr & ~attr;
    };
    switch (field) {
    case FieldName:
        course.name = value.toString();
        return announceNewFace(id);
    case FieldAvatar:
        return setCourseAvatar(course, fromPng(value.toByteArray()));
    case FieldBrief:
        course.brief = value.toString();
        return announceNewFace(id);
    case FieldEveryoneCanJoin:
        setAttr(ClusterInfo::AttrEveryoneCanJoin, value.toBool());
        break;
    case FieldAllowAddFriend:
        // The stored flag means the opposite of the field, hence the negation: allowing friends
        // clears the bit.
        setAttr(ClusterInfo::AttrDisableAddFriend, !value.toBool());
        break;
    case FieldDisplayJoinEntry:
        setAttr(ClusterInfo::AttrDisplayJoinEntry, value.toBool());
        break;
    case FieldAllowTempClassroom:
        setAttr(ClusterInfo::AttrAllowTempClassroom, value.toBool());
        break;
    case FieldTeacherCanAddLesson:
        setAttr(ClusterInfo::AttrTeacherCanAddLesson, value.toBool());
        break;
    case FieldAvatarUrl:
        return setCourseAvatar(course, world().pictures.value(value.toUrl()));
    case FieldStudentCanChangeNickname:
        setAttr(ClusterInfo::AttrStudentCanChangeNickname, value.toBool());
        break;
    default:
        // An unknown field number changes nothing and announces nothing.
        return NotAllowed;
    }
    // Reached by the switches only. Name, brief and picture have returned above, after telling the
    // member lists as well.
    emit ContactsEngine::instance()->updateClusterInfo({id});
    return Success;
}

// Works on the whole list or not at all: the uids are collected first, so one unknown telephone or
// non-member ends the request before anybody is removed.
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
    // Without this test, addMember() would bring in somebody who is not in the class.
    if (!world().member(id, uid))
        return NotFound;
    // Adding an existing member again is how the new role is set.
    world().addMember(id, uid, role);
    emit ContactsEngine::instance()->updateClusterMemberInfo(id, {uid});
    return Success;
}

} // namespace

bool WebProxyEngine::requestEditCourse(quint64 schoolId, quint64 courseId, int field, const QVariant &value)
{
    // The field and value are copied into the callback; a class owned by somebody else never gets
    // as far as editCourse().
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

// Publishes the picture and returns its address, but does not give it to the cluster. Setting a
// class's picture from an address is the job of requestEditCourse() with FieldAvatarUrl.
bool WebProxyEngine::requestSetClusterAvatar(const ClusterID &id, const QByteArray &png)
{
    const auto apply = [=](QString &url) {
        const QPixmap avatar = fromPng(png);
        // Both an unreadable picture and an unknown cluster are answered with NotFound, before
        // anything is published.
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
    // A QVariantMap has string keys, so the uids are converted for the record; the world gets the
    // original map.
    QVariantMap recorded;
    for (const auto &[member, nickname] : nicknames)
        recorded.insert(QString::number(member), nickname);
    // The finished signal starts with a JSON array, so apply() has to accept one; it is left
    // empty.
    const auto apply = [=](QJsonArray &) { return world().setAliases(id, nicknames) ? Success : NotFound; };
    return ask(this, "requestEditClusterMemberNicknames", {uid, QVariant::fromValue(id), recorded}, apply,
               &WebProxyEngine::editClusterMemberNicknamesFinished);
}

bool WebProxyEngine::requestAddCourseStudent(quint64 schoolId, quint64 courseId,
                                             const QVector<_tagCourseStudentInfo> &students)
{
    QVariantList recorded;
    // Each student is recorded as a pair of nickname and telephone.
    for (const auto &student : students)
        recorded.append(QStringList{student.nickname, student.telephone});
    const auto apply = [=] {
        const ClusterID id = courseKey(courseId);
        const World::Cluster *course = world().cluster(id);
        if (!course || course->schoolId != schoolId)
            return NotFound;
        // Joining depends on this switch of the class and not on who owns it, which is why
        // asOwner() is not used.
        if (!ClusterInfo::everyoneCanJoin(course->courseAttr))
            return NotAllowed;
        std::vector<quint64> joined;
        for (const auto &student : students) {
            // Telephones without a user and people who are already members are skipped, and the
            // request still succeeds. If two of three telephones belong to members, one person
            // joins and the answer is Success.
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
    // One telephone that fails the lookup leaves the whole list in the class; see
    // removeByTelephone().
    const auto apply =
        asOwner(schoolId, courseId, [=](const ClusterID &id) { return removeByTelephone(id, telephones); });
    return ask(this, "requestDelCourseStudent", {schoolId, courseId, variantList(telephones)}, apply,
               &WebProxyEngine::delCourseStudentFinished);
}

bool WebProxyEngine::requestDelCourseAudit(quint64 schoolId, quint64 courseId, const QVector<QString> &telephones)
{
    // The same removal as for students; the two requests differ in the recorded name and in the
    // signal that reports the result.
    const auto apply =
        asOwner(schoolId, courseId, [=](const ClusterID &id) { return removeByTelephone(id, telephones); });
    return ask(this, "requestDelCourseAudit", {schoolId, courseId, variantList(telephones)}, apply,
               &WebProxyEngine::delCourseAuditFinished);
}

bool WebProxyEngine::requestDelCourseTeacher(quint64 schoolId, quint64 courseId, quint64 uid)
{
    const auto apply = asOwner(schoolId, courseId, [=](const ClusterID &id) {
        // Unlike removal by telephone, membership is not tested first, so a uid that is not in the
        // class is answered with Success, too.
        world().removeMembers(id, {uid});
        return Success;
    });
    return ask(this, "requestDelCourseTeacher", {schoolId, courseId, uid}, apply,
               &WebProxyEngine::delCourseTeacherFinished);
}

bool WebProxyEngine::requestStudentBecomeTeacher(quint64 schoolId, quint64 courseId, quint64 uid)
{
    // Promotion and demotion share changeRole() and differ in the role they pass.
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
        // A status set on the world wins over the school's setting. Without one, the answer is 0
        // if the school allows quitting and 1 if it does not.
        status = world().quitStatus.value_or(world().schools.value(course->schoolId).settings.allowQuitCourse ? 0 : 1);
        return Success;
    };
    return ask(this, "requestGetQuitClusterStatus", {courseId}, apply,
               &WebProxyEngine::endGetQuitClusterStatusFinished);
}

bool WebProxyEngine::requestQuitCluster(quint64 lessonIdentity, quint64 courseId)
{
    const auto apply = [=] {
        // Tells an unknown class and a class the user is not in apart from a real departure; both
        // give NotFound. The lesson identity is recorded but plays no part in the decision.
        if (!world().member(courseKey(courseId), world().self))
            return NotFound;
        world().removeMembers(courseKey(courseId), {world().self});
        return Success;
    };
    return ask(this, "requestQuitCluster", {lessonIdentity, courseId}, apply, &WebProxyEngine::endQuitClusterFinished);
}

} // namespace VyrEngine
