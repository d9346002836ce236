/*
 * Tests the actions of a class panel: sharing, dissolving, quitting, opening the chat, and the tip
 * behind a link. Each panel test selects a cluster in a PanelFixture, queues the answers to coming
 * dialogs, triggers a button or link, and checks emitted signals, recorded boxes and requests. A
 * count of open windows is kept for the panel, and several tests end by expecting it to be
 * released. Others switch the class or delete the panel while a dialog or reply is pending.
 */
#include "PanelFixture.h"
#include "classpanel/InviteTipWidget.h"

#include <WebProxyEngine.h>

using namespace VyrEngine;

class ClassPanelActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. QSignalSpy can record an argument only if its type is known to
    // the meta-type system.
    void initTestCase() { qRegisterMetaType<ClusterID>(); }

    // The spy gathers all three openings, and each is flattened to the id, the page number and two
    // flags. Sharing opens page 1, the QR code page 2 and adding page 0; the change of class
    // before the last press shows that the id is the current one.
    void shareQrCodeAndAddOpenTheirPagesOfTheJoinWindow()
    {
        PanelFixture f;
        QSignalSpy opened(ImSignalObject::instance(), &ImSignalObject::openClusterJoinWidget);
        f.select(Sample::Class);
        f.press("shareBtn");
        f.press("qrRow");
        f.select(Sample::OtherClass);
        f.press("addBtn");

        QStringList pages;
        // The const view keeps the range loop from detaching the spy's list.
        for (const QVariantList &args : std::as_const(opened)) {
            pages.append(QStringList{QString::number(args[0].value<ClusterID>().id()), args[1].toString(),
                                     args[2].toString(), args[3].toString()}
                             .join(' '));
        }
        QCOMPARE(pages, QStringList({"5001 1 false true", "5001 2 false true", "5002 0 false false"}));
        f.expectAllReleased();
    }

    // The owner can open the class herself and is offered a way to the switch; a teacher is only
    // told whom to ask.
    void sharingAClosedClassLeadsOnlyItsOwnerToTheSwitch_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        const QString toOwner = "Please trun on \"Open to join the class\" before sharing";
        QTest::newRow("owner") << Sample::Owner << "Go to set" << toOwner;
        QTest::newRow("owner cancels") << Sample::Owner << "Cancel" << toOwner;
        QTest::newRow("teacher")
            << Sample::Teacher << "Ok"
            << "Please contact the headteacher to turn on the \"open to join the class\" before sharing";
    }

    void sharingAClosedClassLeadsOnlyItsOwnerToTheSwitch()
    {
        QFETCH(quint64, viewer);
        QFETCH(QString, answer);
        PanelFixture f(viewer);
        f.select(Sample::OtherClass);
        f.pressInNextDialog(answer);
        f.press("shareBtn");
        f.expectAllReleased();
        QTEST(f.boxes.join('|'), "text");
        // The management page opens only after "Go to set"; cancelling or a plain Ok leaves it
        // closed.
        QCOMPARE(child(f.panel, "managementPage")->isVisible(), answer == "Go to set");
    }

    void aTeachingClassRefusesEvenBeforeItsSchoolHasAnswered()
    {
        PanelFixture f;
        QSignalSpy opened(ImSignalObject::instance(), &ImSignalObject::openClusterJoinWidget);
        // With the settings held back, the refusal can rest only on the cluster itself. All four
        // buttons must refuse, and no join window may open.
        f.world.hold("getShoolSettingInfo");
        f.select(Sample::TeachingClass);
        for (const char *button : {"shareBtn", "qrRow", "addBtn", "dissolveBtn"}) {
            f.answerNextBox(QMessageBox::Ok);
            f.press(button);
        }
        QCOMPARE(f.boxes.count(Unavailable), 4);
        QVERIFY(opened.isEmpty());
        f.expectAllReleased();
    }

    // The markup and the placeholder in the name must reach the question unchanged, and the answer
    // must stay with the class that was named.
    void dissolvingEndsTheClassThatWasAskedAbout()
    {
        PanelFixture f;
        f.world.cluster(Sample::Class)->name = "<i>A</i> & %1";
        f.select(Sample::Class);
        f.answerNextBox(QMessageBox::No);
        f.press("dissolveBtn");
        QCOMPARE(f.boxes, QStringList{"Do you want to dissolve <i>A</i> & %1 ?"});

        // Group becomes current while the question about Class is open. The request still carries
        // Class, and the record of Group survives until it is dissolved by its own question below.
        f.onNextDialog([&](QWidget *box) {
            f.select(Sample::Group);
            click(buttonWithText(box, "Yes"));
        });
        f.press("dissolveBtn");
        QCOMPARE(f.world.requests("requestEndCourse"), Requests({{Sample::MainSchool, Sample::Class.id()}}));
        QVERIFY(f.world.record(Sample::Group));

        f.answerNextBox(QMessageBox::Yes);
        f.press("dissolveBtn");
        QCOMPARE(f.world.requests("requestDissolveCluster").at(0).at(1), 255);
        QVERIFY(!f.world.record(Sample::Group));
        f.expectAllReleased();
    }

    // The answer column names the button to press; it is empty where no box is expected. Only a
    // confirmed status 0 sends a request.
    void quittingFollowsTheStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Requests>("quits");

        const QString question = "Are you sure to quit the class?";
        const QString refusal = "Please contact your head teacher or school administrator to quit the class";
        QTest::newRow("confirmed") << 0 << "Ok" << question << Requests{{2, Sample::Class.id()}};
        QTest::newRow("cancelled") << 0 << "Cancel" << question << Requests();
        QTest::newRow("status 1") << 1 << "Ok" << refusal << Requests();
        QTest::newRow("status 2") << 2 << "Ok" << refusal << Requests();
        QTest::newRow("unknown status") << 3 << ""
                                        << "" << Requests();
    }

    void quittingFollowsTheStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, answer);
        QFETCH(Requests, quits);
        PanelFixture f(Sample::Auditor);
        f.world.quitStatus = status;
        f.select(Sample::Class);
        // An answer queued for a box that never opens would be left waiting, so status 3 queues
        // none.
        if (!answer.isEmpty())
            f.pressInNextDialog(answer);
        f.press("quitClusterBtn");
        f.expectAllReleased();
        QTEST(f.boxes.join('|'), "text");
        QCOMPARE(f.world.requests("requestQuitCluster"), quits);
    }

    // The first pass leaves a class with its status pending. The second also asks for the new
    // class, so two answers arrive while it is shown, and still no question may open.
    void aLateQuitStatusIsNotTakenForAnotherClass()
    {
        PanelFixture f(Sample::Student);
        // Set before the first selection, so that the second school allows quitting as well.
        f.world.schools[Sample::OtherSchool].settings.allowQuitCourse = true;
        for (const bool quitsBoth : {false, true}) {
            f.select(Sample::Class);
            f.world.hold("requestGetQuitClusterStatus");
            f.press("quitClusterBtn");
            f.select(Sample::OtherClass);
            if (quitsBoth)
                f.press("quitClusterBtn");
            f.world.releaseAll();
            f.settle();
            QCOMPARE(f.boxes, QStringList());
        }

        // After both passes an ordinary press must work again, which shows that the dropped
        // answers did not block the panel.
        f.answerNextBox(QMessageBox::Ok);
        f.press("quitClusterBtn");
        QCOMPARE(f.world.requests("requestQuitCluster"), Requests({{1, Sample::OtherClass.id()}}));
    }

    // Emits results on the panel's own engine without any request. The first is a plain success
    // and stays silent; the other nine each open a box, in the order listed below.
    void everyFailureOpensABoxThatHoldsOneCount()
    {
        PanelFixture f;
        f.select(Sample::Class);
        auto *engine = child<WebProxyEngine>(f.panel);
        constexpr int Error = StandIn::NotAllowed;

        emit engine->delCourseStudentFinished(0, StandIn::Success, {}); // Nothing to say.
        // A success that carries a message is still reported.
        emit engine->delCourseStudentFinished(0, StandIn::Success, "one was left");
        emit engine->delCourseAuditFinished(0, Error, {});
        emit engine->delCourseTeacherFinished(0, Error, {});
        // The first code alone makes this a failure, even though the second says success.
        emit engine->endCourseFinished(1, StandIn::Success, {});
        emit engine->endGetQuitClusterStatusFinished(0, 0, Error, {});
        emit engine->endQuitClusterFinished(0, Error, {});
        emit engine->endStudentBecomeTeacherFinished(0, Error, {});
        emit engine->endTeacherBecomeStudentFinished(0, Error, {});
        emit engine->setClusterAvatarFinished({}, 0, Error, {});

        QStringList expected{
            WebProxyError::convertDelCourseStudentError(0, StandIn::Success, "one was left"),
            WebProxyError::convertDelCourseAuditError(0, Error, {}),
            WebProxyError::convertDelCourseTeacherError(0, Error),
            WebProxyError::convertEndCourseError(1, StandIn::Success),
            WebProxyError::convertGetQuitClusterStatusError(0, Error),
            WebProxyError::convertQuitClusterError(0, Error),
            WebProxyError::convertStudentBecomeTeacherError(0, Error),
            WebProxyError::convertTeacherBecomeStudentError(0, Error),
            WebProxyError::convertSetClusterAvatarError(0, Error),
        };
        // Brings the expected texts into the plain form in which the boxes are compared.
        std::transform(expected.begin(), expected.end(), expected.begin(), plainText);
        QCOMPARE(f.boxes, expected);
        // Closes the boxes one at a time. The count must step down from 9 to 1, so each box holds
        // one count and gives back just that.
        for (int open = expected.size(); open > 0; --open) {
            QTRY_COMPARE(popCount(f.panel), open);
            visibleWindow<VyrMessageBox>()->close();
        }
        f.expectAllReleased();
    }

    void theBottomButtonsOpenTheChatOnceItIsSynchronised()
    {
        PanelFixture f;
        QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        f.press("sentMsgBtn"); // The page shows its bar before the first class: there is no chat to open yet.
        f.press("tmpLessonBtn");
        QCOMPARE(chats.size(), 0);

        const ClusterID unknown(5555, ClusterTypeCourse);
        f.world.syncing.insert(unknown);
        f.select(unknown);
        f.press("sentMsgBtn");
        QCOMPARE(f.log.last(), "waiting sync data: " + unknown.toString());

        f.select(Sample::Class);
        f.press("sentMsgBtn");
        f.press("tmpLessonBtn");
        QCOMPARE(chats.size(), 2);
        QCOMPARE(chats[0][0].value<ClusterID>(), Sample::Class);
        // The two buttons emit the same signal and differ only in the last flag, which is true for
        // tmpLessonBtn.
        QCOMPARE(chats[0].mid(1), QVariantList({true, false, false}));
        QCOMPARE(chats[1].mid(1), QVariantList({true, false, true}));
    }

    // Activating the link twice must give one tip and one count.
    void theLinkOpensOneTipBesideTheCursor()
    {
        PanelFixture f;
        f.select(Sample::Class);
        QCursor::setPos(700, 400);
        auto *note = child<QLabel>(f.panel, "inviteNote");
        emit note->linkActivated("vyr");
        emit note->linkActivated("vyr");
        QTRY_VERIFY(visibleWindow<InviteTipWidget>());

        const QPointer tip = visibleWindow<InviteTipWidget>();
        // The right edge meets the cursor: 248 + 452 = 700.
        QCOMPARE(tip->geometry(), QRect(248, 42, 452, 642));
        QCOMPARE(popCount(f.panel), 1);
        QTest::keyClick(tip, Qt::Key_Escape);
        QTRY_VERIFY(!tip);
        f.expectAllReleased();
    }

    // Each call sets the language before building its tip. Images are compared instead of pixmaps
    // because QImage compares by content. Japanese has no pictures of its own and gets the English
    // ones.
    void theTipShowsFourPicturesInTheUsersLanguage()
    {
        Fixture f;
        const auto pictures = [&](QLocale::Language language) {
            f.world.locale = QLocale(language);
            const InviteTipWidget tip;
            QVector<QImage> images;
            for (const QLabel *label : tip.findChildren<QLabel *>()) {
                if (const QPixmap picture = label->pixmap(Qt::ReturnByValue); !picture.isNull())
                    images.append(picture.toImage());
            }
            return images;
        };
        QCOMPARE(pictures(QLocale::English).size(), 4);
        QCOMPARE(pictures(QLocale::Chinese).size(), 4);
        QCOMPARE(pictures(QLocale::Japanese), pictures(QLocale::English));
        QVERIFY(pictures(QLocale::Chinese) != pictures(QLocale::English));
    }

    // The row names double as the object names of the buttons to click.
    void thePanelMayDieUnderItsDialog_data()
    {
        QTest::addColumn<ClusterID>("id");
        QTest::newRow("dissolveBtn") << Sample::Class;
        QTest::newRow("briefRow") << Sample::Class;
        QTest::newRow("qrRow") << Sample::TeachingClass;
    }

    void thePanelMayDieUnderItsDialog()
    {
        QFETCH(ClusterID, id);
        PanelFixture f;
        f.select(id);
        // Selecting the class made requests of its own; without clearing them the last check could
        // not tell them from those sent after the deletion.
        f.world.clearRequests();
        f.onNextDialog([&](QWidget *window) {
            // Guarded, since deleting the panel may take the dialog with it; the cast also gives
            // null for a window that is no message box. If the box survives, agreeing must still
            // send nothing.
            const QPointer dialog = qobject_cast<VyrMessageBox *>(window);
            delete f.panel;
            if (dialog)
                click(dialog->button(dialog->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok));
        });
        child<QAbstractButton>(f.panel, QTest::currentDataTag())->click();
        QVERIFY(!f.panel);
        QVERIFY(f.world.requests().isEmpty());
    }
};

QTEST_MAIN(ClassPanelActionsTest)
#include "ClassPanelActionsTest.moc"
