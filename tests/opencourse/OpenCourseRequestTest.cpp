/*
 * Checks how a course record is requested, parsed, put in order and cached. Most tests add a
 * course of their own, run fetch to send the request and wait for the outcome, and then read the
 * cache back through cachedName, which points a new card at the course. The parsing tests skip the
 * network and call readOpenCourse or localOpenCourse directly. Time is frozen, because the form
 * that is sent and the age of a cached record both depend on it.
 */
#include "opencourse/OpenCourseInfo.h"
#include "opencourse/OpenCourseInfoWidget.h"
#include "support/Fixture.h"

#include <WebProxyEngine.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

using StandIn::WebReply;

// Lets a reply travel in a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(WebReply)

namespace {

const QString Action = "getOpenCourseInfos";
constexpr qint64 Noon = 1700000000;

using Outcome = QPair<int, int>; // Network error and error number.
// Success is error number 1. A 0 there is a failure, and it is what a reply that cannot be read is
// reported with.
constexpr Outcome Success{0, 1};

// The cache lasts as long as the process, so every test asks for a course of its own.
quint64 addCourse(Fixture &f)
{
    static quint64 lastId = 7000;
    const VyrEngine::ClusterID id(++lastId, VyrEngine::ClusterTypeCourse);
    f.world.addCluster(id, "Pottery").schoolId = Sample::MainSchool;
    // Puts the clock back to the same second for each new course, so expected time stamps can be
    // written out.
    f.world.frozenTime = QDateTime::fromSecsSinceEpoch(Noon);
    return id.id();
}

// Gives the outcome, or nothing if no callback came within 15 seconds.
std::optional<Outcome> fetch(quint64 courseId)
{
    QObject context;
    std::optional<Outcome> outcome;
    OpenCourseInfoWidget::requestOpenCourse(
        &context, courseId, [&](int networkError, int errorNo) { outcome = Outcome(networkError, errorNo); });
    // Nothing has run the event loop yet, so an outcome at this point means a synchronous
    // callback. QFAIL cannot be used here, since it returns without a value; qFail records the
    // failure and goes on.
    if (outcome)
        QTest::qFail("The callback ran inside the call", __FILE__, __LINE__);
    return QTest::qWaitFor([&] { return outcome.has_value(); }, 15000) ? outcome : std::nullopt;
}

// No events run between setTarget and the reading, so the name can only come from the cache. A
// course that is not cached gives an empty text.
QString cachedName(quint64 courseId)
{
    OpenCourseInfoWidget card(OpenCourseInfoWidget::InnerCard);
    card.setTarget(courseId);
    return child<QLineEdit>(&card, "courseName")->text();
}

// The data goes in as raw JSON, so a row can pass null, an array or an object. It is filled in
// last, so a percent sign in it is not taken for a placeholder.
WebReply reply(int errorNo, const QString &data)
{
    return WebReply::withBody(QString(R"({"error_info":{"errno":%1},"data":%2})").arg(errorNo).arg(data).toUtf8());
}

QVector<quint64> uids(const OpenCourseInfoPtr &course)
{
    QVector<quint64> all;
    for (const auto &member : course->members)
        all.append(member->uid);
    return all;
}

} // namespace

class OpenCourseRequestTest : public QObject
{
    Q_OBJECT

private slots:
    void postsTheSignedFormAndCachesTheCourse()
    {
        Fixture f(Sample::Outsider);
        const quint64 course = addCourse(f);
        QCoreApplication::setApplicationVersion("4.2");
        QCOMPARE(fetch(course), Success);
        // The sign key is worked out from the user id and the time stamp, so the form can be
        // predicted only while the clock is frozen.
        QCOMPARE(f.world.requests(Action).first().first().toString(),
                 QString("UID=1004&signKey=%1&timeStamp=1700000000&clientCourseId=%2&source=desktop&version=4.2"
                         "&login_uid=1004")
                     .arg(VyrEngine::WebProxyHelper::getSignKey(Sample::Outsider, Noon), QString::number(course)));
        QCOMPARE(cachedName(course), "Pottery");
    }

    void aMemberNeedsNoRequest()
    {
        Fixture f(Sample::Student);
        // An empty callback is allowed and must not be called.
        OpenCourseInfoWidget::requestOpenCourse(f.window, Sample::Class.id(), {});
        QCOMPARE(fetch(Sample::Class.id()), Success);
        QVERIFY(f.world.requests(Action).isEmpty());
    }

    void aRecordIsFreshForASecondEitherWay()
    {
        Fixture f(Sample::Outsider);
        const quint64 course = addCourse(f);
        // Seconds from the start, and the number of requests sent so far. Offsets 0, 1 and -1
        // share the first request. At 2 the record is too old and a second one goes out, which
        // dates the record to 2. Going back to 0 is then two seconds off, so a third is sent.
        const std::pair<int, int> secondsAndForms[] = {{0, 1}, {1, 1}, {-1, 1}, {2, 2}, {0, 3}};
        for (const auto &[seconds, forms] : secondsAndForms) {
            f.world.frozenTime = QDateTime::fromSecsSinceEpoch(Noon + seconds);
            QCOMPARE(fetch(course), Success);
            QCOMPARE(f.world.requests(Action).size(), forms);
        }
    }

    void failures_data()
    {
        QTest::addColumn<WebReply>("scripted");
        QTest::addColumn<int>("logged");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QString>("nameAfterwards");
        // The log keeps the number the server sent, 153, while the callback gets 829.
        QTest::newRow("renumbered") << reply(153, "null") << 153 << 829 << "Pottery";
        QTest::newRow("empty data") << reply(104, "{}") << 104 << 104 << "Pottery";
        QTest::newRow("data is no object") << reply(104, "[1]") << 104 << 104 << "Pottery";
        // A usable object replaces the cached course even though the reply reports an error; in
        // the other rows the old name stays.
        QTest::newRow("with data") << reply(104, R"({"courseName":"Closed"})") << 104 << 104 << "Closed";
        QTest::newRow("no JSON") << WebReply::withBody("<html>") << 0 << 0 << "Pottery";
        QTest::newRow("dropped") << WebReply::droppedConnection() << -1 << -1 << "Pottery";
    }

    void failures()
    {
        QFETCH(WebReply, scripted);
        QFETCH(int, logged);
        Fixture f(Sample::Outsider);
        const quint64 course = addCourse(f);
        // Fills the cache first, so that afterwards a kept record can be told from a replaced one.
        QCOMPARE(fetch(course), Success);

        f.world.frozenTime = f.world.now().addSecs(60);
        f.world.web().replyNext(Action, scripted);
        // A timeout counts as success here and so fails the check below, since no row expects the
        // number 1.
        const Outcome outcome = fetch(course).value_or(Success);
        QCOMPARE(outcome.first != 0, scripted.dropped);
        QTEST(outcome.second, "reported");
        // The comma ends the number, so that 104 would not match a longer number that starts with
        // it.
        QCOMPARE(f.log.filter(QString("errorNo=%1,").arg(logged)).size(), 1);
        QTEST(cachedName(course), "nameAfterwards");

        f.world.failNext(Action); // A retry in the same second asks again.
        // Had the failed attempt renewed the record's age, the cache would have answered with
        // success.
        QCOMPARE(fetch(course), Outcome(0, StandIn::NotAllowed));
    }

    void aContextThatDiesFirstHearsNothing()
    {
        Fixture f(Sample::Student);
        const quint64 course = addCourse(f);
        auto context = std::make_unique<QObject>();
        const auto callback = [](int, int) { QFAIL("The context is gone"); };
        f.world.hold(Action);
        OpenCourseInfoWidget::requestOpenCourse(context.get(), course, callback);
        QTRY_COMPARE(f.world.requests(Action).size(), 1);
        // The viewer belongs to this class, so no request is needed, but the callback still comes
        // later. Both ways of answering are therefore pending when the context dies.
        OpenCourseInfoWidget::requestOpenCourse(context.get(), Sample::Class.id(), callback);
        context.reset();
        f.world.releaseAll();

        QCOMPARE(fetch(addCourse(f)), Success); // By now the first reply would have come.
        // The late reply must not reach the cache either.
        QCOMPARE(cachedName(course), "");
    }

    void readsNumbersInEitherFormAndOrdersByStanding()
    {
        Fixture f(Sample::Outsider);
        // Single quotes keep the JSON readable and are swapped before parsing, so no text in it
        // may contain an apostrophe.
        const auto data = QJsonDocument::fromJson(
            QByteArray(
                "{'schoolUid': '18446744073709551615', 'studentsNum': 7, 'courseName': 5, 'courseIntroduce': 'Clay',"
                " 'teachers': [{'teacherUid': 9, 'identify': 1}, {'teacherUid': '80', 'identify': 2, 'nickName': 'Ann',"
                "               'teacherAccount': '138', 'teacherLogo': 'ann.png'}],"
                " 'students': [{'studentUid': '12'}, {'studentUid': 3, 'identify': -1}, {'studentUid': {}},"
                "              {'studentUid': 1004}, {'studentUid': 11, 'identify': '9', 'studentAccount': '139'}]}")
                .replace('\'', '"'));
        const OpenCourseInfoPtr course = readOpenCourse(data.object(), 1, Sample::Outsider);

        // Teachers come first by identify, 80 with 2 before 9 with 1. Then comes the viewer, 1004,
        // and after that the students by id: 0 from the unreadable id, 11 in spite of its "9", and
        // 12. The student with -1 is last, although 3 is a smaller id.
        QCOMPARE(uids(course), QVector<quint64>({80, 9, 1004, 0, 11, 12, 3}));
        // Sent as text, because a double cannot hold this value exactly.
        QCOMPARE(course->schoolUid, std::numeric_limits<quint64>::max());
        // Taken from the field, not counted from the five students in the list.
        QCOMPARE(course->studentsNum, 7);
        QCOMPARE(course->teacherCount, 2);
        QCOMPARE(QStringList({course->courseName, course->courseIntroduce, course->members[0]->nickName,
                              course->members[0]->account, course->members[4]->account}),
                 QStringList({"", "Clay", "Ann", "138", "139"}));
        // Index 1 is the place of 80 in the reply, not its place after sorting.
        QCOMPARE(f.world.requests("downloadUserAvatar").at(1), QVariantList({80, QUrl("ann.png")}));
    }

    // A member sees the course from the local class, whose owner has a larger id than the viewer.
    void aLocalRecordStandsTheOwnerAboveEveryoneElse()
    {
        Fixture f(Sample::Auditor);
        const auto group = contactsEngine()->getClusterInfo(Sample::OpenCourse, 0);
        const OpenCourseInfoPtr course = localOpenCourse(*group, Sample::OpenCourse.id(), nullptr);

        QCOMPARE(uids(course).mid(0, 3),
                 QVector<quint64>({Sample::Colleague, Sample::Auditor, Sample::FriendlyColleague}));
        QVector<int> standings;
        for (const auto &member : course->members)
            standings.append(member->identify);
        // Only the owner has 5. The viewer has 3 like the others, so the second place above is not
        // due to a higher standing.
        QCOMPARE(standings, QVector<int>({5}) + QVector<int>(int(group->vaildMmembers().size()) - 1, 3));
    }

    void theViewerMayBeListedManyTimes()
    {
        Fixture f(Sample::Outsider);
        QJsonArray students{QJsonObject{{"studentUid", 1}}};
        while (students.size() <= 100) // Enough for a sort to run off the end, were an entry to precede itself.
            students.append(QJsonObject{{"studentUid", 1004}});
        // Duplicates are kept, and all hundred entries of the viewer come before user 1 despite
        // the larger id.
        QCOMPARE(uids(readOpenCourse({{"students", students}}, 1, Sample::Outsider)), QVector<quint64>(100, 1004) << 1);
    }
};

QTEST_MAIN(OpenCourseRequestTest)
#include "OpenCourseRequestTest.moc"
