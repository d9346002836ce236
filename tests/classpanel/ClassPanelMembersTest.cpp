/*
 * Drives the member list of a class or group with synthetic mouse and key events, then checks what
 * appears on screen and which requests reach the fixture's world. Tests build a fresh fixture,
 * select a cluster and act on a row through clickMember or openMenuOn. Reactions to menus and
 * dialogs are queued before the action that opens them, since the test cannot step in once they
 * are up. The outcome is read from recorded requests, box texts, the world's data and the pop
 * count that open cards, menus and dialogs hold.
 */
#include "PanelFixture.h"
#include "person/AddFriendWidget.h"
#include "person/PersonInfoWidget.h"

using namespace VyrEngine;

namespace {

// Answers the row's top-left corner on the screen.
QPoint clickMember(const QWidget *panel, quint64 uid)
{
    const auto [view, point] = PanelFixture::rowOf(panel, uid);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    return view->mapToGlobal(view->visualRect(view->indexAt(point)).topLeft());
}

// The card lies left of the point it was given, reaching over it by its shadow.
int cardPointX(const QWidget *card)
{
    // The shadow takes 15 pixels on the right, so a card at x 100 with width 300 points at 385.
    return card->x() + card->width() - 15;
}

// Collects hidden cards as well as visible ones, because topLevelWidgets() lists both. An empty
// result therefore means that the cards are destroyed and not merely closed.
QWidgetList cards()
{
    QWidgetList found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<PersonInfoBaseWidget *>(window))
            found.append(window);
    }
    return found;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The class has no fields, so tests share nothing through it and can run singly.
class ClassPanelMembersTest : public QObject
{
    Q_OBJECT

private slots:
    void fromTheChatToAFriendRequestTheDrawerStaysOpen()
    {
        Fixture f(Sample::Student);
        auto *drawer = ClusterInfoWidget::createDrawerWidget(f.window);
        // Nothing else in this test names the class, so the school name checked below shows that
        // the drawer took it from this signal.
        emit ImSignalObject::instance()->chatWith(Sample::Class, true, false, false);
        // The drawer starts at x 452 and is 308 wide, which puts its right edge at x 760 of the
        // window. The width is polled until it gets there.
        drawer->drawer({f.window->mapToGlobal(QPoint(452, 0)), QSize(308, 760)}, ClusterInfoDrawerWidget::Overlay);
        QTRY_COMPARE(drawer->width(), 308);
        QCOMPARE(child<QLineEdit>(drawer, "schoolNameEdit")->text(), "Riverside Academy");

        const QPoint row = clickMember(drawer, Sample::Stranger);
        QTRY_VERIFY(visibleWindow<PersonInfoWidget>());
        // A QPointer turns null when the card is destroyed, which is what the wait after the
        // friend request looks for.
        const QPointer card = visibleWindow<PersonInfoWidget>();
        QCOMPARE(cardPointX(card), row.x() - 24);

        // Queued first, because the dialog comes up during the click on the next line.
        f.onNextDialog([](QWidget *dialog) { click(child(dialog, "okBtn")); });
        click(child(card, "addFriendBtn"));
        QCOMPARE(f.world.requests("requestAddFriend"), Requests({{Sample::Stranger, "Hello,I am Mia Thompson"}}));
        QTRY_VERIFY(!card);
        // The closed card must give back its count, yet a count of zero alone must not fold the
        // drawer, so the width is checked again afterwards.
        QTRY_COMPARE(popCount(drawer), 0);
        QCOMPARE(drawer->width(), 308);

        // The point lies left of x 452 and so outside the drawer. Its folding now shows that no
        // leftover count was keeping it open.
        QTest::mouseClick(f.window, Qt::LeftButton, {}, {10, 10});
        QTRY_COMPARE(drawer->width(), 0);
    }

    void quickClicksOpenOneCardThatHoldsOneCount()
    {
        PanelFixture f;
        f.select(Sample::Class);
        const Hold other = f.panel->holdPop(); // A second release would take this one's count.
        QCOMPARE(child<QTimer>(f.panel, "clickTimer")->interval(), 200);
        // All three clicks have to fall within the 200 ms delay. The owner's click replaces the
        // teacher's, and one card opens when the timer runs out.
        clickMember(f.panel, Sample::Teacher);
        const QPoint row = clickMember(f.panel, Sample::Owner);
        clickMember(f.panel, Sample::Stranger); // In another list, and so dropped.
        QTRY_VERIFY(visibleWindow<PersonInfoBaseWidget>());
        QCOMPARE(cards().size(), 1);
        // The type identifies the member too: a click on the stranger opens a PersonInfoWidget in
        // the other tests.
        QCOMPARE(cards().first()->metaObject()->className(), "UserInfoWidget");
        QCOMPARE(cardPointX(cards().first()), row.x()); // A page does not shift the point as a drawer does.
        // One count belongs to the hold above and one to the card. If each click took its own, the
        // count would be 4.
        QCOMPARE(popCount(f.panel), 2);

        cards().first()->close();
        // The count is read once the release timer is idle, so a second release by that timer
        // would already show as 0 instead of 1.
        QTRY_VERIFY(cards().isEmpty() && !child<QTimer>(f.panel, "popReleaseTimer")->isActive());
        QCOMPARE(popCount(f.panel), 1);

        clickMember(f.panel, Sample::Stranger);
        // Turning to another class while the click is pending must discard it. The timer has to
        // stop first, as a card could still open until then.
        f.select(Sample::OtherClass);
        QTRY_VERIFY(!child<QTimer>(f.panel, "clickTimer")->isActive());
        QVERIFY(cards().isEmpty());
    }

    void aClickAfterTheTurnToAnotherClassOpensItsMemberAsOneOfIt()
    {
        using namespace Sample;
        PanelFixture f;
        // The alias is set in the second class alone, so finding it on the card proves which class
        // the card was opened for.
        f.world.setAliases(OtherClass, {{Friend, "Ollie"}});
        auto *delay = child<QTimer>(f.panel, "clickTimer");
        // A minute keeps the first click pending however slowly the test runs, so the turn to the
        // other class surely comes before the timer fires.
        delay->setInterval(60000);
        f.select(Class);
        clickMember(f.panel, Stranger);
        f.select(OtherClass);
        clickMember(f.panel, Friend);
        // Fires on the next pass of the event loop. The stranger's click must be gone by now and
        // the friend's must be the one acted on.
        delay->start(0);
        QTRY_VERIFY(visibleWindow<PersonInfoWidget>());
        QCOMPARE(cards().size(), 1);
        QCOMPARE(child<QLineEdit>(cards().first(), "nicknameInClusterEdit")->text(), "Ollie");
    }

    void anEntryActsOnTheMemberOfItsMenuOrNotAtAll()
    {
        using namespace Sample;
        PanelFixture f;
        f.select(Class);
        // The callback changes the world while the menu is open. Here another member leaves, which
        // shifts the rows, and the entry must still reach the stranger.
        f.pickInNextMenu("Mute", [&] { f.world.removeMembers(Class, {Student}); });
        f.openMenuOn(Stranger);
        // Now the menu's own member leaves, so the entry must do nothing.
        f.pickInNextMenu("Mute", [&] { f.world.removeMembers(Class, {Reserved}); });
        f.openMenuOn(Reserved);
        f.pickInNextMenu("Mute", [&] { f.select(OtherClass); }); // Who is in that class too.
        f.openMenuOn(Friend);
        f.onNextDialog([&](QWidget *menu) { // The session ends, and the menu with it.
            emit coreEngine()->signalKickout();
            f.settle();
            // A menu that outlives the session gets its Mute entry chosen by keyboard, so that a
            // request sent by mistake would show up in the comparison below.
            if (menu->isVisible()) {
                for (QAction *entry : menu->actions()) {
                    if (entry->text() == "Mute")
                        static_cast<QMenu *>(menu)->setActiveAction(entry);
                }
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        // The case before left the panel on the other class.
        f.select(Class);
        f.openMenuOn(Friend);
        // Four attempts, one request: the exact comparison covers the three that must send nothing
        // as well as the one that must.
        QCOMPARE(f.world.requests("requestSetClusterMembersMute"),
                 Requests({{QVariant::fromValue(Class), QVariant(QVariantList{Stranger}), 0, false}}));
    }

    // Entries are listed in menu order and joined by a bar. An empty string means that no menu
    // opens at all.
    void theMenuFitsViewerAndMember_data()
    {
        using namespace Sample;
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<quint64>("member");
        QTest::addColumn<QString>("entries");

        QTest::newRow("owner, student") << Owner << Stranger
                                        << "Add Friend|Mute|Set Class Alias|Delete Member|Set as Teacher";
        // Friendship swaps Add Friend for Share Contact Card, and being muted swaps Mute for
        // Unmute.
        QTest::newRow("owner, muted friend")
            << Owner << LongName << "Share Contact Card|Unmute|Set Class Alias|Delete Member|Set as Teacher";
        QTest::newRow("owner, auditor") << Owner << Auditor << "Add Friend|Mute|Set Class Alias|Delete Member";
        QTest::newRow("owner, teacher") << Owner << Teacher
                                        << "Add Friend|Set Class Alias|Delete Member|Set as Student";
        // The test strips this teacher of the admin identity. The row then lacks Set as Student,
        // which the teacher above has.
        QTest::newRow("owner, teacher who is no admin")
            << Owner << Colleague << "Add Friend|Set Class Alias|Delete Member";
        QTest::newRow("owner, cancelled") << Owner << Cancelled << "Set Class Alias|Delete Member";
        QTest::newRow("owner, self") << Owner << Owner << "Set Class Alias";
        QTest::newRow("teacher, friend") << Teacher << Friend << "Share Contact Card|Mute|Set Class Alias";
        QTest::newRow("teacher, owner") << Teacher << Owner << "Add Friend";
        QTest::newRow("teacher, self") << Teacher << Teacher << "Set Class Alias";
        QTest::newRow("student, friend") << Student << Friend << "Share Contact Card";
        QTest::newRow("student, self") << Student << Student << "";
    }

    void theMenuFitsViewerAndMember()
    {
        QFETCH(quint64, viewer);
        QFETCH(quint64, member);
        QFETCH(QString, entries);
        PanelFixture f(viewer);
        // Changed before the class is selected, so the panel loads the member with this identity.
        f.world.member(Sample::Class, Sample::Colleague)->identity = ClusterMemberInfo::IdentityMember;
        f.select(Sample::Class);
        // An empty name picks nothing and just lets the menu be recorded. Where no menu is
        // expected nothing is queued, as the reaction would be left waiting.
        if (!entries.isEmpty())
            f.pickInNextMenu({});
        f.openMenuOn(member);
        QCOMPARE(f.lastMenu.join('|'), entries);
        // Menus must be deleted after use, or they would pile up as children of the panel.
        QVERIFY(!f.panel->findChild<QMenu *>());
        f.expectAllReleased();
    }

    // Students and auditors are removed by a list of strings, while teachers and role changes go
    // by the plain member id.
    void anEntrySendsItsRequestForTheClassItWasAskedIn_data()
    {
        using namespace Sample;
        QTest::addColumn<quint64>("member");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QVariant>("whom");

        QTest::newRow("student by alias") << Student << "Delete Member"
                                          << "Do you want to delete the member: <b>Mia</b> %1 ?"
                                          << "requestDelCourseStudent" << QVariant(QVariantList{"13800001003"});
        QTest::newRow("auditor by name") << Auditor << "Delete Member"
                                         << "Do you want to delete the member: Priya Raman ?"
                                         << "requestDelCourseAudit" << QVariant(QVariantList{"13800001005"});
        QTest::newRow("teacher") << Teacher << "Delete Member"
                                 << "Do you want to delete the member: David Okafor ?"
                                 << "requestDelCourseTeacher" << QVariant(Teacher);
        QTest::newRow("to student") << Teacher << "Set as Student"
                                    << "Are you sure to set this teacher as a student?"
                                    << "requestTeacherBecomeStudent" << QVariant(Teacher);
        QTest::newRow("to teacher") << Student << "Set as Teacher"
                                    << "Are you sure to set this student as a teacher? After switching identity, "
                                       "the unfinished lessons of this student will disappear."
                                    << "requestStudentBecomeTeacher" << QVariant(Student);
    }

    void anEntrySendsItsRequestForTheClassItWasAskedIn()
    {
        QFETCH(quint64, member);
        QFETCH(QString, entry);
        QFETCH(QString, request);
        QFETCH(QVariant, whom);
        PanelFixture f;
        // Tags and a placeholder in the alias must appear in the question literally, neither
        // rendered nor filled in.
        f.world.member(Sample::Class, Sample::Student)->nickname = "<b>Mia</b> %1";
        f.select(Sample::Class);
        f.pickInNextMenu(entry);
        // The first round dismisses the question. The exact request list at the end holds one
        // entry, so it also proves that dismissing sends nothing.
        f.closeNextDialog();
        f.openMenuOn(member);
        QTEST(f.boxes.join('|'), "question");

        f.pickInNextMenu(entry);
        f.onNextDialog([&](QWidget *box) {
            // The panel moves to another class while the question is open. The request must still
            // name the class in which it was asked.
            f.select(Sample::OtherClass);
            click(buttonWithText(box, entry == "Delete Member" ? "Yes" : "Ok"));
        });
        f.openMenuOn(member);
        QCOMPARE(f.world.requests(request), Requests({{Sample::MainSchool, Sample::Class.id(), whom}}));
        f.expectAllReleased();
    }

    void aGroupsMemberIsFoundBySearchAndDeletedThroughTheContactsEngine()
    {
        PanelFixture f;
        f.select(Sample::Group);
        typeInto(child(f.panel, "searchEdit"), "Lucas");
        // Lets the search finish, so that the menu opens on the row among the hits.
        f.settle();
        f.pickInNextMenu("Delete Member");
        f.answerNextBox(QMessageBox::Yes);
        f.openMenuOn(Sample::Friend);
        QVERIFY(!f.world.member(Sample::Group, Sample::Friend));
        // The deleted member was the sole hit, so the search must refresh and show its empty
        // state.
        QVERIFY(child(f.panel, "emptyLabel")->isVisible());
    }

    void theSearchFindsTheNameThatTheRowShows()
    {
        PanelFixture f;
        f.world.cluster({Sample::Friend, ClusterTypeSingle})->alias = "Buddy"; // A remark, and no class alias.
        f.select(Sample::Class);
        auto *search = child(f.panel, "searchEdit");
        typeInto(search, "Lucas"); // The nickname, which the row does not show.
        f.settle();
        QVERIFY(child(f.panel, "emptyLabel")->isVisible());

        typeInto(search, "udd");
        f.settle();
        const QAbstractItemModel *hits = f.list("searchList")->model();
        QCOMPARE(hits->rowCount(), 1);
        QCOMPARE(memberAt(hits->index(0, 0))->id(), Sample::Friend);
        // The match role lists character positions counted from 0: in "Buddy", "udd" covers 1, 2
        // and 3.
        QCOMPARE(hits->index(0, 0).data(MatchRole).toString(), "1,2,3");
    }

    void aClassTakesTeachersUpToItsLimit()
    {
        PanelFixture f(Sample::Owner, 4010);
        // Fills the class until one teacher's place is left. The friend takes it, and the stranger
        // is then over the limit.
        for (quint64 pupil = 0; pupil < 3996; ++pupil)
            f.world.addMember(Sample::Class, Sample::FirstPupil + pupil, ClusterMemberInfo::LessonTeacher);
        f.select(Sample::Class);
        for (const quint64 student : {Sample::Friend, Sample::Stranger}) {
            f.pickInNextMenu("Set as Teacher");
            f.answerNextBox(QMessageBox::Ok);
            // The stranger's attempt brings a second box, the refusal, which needs an answer of
            // its own.
            if (student == Sample::Stranger)
                f.answerNextBox(QMessageBox::Ok);
            f.openMenuOn(student);
        }
        QCOMPARE(f.world.requests("requestStudentBecomeTeacher"),
                 Requests({{Sample::MainSchool, Sample::Class.id(), Sample::Friend}}));
        QVERIFY(f.boxes.last().startsWith("The number of teachers under the course exceeds the limit."));
    }

    void aTeachingClassKeepsItsMembersAndTheirRoles()
    {
        PanelFixture f;
        f.select(Sample::TeachingClass);
        const std::pair<quint64, const char *> attempts[] = {{Sample::Student, "Delete Member"},
                                                             {Sample::Student, "Set as Teacher"},
                                                             {Sample::Teacher, "Set as Student"}};
        for (const auto &[member, entry] : attempts) {
            f.pickInNextMenu(entry);
            f.answerNextBox(QMessageBox::Ok);
            f.openMenuOn(member);
        }
        // Exactly one box per attempt, so the refusal comes in place of the usual confirmation and
        // not after it.
        QCOMPARE(f.boxes, QStringList({Unavailable, Unavailable, Unavailable}));
        f.expectAllReleased();
    }

    // An empty refusal means that the stranger must end up as a friend. The privacy setting stops
    // the teacher but not the owner of the same class.
    void addingAFriendRespectsPrivacyAndYouthMode_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<ClusterID>("id");
        QTest::addColumn<bool>("youthMode");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("open class") << Sample::Student << Sample::Class << false << "";
        QTest::newRow("owner of a private class") << Sample::Owner << Sample::OtherClass << false << "";
        QTest::newRow("private class") << Sample::Teacher << Sample::OtherClass << false
                                       << "You cannot add friends through the class because of its privacy Settings";
        QTest::newRow("youth mode") << Sample::Student << Sample::Class << true
                                    << "You are currently in youth mode and cannot use this function";
    }

    void addingAFriendRespectsPrivacyAndYouthMode()
    {
        QFETCH(quint64, viewer);
        QFETCH(ClusterID, id);
        QFETCH(bool, youthMode);
        QFETCH(QString, refusal);
        PanelFixture f(viewer);
        f.world.youthMode = youthMode;
        f.select(id);
        f.pickInNextMenu("Add Friend");
        // Youth mode is expected to open no dialog, so no answer is queued for it.
        if (!youthMode)
            f.pressInNextDialog("Ok");
        f.openMenuOn(Sample::Stranger);
        f.expectAllReleased();
        // A refusal may arrive as a box or as a notice, so both lists are joined. This also
        // exposes a message shown twice.
        QCOMPARE((f.boxes + f.notices).join('|'), refusal);
        QCOMPARE(f.world.friends.contains(Sample::Stranger), refusal.isEmpty());
    }

    void muteAndShareActOnTheRowsMember()
    {
        PanelFixture f(Sample::Teacher);
        f.select(Sample::Class);
        // The order matters: the second pass finds Unmute in the menu because the first one muted
        // the member.
        for (const bool mute : {true, false}) {
            f.pickInNextMenu(mute ? "Mute" : "Unmute");
            f.openMenuOn(Sample::Friend);
            QCOMPARE(f.world.member(Sample::Class, Sample::Friend)->mute, mute);
        }

        f.pickInNextMenu("Share Contact Card");
        f.closeNextDialog();
        f.openMenuOn(Sample::Friend);
        // Looks into the second argument of the first share request, where the card's text must
        // carry the friend's id, 1006.
        QVERIFY(f.world.requests("shareNoAttachChatMsg").at(0).at(1).toString().contains("\"uid\":1006"));
        f.expectAllReleased();
    }

    // Both keys commit in Qt's standard delegate, but Tab also asks to edit the next item, so the
    // two close the editor by different routes.
    void theAliasEditorSavesAndCloses_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Tab") << Qt::Key_Tab;
    }

    void theAliasEditorSavesAndCloses()
    {
        QFETCH(Qt::Key, key);
        PanelFixture f;
        f.select(Sample::Class);
        // No menu has been open yet, so there is no list whose editor could close.
        emit f.list("studentList")->itemDelegate()->closeEditor(nullptr);

        f.pickInNextMenu("Set Class Alias");
        f.openMenuOn(Sample::Friend);
        const QPointer editor = child<QLineEdit>(f.list("studentList"));
        // An editor gets keyboard focus only in an active window, and the keys below depend on it.
        activate(f.window);
        QVERIFY(editor->hasFocus());
        typeInto(editor, "Luke");
        f.world.hold("editClusterMemberNicknames"); // Its reload would close the editor too.
        QTest::keyClick(editor, key);
        // With the reply held back, the key alone must have closed the editor.
        QTRY_VERIFY(!editor);
        f.world.releaseAll();
        QTRY_COMPARE(f.world.member(Sample::Class, Sample::Friend)->nickname, "Luke");
        // Closing the editor also takes its focus away, which must not save the alias a second
        // time.
        QCOMPARE(f.world.requests("editClusterMemberNicknames").size(), 1);
    }

    // The empty entry deletes the panel under the open menu, the others under the dialog that
    // their entry opens.
    void thePanelMayDieUnderItsMenu_data()
    {
        QTest::addColumn<QString>("entry");
        for (const char *entry : {"", "Add Friend", "Delete Member", "Set as Teacher"})
            QTest::addRow("entry \"%s\"", entry) << entry;
    }

    void thePanelMayDieUnderItsMenu()
    {
        QFETCH(QString, entry);
        PanelFixture f;
        f.select(Sample::Class);
        // Drops what selecting the class has sent, so the final check sees just the requests made
        // afterwards.
        f.world.clearRequests();
        if (!entry.isEmpty())
            f.pickInNextMenu(entry);
        f.onNextDialog([&](QWidget *window) {
            // The dialog may be destroyed together with the panel, so it is tested for null before
            // it is touched again.
            const QPointer dialog(window);
            delete f.panel;
            // A question that outlives the panel is confirmed, which must send nothing now that
            // its panel is gone.
            if (dialog && entry != "Add Friend")
                click(buttonWithText(dialog, entry == "Delete Member" ? "Yes" : "Ok"));
            else if (dialog)
                dialog->close();
        });
        f.openMenuOn(Sample::Stranger);
        QVERIFY(!f.panel);
        QVERIFY(f.world.requests().isEmpty());
    }
};

// Supplies main() with a QApplication. The moc output is included below because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ClassPanelMembersTest)
#include "ClassPanelMembersTest.moc"
