/*
 * Tests a class card by acting as a user on it and reading back what the user or the server would
 * see. A test builds a Page for one viewer, selects a cluster through the application-wide signal
 * object, then presses buttons or picks menu entries. Results come from the visible texts, the
 * recorded boxes and the requests kept by the simulated world. Answers to boxes and menus are
 * queued before the action that opens them, and failures or held replies are arranged before the
 * request they affect. Several tests switch to another class while a reply or a question is still
 * pending, to prove that nothing reaches the wrong class.
 */
#include "classcard/ClusterInfoDisplayWidget.h"
#include "members/MemberRoles.h"
#include "person/PersonInfoWidget.h"
#include "support/Fixture.h"
#include "support/VisibleTexts.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTimer>

using namespace Sample;
using StandIn::NotAllowed;
using VyrEngine::ClusterID;
using Requests = QVector<QVariantList>;

namespace {

// Compared word for word with the boxes, so it has to change together with the card's own text.
const QString Unavailable = "This function is currently unavailable. Please contact school administrator to operate.";

// A card in the main window, and what a user does to it.
struct Page : Fixture
{
    // Without an id nothing is selected, which lets a test change the world first or look at a
    // card that has had no class yet.
    explicit Page(quint64 viewer, const ClusterID &id = {})
        : Fixture(viewer)
        , card(embed(ClusterInfoDisplayWidget::createClusterInfoDislayWidget(nullptr)))
    {
        if (id != ClusterID())
            select(id);
    }

    void select(const ClusterID &id) const
    {
        // The card is reached through the shared signal rather than by a direct call, and settle()
        // comes before returning so that callers read the card after it has reacted.
        emit ImSignalObject::instance()->selectedWith(id);
        settle();
    }

    void press(const char *button) const
    {
        click(child(card, button));
        settle();
    }

    // Returns the tooltips of the visible buttons in the fixed order share, dissolve, quit;
    // expected lists must keep that order. A hidden button adds nothing, so an empty list means
    // that none of the three is offered.
    QStringList buttons() const
    {
        QStringList shown;
        for (const char *name : {"shareBtn", "dissolveBtn", "quitClusterBtn"}) {
            if (child(card, name)->isVisible())
                shown.append(child(card, name)->toolTip());
        }
        return shown;
    }

    // Looks through every list view of the card, since members are spread over several lists by
    // role. The rectangle is in viewport coordinates and holds only until the list scrolls or is
    // laid out again, so fetch it right before use.
    std::pair<QListView *, QRect> rowOf(quint64 uid) const
    {
        for (QListView *list : card->findChildren<QListView *>()) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                if (const QModelIndex index = list->model()->index(row, 0); memberAt(index)->id() == uid)
                    return {list, list->visualRect(index)};
            }
        }
        // Aborts the whole run, so callers need no check for a missing row, and the function needs
        // no return value here.
        qFatal("No row shows member %llu", uid);
    }

    void rightClick(quint64 uid) const
    {
        // QTest sends only the mouse events, and no context menu event follows from them as it
        // would on a real desktop. The second event is therefore built by hand at the same spot.
        const auto [list, row] = rowOf(uid);
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row.center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, row.center(), list->mapToGlobal(row.center()));
        QApplication::sendEvent(list->viewport(), &event);
        settle();
    }

    // Right-clicks a member and chooses an entry. The choice and the answer are queued first
    // because the menu and the box are dealt with during the click. NoButton means that no box is
    // expected, so none is queued.
    void pick(quint64 uid, const QString &entry, QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        pickInNextMenu(entry);
        if (answer != QMessageBox::NoButton)
            answerNextBox(answer);
        rightClick(uid);
    }

    // Guarded, because one test deletes the card while its menu or question is open and then
    // checks that this has become null.
    QPointer<QWidget> card;
};

// Wraps an id the way recorded requests hold it, so that it can stand inside an expected argument
// list.
QVariant var(const ClusterID &id)
{
    return QVariant::fromValue(id);
}

} // namespace

class ClassCardTest : public QObject
{
    Q_OBJECT

private slots:
    // Follows one card from a selection that is no class, through a class that loses members, to
    // another class with overlong texts.
    void showsTheSelectedClassAndFollowsItsMembers()
    {
        Page p(Owner);
        const QStringList empty{"Info",
                                "The headteacher did not write anything~",
                                "Headteacher/Teacher (0)",
                                "Students (0/0)",
                                "Auditor (0/0)",
                                "Sent Message"};
        // A single chat is no class, so the card falls back to its placeholder and zero counts,
        // and shows neither a name nor a school line.
        p.select({Friend, VyrEngine::ClusterTypeSingle});
        QCOMPARE(visibleTexts(p.card), empty);

        p.select(Class);
        QCOMPARE(visibleTexts(p.card).mid(0, 6),
                 QStringList({"Algebra II", "Riverside Academy", "Info", p.world.cluster(Class)->brief,
                              "Headteacher/Teacher (3)", "Students (24/50)"}));
        QCOMPARE(child(p.card, "teacherList")->size(), QSize(380, 104));

        // The class is not selected again here; the card has to notice the removal itself.
        // Teachers drop from 3 to 2, the students stay at 24 of 50, and the auditor heading
        // vanishes along with its list.
        p.world.removeMembers(Class, {Auditor, Teacher});
        p.settle();
        QCOMPARE(visibleTexts(p.card).mid(4),
                 QStringList({"Headteacher/Teacher (2)", "Students (24/50)", "Sent Message"}));
        QCOMPARE(child(p.card, "auditorList")->height(), 0);

        // Selecting the same class again must leave the reader's scroll position alone, while a
        // different class starts at the top.
        QScrollBar *bar = child<QScrollArea>(p.card)->verticalScrollBar();
        bar->setValue(100);
        p.select(Class);
        QCOMPARE(bar->value(), 100);
        // Both texts are longer than the card takes: the 400 letters of the brief end in an
        // ellipsis, and the 60 letters of the name are cut to 40.
        p.world.cluster(TeachingClass)->brief = QString(400, 'w');
        p.world.cluster(TeachingClass)->name = QString(60, 'n');
        p.select(TeachingClass);
        QCOMPARE(bar->value(), 0);
        QVERIFY(child<VyrBriefLabel>(p.card)->text().endsWith("w…"));
        auto *name = child<QLineEdit>(p.card, "className");
        QVERIFY(name->isReadOnly());
        QCOMPARE(name->text(), QString(40, 'n'));
    }

    // Each row pairs a viewer with a cluster and lists the tooltips in the order buttons()
    // collects them. The same student may quit Class but not OtherClass, so the offer depends on
    // the school as well as on the role.
    void buttons_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<ClusterID>("id");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("owner") << Owner << Class << QStringList{"Share Class", "Dismiss"};
        QTest::newRow("teacher") << Teacher << Class << QStringList{"Share Class", "Quit Class"};
        QTest::newRow("student") << Student << Class << QStringList{"Quit Class"};
        QTest::newRow("school forbids quitting") << Student << OtherClass << QStringList();
        QTest::newRow("teaching class") << Teacher << TeachingClass << QStringList{"Share Class"};
        QTest::newRow("group without a school") << Student << Group << QStringList();
    }

    void buttons()
    {
        QFETCH(quint64, viewer);
        QFETCH(ClusterID, id);
        Page p(viewer, Class); // Nothing of this one may stay.
        p.select(id);
        // QTEST compares with the column called "shown" of the current row.
        QTEST(p.buttons(), "shown");
        // The name gives way to the share icon.
        QCOMPARE(child(p.card, "className")->maximumWidth(), p.buttons().contains("Share Class") ? 175 : 190);
    }

    // Arrives by the chat signal instead of a selection, with the new school's settings held back.
    // Until they come, the card must show neither the old school's name and limit nor any button
    // that rested on its settings.
    void aChatWithAnotherClassDropsTheLastSchool()
    {
        Page p(Student, Class);
        p.world.hold("getShoolSettingInfo");
        emit ImSignalObject::instance()->chatWith(OtherClass, false, false, false);
        p.settle();
        // Index 0, the class name, is skipped. The limit reads 0 while the settings are missing,
        // so three students show as 3/0; after the release the same three show as 3/20.
        QCOMPARE(visibleTexts(p.card).mid(1),
                 QStringList({"Info", "The headteacher did not write anything~", "Headteacher/Teacher (2)",
                              "Students (3/0)", "Sent Message"}));
        QCOMPARE(p.buttons(), {});

        p.world.releaseAll();
        p.settle();
        QCOMPARE(visibleTexts(p.card).at(1), p.world.schools[OtherSchool].name);
        QVERIFY(visibleTexts(p.card).contains("Students (3/20)"));
    }

    // A failed settings request is logged and tried again by a timer, whereas a failed request for
    // the school's name opens a box.
    void schoolSettingsAreRetriedAndAFailedNameIsReported()
    {
        Page p(Student);
        p.world.failNext("getShoolSettingInfo", {0, NotAllowed, "busy"});
        p.select(Class);
        QCOMPARE(p.log.filter("errorNo: "), QStringList("errorNo: 104 errorString busy"));
        auto *retry = child<QTimer>(p.card, "schoolSettingsRetry");
        QCOMPARE(retry->interval(), 2000);

        // The name request is made to fail before the retry sets off, since the retry is what
        // leads to it here.
        p.world.failNext("requestGetSchoolAuthInfo");
        p.answerNextBox(QMessageBox::Ok);
        // Restarting with 0 fires the timer at once instead of after two seconds. The settings
        // failure was used up by the first attempt, so this one brings the limit of 50.
        retry->start(0);
        QTRY_COMPARE(p.boxes, QStringList(WebProxyError::convertGetSchoolAuthInfoError(0, NotAllowed)));
        QVERIFY(visibleTexts(p.card).contains("Students (24/50)"));

        // Entering the chat of the class already shown asks for the name again, so one failure
        // does not leave the line empty for good.
        emit ImSignalObject::instance()->chatWith(Class, false, false, false);
        QTRY_VERIFY(visibleTexts(p.card).contains("Riverside Academy"));
    }

    // Feeds answers straight into the card's engine. The real request is held so that the world's
    // own answer cannot fill the line in between.
    void theSchoolLineTakesOnlyItsSchoolsName()
    {
        Page p(Student);
        p.world.hold("requestGetSchoolAuthInfo");
        p.select(Class);
        auto *web = child<VyrEngine::WebProxyEngine>(p.card);
        const auto answer = [&](const char *json) {
            emit web->getSchoolAuthInfoFinished(json, 0, 1, {});
            return child<QLineEdit>(p.card, "schoolName")->text();
        };
        // Only an object whose SID is the string "9001" counts. The same id as a number, a
        // different id, a missing id and text that is no JSON all leave the line empty. They come
        // before the matching answer, because a name once set would hide a wrong refusal.
        QCOMPARE(answer(R"({"SID":9001,"name":"By number"})"), "");
        QCOMPARE(answer(R"({"SID":"9002","name":"Another school"})"), "");
        QCOMPARE(answer(R"({"name":"No school"})"), "");
        QCOMPARE(answer("<html>"), "");
        // Markup in a name is shown as typed.
        QCOMPARE(answer(R"({"SID":"9001","name":"<b>Riverside</b>"})"), "<b>Riverside</b>");
    }

    // Leaves a school name and two button presses unanswered, moves on to another group and only
    // then lets the answers through. None of them may change the card, open a box or share
    // anything.
    void lateAnswersAreDropped()
    {
        Page p(Owner);
        p.world.hold("getCourseInfo");
        p.world.hold("requestGetSchoolAuthInfo");
        p.select(Class);
        p.press("dissolveBtn");
        p.press("shareBtn");
        p.world.eraseMembers(UnnamedGroup, {Owner}); // So no later record can cover the late ones up.
        p.select(UnnamedGroup);
        const QStringList before = visibleTexts(p.card);
        // Gives the late record a text that differs from what the card could have shown before, so
        // that applying it would be seen in the comparison.
        p.world.cluster(Class)->brief = "Late";
        p.world.releaseAll();
        p.settle();
        QCOMPARE(visibleTexts(p.card), before);

        p.press("dissolveBtn"); // Still there, under the last class's name.
        QCOMPARE(p.boxes, {});
        QCOMPARE(p.world.requests("shareNoAttachChatMsg"), {});
    }

    // The dialog is queued to close before the press. The message is compared as one string, so
    // the order of the keys and the ids written as strings are part of what is checked.
    void sharesTheClassCard()
    {
        Page p(Teacher, Class);
        p.closeNextDialog();
        p.press("shareBtn");
        QCOMPARE(p.world.requests("shareNoAttachChatMsg"),
                 Requests({{13, R"({"courseId":"5001","name":"Algebra II","sid":"9001"})"}}));
    }

    // The question names a class, and the answer must act on that class even if the card has moved
    // on in the meantime.
    void dissolvesWhatTheQuestionNamed()
    {
        Page p(Owner);
        // Markup and a placeholder in the name show whether the text is interpreted or filled in
        // twice; the box has to repeat the name exactly.
        p.world.cluster(Class)->name = "<b>A</b> & %1";
        p.select(Class);
        p.answerNextBox(QMessageBox::No);
        p.press("dissolveBtn");
        QCOMPARE(p.boxes, {"Do you want to dissolve <b>A</b> & %1 ?"});

        p.world.failNext("requestEndCourse");
        // Switches to Group while the question about Class is open, then agrees. The failure box
        // that follows takes the answer queued after this one. A single recorded request also
        // proves that the earlier No sent nothing.
        p.onNextDialog([&](QWidget *box) {
            p.select(Group);
            click(buttonWithText(box, "Yes"));
        });
        p.answerNextBox(QMessageBox::Ok);
        p.press("dissolveBtn");
        QCOMPARE(p.world.requests("requestEndCourse"), Requests({{MainSchool, Class.id()}}));
        QCOMPARE(p.boxes.last(), WebProxyError::convertEndCourseError(0, NotAllowed));

        // Group is dissolved by a different request than a class of a school, and it is still
        // asked about and dissolved when getCourseInfo fails.
        p.world.failNext("getCourseInfo");
        p.answerNextBox(QMessageBox::Yes);
        p.press("dissolveBtn");
        QCOMPARE(p.world.requests("requestDissolveCluster"), Requests({{var(Group), 255}}));
    }

    // Status 0 leads to the question, 1 and 2 to the refusal, and an unknown value such as 3 to
    // nothing at all. The last column tells whether the quit request is sent, so it is true even
    // where that request then fails.
    void quitting_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("quits");
        const QString question = "Are you sure to quit the class?";
        const QString refusal = "Please contact your head teacher or school administrator to quit the class";
        QTest::newRow("allowed") << 0 << "" << QStringList{question} << true;
        QTest::newRow("forbidden") << 1 << "" << QStringList{refusal} << false;
        QTest::newRow("needs approval") << 2 << "" << QStringList{refusal} << false;
        QTest::newRow("unknown status") << 3 << "" << QStringList() << false;
        QTest::newRow("status fails") << 0 << "requestGetQuitClusterStatus"
                                      << QStringList{WebProxyError::convertGetQuitClusterStatusError(0, NotAllowed)}
                                      << false;
        QTest::newRow("quit fails") << 0 << "requestQuitCluster"
                                    << QStringList{question, WebProxyError::convertQuitClusterError(0, NotAllowed)}
                                    << true;
    }

    void quitting()
    {
        QFETCH(int, status);
        QFETCH(QString, failing);
        QFETCH(QStringList, boxes);
        QFETCH(bool, quits);
        Page p(Teacher, Class);
        p.world.quitStatus = status;
        p.world.failNext(failing);
        // One Ok is queued for each expected box. "quit fails" needs two, one for the question and
        // one for the error.
        for (int box = 0; box < boxes.size(); ++box)
            p.answerNextBox(QMessageBox::Ok);
        p.press("quitClusterBtn");
        QCOMPARE(p.boxes, boxes);
        QCOMPARE(p.world.requests("requestQuitCluster"), quits ? Requests({{3, Class.id()}}) : Requests());
    }

    // The status was asked for one class and arrives when another is shown. Asking then would put
    // the question about the wrong class.
    void aLateQuitStatusAsksNothing()
    {
        Page p(Student, Class);
        p.world.hold("requestGetQuitClusterStatus");
        p.press("quitClusterBtn");
        QCOMPARE(p.world.requests("requestGetQuitClusterStatus").size(), 1);
        p.select(OtherClass);
        p.world.releaseAll();
        p.settle();
        QCOMPARE(p.boxes, {});
    }

    // Two buttons and three menu entries are refused, which makes the five equal boxes compared at
    // the end.
    void aTeachingClassRefusesWhatIsTheSchools()
    {
        Page p(Owner, TeachingClass);
        for (const char *button : {"shareBtn", "dissolveBtn"}) {
            p.answerNextBox(QMessageBox::Ok);
            p.press(button);
        }
        p.pick(Student, "Delete Member", QMessageBox::Ok);
        p.pick(Student, "Set As Teacher", QMessageBox::Ok);
        p.pick(Teacher, "Set As Student", QMessageBox::Ok);
        QCOMPARE(p.boxes.toVector(), QVector(5, Unavailable));
    }

    void opensTheChatOnceThereIsOne()
    {
        Page p(Student);
        // Listens from the start, so the single entry compared at the end also proves that the two
        // earlier clicks opened no chat: one with nothing selected, one with a cluster still being
        // synchronised.
        QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        QAbstractButton *send = buttonWithText(p.card, "Sent Message");
        click(send);
        const ClusterID arriving(77, VyrEngine::ClusterTypeCourse);
        p.world.syncing.insert(arriving);
        p.select(arriving);
        click(send);
        QCOMPARE(p.log.filter("waiting sync data:").size(), 1);

        p.select(Class);
        click(send);
        QCOMPARE(chats.toVector(), Requests({{var(Class), true, false, false}}));
        QVERIFY(!p.world.lastChatOrigin.isEmpty());
    }

    // Clicks two rows in a row before waiting, so the second click meets a card that is still on
    // its way.
    void aClickOpensOneCardBesideTheRow()
    {
        Page p(Owner, Class);
        // Moves the window to the right to leave room for the person card, which opens on the left
        // of the row.
        p.window->move(500, 0);
        const auto [list, row] = p.rowOf(Teacher);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        const auto [otherList, otherRow] = p.rowOf(Stranger);
        QTest::mouseClick(otherList->viewport(), Qt::LeftButton, {}, otherRow.center());

        QTRY_VERIFY(visibleWindow<PersonInfoWidget>());
        const QWidget *person = visibleWindow<PersonInfoWidget>();
        QVERIFY(visibleTexts(person).contains("David Okafor"));
        // The outer right edge, less 15, lies 24 pixels left of the row. With a row starting at
        // 600, x plus width is 591.
        QCOMPARE(person->x() + person->width() - 15, list->mapToGlobal(row.topLeft()).x() - 24);
    }

    // The entries are joined by "|", so both their order and their absence are checked. A friend
    // gets the contact card in place of the friend request, teachers cannot be muted, and an
    // auditor has no role entry.
    void menu_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<quint64>("member");
        QTest::addColumn<QString>("entries");
        QTest::newRow("owner on a muted friend")
            << Owner << LongName << "Share Contact Card|Unmute|Set Class Alias|Delete Member|Set As Teacher";
        QTest::newRow("owner on a cancelled account")
            << Owner << Cancelled << "Add Friend|Mute|Set Class Alias|Delete Member|Set As Teacher";
        QTest::newRow("owner on a teacher")
            << Owner << Teacher << "Add Friend|Set Class Alias|Delete Member|Set As Student";
        QTest::newRow("owner on an auditor") << Owner << Auditor << "Add Friend|Mute|Set Class Alias|Delete Member";
        QTest::newRow("owner on herself") << Owner << Owner << "Set Class Alias";
        QTest::newRow("teacher on a student") << Teacher << Stranger << "Add Friend|Mute|Set Class Alias";
        QTest::newRow("teacher on a teacher") << Teacher << Colleague << "Add Friend";
        QTest::newRow("student on a student") << Student << Stranger << "Add Friend";
        QTest::newRow("student on herself") << Student << Student << "";
    }

    void menu()
    {
        QFETCH(quint64, viewer);
        QFETCH(quint64, member);
        QFETCH(QString, entries);
        Page p(viewer, Class);
        // Queued only where a menu is expected; for an empty row nothing may open, and a queued
        // choice would be left over.
        if (!entries.isEmpty())
            p.pickInNextMenu({});
        p.rightClick(member);
        QCOMPARE(p.lastMenu.join('|'), entries);
    }

    // The second pick relies on the first having taken effect, since the entry reads "Unmute" only
    // for a muted member. The last argument is false to mute and true to unmute.
    void mutesAndSharesAMember()
    {
        Page p(Teacher, Class);
        p.pick(Stranger, "Mute");
        p.pick(Stranger, "Unmute");
        QCOMPARE(
            p.world.requests("requestSetClusterMembersMute"),
            Requests({{var(Class), QVariantList{Stranger}, 0, false}, {var(Class), QVariantList{Stranger}, 0, true}}));

        p.pickInNextMenu("Share Contact Card");
        p.closeNextDialog();
        p.rightClick(Friend);
        QVERIFY(p.world.requests("shareNoAttachChatMsg").first().at(1).toString().contains("Lucas Meyer"));
    }

    // Another student leaves while the menu is in use, which shifts the rows. The alias must still
    // go to the member that was clicked, not to whoever now has that row.
    void theMenuKeepsItsMemberThroughAReload()
    {
        Page p(Owner, Class);
        p.pickInNextMenu("Set Class Alias", [&] { p.world.removeMembers(Class, {Student}); });
        p.rightClick(Stranger);
        const QPointer editor = child<QLineEdit>(child(p.card, "studentList"));
        typeInto(editor, "Xiaoyu");
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor is deleted once the edit is done, hence the guarded pointer and the wait
        // before the nickname is read.
        QTRY_VERIFY(!editor);
        QTRY_COMPARE(p.world.member(Class, Stranger)->nickname, "Xiaoyu");
    }

    // The class's privacy setting answers with a box, youth mode with a notice, so the two are
    // checked in different lists. Only when neither applies does the request dialog appear and the
    // friend get added.
    void addingAFriendHeedsPrivacyAndYouthMode()
    {
        Page p(Student, OtherClass);
        p.pick(Stranger, "Add Friend", QMessageBox::Ok);
        QCOMPARE(p.boxes, {"You cannot add friends through the class because of its privacy Settings"});

        p.select(Class);
        p.world.youthMode = true;
        p.pick(Stranger, "Add Friend");
        QCOMPARE(p.notices, {"You are currently in youth mode and cannot use this function"});

        p.world.youthMode = false;
        p.pickInNextMenu("Add Friend");
        p.pressInNextDialog("Ok");
        p.rightClick(Stranger);
        QVERIFY(p.world.friends.contains(Stranger));
    }

    // The role picks the request: students and auditors are sent as a list of strings, a teacher
    // as a bare uid. In Group, which belongs to no school, the general cluster request is used
    // instead.
    void deletesAMemberByRole()
    {
        Page p(Owner);
        p.world.member(Class, Student)->nickname = "<i>Mia</i> %1";
        p.select(Class);
        p.pick(Stranger, "Delete Member", QMessageBox::No);
        for (const quint64 uid : {Student, Auditor, Teacher})
            p.pick(uid, "Delete Member", QMessageBox::Yes);

        // The first question was answered with No. That member is missing from the requests below,
        // so declining sends nothing.
        QCOMPARE(p.boxes.mid(0, 2), QStringList({"Do you want to delete the member 王小雨 ?",
                                                 "Do you want to delete the member <i>Mia</i> %1 ?"}));
        QCOMPARE(p.world.requests("requestDelCourseStudent"), Requests({{9001, 5001, QVariantList{"13800001003"}}}));
        QCOMPARE(p.world.requests("requestDelCourseAudit"), Requests({{9001, 5001, QVariantList{"13800001005"}}}));
        QCOMPARE(p.world.requests("requestDelCourseTeacher"), Requests({{9001, 5001, Teacher}}));

        p.select(Group);
        p.pick(Stranger, "Delete Member", QMessageBox::Yes);
        QCOMPARE(p.world.requests("requestDeleteClusterMembers"), Requests({{var(Group), QVariantList{Stranger}}}));
        QCOMPARE(p.world.requests("requestDelCourseStudent").size(), 1);
    }

    void changesRolesUpToTheTeacherLimit()
    {
        Page p(Owner, Class);
        p.pick(Stranger, "Set As Teacher", QMessageBox::Cancel);
        p.pick(Student, "Set As Teacher", QMessageBox::Ok);
        QVERIFY(visibleTexts(p.card).contains("Headteacher/Teacher (4)"));

        // Queues two answers, one for the question and one for the message after it, and returns
        // the text of the latter.
        const auto pickAndAcknowledge = [&](quint64 uid, const QString &entry) {
            p.pickInNextMenu(entry);
            p.answerNextBox(QMessageBox::Ok);
            p.answerNextBox(QMessageBox::Ok);
            p.rightClick(uid);
            return p.boxes.last();
        };
        p.world.failNext("requestTeacherBecomeStudent");
        QCOMPARE(pickAndAcknowledge(Teacher, "Set As Student"),
                 WebProxyError::convertTeacherBecomeStudentError(0, NotAllowed));
        QCOMPARE(p.world.requests("requestTeacherBecomeStudent"), Requests({{9001, 5001, Teacher}}));

        // Four teachers are left, because the change back to student failed; 3996 more make 4000,
        // and the next promotion is refused. One signal after the loop announces them all.
        for (quint64 uid = 1; uid <= 3996; ++uid)
            p.world.addMember(Class, 500000 + uid, VyrEngine::ClusterMemberInfo::LessonTeacher);
        emit contactsEngine()->addClusterMember(Class, {});
        p.settle();
        QVERIFY(pickAndAcknowledge(Stranger, "Set As Teacher").startsWith("The number of teachers"));
        QCOMPARE(p.world.requests("requestStudentBecomeTeacher"), Requests({{9001, 5001, Student}}));
    }

    // In the second row the limit is reached only after the question has opened: 3 teachers and
    // 3997 newcomers make 4000, so nothing is sent.
    void aRoleChangeGoesToTheClassItWasAskedAbout_data()
    {
        QTest::addColumn<quint64>("member");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("teachersToCome");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("sent");
        QTest::newRow("to teacher") << Student << "Set As Teacher" << 0 << "requestStudentBecomeTeacher" << 1;
        QTest::newRow("to teacher of a full class")
            << Student << "Set As Teacher" << 3997 << "requestStudentBecomeTeacher" << 0;
        QTest::newRow("to student") << Teacher << "Set As Student" << 0 << "requestTeacherBecomeStudent" << 1;
    }

    void aRoleChangeGoesToTheClassItWasAskedAbout()
    {
        QFETCH(quint64, member);
        QFETCH(QString, entry);
        QFETCH(int, teachersToCome);
        QFETCH(QString, request);
        QFETCH(int, sent);
        Page p(Owner, Class);
        p.pickInNextMenu(entry);
        // Fills Class and then leaves it before agreeing. Both the limit and the request must
        // still be taken from Class, not from the class on show.
        p.onNextDialog([&](QWidget *question) {
            for (int uid = 1; uid <= teachersToCome; ++uid)
                p.world.addMember(Class, 500000 + uid, VyrEngine::ClusterMemberInfo::LessonTeacher);
            p.select(OtherClass); // Of another school, with fewer teachers, and the member is in it too.
            click(buttonWithText(question, "Ok"));
        });
        if (sent == 0)
            p.answerNextBox(QMessageBox::Ok); // The limit.
        p.rightClick(member);
        // A sent request leaves only the question, 2 - 1 = 1 box; a refused one adds the limit
        // message, 2 - 0 = 2.
        QCOMPARE(p.boxes.size(), 2 - sent);
        QCOMPARE(p.boxes.last().startsWith("The number of teachers under the course exceeds the limit."), sent == 0);
        QCOMPARE(p.world.requests(request), Requests(sent, {MainSchool, Class.id(), member}));
    }

    // Deletes the card while a nested menu or question is still running. Returning from it must
    // not touch the dead card, nor delete the member.
    void theCardMayDieUnderItsMenuOrQuestion()
    {
        for (const bool underTheMenu : {true, false}) {
            Page p(Owner, Class);
            // With no entry queued, the menu itself is the next window to open and gets the
            // deletion; otherwise the menu is passed and the question gets it.
            if (!underTheMenu)
                p.pickInNextMenu("Delete Member");
            p.onNextDialog([&](QWidget *) { delete p.card; });
            p.rightClick(Student);
            QVERIFY(!p.card && p.world.member(Class, Student));
        }
    }
};

// The test class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(ClassCardTest)
#include "ClassCardTest.moc"
