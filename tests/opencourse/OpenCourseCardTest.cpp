/*
 * Drives the course card against a simulated world and checks the texts it shows, the requests it
 * sends and the signals it emits. A typical test builds a Fixture for one viewer, fetches the
 * course record into the cache, points a card at the course and lets the events settle. Replies
 * can be held, released or made to fail by request name, which lets a test decide what arrives
 * first. The record cache, the clock in fetch and the signal singletons outlive a single test, so
 * fetch has to move time on and connections have to end with the test.
 */
#include "opencourse/MembersListModel.h"
#include "opencourse/OpenCourseInfoWidget.h"
#include "opencourse/PopupPlacement.h"
#include "popup/ClusterInfoPopupWidget.h"
#include "support/Fixture.h"
#include "support/VisibleTexts.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolTip>

using Card = OpenCourseInfoWidget;
using VyrEngine::ClusterID;

namespace {

// As a host does before it shows a course. The clock moves on, or the cache would answer with an earlier test's record.
void fetch(Fixture &f, const ClusterID &id = Sample::OpenCourse)
{
    // Static, so that time runs on from test to test. A step of 60 seconds is far more than the
    // one second for which a cached record counts as fresh.
    static QDateTime clock = QDateTime::currentDateTime();
    f.world.frozenTime = clock = clock.addSecs(60);
    bool done = false;
    // The callback is tied to this object and writes to done, so both have to live until the wait
    // is over.
    QObject context;
    Card::requestOpenCourse(&context, id.id(), [&](int, int) { done = true; });
    // On a timeout the macro records the failure and returns from this helper only; the calling
    // test still goes on.
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
}

// The order matters: setTarget fills the card from the cached record, so the record has to be
// there first. Calling this again on the same card is how tests switch it to another course.
void show(Fixture &f, Card *card, const ClusterID &id)
{
    fetch(f, id);
    card->setTarget(id.id());
    f.settle();
}

Card *embedded(Fixture &f, const ClusterID &id)
{
    Card *card = f.embed(Card::createInnerCard(nullptr));
    show(f, card, id);
    return card;
}

// The popup call hands nothing back, so the card is looked up below the fixture's window. Nothing
// is settled here, which lets a caller prepare the answer to a message box before events run.
Card *poppedUp(Fixture &f, const ClusterID &id)
{
    fetch(f, id);
    Card::popup(id.id(), {40, 40}, nullptr);
    return child<Card>(f.window);
}

// Reads the names from the model in row order, so rows that are scrolled out of sight count too
// and the painting plays no part.
QStringList rows(const Card *card, const char *listName)
{
    const QAbstractItemModel *model = child<QListView>(card, listName)->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(Qt::UserRole).value<OpenMemberInfoPtr>()->nickName);
    return names;
}

// The arguments a chatWith signal has to carry for this course, in the form in which QSignalSpy
// records them.
QVariantList chatOf(const ClusterID &id)
{
    return {QVariant::fromValue(id), true, false, false};
}

} // namespace

class OpenCourseCardTest : public QObject
{
    Q_OBJECT

private slots:
    // An outsider gets one list for everybody, with the total in its heading. Twelve members are
    // more than the six rows the list is high, and the dots appear; with exactly six members they
    // are gone.
    void anOutsiderSeesTheFirstSixMembers()
    {
        Fixture f(Sample::Outsider);
        Card *card = embedded(f, Sample::OpenCourse);
        QCOMPARE(visibleTexts(card), QStringList({"Stargazing for Beginners", "Riverside Academy", "Info",
                                                  "Six evenings under the night sky. No telescope needed.",
                                                  "Class Members (12)", "......", "Join Class"}));
        QCOMPARE(rows(card, "teacherList").mid(0, 3), QStringList({"陈志远", "Grace Kim", "Priya Raman"}));
        // Six rows of 32 pixels make 192, however many members the heading counts.
        QCOMPARE(child(card, "teacherList")->size(), QSize(275, 6 * 32));
        QVERIFY(!child(card, "shareBtn")->isVisible());

        // The same card is reused, so this also shows that the dots, the introduction and the
        // count follow the new course.
        Sample::fillWithPupils(f.world, Sample::OtherClass, 6);
        show(f, card, Sample::OtherClass);
        QCOMPARE(visibleTexts(card).mid(3),
                 QStringList({"The headteacher did not write anything~", "Class Members (6)", "Join Class"}));
    }

    void aMemberSeesTheListsByRoleAndOpensTheChat()
    {
        Fixture f(Sample::Student);
        // These two changes have to come before the card is made. Without them the same class
        // shows two teachers and three students, as aNewTargetDropsWhatBelongedToTheLast expects;
        // with them each count is one lower.
        f.world.member(Sample::OtherClass, Sample::Friend)->lessonIdentity = VyrEngine::ClusterMemberInfo::LessonNone;
        f.world.users[Sample::Teacher].fetched = false;
        // While this reply is held the limit after the slash reads 0; once it is released,
        // "Students (2/0)" becomes "Students (2/20)".
        f.world.hold("getShoolSettingInfo");
        Card *card = embedded(f, Sample::OtherClass);
        QCOMPARE(visibleTexts(card).mid(4), QStringList({"Headteacher/Teacher (1)", "Students (2/0)", "Messages"}));
        QCOMPARE(rows(card, "studentList"), QStringList({"Mia T.", "王小雨"}));
        // Two rows of 32 pixels and 8 more give 72. A list without rows gets no height at all, not
        // even the 8.
        QCOMPARE(child(card, "studentList")->height(), 2 * 32 + 8);
        QCOMPARE(child(card, "auditorList")->height(), 0);
        f.world.releaseAll();
        QTRY_VERIFY(visibleTexts(card).contains("Students (2/20)"));

        QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        QSignalSpy closes(card, &Card::signalColse);
        click(buttonWithText(card, "Messages"));
        QCOMPARE(QList(chats), {chatOf(Sample::OtherClass)});
        QCOMPARE(closes.size(), 1);
    }

    void aHostMayReplaceTheCardWithTheChat_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<ClusterID>("course");
        QTest::newRow("a member's messages") << Sample::Student << Sample::OtherClass;
        QTest::newRow("an outsider's join") << Sample::Outsider << Sample::OpenCourse;
    }

    // The host deletes the card from inside the chatWith signal, so the card's own code is still
    // on the call stack when the card dies. Whatever it does after emitting must not touch its
    // members.
    void aHostMayReplaceTheCardWithTheChat()
    {
        QFETCH(quint64, viewer);
        QFETCH(ClusterID, course);
        Fixture f(viewer);
        QPointer<Card> card = embedded(f, course);
        // Connected before the lambda below, and direct connections run in the order they were
        // made, so the signal is recorded before the card is gone.
        QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        // Ends the connection when the test ends. The signal object lives on, and the lambda
        // refers to a local variable.
        QObject host;
        connect(ImSignalObject::instance(), &ImSignalObject::chatWith, &host, [&] { delete card; });
        const int sent = f.world.requests().size();
        click(child(card, "actionBtn"));
        // A member's click opens the chat without a request, but an outsider's has to wait for the
        // join to be answered.
        QTRY_VERIFY(!card);
        // Gives anything still queued for the deleted card the chance to run before the counts are
        // taken.
        f.settle();
        QCOMPARE(QList(chats), {chatOf(course)});
        QCOMPARE(f.world.requests().size(), sent + (viewer == Sample::Outsider ? 1 : 0)); // The join, and no more.
    }

    void aMemberSharesTheClassCard()
    {
        Fixture f(Sample::Student);
        Card *card = embedded(f, Sample::Class);
        // Set up before the click, since the picker is handled while it is open. The pop count is
        // 1 for just that time and is back at 0 afterwards, which keeps a popup from closing under
        // its own dialog.
        f.onNextDialog([&](QWidget *picker) {
            QCOMPARE(popCount(card), 1);
            picker->close();
        });
        click(child(card, "shareBtn"));
        // The second argument is compared as text, so the order of the keys and the quotes around
        // the ids count as well. Arguments after the first two are left out.
        QCOMPARE(f.world.requests("shareNoAttachChatMsg").first().mid(0, 2),
                 QVariantList({13, R"({"courseId":"5001","name":"Algebra II","sid":"9001"})"}));
        QTRY_COMPARE(popCount(card), 0);
    }

    void joiningEndsInTheChatAndClosesThePopup()
    {
        Fixture f(Sample::Outsider);
        // A guarded pointer, because closing the popup destroys the card, and the test waits for
        // just that.
        const QPointer card = poppedUp(f, Sample::OpenCourse);
        f.settle();
        // The popup window is 40 pixels larger than the card in both directions. The placement
        // rows use this window size.
        QCOMPARE(card->window()->size(), QSize(380, 496));
        QCOMPARE(card->size(), QSize(340, 456));
        QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        QAbstractButton *join = buttonWithText(card, "Join Class");

        // Only the next join fails, so the first click meets the error and the second one
        // succeeds.
        f.world.failNext("requestAddCourseStudent");
        f.answerNextBox(QMessageBox::Ok);
        click(join);
        // Disabled as soon as the click returns, so a second click cannot send the join twice. The
        // failure has to enable it again, or the user could not retry.
        QVERIFY(!join->isEnabled());
        QTRY_VERIFY(join->isEnabled() && popCount(card) == 0);
        QCOMPARE(f.boxes, {WebProxyError::convertAddCourseStudentError(0, StandIn::NotAllowed, {})});

        click(join);
        QTRY_VERIFY(!card);
        // Takes the last request, since the failed attempt was recorded too.
        QCOMPARE(f.world.requests("requestAddCourseStudent").last(),
                 QVariantList({9001, 5004, QVariantList{QStringList{"Noah Lindqvist", "13800001004"}}}));
        QCOMPARE(QList(chats), {chatOf(Sample::OpenCourse)});
    }

    void aJoinMayComeWithARemark()
    {
        Fixture f(Sample::Outsider);
        Card *card = embedded(f, Sample::OpenCourse);
        // The error number says success, but the reply also carries a text, and the user has to be
        // shown it.
        f.world.failNext("requestAddCourseStudent", {0, StandIn::Success, "[]"});
        // The card dies while the box is up, so the code that opened the box must cope with its
        // card being gone when it returns.
        f.onNextDialog([&](QWidget *) { delete card; });
        click(buttonWithText(card, "Join Class"));
        QTRY_COMPARE(f.boxes, QStringList{WebProxyError::convertAddCourseStudentError(0, 1, "[]")});
    }

    void aJoinNeverOpensAnotherCoursesChat()
    {
        Fixture f(Sample::Outsider);
        Card *card = embedded(f, Sample::OpenCourse);
        QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        // Keeps the join unanswered while the card moves on to another course.
        f.world.hold("requestAddCourseStudent");
        click(buttonWithText(card, "Join Class"));
        show(f, card, Sample::Class);
        // The disabled state belonged to the join for the last course and must not carry over.
        QVERIFY(buttonWithText(card, "Join Class")->isEnabled());
        f.world.releaseAll();
        f.settle();
        // Announces the course that is now on show. A join still marked as pending from the last
        // course would take this for its own success and open the chat.
        emit VyrEngine::ContactsEngine::instance()->signalAddCluster({Sample::Class});
        QVERIFY(chats.isEmpty());
    }

    void aSchoolAnswerLeavesAPendingJoinDisabled()
    {
        Fixture f(Sample::Outsider);
        // Both replies are held so that the school's can be let through alone while the join is
        // still open. Its arrival updates the card, and that update must not enable the button.
        f.world.hold("getShoolSettingInfo");
        f.world.hold("requestAddCourseStudent");
        Card *card = embedded(f, Sample::OpenCourse);
        click(buttonWithText(card, "Join Class"));
        f.world.release("getShoolSettingInfo");
        f.settle();
        QVERIFY(!buttonWithText(card, "Join Class")->isEnabled());
    }

    void aNewTargetDropsWhatBelongedToTheLast()
    {
        Fixture f(Sample::Student);
        Card *card = embedded(f, Sample::Class);
        QVERIFY(visibleTexts(card).contains("Auditor (1/10)"));
        show(f, card, Sample::OpenCourse);
        QVERIFY(rows(card, "studentList").isEmpty() && rows(card, "auditorList").isEmpty());

        // With both school replies held, whatever the card shows about a school would be left over
        // from an earlier course. So no school name may stand between the title and "Info", and
        // the student limit has to read 0.
        f.world.hold("getShoolSettingInfo");
        f.world.hold("requestGetSchoolAuthInfo");
        show(f, card, Sample::OtherClass);
        QCOMPARE(visibleTexts(card).mid(1), QStringList({"Info", "The headteacher did not write anything~",
                                                         "Headteacher/Teacher (2)", "Students (3/0)", "Messages"}));
        QVERIFY(child(card, "shareBtn")->isVisible());
    }

    void aLateCourseRecordIsDropped()
    {
        Fixture f(Sample::Student);
        Card *card = embedded(f, Sample::OtherClass);
        // The reply for the first target stays out until the card shows another course. It then
        // arrives last, and must not overwrite the newer title.
        f.world.hold("getCourseInfo");
        card->setTarget(Sample::Class.id());
        show(f, card, Sample::OpenCourse);
        f.world.releaseAll();
        f.settle();
        QCOMPARE(visibleTexts(card).first(), "Stargazing for Beginners");
    }

    void missingRecordsAreHarmless()
    {
        Fixture f(Sample::Student);
        Card *card = f.embed(Card::createInnerCard(nullptr));
        // The texts of a card that has no course yet, kept as the measure for the steps below.
        const QStringList empty = visibleTexts(card);
        // An empty record, an unknown id and clicks on both buttons must leave the card as it was
        // and send nothing.
        card->setCourseInfo(std::make_shared<OpenCourseInfo>());
        card->setTarget(404);
        click(child(card, "shareBtn"));
        click(child(card, "actionBtn"));
        QCOMPARE(visibleTexts(card), empty);
        QVERIFY(f.world.requests().isEmpty());

        // The teachers come from the record that was fetched before, so they are listed even
        // though this request fails.
        f.world.failNext("getCourseInfo");
        show(f, card, Sample::Class);
        QCOMPARE(rows(card, "teacherList").size(), 3);
        // A null record is allowed and empties the lists.
        card->setCourseInfo(nullptr);
        f.settle();
        QVERIFY(rows(card, "teacherList").isEmpty());
    }

    void theBriefOpensWholeAndReadOnly()
    {
        Fixture f(Sample::Outsider);
        // The first pass closes the dialog in the usual way; the second deletes the card while its
        // dialog is still open.
        for (const bool dieUnderIt : {false, true}) {
            QPointer<Card> card = embedded(f, Sample::OpenCourse);
            f.onNextDialog([&](QWidget *dialog) {
                QCOMPARE(popCount(card), 1);
                QVERIFY(visibleTexts(dialog).contains("Info"));
                auto *editor = child<PopEditWidget>(dialog);
                QCOMPARE(editor->text(), "Six evenings under the night sky. No telescope needed.");
                QVERIFY(child<QPlainTextEdit>(editor)->isReadOnly());
                if (dieUnderIt)
                    delete card;
                else
                    dialog->close();
            });
            // The label takes no clicks itself; a host's label may.
            emit child<VyrBriefLabel>(card)->clicked();
            f.settle();
            // The count can only be asked of a living card. On the first pass it has to fall back
            // to 0, or the popup would never close by itself again.
            if (card)
                QTRY_COMPARE(popCount(card), 0);
            QCOMPARE(card.isNull(), dieUnderIt);
        }
    }

    void thePopupStaysUnderTheSchoolWarning()
    {
        Fixture f(Sample::Student);
        f.world.schools[Sample::MainSchool].settingsState = StandIn::School::Loaded;
        f.world.failNext("requestGetSchoolAuthInfo");
        const QPointer card = poppedUp(f, Sample::Class);
        // The popup has to survive this click, and the pop count is what holds it open. It drops
        // back to 0 once the warning is gone.
        f.answerNextBox(QMessageBox::Ok); // A click outside the popup.
        f.settle();
        QCOMPARE(f.boxes, {WebProxyError::convertGetSchoolAuthInfoError(0, StandIn::NotAllowed)});
        QVERIFY(card && card->isVisible());
        QVERIFY(!child(card, "shareBtn")->isVisible());
        QTRY_COMPARE(popCount(card), 0);
    }

    void aNewAvatarIsShownWithoutAnotherDownload()
    {
        Fixture f(Sample::Outsider);
        QPixmap logo(8, 8);
        logo.fill(Qt::red);
        const QString body = R"({"data":{"schoolUid":9001,"courseLogo":"%1"}})";
        // Answers the next request only, so it has to be in place before embedded fetches the
        // record.
        f.world.web().replyNext("getOpenCourseInfos",
                                StandIn::WebReply::withBody(body.arg(f.world.publish(logo).toString()).toUtf8()));
        Card *card = embedded(f, Sample::OpenCourse);
        // Equal cache keys mean that the card shows the very pixmap that was published, not
        // another one that looks the same.
        QCOMPARE(child<VyrProfilePhotoWidget>(card)->avatar().cacheKey(), logo.cacheKey());

        f.world.clearRequests();
        emit AvatarManager::instance().clusterAvatarChanged({Sample::OpenCourse});
        f.settle();
        QVERIFY(f.world.requests().isEmpty());
    }

    void rowsFollowAvatarsAndTellCutNames()
    {
        Fixture f(Sample::Owner);
        Card *card = embedded(f, Sample::Class);
        auto *list = child<QListView>(card, "studentList");
        const QString longName = f.world.member(Sample::Class, Sample::LongName)->nickname;
        const QModelIndex row = list->model()->index(rows(card, "studentList").indexOf(longName), 0);

        QSignalSpy changes(list->model(), &QAbstractItemModel::dataChanged);
        // Two users are announced, but just one row may report a change. The wait is needed
        // because the model does not have to answer within the signal.
        emit AvatarManager::instance().userAvatarChanged({Sample::Outsider, Sample::LongName});
        QTRY_COMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toModelIndex(), row);

        const QRect rect = list->visualRect(row);
        QCOMPARE(list->grab().toImage().pixelColor(rect.topRight()), QColor(0xF3F3F3));
        // Sent to the viewport, where item views handle tooltips; the row's rectangle is in the
        // viewport's coordinates too.
        QHelpEvent hover(QEvent::ToolTip, rect.center(), list->mapToGlobal(rect.center()));
        QApplication::sendEvent(list->viewport(), &hover);
        QCOMPARE(plainText(QToolTip::text()).simplified(), longName);
    }

    void anEmbeddedCardTakesTheHeightItIsGiven()
    {
        Fixture f(Sample::Student);
        Card *card = embedded(f, Sample::Class);
        // Grows and then shrinks the window. The scroll area takes what the other parts leave: 900
        // - 231 = 669 pixels, then 600 - 231 = 369.
        for (const int height : {900, 600}) {
            f.window->resize(378, height);
            f.settle();
            QCOMPARE(card->size(), QSize(378, height));
            QCOMPARE(child<QScrollArea>(card)->height(), height - 231);
        }
    }

    void aPopupOpensBesideThePointOnTheScreen()
    {
        Fixture f(Sample::Outsider);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Only 100 pixels remain to the right of this point, too few for a popup 380 wide. It
        // opens to the left instead, at x - 365, so its right edge lies 15 pixels beyond the
        // point.
        const QPoint nearTheRight(screen.right() - 100, screen.top() + 10);
        const std::pair<QPoint, QPoint> pointsAndCorners[] = {
            {screen.topLeft() + QPoint(10, 10), screen.topLeft() + QPoint(10, 10)},
            {nearTheRight, nearTheRight - QPoint(365, 15)},
        };
        for (const auto &[point, corner] : pointsAndCorners) {
            fetch(f);
            QCursor::setPos(point);
            Card::popup(Sample::OpenCourse.id(), point, nullptr);
            // An earlier popup may still be waiting for its deletion, so the newest card is taken.
            QWidget *host = f.window->findChildren<Card *>().last()->window();
            QCOMPARE(host->pos(), corner);
            host->close();
        }
    }

    void placement_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("shift");
        // The popup is 380 by 496 on a screen of 1000 by 800. From here it ends at 970 and 770,
        // which leaves 30 pixels on both sides and is just enough; one pixel further right, in the
        // next row, it is shifted.
        QTest::newRow("room enough") << QPoint(590, 274) << QPoint(0, 0);
        QTest::newRow("near the right edge") << QPoint(591, 100) << QPoint(-15, -15);
        // 900 + 380 is past 1000, so the popup flips to the left: 15 - 380 = -365. Downwards there
        // is room, and y moves by -15 only. Flipping upwards gives 15 - 496 = -481 in the same
        // way.
        QTest::newRow("past the right edge") << QPoint(900, 100) << QPoint(-365, -15);
        QTest::newRow("past the bottom") << QPoint(100, 700) << QPoint(-15, -481);
        QTest::newRow("past both") << QPoint(900, 700) << QPoint(-365, -481);
        // 304 + 496 is exactly 800, the bottom edge itself. In that case x is not flipped either,
        // although 900 + 380 is well past the right edge.
        QTest::newRow("past one and on the other") << QPoint(900, 304) << QPoint(-15, -15);
    }

    void placement()
    {
        QFETCH(QPoint, point);
        // The point is subtracted so that the rows can state the shift and not the resulting
        // corner.
        QTEST(popupPosition({point, QSize(380, 496)}, {0, 0, 1000, 800}) - point, "shift");
    }
};

QTEST_MAIN(OpenCourseCardTest)
#include "OpenCourseCardTest.moc"
