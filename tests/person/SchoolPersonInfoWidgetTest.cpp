/*
 * Checks the card for a person seen through a school, where names come from the school's staff
 * list and being in a class together widens what is visible. schoolCard() fixes the school and the
 * class flag before it names the person, then embeds the card in the fixture's window. The tests
 * go from plain rows and buttons, through a whole friendship from request to deletion, to
 * switching person and school in mid-edit. The simulated engine in f.world holds the state and
 * records the requests.
 */
#include "person/SchoolPersonInfoWidget.h"
#include "support/PersonCards.h"

using namespace Sample;

namespace {

const QString FullProfile = "Mobile, Gender, Age, Location, User Tips";

// A school or flag changed after turnTo() is not enough by itself; later tests call
// updatePersonDetails() after setFromSchoolId() to have the new school shown.
SchoolPersonInfoWidget *schoolCard(Fixture &f, quint64 uid, bool fromAClass = false)
{
    auto *card = new SchoolPersonInfoWidget;
    card->setFromSchoolId(MainSchool);
    card->setIsFromAClass(fromAClass);
    turnTo(card, uid);
    return f.embed(card);
}

QString shownName(const QWidget *card)
{
    return child<QLabel>(card, "nameLabel")->text();
}

} // namespace

class SchoolPersonInfoWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // The two reserved rows differ only in fromAClass. It adds gender, age and location and the
    // buttons to write and share, but not the user tips.
    void rowsAndButtons_data()
    {
        QTest::addColumn<quint64>("person");
        QTest::addColumn<bool>("fromAClass");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("self") << Owner << false << "Ms. Carter"
                              << "QR Code, " + FullProfile << "qrCode share";
        QTest::newRow("teacher") << Teacher << false << "Mr. Okafor" << FullProfile << "addFriend sendMsg share";
        QTest::newRow("friend") << Friend << false << "Lucas Meyer"
                                << "Mute Notifications, Alias, " + FullProfile << "del sendMsg share";
        // Hiding from all removes gender, age and location, even from a colleague, but not the
        // tips, the buttons or the name.
        QTest::newRow("hidden from all") << Colleague << false << "陈老师"
                                         << "Mobile, User Tips"
                                         << "addFriend sendMsg share";
        QTest::newRow("reserved stranger") << Reserved << false << "Sofia Rossi"
                                           << "Mobile"
                                           << "addFriend";
        QTest::newRow("reserved classmate") << Reserved << true << "Sofia Rossi"
                                            << "Mobile, Gender, Age, Location"
                                            << "addFriend sendMsg share";
        QTest::newRow("cancelled employee") << Cancelled << false << "Account cancelled"
                                            << ""
                                            << "";
    }

    void rowsAndButtons()
    {
        QFETCH(quint64, person);
        QFETCH(bool, fromAClass);
        Fixture f;
        // The viewer is hidden from all as well, to show that this never limits the own card: the
        // self row still expects the full profile.
        f.world.users[Owner].hiddenFromAll = true;
        f.world.users[Colleague].hiddenFromAll = true;
        // The cancelled account is entered as staff under a name, yet the card must show the
        // cancelled text instead of it and offer nothing.
        f.world.schools[MainSchool].staff.insert(Cancelled, {"Gone", {}});
        auto *card = schoolCard(f, person, fromAClass);
        QTEST(shownName(card), "name");
        QTEST(shownRows(card), "rows");
        QTEST(shownButtons(card), "buttons");
    }

    void theOwnCardShowsTheWholeNumberAndLeadsToTheQrCode()
    {
        Fixture f;
        const QSignalSpy asked(ImSignalObject::instance(), &ImSignalObject::signalShowUserQRCodeWidget);
        auto *card = schoolCard(f, Owner);
        // The own number appears in full, with no digits masked.
        QCOMPARE(shownValues(card).first(), "+86 13800001001");
        click(child(card, "qrCodeBtn"));
        // QSignalSpy is a list of argument lists, and value(0) yields an empty one if nothing was
        // emitted, so a missing signal fails the comparison instead of reading out of range.
        QCOMPARE(asked.value(0), QVariantList{0});
    }

    // One card lives through the whole cycle, so each step also proves that the card adapts
    // without being set up again. The steps build on each other and cannot be reordered.
    void aTeacherBecomesAFriendAndAColleagueAgain()
    {
        Fixture f;
        const HostWatch host;
        auto *card = schoolCard(f, Teacher);
        click(child(card, "sendMsgBtn"));

        f.world.youthMode = true;
        click(child(card, "addFriendBtn"));
        QCOMPARE(f.notices, QStringList("You are currently in youth mode and cannot use this function"));
        // The mode must be off again before the second click, or that click would end in another
        // notice and the armed dialog answer would never be used.
        f.world.youthMode = false;
        f.pressInNextDialog("Ok");
        click(child(card, "addFriendBtn"));
        QTRY_COMPARE(shownButtons(card), "del sendMsg share");

        click(child(card, "sendMsgBtn"));
        // The same button leads to two chats: the entry ends in 98 before the friendship and in 99
        // after it.
        QCOMPARE(host.opened, QStringList({"chat 1002/98", "chat 1002/99"}));

        click(child(card, "muteCbox"));
        QCOMPARE(host.busy, "Modifying");
        QTRY_VERIFY(host.busy.isEmpty());
        QVERIFY(f.world.cluster(chatWith(Teacher))->msgFree);

        typeInto(child(card, "aliasEdit"), "Dave ");
        QTest::keyClick(child(card, "aliasEdit"), Qt::Key_Return);
        // The trailing blank is dropped on saving.
        QTRY_COMPARE(f.world.cluster(chatWith(Teacher))->alias, "Dave");

        f.answerNextBox(QMessageBox::Yes);
        click(child(card, "delBtn"));
        // The question uses the name from the school, although the alias was changed just before.
        QCOMPARE(f.boxes, QStringList("Do you want to delete Mr. Okafor ?"));
        QTRY_COMPARE(shownButtons(card), "addFriend sendMsg share");
    }

    void nothingStaysOfTheEarlierPersonOrSchool()
    {
        Fixture f;
        const HostWatch host;
        auto *card = schoolCard(f, FriendlyColleague);
        // With school 0 there is no staff list to take a name from, so the person's own name
        // appears.
        card->setFromSchoolId(0);
        card->updatePersonDetails();
        QCOMPARE(shownName(card), "Grace Kim");

        card->setFromSchoolId(MainSchool);
        card->updatePersonDetails();
        typeInto(child(card, "aliasEdit"), "Half");
        // The record now has to be fetched. The answer only comes once events are processed, so
        // the checks up to settle() see the card without it.
        f.world.users[Friend].fetched = false;
        turnTo(card, Friend);
        QCOMPARE(shownName(card), "");
        QCOMPARE(shownButtons(card), "sendMsg"); // Deleting names the person and sharing sends the record.
        click(child(card, "sendMsgBtn"));
        QCOMPARE(host.opened, QStringList("chat 1006/99"));

        f.settle();
        QCOMPARE(shownName(card), "Lucas Meyer");
        QCOMPARE(child<QLineEdit>(card, "aliasEdit")->text(), "");
        // The alias typed for the earlier person is saved under that person's chat, while the
        // field of the new one is empty.
        QCOMPARE(f.world.requests("requestSetFriendAlias"), Requests({{variant(chatWith(FriendlyColleague)), "Half"}}));
    }
};

QTEST_MAIN(SchoolPersonInfoWidgetTest)
#include "SchoolPersonInfoWidgetTest.moc"
