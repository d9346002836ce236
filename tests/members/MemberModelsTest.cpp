/*
 * Checks the member list model and the two filter models stacked on it, together with the search
 * data used for finding names. The tests load a class into the source model, change the simulated
 * engine or type a filter, and compare uids, roles and signal counts. Aliases are followed on
 * their whole way: shown in the row at once, sent as a web form, then confirmed or taken back by
 * the engine. Signal spies tell a refresh of single rows from a full reset, which would cost a
 * view its state.
 */
#include "common/UserInfoGlobal.h"
#include "members/ClusterMemberListFilterModel.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListSearchFilterModel.h"
#include "members/ClusterMemberSearchData.h"
#include "support/Fixture.h"

#include <WebProxyEngine.h>

using namespace Sample;
using StandIn::WebReply;
using Model = ClusterMemberListModel;
using Uids = QVector<quint64>;

// Lets a WebReply travel through a QVariant, which QTest's data columns require.
Q_DECLARE_METATYPE(WebReply)

namespace {

// Identifies the form that saves aliases when a test counts requests or prepares a reply.
const QString AliasForm = "editClusterMemberNicknames";
constexpr int NamedMembers = 10; // A class of this size has no generated pupils.

// Works on the source model and on the filters alike, since it reads members through the model's
// indexes.
Uids uidsIn(const QAbstractItemModel &model)
{
    Uids uids;
    for (int row = 0; row < model.rowCount(); ++row)
        uids.append(memberAt(model.index(row, 0))->id());
    return uids;
}

// The uid has to be in the model: rowOfMember answers 0 for an unknown one, which would yield the
// first row.
QModelIndex rowOf(const Model &model, quint64 uid)
{
    return model.index(model.rowOfMember(uid));
}

QString aliasOf(const Model &model, quint64 uid)
{
    return rowOf(model, uid).data(AliasRole).toString();
}

} // namespace

class MemberModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void roleFilters_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<Uids>("rows");
        QTest::addColumn<int>("teachers");
        // The former student is listed here but belongs to none of the three roles below, while
        // the assistant counts as a teacher.
        QTest::newRow("all") << 0 << Uids{Owner,    Friend,    Teacher,  Student,  Auditor,
                                          Stranger, Colleague, LongName, Reserved, Cancelled}
                             << 3;
        QTest::newRow("teachers") << 1 << Uids{Owner, Teacher, Colleague} << 3;
        // The teacher count covers the listed rows only, so it drops to 0 under this filter.
        QTest::newRow("students") << 2 << Uids{Friend, Student, Stranger, LongName, Reserved} << 0;
        QTest::newRow("auditors") << 3 << Uids{Auditor} << 0;
        QTest::newRow("unknown") << 4 << Uids{} << 0;
    }

    void roleFilters()
    {
        QFETCH(int, filter);
        Fixture f(Friend, NamedMembers);
        f.world.member(Class, Colleague)->lessonIdentity = VyrEngine::ClusterMemberInfo::LessonAssistant;
        f.world.member(Class, Cancelled)->lessonIdentity = VyrEngine::ClusterMemberInfo::LessonFormerStudent;
        Model model(false, nullptr);
        // Set before the class, so that the first load is already filtered.
        model.setRoleFilter(filter);
        model.setClusterId(Class);
        QTEST(uidsIn(model), "rows");
        QTEST(model.teacherCount(), "teachers");
        // A uid without a row gives 0, even if the model is empty.
        QCOMPARE(model.rowOfMember(Outsider), 0);
    }

    void everyMemberIsFoundInItsRow()
    {
        Fixture f(Owner, NamedMembers);
        // Uids that share their low bits, so that they all look for their row in the same place first.
        const auto crowded = [](quint64 n) { return n << 20 | 7; };
        for (quint64 n = 1; n <= 300; ++n)
            f.world.addMember(Class, crowded(n), VyrEngine::ClusterMemberInfo::LessonStudent);
        Model model(false, nullptr);
        model.setClusterId(Class);
        const Uids uids = uidsIn(model);
        QCOMPARE(uids.size(), NamedMembers + 300);
        for (int row = 0; row < uids.size(); ++row)
            QCOMPARE(model.rowOfMember(uids[row]), row);
        // This uid collides with the 300 others but is absent, so the lookup has to get past them
        // and still come to an end.
        QCOMPARE(model.rowOfMember(crowded(301)), 0);
    }

    void followsOnlyItsOwnGroup()
    {
        Fixture f(Student, Sample::MinimumClassSize);
        Model model(false, nullptr);
        model.setClusterId(Class);
        const QSignalSpy resets(&model, &Model::modelReset);

        // Setting the same class again must not reload it, just as news about other groups must
        // not.
        model.setClusterId(Class);
        f.world.removeMembers(OtherClass, {Teacher});
        f.world.dissolve(Group);
        QCOMPARE(resets.count(), 0);

        f.world.removeMembers(Class, {Teacher});
        QCOMPARE(uidsIn(model), (Uids{Owner, Student}));
        f.world.removeMembers(Class, {Student});
        QCOMPARE(model.rowCount(), 0); // The record is no longer the user's to read.
    }

    void aNoticeOfUpToTenUsersRefreshesTheirRowsAlone()
    {
        Fixture f;
        Model model(false, nullptr);
        model.setClusterId(Class);
        const QSignalSpy resets(&model, &Model::modelReset);
        const QSignalSpy changes(&model, &Model::dataChanged);

        // Ten users, the most that are handled row by row. Only one of them has a row here, hence
        // a single dataChanged.
        std::vector<quint64> users{1, 2, 3, 4, 5, 6, 7, 8, 9, Student};
        f.world.member(Class, Student)->nickname = "Mimi";
        emit contactsEngine()->updateUserInfo(users);
        QCOMPARE(aliasOf(model, Student), "Mimi");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toModelIndex(), rowOf(model, Student));
        QCOMPARE(resets.count(), 0);

        f.world.eraseMembers(Class, {Student}); // Unannounced: the engine no longer answers her alias.
        emit contactsEngine()->updateUserInfo({Student});
        QCOMPARE(aliasOf(model, Student), "Mimi");
        QCOMPARE(changes.count(), 1);

        // The eleventh user tips the notice over into one full reset, which arrives later and
        // brings no dataChanged of its own.
        users.push_back(10);
        emit AvatarManager::instance().userAvatarChanged(users);
        QTRY_COMPARE(resets.count(), 1);
        QCOMPARE(changes.count(), 1);
    }

    void anAliasArrivesAsTypedAndComesBackThroughTheEngine()
    {
        Fixture f(Teacher);
        // The time and the version are part of the form, and the time also goes into the
        // signature. Both are fixed so that the bytes can be compared.
        f.world.frozenTime = QDateTime::fromSecsSinceEpoch(1700000000);
        QCoreApplication::setApplicationVersion("4.2");
        Model model(false, nullptr);
        model.setClusterId(Class);

        // Holds the characters that could break the form. The percent sign becomes %25, so a typed
        // %41 is sent as %2541 and does not come back as the letter A; & and = become %26 and %3D,
        // while the blank and the plus stay as they are.
        const QString alias = "a%41b +&=雨";
        QVERIFY(!model.setData(rowOf(model, Student), "ignored", Qt::DisplayRole));
        // The result is false even though the edit is accepted and shown, so callers cannot read
        // it as a failure.
        QVERIFY(!model.setData(rowOf(model, Student), alias, Qt::EditRole));
        QCOMPARE(aliasOf(model, Student), alias);
        QTRY_COMPARE(f.world.member(Class, Student)->nickname, alias);
        QCOMPARE(f.world.requests(AliasForm).size(), 1);
        QCOMPARE(f.world.requests(AliasForm)[0][0].toByteArray(),
                 "UID=1001&signKey=" + VyrEngine::WebProxyHelper::getSignKey(Owner, 1700000000).toUtf8()
                     + "&timeStamp=1700000000&clusterId=5001&clusterType=0&memberList=[%7B%22nickname%22:"
                       "%22a%2541b +%26%3D雨%22,%22uid%22:%221003%22%7D]&source=desktop&version=4.2");

        // Without an owner the form carries UID 9001 instead of the owner's 1001.
        f.world.cluster(Class)->owner = 0;
        model.setData(rowOf(model, Student), QString(), Qt::EditRole);
        // A cleared alias first shows the user name; the empty alias takes its place once the
        // engine has answered.
        QCOMPARE(aliasOf(model, Student), "Mia Thompson");
        QTRY_COMPARE(aliasOf(model, Student), QString());
        QVERIFY(f.world.requests(AliasForm)[1][0].toByteArray().startsWith("UID=9001&"));
    }

    void anAliasThatWasNotSavedLeavesItsRow_data()
    {
        QTest::addColumn<WebReply>("reply");
        // Part of a log line that has to appear exactly once for the reply.
        QTest::addColumn<QString>("logged");
        QTest::newRow("refused") << WebReply::withBody(R"({"error_info":{"errno":104,"error":"no"}})")
                                 << "networkError=0, errorNo=104, errorString=no";
        QTest::newRow("no JSON") << WebReply::withBody("<html>") << "errorNo=0";
        // An errno counts only as a number. The text "1" is read as 0 and therefore as a failure.
        QTest::newRow("errno as text") << WebReply::withBody(R"({"error_info":{"errno":"1"}})") << "errorNo=0";
        // Even with errno 1 the alias is not saved if the reply carries data.
        QTest::newRow("data") << WebReply::withBody(R"({"error_info":{"errno":1},"data":[1003]})")
                              << R"(data error: {"error_info":{"errno":1},"data":[1003]})";
        QTest::newRow("network") << WebReply::droppedConnection() << "errorNo=-1";
        // The HTTP status outweighs the body, whose errno of 1 would otherwise mean success.
        QTest::newRow("HTTP error") << WebReply::httpError(500, R"({"error_info":{"errno":1}})") << "errorNo=-1";
    }

    void anAliasThatWasNotSavedLeavesItsRow()
    {
        QFETCH(WebReply, reply);
        QFETCH(QString, logged);
        Fixture f;
        Model model(false, nullptr);
        model.setClusterId(Class);
        f.world.web().replyNext(AliasForm, reply);
        model.setData(rowOf(model, Student), "Mimi", Qt::EditRole);
        // The row showed "Mimi" at once and has to return to the stored alias.
        QTRY_COMPARE(aliasOf(model, Student), "Mia T.");
        QCOMPARE(f.log.filter(logged).size(), 1);
    }

    void aLateRefusalLeavesAnotherClassAlone()
    {
        Fixture f;
        Model model(false, nullptr);
        model.setClusterId(Class);
        f.world.failNext(AliasForm);
        model.setData(rowOf(model, Student), "Mimi", Qt::EditRole);
        model.setClusterId(OtherClass);
        // Created after the switch, so that the reset caused by the switch is not counted. The
        // refusal concerns the class left behind and must not reload the new one.
        const QSignalSpy resets(&model, &Model::modelReset);
        QTRY_COMPARE(f.log.filter("errorNo=104").size(), 1);
        QCOMPARE(resets.count(), 0);
    }

    void theFilterLooksAtAliasesOnly()
    {
        Fixture f(Owner, NamedMembers);
        Model model(false, nullptr);
        ClusterMemberListFilterModel filter(&model, nullptr);
        model.setClusterId(Class);

        filter.setFilterString("MI");
        QCOMPARE(uidsIn(filter), (Uids{Student, LongName}));
        // The role holds the position at which the match starts, counted from 0, and the case of
        // the letters is ignored.
        QCOMPARE(filter.index(0, 0).data(MatchRole), QVariant(0));
        QCOMPARE(filter.index(1, 0).data(MatchRole), QVariant(4));
        QCOMPARE(filter.index(1, 0).data(FilterTextRole).toString(), "MI");
        // A changed alias is checked against the filter again, so the row drops out without a new
        // filter text.
        f.world.setAliases(Class, {{Student, "Pi"}});
        QCOMPARE(uidsIn(filter), Uids{LongName});

        filter.setFilterString("Helen");
        QCOMPARE(filter.rowCount(), 0);
        filter.setFilterString({});
        QCOMPARE(filter.rowCount(), NamedMembers);
        // Without a filter there is no match to mark, which is something other than a match at
        // position 0.
        QVERIFY(!filter.index(0, 0).data(MatchRole).isValid());
    }

    void theSearchFindsAndMarksTheNameThatARowShows()
    {
        Fixture f(Owner, NamedMembers);
        f.world.member(Class, Student)->nickname = "T. Mia";
        Model model(false, nullptr);
        ClusterMemberListSearchFilterModel search(&model, nullptr);
        model.setClusterId(Class);
        // The search keeps its own class besides the model's, so both have to be told.
        search.chatWith(Class);

        search.setFilterString("thompson"); // Her user name, which the alias hides.
        QCOMPARE(search.rowCount(), 0);
        search.setFilterString("mia"); // In both of her names.
        QCOMPARE(uidsIn(search), Uids{Student});
        // The role lists every matched position. In "T. Mia" the match covers 3 to 5; in the
        // hidden user name "Mia Thompson" it would be 0 to 2, marking the wrong letters.
        QCOMPARE(search.index(0, 0).data(MatchRole).toString(), "3,4,5");
        search.setFilterString("ofi");
        QCOMPARE(uidsIn(search), Uids{Reserved});
        QCOMPARE(search.index(0, 0).data(MatchRole).toString(), "1,2,3");

        search.setFilterString("thompson");
        f.world.member(OtherClass, Student)->nickname.clear();
        model.setClusterId(OtherClass);
        // The model already shows the other class, where the user name is visible, but the search
        // still judges by the first one until chatWith follows.
        QCOMPARE(search.rowCount(), 0);
        search.chatWith(OtherClass);
        QCOMPARE(uidsIn(search), Uids{Student});

        ClusterMemberSearchData data;
        data.setSearchUserData("mia");
        data.chatWith(Class);
        QCOMPARE(data.getKeys(), Uids{Student});
        // Used directly, the search data matches the user name despite the alias, so its positions
        // differ from those the filter model gave above.
        QCOMPARE(data.getDisplaySrcString(Student), "Mia Thompson");
        QCOMPARE(data.getPostionString(Student), "0,1,2");
        QCOMPARE(data.getPostionString(Owner), QString());
    }

    void theSearchLoadsAPageForEachScrollToTheEnd()
    {
        Fixture f(Owner, NamedMembers + 75); // 25 of the pupils have a seat in their alias.
        Model model(false, nullptr);
        ClusterMemberListSearchFilterModel search(&model, nullptr);
        model.setClusterId(Class);
        search.chatWith(Class);
        search.setFilterString("seat");
        const QSignalSpy resets(&search, &Model::modelReset);

        search.onScrollFilter(0.9F);
        // A page holds 20 hits, and a scroll position of exactly 0.9 does not yet load the next
        // one.
        QCOMPARE(search.rowCount(), 20);
        search.onScrollFilter(0.91F);
        QCOMPARE(search.rowCount(), 25);
        search.onScrollFilter(1);
        search.onScrollFilter(1);
        // Four scroll calls make two resets in all: scrolling on at the end must not keep
        // resetting the list.
        QCOMPARE(resets.count(), 2);

        // A reset of the source starts again with the first page.
        search.onSrcModelReset();
        QCOMPARE(search.rowCount(), 20);
        search.setFilterString({});
        QCOMPARE(search.rowCount(), model.rowCount());
    }

    void hitsHiddenByAnAliasDoNotEndTheSearch()
    {
        // All 45 pupils are hits by user name, but an alias hides the first 42. That is more than
        // two pages of 20 without a visible row, and the search has to go on past them to reach
        // the last three.
        Fixture f(Owner, NamedMembers + 45);
        for (int pupil = 0; pupil < 45; ++pupil) {
            f.world.user(FirstPupil + pupil)->setNickname("Zed");
            f.world.member(Class, FirstPupil + pupil)->nickname = pupil < 42 ? "Somebody else" : "";
        }
        Model model(false, nullptr);
        ClusterMemberListSearchFilterModel search(&model, nullptr);
        model.setClusterId(Class);
        search.chatWith(Class);
        search.setFilterString("zed");
        QCOMPARE(search.rowCount(), 3);
    }
};

QTEST_MAIN(MemberModelsTest)
#include "MemberModelsTest.moc"
