/*
 * Fills a World with a fixed cast of people, two schools, four classes and two groups through its
 * silent seeding functions, so no engine signal goes out. The people come first, because the staff
 * lists and the aliases in plain groups are copied from their user records. Most classes start
 * from the same three members, and fillWithPupils() tops clusters up with generated students. It
 * counts from the same first id each time, so one generated student can sit in several classes.
 */
#include "Sample.h"

using namespace VyrEngine;

namespace StandIn::Sample {

namespace {

constexpr auto AsTeacher = ClusterMemberInfo::LessonTeacher;
constexpr auto AsStudent = ClusterMemberInfo::LessonStudent;
constexpr auto AsAuditor = ClusterMemberInfo::LessonAuditor;

// A row of the table below. The texts are plain UTF-8 pointers so that the table can be constexpr;
// they become QStrings when addPeople() hands them on.
struct Person
{
    quint64 uid;
    const char *nickname;
    const char *telephone;
    // The rows without profile details have 255 here, together with the birthday 0000-01-01 and
    // empty texts.
    uchar gender;
    const char *birthday;
    const char *location;
    const char *sign;
};

// The telephones double as account names. isValidAccount() accepts both "13800001001" and the
// foreign form "0033-612345678", but not "cancelled-1011", so nobody can change their number to
// that one.
constexpr Person People[] = {
    {Owner, "Helen Carter", "13800001001", 1, "1986-08-01", "CN-SH",
     "Every question is a good question. Office hours on Tuesdays and Fridays."},
    {Teacher, "David Okafor", "13800001002", 0, "1990-12-31", "GB-LND", "Geometry, chess and strong tea."},
    {Student, "Mia Thompson", "13800001003", 1, "2009-03-14", "US-CA", "Pi day is my birthday."},
    {Outsider, "Noah Lindqvist", "13800001004", 255, "0000-01-01", "", ""},
    {Auditor, "Priya Raman", "13800001005", 1, "1998-06-05", "SG", "Just listening in."},
    {Friend, "Lucas Meyer", "13800001006", 0, "2008-10-27", "DE-BE",
     "Building a robot that does my homework. So far it only eats it."},
    {Stranger, "王小雨", "13800001007", 1, "2009-01-22", "CN-ZJ", "学而不思则罔，思而不学则殆。"},
    {Colleague, "陈志远", "13800001008", 0, "1979-04-18", "CN-BJ", "Astronomy club, Thursdays on the roof."},
    {LongName, "Maximiliana Featherstonehaugh-Wolfeschlegel", "13800001009", 1, "2008-07-09", "GB-LLA",
     "Call me Max & save <time>."},
    {Reserved, "Sofia Rossi", "13800001010", 1, "2009-09-30", "JP-13", ""},
    {Cancelled, "Former student", "cancelled-1011", 255, "0000-01-01", "", ""},
    {Requester, "Ethan Brooks", "13800001012", 0, "2007-11-11", "US-NY", "We met at the science fair."},
    {PenFriend, "Amélie Laurent", "0033-612345678", 255, "0000-01-01", "", ""},
    {FriendlyColleague, "Grace Kim", "13800001014", 1, "1988-02-19", "CN-GD", "Head of languages."},
};

void addPeople(World &world)
{
    for (const Person &person : People) {
        // This reference points into the users hash, so it must not be kept beyond the next
        // addUser().
        User &user = world.addUser(person.uid, person.nickname, person.telephone);
        user.info->setGender(person.gender);
        user.info->setBirthday(person.birthday);
        user.info->setLocation(person.location);
        user.info->setSign(person.sign);
        // Random on each run, so code that needs the key has to read it from the user.
        user.inviteKey = randomKey();
    }
    // These lines must follow the loop: operator[] would otherwise create a user without a
    // UserInfo.
    world.users[Reserved].hiddenFromStrangers = true;
    world.users[Reserved].hiddenFromSearch = true;
    for (const quint64 uid : {Friend, LongName, PenFriend, FriendlyColleague})
        world.addFriend(uid);
}

void addSchools(World &world, int classSize)
{
    // Dereferences the user record, so whoever is employed must have been added by addPeople()
    // before.
    const auto employ = [&](School &school, quint64 uid, const QString &name) {
        school.staff.insert(uid, {name, world.user(uid)->telephone()});
    };

    School &main = world.schools[MainSchool];
    main.name = "Riverside Academy";
    // Keeps the limit from falling below the requested class size: 28 gives 50, while 80 gives 80.
    main.settings.studentLimit = std::max(50, classSize);
    main.settings.auditorLimit = 10;
    employ(main, Owner, "Ms. Carter");
    employ(main, Teacher, "Mr. Okafor");
    employ(main, Colleague, "陈老师");
    employ(main, FriendlyColleague, "Dr. Kim");

    School &other = world.schools[OtherSchool];
    other.name = "明德外国语学校";
    other.settings.allowAnyoneJoin = false;
    other.settings.allowQuitCourse = false;
    other.settings.studentLimit = 20;
    other.settings.auditorLimit = 2;
    employ(other, Owner, "Helen");
    employ(other, FriendlyColleague, "Grace");
}

// Creates a class with three members, which is why MinimumClassSize is 3. The returned reference
// stays usable while further clusters are added, because the data lives in a shared record and not
// in the hash itself.
World::Cluster &addClass(World &world, const ClusterID &id, const QString &name, quint64 school)
{
    World::Cluster &added = world.addCluster(id, name);
    added.schoolId = school;
    added.courseAttr = ClusterInfo::AttrEveryoneCanJoin | ClusterInfo::AttrTeacherCanAddLesson
                       | ClusterInfo::AttrStudentCanChangeNickname;
    // The cluster has to exist by now, as addOwner() and addMember() dereference its record.
    world.addOwner(id, Owner, AsTeacher);
    world.addMember(id, Teacher, AsTeacher);
    world.addMember(id, Student, AsStudent).nickname = "Mia T.";
    return added;
}

void addClasses(World &world, int classSize)
{
    addClass(world, Class, "Algebra II", MainSchool).brief =
        "Functions, polynomials and a first look at trigonometry. Homework is due on Mondays.";
    const std::pair<quint64, World::LessonIdentity> named[] = {
        {Auditor, AsAuditor},  {Friend, AsStudent},   {Stranger, AsStudent},  {Colleague, AsTeacher},
        {LongName, AsStudent}, {Reserved, AsStudent}, {Cancelled, AsStudent},
    };
    // The named members join in this order while there is room. With a class size of 5, the three
    // from addClass() are followed by Auditor and Friend, and the rest stay out.
    for (const auto &[uid, identity] : named) {
        if (int(world.record(Class)->members().size()) < classSize)
            world.addMember(Class, uid, identity);
    }
    // Null when the class size is below 8, since LongName is the fifth to join after the first
    // three.
    if (World::Member *member = world.member(Class, LongName)) {
        member->nickname = "Maximiliana Featherstonehaugh of the back row";
        member->mute = true;
    }
    // At the default size of 28, ten members are in by now and 18 generated students follow.
    fillWithPupils(world, Class, classSize);

    World::Cluster &other = addClass(world, OtherClass, "高二英语口语强化班（周六上午）", OtherSchool);
    other.hasCourseAttr = false;
    // Replaces the attributes that addClass() set instead of adding to them, so joining is no
    // longer open to everyone.
    other.courseAttr = ClusterInfo::AttrDisableAddFriend;
    world.addMember(OtherClass, Friend, AsStudent);
    world.addMember(OtherClass, Stranger, AsStudent);

    World::Cluster &teaching = addClass(world, TeachingClass, "Grade 10, Homeroom B", MainSchool);
    teaching.courseType = 7;
    teaching.brief = "Run by the school office.";
    fillWithPupils(world, TeachingClass, 8);

    // Does not go through addClass(), which would bring in Owner, Teacher and Student.
    World::Cluster &open = world.addCluster(OpenCourse, "Stargazing for Beginners");
    open.schoolId = MainSchool;
    open.courseAttr = ClusterInfo::AttrEveryoneCanJoin;
    open.brief = "Six evenings under the night sky. No telescope needed.";
    world.addOwner(OpenCourse, Colleague, AsTeacher);
    world.addMember(OpenCourse, FriendlyColleague, AsTeacher);
    world.addMember(OpenCourse, Auditor, AsAuditor);
    fillWithPupils(world, OpenCourse, 12);
}

void addGroups(World &world)
{
    world.addCluster(Group, "Science Fair").notice = "Posters go to print on Friday. Bring your own tape.";
    world.addOwner(Group, Owner, AsTeacher);
    for (const quint64 uid : {Teacher, Student, Friend, Stranger, LongName})
        world.addMember(Group, uid, AsStudent);

    // The empty name is deliberate data: whoever shows this group has to do without one.
    world.addCluster(UnnamedGroup, {});
    world.addOwner(UnnamedGroup, Friend, AsTeacher);
    for (const quint64 uid : {Owner, Teacher, Student})
        world.addMember(UnnamedGroup, uid, AsStudent);
}

// The same number gives the same name, and it must not be negative. Every fifth name is Chinese: 4
// and 39 both give the entry at index 4. The others combine two lists whose lengths, 17 and 13,
// share no factor, so a pair comes back only after 221 numbers. For example, 20 picks indexes 3
// and 7, "Dana Hansen".
QString pupilName(int number)
{
    static const QStringList given{"Aiden", "Bella", "Carlos", "Dana",  "Elif",  "Farid", "Gina",  "Hugo", "Ines",
                                   "Jonas", "Keiko", "Liam",   "Marta", "Nadia", "Oscar", "Paula", "Quinn"};
    static const QStringList family{"Adams",  "Bianchi", "Costa",  "Dubois",   "Evans", "Fischer", "Garcia",
                                    "Hansen", "Ito",     "Jensen", "Kowalski", "Lopez", "Novak"};
    static const QStringList chinese{"李思涵", "张子轩", "刘雨桐", "赵一诺", "黄浩然", "周欣怡", "吴俊杰"};
    if (number % 5 == 4)
        return chinese.at(number % chinese.size());
    return given.at(number % given.size()) + QLatin1Char(' ') + family.at(number % family.size());
}

} // namespace

// The cast and its friendships do not depend on signedIn. The class size affects just Class and
// the student limit of MainSchool.
void populate(World &world, quint64 signedIn, int classSize)
{
    world.self = signedIn;
    world.password = DefaultPassword;
    addPeople(world);
    addSchools(world, classSize);
    addClasses(world, classSize);
    addGroups(world);
}

void fillWithPupils(World &world, const ClusterID &id, int size)
{
    const auto group = world.record(id);
    // Counts members, not rounds. A student who is already in the group leaves the size unchanged,
    // so the loop moves on to the next number; a size already reached adds nobody.
    for (int number = 0; int(group->members().size()) < size; ++number) {
        const quint64 uid = FirstPupil + number;
        // A student known from another class keeps the existing record, which addUser() would
        // replace.
        if (!world.user(uid))
            world.addUser(uid, pupilName(number), QString::number(13900000000 + number));
        World::Member &member = world.addMember(id, uid, AsStudent);
        // Number 2 becomes "Carlos Costa (seat 3)", then 5 and 8 follow.
        if (number % 3 == 2)
            member.nickname = QStringLiteral("%1 (seat %2)").arg(pupilName(number)).arg(number + 1);
    }
}

} // namespace StandIn::Sample
