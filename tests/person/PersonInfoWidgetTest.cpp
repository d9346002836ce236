/*
 * Drives the person card the way a user would, by clicks and typing, and checks what it shows and
 * which requests reach the simulated engine in f.world. Cards come in two forms: embeddedCard()
 * puts one into the fixture's window, where it outlives a deletion, while floatingCard() opens a
 * free one that can close and destroy itself. Answers to dialogs are armed on the Fixture before
 * the click that opens them. Tests of late answers hold an engine call, change the card in the
 * meantime, then release the call and look for leftovers of the earlier state.
 */
#include "person/PersonInfoWidget.h"
#include "person/Placement.h"
#include "profile/UserInfoWidget.h"
#include "support/PersonCards.h"

#include <WebProxyEngine.h>

#include <QCheckBox>
#include <QTimer>

using namespace Sample;

namespace {

const QString FullProfile = "Mobile, Gender, Age, Location, User Tips";
// The trailing comma and space let this prefix be joined directly to the next group of rows;
// ClassAlias is built the same way.
const QString ChatSettings = "Mute Notifications, Alias, ";
const QString ClassAlias = "Class Alias, ";
// The default-constructed id stands for a card opened without a class. In the table of
// rowsAndButtons_data() no card with this source shows the class alias row.
const VyrEngine::ClusterID NoClass;

// The source class is set before turnTo() names the person, so the first display of that person
// can already take the class into account.
PersonInfoWidget *embeddedCard(Fixture &f, quint64 uid, const VyrEngine::ClusterID &source = NoClass)
{
    auto *card = new PersonInfoWidget;
    card->setFromClusterId(source.id());
    turnTo(card, uid);
    return f.embed(card);
}

// The result is a QPointer because a floating card may delete itself; tests wait for its end with
// QTRY_VERIFY(!card), which a plain pointer could not show.
QPointer<QWidget> floatingCard(quint64 uid, const VyrEngine::ClusterID &source = NoClass, bool confirm = false)
{
    QWidget *card = PersonInfoWidget::showFloatWidget(uid, {100, 100}, PosNearPoint, source.id(), confirm);
    // Restarting the card's own timer with 0 skips the 250 ms delay before it appears, so that the
    // tests need not sit through it.
    child<QTimer>(card, "showTimer")->start(0);
    if (QTest::qWaitFor([card] { return card->isVisible(); }))
        activate(card);
    return card;
}

QLineEdit *aliasEdit(const QWidget *card)
{
    return child<QLineEdit>(card, "aliasEdit");
}

QLineEdit *classAliasEdit(const QWidget *card)
{
    return child<QLineEdit>(card, "nicknameInClusterEdit");
}

// Return finishes the edit, which is what makes the card consider saving. Use typeInto() alone
// where the text must stay unfinished.
void enter(QLineEdit *edit, const QString &text)
{
    typeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class PersonInfoWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // All rows use a card of 380 x 452. Near a point, the card starts 15 pixels up and left of it:
    // 100 - 15 = 85. If it would cross the right edge it flips: 1700 - 380 + 15 = 1335. The same
    // holds downwards: 900 - 452 + 15 = 463.
    void placement_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("near") << int(PosNearPoint) << QPoint(100, 100) << 1040 << QPoint(85, 85);
        QTest::newRow("flipped left") << int(PosNearPoint) << QPoint(1700, 100) << 1040 << QPoint(1335, 85);
        QTest::newRow("flipped up") << int(PosNearPoint) << QPoint(100, 900) << 1040 << QPoint(85, 463);
        // Downwards the card would end at 385 + 452 = 837, beyond 700, and flipped it would start
        // at 400 - 452 + 15 = -37. The expected 189 is the centred position 400 - 226 with the
        // same 15 added.
        QTest::newRow("no room above") << int(PosNearPoint) << QPoint(100, 400) << 700 << QPoint(85, 189);
        // Left of a point, the card is centred vertically without the 15: 500 - 226 = 274.
        // Horizontally they still count: 1000 - 380 + 15 = 635.
        QTest::newRow("left") << int(PosLeftOfPoint) << QPoint(1000, 500) << 1040 << QPoint(635, 274);
        QTest::newRow("left, top") << int(PosLeftOfPoint) << QPoint(1000, 100) << 1040 << QPoint(635, 0);
        // Centred, the card would reach 774 + 452 = 1226. It is moved up to 1039 - 452 = 587, not
        // 588, which fits QRect::bottom() being one less than top plus height.
        QTest::newRow("left, bottom") << int(PosLeftOfPoint) << QPoint(1000, 1000) << 1040 << QPoint(635, 587);
        // With a screen lower than the card both limits apply, and the bottom one wins: 200 - 226
        // = -26 is below 0, yet the result is 399 - 452 = -53 and not 0.
        QTest::newRow("left, both edges") << int(PosLeftOfPoint) << QPoint(1000, 200) << 400 << QPoint(635, -53);
    }

    void placement()
    {
        QFETCH(int, mode);
        QFETCH(QPoint, point);
        QFETCH(int, screenHeight);
        QTEST(cardPosition(point, PosMode(mode), {380, 452}, {0, 0, 1920, screenHeight}), "expected");
    }

    // The viewer's own id yields a UserInfoWidget that is visible at once. Another person's card
    // already has its final geometry while it is still hidden and its timer runs.
    void theOwnCardOpensAtOnceAndAnothersAfterAMoment()
    {
        Fixture f;
        QWidget *own = PersonInfoWidget::showFloatWidget(Owner, {100, 100}, PosNearPoint);
        QVERIFY(qobject_cast<UserInfoWidget *>(own) && own->isVisible());

        QWidget *other = PersonInfoWidget::showFloatWidget(Friend, {100, 100}, PosNearPoint);
        QVERIFY(!other->isVisible());
        QCOMPARE(other->geometry(), QRect(85, 85, 380, 452));
        const auto *timer = child<QTimer>(other, "showTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);
        // Closing before the delay is over has to stop the timer, or the closed card would still
        // come up.
        other->close();
        QVERIFY(!timer->isActive());
    }

    // Each row names who looks, at whom, and through which class. The rows and buttons follow from
    // friendship, shared classes, privacy and the roles both have in the source class.
    void rowsAndButtons_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<quint64>("person");
        QTest::addColumn<VyrEngine::ClusterID>("source");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<bool>("editsClassAlias");
        const auto row = [](const char *name, quint64 viewer, quint64 person, VyrEngine::ClusterID source,
                            const QString &rows, const QString &buttons, bool edits = false) {
            QTest::newRow(name) << viewer << person << source << rows << buttons << edits;
        };
        const QString forFriend = "del sendMsg share";
        row("stranger", Owner, Stranger, NoClass, FullProfile, "addFriend");
        row("friend", Owner, Friend, NoClass, ChatSettings + FullProfile, forFriend);
        row("colleague", Owner, Colleague, NoClass, ChatSettings + FullProfile, "sendMsg share");
        row("both", Owner, FriendlyColleague, NoClass, ChatSettings + FullProfile, forFriend);
        // A record with nothing filled in still leaves the number row, the same one that remains
        // for a person hidden from strangers.
        row("empty profile", Owner, PenFriend, NoClass, ChatSettings + "Mobile", forFriend);
        row("hidden from strangers", Owner, Reserved, NoClass, "Mobile", "addFriend");
        row("cancelled", Owner, Cancelled, NoClass, "", "");
        row("owner on teacher", Owner, Teacher, Class, ChatSettings + ClassAlias + FullProfile, "sendMsg share", true);
        // Whether the class alias is editable depends on the viewer's role and the person's: a
        // teacher may edit a learner's, but on another teacher the row is missing altogether.
        row("teacher on learner", Teacher, Auditor, Class, ClassAlias + FullProfile, "addFriend", true);
        row("teacher on teacher", Teacher, Colleague, Class, ChatSettings + FullProfile, "sendMsg share");
        // A learner sees the class alias row only if there is an alias, and then read-only. A
        // viewer who may edit it gets the row in either case, since it is also where an alias is
        // entered.
        row("learner on no alias", Student, Stranger, Class, FullProfile, "addFriend");
        row("learner on alias", Auditor, Student, Class, ClassAlias + FullProfile, "addFriend");
        row("friend outside the class", Owner, PenFriend, Class, "Mobile", forFriend);
        // In this class a teacher gets the message button for a pupil who is no friend, while a
        // learner looking at the same pupil gets only the friend request.
        row("teaching class, teacher", Teacher, FirstPupil, TeachingClass, ClassAlias + "Mobile", "addFriend sendMsg",
            true);
        row("teaching class, learner", Student, FirstPupil, TeachingClass, "Mobile", "addFriend");
    }

    void rowsAndButtons()
    {
        QFETCH(quint64, viewer);
        QFETCH(quint64, person);
        QFETCH(VyrEngine::ClusterID, source);
        Fixture f(viewer);
        auto *card = embeddedCard(f, person, source);
        QTEST(shownRows(card), "rows");
        QTEST(shownButtons(card), "buttons");
        QTEST(!classAliasEdit(card)->isReadOnly(), "editsClassAlias");
    }

    // The clock is frozen because the age is derived from it; without that the expected 31 would
    // change with the real date. Being hidden from strangers takes nothing away here, as the
    // viewer still gets gender, age and location.
    void valuesFollowTheRecordAndItsPrivacy()
    {
        Fixture f;
        f.world.frozenTime = QDateTime({2021, 1, 5}, {12, 0});
        f.world.users[Teacher].fetched = false;
        f.world.users[Teacher].hiddenFromStrangers = true;
        auto *card = embeddedCard(f, Teacher);
        QCOMPARE(shownValues(card),
                 QStringList({"+86 138****1002", "Male", "31    Capricorn", "United Kingdom, London"}));

        // Clearing empties number, age and location but leaves the gender text, so the next check
        // expects three empty values and not four.
        card->clearUiPersonDetails();
        QCOMPARE(shownValues(card), QStringList({"", "Male", "", ""}));
        card->updatePersonDetails();

        // The flag alone changes nothing on screen; the signal makes the card read the privacy
        // again, and of the four values only the number remains.
        f.world.users[Teacher].hiddenFromAll = true;
        emit contactsEngine()->updateUserPrivacyFlags(Teacher);
        QCOMPARE(shownValues(card), QStringList("+86 138****1002"));

        // A number with this prefix marks the account as cancelled. The avatar signal is enough to
        // make the card reread the record and replace the name.
        f.world.user(Teacher)->setTelephone("cancelled-1002");
        emit AvatarManager::instance().userAvatarChanged({Teacher});
        QTRY_COMPARE(child<QLabel>(card, "nameLabel")->text(), "Account cancelled");
    }

    // The clock is frozen since its seconds are part of the reply. The loop rejects first and
    // agrees second, so the recorded replies carry 1 and then 0 as their fourth value.
    void aFriendRequestIsAnswered()
    {
        Fixture f;
        f.world.frozenTime = QDateTime::fromSecsSinceEpoch(1600000000);
        for (const char *button : {"rejectBtn", "agreeBtn"}) {
            const auto card = floatingCard(Requester, NoClass, true);
            QCOMPARE(shownButtons(card), "agree reject");
            click(child(card, button));
            QTRY_VERIFY(!card);
        }
        QCOMPARE(f.world.requests("replyFriendRequest"), Requests({{Requester, Owner, 1600000000, 1, "", false},
                                                                   {Requester, Owner, 1600000000, 0, "", false}}));
    }

    void aFriendIsAddedAndDeleted()
    {
        Fixture f;
        // The name holds markup, an ampersand and a place marker on purpose: the question must
        // repeat it literally, with no argument filled into the name's own %1.
        f.world.user(Stranger)->setNickname("<i>A&B %1");
        auto *card = embeddedCard(f, Stranger);
        f.pressInNextDialog("Ok");
        click(child(card, "addFriendBtn"));
        QTRY_COMPARE(shownButtons(card), "del sendMsg share");

        // Answering No must leave the friendship alone, so the check for zero requests comes
        // before the same click is repeated with Yes.
        f.answerNextBox(QMessageBox::No);
        click(child(card, "delBtn"));
        QCOMPARE(f.boxes, QStringList("Do you want to delete <i>A&B %1 ?"));
        QVERIFY(f.world.requests("requestDeleteFriend").isEmpty());

        f.answerNextBox(QMessageBox::Yes);
        click(child(card, "delBtn"));
        QTRY_COMPARE(shownButtons(card), "addFriend");
        // An embedded card belongs to its host and stays open after the deletion, now with a
        // stranger's buttons. The floating card in the next test goes away.
        QVERIFY(card->isVisible());
    }

    void aFloatingCardClosesOnlyAfterADeletion()
    {
        Fixture f;
        const auto card = floatingCard(Friend);
        f.answerNextBox(QMessageBox::No);
        click(child(card, "delBtn"));
        // The pointer is tested before it is used, because a card that had closed too early would
        // already be null here.
        QVERIFY(card && card->isVisible());

        f.answerNextBox(QMessageBox::Yes);
        click(child(card, "delBtn"));
        QTRY_VERIFY(!card);
        f.settle();
        QVERIFY(!f.world.friends.contains(Friend));
    }

    // Only an ordinary member of the class is refused; its owner and someone outside it may send
    // the request. Each of the first two is also run with the course attributes missing at the
    // click, so that the verdict must be the same once they have arrived.
    void addFriendGuards_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<bool>("lateRecord");
        QTest::addColumn<bool>("refused");
        QTest::newRow("member") << Student << false << true;
        QTest::newRow("member, late record") << Student << true << true;
        QTest::newRow("owner") << Owner << false << false;
        QTest::newRow("owner, late record") << Owner << true << false;
        QTest::newRow("outsider") << Outsider << false << false;
    }

    void addFriendGuards()
    {
        QFETCH(quint64, viewer);
        QFETCH(bool, lateRecord);
        QFETCH(bool, refused);
        Fixture f(viewer);
        f.world.cluster(OtherClass)->hasCourseAttr = !lateRecord;
        const auto card = floatingCard(Stranger, OtherClass);
        // One handler serves both outcomes: a refusal comes as a message box, a permitted request
        // as a dialog with its own okBtn. While either is open the card must not close on
        // deactivation, as the dialog itself takes the activation away. A QVERIFY that fails in
        // here returns from the lambda only, not from the test.
        f.onNextDialog([&](QWidget *dialog) {
            QVERIFY(!closesOnDeactivation(card));
            const auto *box = qobject_cast<VyrMessageBox *>(dialog);
            click(box ? box->button(QMessageBox::Ok) : child(dialog, "okBtn"));
        });
        click(child(card, "addFriendBtn"));
        if (refused) {
            QTRY_COMPARE(f.boxes,
                         QStringList("You cannot add friends through the class because of its privacy Settings"));
        } else {
            QTRY_VERIFY(!card);
        }
        QCOMPARE(f.world.requests("requestAddFriend").size(), refused ? 0 : 1);
    }

    // The refusal is a notice and not a box, and it comes before the class is considered: not one
    // request of any kind goes out.
    void youthModeRefusesToAddAFriend()
    {
        Fixture f;
        f.world.youthMode = true;
        click(child(embeddedCard(f, Stranger, OtherClass), "addFriendBtn"));
        QCOMPARE(f.notices, QStringList("You are currently in youth mode and cannot use this function"));
        QVERIFY(f.world.requests().isEmpty());
    }

    // Between the click and the engine's answer the card must survive losing the activation. A
    // failed answer has to end that state too, or the card would stay open for good.
    void theCardWaitsForTheCourseRecordAndLetsGoWhenNoneComes()
    {
        Fixture f(Student);
        f.world.hold("getCourseInfo");
        f.world.failNext("getCourseInfo");
        const auto card = floatingCard(Stranger, OtherClass);
        click(child(card, "addFriendBtn"));
        QVERIFY(!closesOnDeactivation(card));

        f.world.releaseAll();
        QTRY_VERIFY(closesOnDeactivation(card));
        QVERIFY(f.boxes.isEmpty());
    }

    void aLateCourseRecordServesOnlyTheLatestClickForTheShownPerson()
    {
        Fixture f(Student);
        f.world.hold("getCourseInfo");
        auto *card = embeddedCard(f, Stranger, OtherClass);
        click(child(card, "addFriendBtn"));
        // The answer now belongs to a person no longer shown, so it must be dropped without a box.
        turnTo(card, Auditor);
        f.world.releaseAll();
        f.settle();
        QVERIFY(f.boxes.isEmpty());

        f.answerNextBox(QMessageBox::Ok);
        // Two quick clicks ask twice, but only the later one may act on the answer: one box, not
        // two.
        click(child(card, "addFriendBtn"));
        click(child(card, "addFriendBtn"));
        f.settle();
        QTRY_COMPARE(f.boxes.size(), 1);
    }

    void aKickOutUnderADialogEndsBoth_data()
    {
        QTest::addColumn<quint64>("person");
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("add") << Stranger << QByteArray("addFriendBtn");
        QTest::newRow("delete") << Friend << QByteArray("delBtn");
        QTest::newRow("share") << Friend << QByteArray("shareBtn");
    }

    void aKickOutUnderADialogEndsBoth()
    {
        QFETCH(quint64, person);
        QFETCH(QByteArray, button);
        Fixture f;
        const auto card = floatingCard(person);
        // The signal is sent from inside the open dialog, so the card is torn down while its own
        // click handler is still waiting for that dialog. The code after the dialog must therefore
        // not touch the card.
        f.onNextDialog([](QWidget *) { emit coreEngine()->signalKickout(); });
        click(child(card, button));
        QTRY_VERIFY(!card);
        // Neither action may go through: the stranger is still no friend, and the friend is still
        // one in both the delete and the share case.
        QCOMPARE(f.world.friends.contains(person), person == Friend);
    }

    // Without a class the click only reaches the engine and no chat opens. Through a class the
    // colleague's chat opens and the floating card stays, whereas a friend's chat hides it.
    void sendMessageOpensTheChatThatThereIs()
    {
        Fixture f;
        const HostWatch host;
        click(child(embeddedCard(f, Colleague), "sendMsgBtn"));
        QVERIFY(host.opened.isEmpty());
        QCOMPARE(f.world.lastChatOrigin, "个人详情页面");

        auto card = floatingCard(Colleague, Class);
        click(child(card, "sendMsgBtn"));
        QVERIFY(card->isVisible());

        card = floatingCard(Friend);
        click(child(card, "sendMsgBtn"));
        QVERIFY(!card->isVisible());
        QCOMPARE(host.opened, QStringList({"chat 1008/98", "chat 1006/99"}));
    }

    void theCardIsShared()
    {
        Fixture f;
        f.closeNextDialog();
        click(child(embeddedCard(f, FriendlyColleague), "shareBtn"));
        // The text is compared as a whole, so key order and spacing count: the keys are sorted and
        // there are no blanks, as in the compact output of QJsonDocument.
        const QString json = "{\"gender\":1,\"location\":\"CN-GD\",\"mobile\":\"13800001014\",\"name\":\"Grace Kim\","
                             "\"sign\":\"Head of languages.\",\"uid\":1014,\"zodiac\":0}";
        QCOMPARE(f.world.requests("shareNoAttachChatMsg"), Requests({{3, json}}));
    }

    void mutingIsBusyUntilTheEngineAnswers()
    {
        Fixture f;
        const HostWatch host;
        auto *card = embeddedCard(f, Friend);
        auto *mute = child<QCheckBox>(card, "muteCbox");
        // Both directions are run so that the stored flag is seen to follow the box, first to true
        // and then back to false.
        for (const bool muted : {true, false}) {
            click(mute);
            QCOMPARE(host.busy, "Modifying");
            QTRY_VERIFY(host.busy.isEmpty());
            QCOMPARE(f.world.cluster(chatWith(Friend))->msgFree, muted);
        }

        // Turning to someone else while the change is under way must also end the host's busy
        // state, since its answer no longer concerns the shown card.
        click(mute);
        turnTo(card, Colleague);
        QVERIFY(host.busy.isEmpty());
        click(mute);
        QVERIFY(!mute->isChecked());
    }

    void onlyAnEditedAliasIsSaved()
    {
        Fixture f;
        f.world.cluster(chatWith(LongName))->alias = "Max";
        auto *card = embeddedCard(f, LongName, Class);
        // The outer blanks are dropped before comparing, so this equals the stored alias and
        // counts as no edit.
        enter(aliasEdit(card), " Max  ");
        QCOMPARE(aliasEdit(card)->text(), "Max");
        click(classAliasEdit(card)); // It shows only the start of an over-long alias.
        QCOMPARE(classAliasEdit(card)->placeholderText(), "Enter Class Alias");
        card->saveBeforeClose();
        QVERIFY(f.world.requests().isEmpty());

        typeInto(aliasEdit(card), " Big   M");
        // An update of the record arrives in the middle of typing and must not overwrite the
        // unfinished text. Return then saves it with the blanks reduced: " Big   M" becomes "Big
        // M".
        emit contactsEngine()->updateUserInfo({LongName});
        QTest::keyClick(aliasEdit(card), Qt::Key_Return);
        // An emptied field is an edit like any other: the request carries an empty alias under the
        // person's id, and the log line ends in a blank.
        enter(classAliasEdit(card), "");
        QCOMPARE(f.world.requests("requestSetFriendAlias"), Requests({{variant(chatWith(LongName)), "Big M"}}));
        QCOMPARE(f.world.requests("requestEditClusterMemberNicknames"),
                 Requests({{Owner, variant(Class), QVariantMap{{"1009", ""}}}}));
        QCOMPARE(f.log.filter("save "), QStringList({"save friend alias 1009 Big M",
                                                     QString("save niackname in cluster 1009 %1 ").arg(Owner)}));
    }

    // Activating the window takes the focus from the field and closes the card, two occasions to
    // save. Just one request may result.
    void closingSavesOnce()
    {
        Fixture f;
        const auto card = floatingCard(Friend);
        typeInto(aliasEdit(card), "Luke");
        activate(f.window);
        QTRY_VERIFY(!card);
        QCOMPARE(f.world.requests("requestSetFriendAlias"), Requests({{variant(chatWith(Friend)), "Luke"}}));
    }

    // Destruction is not closing: the destructor must not send half-typed text.
    void aCardThatIsDestroyedInMidEditSavesNothing()
    {
        Fixture f;
        const auto card = floatingCard(Friend);
        typeInto(aliasEdit(card), "Luke");
        delete card;
        QVERIFY(f.world.requests().isEmpty());
    }

    void aRefusedClassAliasIsReportedAndKept()
    {
        Fixture f(Teacher);
        // For a class with no owner the request goes out under the school's id, where the other
        // tests expect Owner in the first place.
        f.world.cluster(Class)->owner = 0;
        f.world.failNext("requestEditClusterMemberNicknames");
        auto *card = embeddedCard(f, Student, Class);
        f.answerNextBox(QMessageBox::Ok);
        enter(classAliasEdit(card), "Pi");
        f.settle();
        QCOMPARE(f.boxes, QStringList(WebProxyError::convertEditClusterMemberNicknamesError(0, StandIn::NotAllowed)));
        // The refused text stays in the field, so the user can correct or retry it without typing
        // it again.
        QCOMPARE(classAliasEdit(card)->text(), "Pi");
        QCOMPARE(f.world.requests("requestEditClusterMemberNicknames"),
                 Requests({{MainSchool, variant(Class), QVariantMap{{"1003", "Pi"}}}}));
    }

    // A learner has no class alias row for this person at first. The row must appear as soon as an
    // alias arrives, with no new call of turnTo().
    void aClassAliasThatArrivesIsShown()
    {
        Fixture f(Student);
        auto *card = embeddedCard(f, Stranger, Class);
        f.world.setAliases(Class, {{Stranger, "Rain"}});
        QCOMPARE(shownRows(card), ClassAlias + FullProfile);
        QCOMPARE(classAliasEdit(card)->text(), "Rain");
    }

    void nothingStaysOfTheEarlierPerson()
    {
        Fixture f;
        const HostWatch host;
        f.world.cluster(chatWith(Friend))->msgFree = true;
        f.world.users[PenFriend].fetched = false;
        // PenFriend's record is held back, which stretches the moment between two people long
        // enough to inspect every field.
        f.world.hold("getUserInfo");
        auto *card = embeddedCard(f, Friend, Class);
        typeInto(classAliasEdit(card), "Half");

        turnTo(card, PenFriend);
        // Leaving the person saves the unfinished alias, and it must go to the earlier id 1006 and
        // not to the one just set.
        QCOMPARE(f.world.requests("requestEditClusterMemberNicknames"),
                 Requests({{Owner, variant(Class), QVariantMap{{"1006", "Half"}}}}));
        QCOMPARE(child<QLabel>(card, "nameLabel")->text(), "");
        QCOMPARE(shownRows(card), "Mobile");
        QCOMPARE(shownValues(card), QStringList(""));
        QVERIFY(classAliasEdit(card)->isReadOnly() && classAliasEdit(card)->text().isEmpty());
        QVERIFY(!child<QCheckBox>(card, "muteCbox")->isChecked());

        // Deleting names the person and sharing sends the record: neither is offered before the record is there.
        QCOMPARE(shownButtons(card), "sendMsg");
        click(child(card, "sendMsgBtn"));
        QCOMPARE(host.opened, QStringList("chat 1013/99"));
        f.world.releaseAll();
        QTRY_COMPARE(shownButtons(card), "del sendMsg share");
    }

    // Without the record the card cannot tell the class to open a temporary chat in.
    void duringTheFetchOnlyAKnownChatIsOffered()
    {
        Fixture f;
        const HostWatch host;
        // With the friend chat removed there is no chat to offer, so until the record comes the
        // card has no button at all. Afterwards the message goes through the class.
        f.world.eraseCluster(chatWith(PenFriend));
        f.world.users[PenFriend].fetched = false;
        f.world.hold("getUserInfo");
        auto *card = embeddedCard(f, PenFriend, Class);
        QCOMPARE(shownButtons(card), "");

        f.world.releaseAll();
        QTRY_COMPARE(shownButtons(card), "del sendMsg share");
        click(child(card, "sendMsgBtn"));
        QCOMPARE(host.opened, QStringList("chat 1013/98"));
    }

    void aDeletionConcernsThePersonItWasAskedAbout()
    {
        Fixture f;
        auto *card = embeddedCard(f, Friend);
        // The card turns to another person while the question is still open. The request must keep
        // the person and the chat from the moment of the click.
        f.onNextDialog([card](QWidget *box) {
            turnTo(card, PenFriend);
            click(qobject_cast<VyrMessageBox *>(box)->button(QMessageBox::Yes));
        });
        click(child(card, "delBtn"));
        QCOMPARE(f.world.requests("requestDeleteFriend"), Requests({{variant(chatWith(Friend)), Friend}}));
    }
};

QTEST_MAIN(PersonInfoWidgetTest)
#include "PersonInfoWidgetTest.moc"
