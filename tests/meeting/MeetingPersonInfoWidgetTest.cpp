/*
 * Checks the card that shows another person's details and offers the buttons that fit the
 * relationship. The card is tested embedded in a window and floating on its own, since a floating
 * card closes after opening a chat and an embedded one stays. Several buttons need a single chat
 * that may not exist yet, so the tests hold, fail or release its creation to see what the card
 * does meanwhile. HostWatch records the chats that were opened and the busy text.
 */
#include "meeting/MeetingPersonInfoWidget.h"
#include "support/PersonCards.h"

#include <QFutureWatcher>

using namespace Sample;

namespace {

// Expected labels in display order. Organisation ends with a separator so that one block for each
// school can be put in front of a profile.
const QString FullProfile = "Nickname:, Mobile:, Gender:, Age:, Location:, User Tips:";
const QString BareProfile = "Nickname:, Mobile:";
const QString Organisation = "Nickname, Mobile, ";
const QString FriendButtons = "del mute sendMsg share tempClass";

// The card is created without a person and turned to one afterwards, the same way in which it is
// later reused for somebody else.
MeetingPersonInfoWidget *embeddedCard(Fixture &f, quint64 uid)
{
    auto *card = new MeetingPersonInfoWidget;
    turnTo(card, uid);
    return f.embed(card);
}

// A floating card can be destroyed while a test still holds it. The QPointer then becomes null,
// which is also how a test sees that the card has gone.
QPointer<QWidget> floatingCard(quint64 uid)
{
    auto *card = new MeetingPersonInfoWidget(uid, nullptr);
    card->show();
    activate(card);
    return card;
}

} // namespace

class MeetingPersonInfoWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndButtons_data()
    {
        QTest::addColumn<quint64>("person");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("stranger") << Stranger << FullProfile << "addFriend";
        QTest::newRow("reserved stranger") << Reserved << BareProfile << "addFriend";
        QTest::newRow("friend") << PenFriend << BareProfile << FriendButtons;
        QTest::newRow("colleague") << Colleague << Organisation + FullProfile
                                   << "addCollFri mute sendMsg share tempClass";
        // Friendship decides the buttons even for a colleague, and each of the two schools adds
        // its own block of rows.
        QTest::newRow("both") << FriendlyColleague << Organisation + Organisation + FullProfile << FriendButtons;
        QTest::newRow("self, hidden from all") << Teacher << Organisation + FullProfile << "";
    }

    void rowsAndButtons()
    {
        QFETCH(quint64, person);
        Fixture f(Teacher);
        // Set for the logged-in user in every row of the table, but it matters only where the card
        // shows that user: one's own profile stays full.
        f.world.users[Teacher].hiddenFromAll = true;
        auto *card = embeddedCard(f, person);
        QTEST(shownRows(card), "rows");
        QTEST(shownButtons(card), "buttons");
    }

    void organisationsAndPrivacyAreFollowed()
    {
        Fixture f;
        const auto card = floatingCard(FriendlyColleague);
        QCOMPARE(shownLabels(card, "titleLabel"), QStringList({"Riverside Academy", "明德外国语学校", "Person Info"}));
        const int fullHeight = card->height();

        // The school without a record loses its block and the privacy flag cuts the profile to two
        // rows. That leaves four values: name and number from the other school, then nickname and
        // masked number.
        f.world.schools[MainSchool].staff[FriendlyColleague] = {}; // Listed, but without an employee record.
        emit OrgChartManager::instance()->schoolSyncComplete(MainSchool);
        f.world.users[FriendlyColleague].hiddenFromAll = true;
        emit contactsEngine()->updateUserPrivacyFlags(FriendlyColleague);
        QCOMPARE(shownValues(card), QStringList({"Grace", "13800001014", "Grace Kim", "+86 138****1014"}));
        QTRY_VERIFY(card->height() < fullHeight);
        QCOMPARE(card->width(), 380);
    }

    void aStrangerBecomesAFriendAndAStrangerAgain()
    {
        Fixture f;
        auto *card = embeddedCard(f, Stranger);
        // Youth mode ends the click with a notice, so no dialog needs an answer here.
        f.world.youthMode = true;
        click(child(card, "addFriendBtn"));
        QCOMPARE(f.notices, QStringList("You are currently in youth mode and cannot use this function"));

        f.world.youthMode = false;
        f.pressInNextDialog("Ok");
        click(child(card, "addFriendBtn"));
        QTRY_COMPARE(shownButtons(card), FriendButtons);

        f.answerNextBox(QMessageBox::Yes);
        click(child(card, "delBtn"));
        QTRY_COMPARE(shownButtons(card), "addFriend");
        QVERIFY(card->isVisible());
    }

    void aFloatingCardClosesOnceItHasOpenedTheChat()
    {
        Fixture f;
        const HostWatch host;
        // This chat exists already, so the card can close within the click.
        auto card = floatingCard(Friend);
        click(child(card, "sendMsgBtn"));
        QVERIFY(!card->isVisible());

        // Without a chat the card has to wait for the creation. Until the answer comes it must
        // survive losing the focus, or nobody would be left to open the meeting.
        f.world.hold("createSingleCluster");
        card = floatingCard(Colleague);
        click(child(card, "tempClassBtn"));
        QVERIFY(!closesOnDeactivation(card));
        f.world.releaseAll();
        QTRY_VERIFY(!card);
        QCOMPARE(host.opened, QStringList({"chat 1006/99", "meeting 1008/99"}));
    }

    void mutingCreatesTheChatFirst()
    {
        Fixture f;
        const HostWatch host;
        auto *mute = child<QAbstractButton>(embeddedCard(f, Colleague), "muteBtn");
        // No chat exists yet, so there is no mute state for the tool tip to name.
        QCOMPARE(mute->toolTip(), "");
        click(mute);
        QTRY_COMPARE(mute->toolTip(), "unmessage free");
        QVERIFY(mute->isChecked());

        click(mute);
        QCOMPARE(host.busy, "Modifying");
        QTRY_COMPARE(mute->toolTip(), "message free");
        QVERIFY(host.busy.isEmpty());
        // The second click finds the chat made by the first, hence one creation but two mute
        // requests.
        QCOMPARE(f.world.requests("createSingleCluster").size(), 1);
        const QVariant chat = variant(chatWith(Colleague));
        QCOMPARE(f.world.requests("requestSetClusterMsgFree"), Requests({{chat, false}, {chat, true}}));
    }

    void aFailedCreationTakesTheClickBackAndLetsTheCardGo()
    {
        Fixture f;
        f.world.failNext("createSingleCluster");
        const auto card = floatingCard(Colleague);
        auto *mute = child<QAbstractButton>(card, "muteBtn");
        click(mute);
        // The click has already checked the button, so a failure has to uncheck it. The card must
        // also stop waiting, or it would remain open after losing the focus.
        QTRY_VERIFY(!mute->isChecked());
        QVERIFY(closesOnDeactivation(card));
        QVERIFY(f.world.requests("requestSetClusterMsgFree").isEmpty());
    }

    void aCardMayDieBeforeOrWhileItsChatIsCreated()
    {
        Fixture f;
        const HostWatch host;
        for (const bool whileAnswering : {false, true}) {
            // The first round creates the chat, so it is erased to make the second round create it
            // again.
            f.world.eraseCluster(chatWith(Colleague));
            const QPointer card(embeddedCard(f, Colleague));
            click(child(card, "sendMsgBtn"));
            if (whileAnswering) // The engine announces the chat right after it has started its thread.
                connect(contactsEngine(), &VyrEngine::ContactsEngine::signalAddCluster, card, [card] { delete card; });
            else
                delete card;
            // The creation runs to its end without the card.
            QTRY_VERIFY(f.world.record(chatWith(Colleague)));
            QVERIFY(!card);
        }
        // Lets late answers arrive first; otherwise the empty list would prove nothing.
        f.settle();
        QVERIFY(host.opened.isEmpty());
    }

    void nothingStaysOfTheEarlierPerson()
    {
        Fixture f;
        const HostWatch host;
        // Keeps the new person's details pending, so that the card has nothing to show but two
        // blank rows and no buttons.
        f.world.users[Friend].fetched = false;
        f.world.hold("getUserInfo");
        auto *card = embeddedCard(f, Colleague);
        click(child(card, "tempClassBtn"));
        turnTo(card, Friend);
        QCOMPARE(shownValues(card), QStringList({"", ""}));
        QCOMPARE(shownButtons(card), "");

        f.world.releaseAll();
        QTRY_VERIFY(!card->findChild<QFutureWatcherBase *>()); // The chat's creation has been answered.
        QTRY_COMPARE(shownButtons(card), FriendButtons);
        click(child(card, "sendMsgBtn"));
        // The meeting asked for with the colleague must not open once the card shows somebody
        // else.
        QCOMPARE(host.opened, QStringList("chat 1006/99"));
    }
};

QTEST_MAIN(MeetingPersonInfoWidgetTest)
#include "MeetingPersonInfoWidgetTest.moc"
