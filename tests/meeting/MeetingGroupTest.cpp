/*
 * Puts the meeting drawer and the meeting page through one set of Qt Test cases. A case builds a
 * Panel, or a bare Fixture when no group may be shown, then types, clicks or emits engine and IM
 * signals, and compares what the widget displays with the requests recorded in the fixture's
 * world. Replies to dialogs, boxes and menus are queued before the action that opens them. Because
 * the recorded requests are mostly compared as a whole list, a single check at the end of a case
 * also proves that its earlier steps sent nothing.
 */
#include "MeetingPanel.h"
#include "person/PersonInfoWidget.h"

#include <QListWidget>
#include <QTimer>

using namespace Sample;
using VyrEngine::ClusterID;

namespace {

// Gives the expected member list the form it has as a request argument, so that it can stand
// inside one() in a QCOMPARE.
QVariant uids(std::initializer_list<quint64> list)
{
    return StandIn::variantList(list);
}

// The column comes from initTestCase_data, so this works only while a test of this class is
// running.
bool forDrawer()
{
    QFETCH_GLOBAL(bool, drawer);
    return drawer;
}

// Replaces the whole text at once instead of sending keys, so line breaks and outer spaces reach
// the dialog unchanged.
void typeNotice(QWidget *dialog, const QString &text)
{
    child<QPlainTextEdit>(dialog)->setPlainText(text);
    pressOk(dialog);
}

void pickEverybody(QWidget *dialog)
{
    // The rows have to fit into the viewport, since nothing scrolls before the clicks.
    const auto *picker = child<QListWidget>(dialog);
    for (int row = 0; row < picker->count(); ++row)
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, picker->visualItemRect(picker->item(row)).center());
    pressOk(dialog);
}

// Adds up the differences of the three channels and accepts a sum below 30, so slightly blended
// pixels still count. For the wanted 4C6DF2, which is 76, 109, 242, the pixel 86, 119, 247 differs
// by 25 and matches, while 86, 119, 252 differs by 30 and does not. An empty image has no pixels
// and gives false.
bool hasColor(const QImage &image, const QColor &wanted)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (qAbs(color.red() - wanted.red()) + qAbs(color.green() - wanted.green())
                    + qAbs(color.blue() - wanted.blue())
                < 30)
                return true;
        }
    }
    return false;
}

} // namespace

// Everything here holds for the drawer and for the page.
class MeetingGroupTest : public QObject
{
    Q_OBJECT

private slots:
    // As global data, these rows multiply with a test's own rows: the five menu rows, for example,
    // make ten runs.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("drawer");
        QTest::newRow("drawer") << true;
        QTest::newRow("page") << false;
    }

    void followsPlainGroupsOnly()
    {
        Panel p(forDrawer(), Owner);
        // The typed search is a marker: it survives only if the panel ignores the class and does
        // not reset itself when the same group is announced again.
        typeInto(p.search(), "mia");
        p.turnTo(Class);
        p.turnTo(Group);
        QCOMPARE(p.name()->text(), "Science Fair");
        QCOMPARE(p.search()->text(), "mia");

        // A group whose record comes late.
        const ClusterID late(6004, VyrEngine::ClusterTypeGroup);
        p.turnTo(late);
        // The joined text is empty only when all three fields are empty, so nothing of the
        // previous group may remain.
        QCOMPARE(p.search()->text() + p.name()->text() + p.notice()->text(), QString());
        p.world.addCluster(late, {});
        p.world.addOwner(late, Owner, VyrEngine::ClusterMemberInfo::LessonNone);
        // The record exists by now, but the panel learns of it through these signals. The viewer
        // owns the group, so the placeholders must invite editing.
        emit contactsEngine()->signalAddCluster({late});
        emit contactsEngine()->updateClusterInfo({late});
        QCOMPARE(p.name()->placeholderText(), "click to edit name");
        QCOMPARE(p.notice()->placeholderText(), "click to edit group notice");
        QVERIFY(p.list()->isVisible());
    }

    // Until a plain group comes, the panel has nothing to open, leave or switch: no chat for the empty id.
    void aPanelThatShowsNoGroupAsksNothing()
    {
        // A Panel would turn to Group in its constructor, so the widget is embedded by hand here.
        Fixture f;
        QWidget *panel = f.embed(forDrawer() ? static_cast<QWidget *>(new MeetingClusterInfoDrawerWidget)
                                             : new MeetingClusterInfoInnerWidget);
        // The drawer is driven by chatWith and the page by selectedWith, so both are sent and
        // either widget gets its own signal, for a class it must not take.
        emit ImSignalObject::instance()->selectedWith(Class);
        emit ImSignalObject::instance()->chatWith(Class, true, false, false);
        f.settle();
        // The spy starts after the chatWith above, which it would otherwise count.
        const QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        const QStringList buttons = forDrawer()
                                        ? QStringList{"quitBtn"}
                                        : QStringList{"chatMsgBtn", "meetingMsgBtn", "btnDissolve", "btnMsgfree"};
        for (const QString &name : buttons)
            click(child<QPushButton>(panel, qPrintable(name)));
        f.settle();
        QCOMPARE(chats.count(), 0);
        QVERIFY(f.world.requests().isEmpty());
        QVERIFY(f.boxes.isEmpty());
    }

    // The single request expected at the end covers the whole case: blank, unchanged and
    // unfinished names must all send nothing.
    void theOwnerRenames()
    {
        Panel p(forDrawer(), Owner);
        p.rename("   ");
        QCOMPARE(p.name()->text(), "Science Fair");
        // With the outer spaces cut and the inner ones reduced to one, this is the current name
        // again, so it must not become a request.
        p.rename(" Science  Fair ");

        typeInto(p.name(), " <b>Fair</b>   2 ");
        emit contactsEngine()->updateClusterInfo({Group}); // Must not wipe what was typed.
        QTest::keyClick(p.name(), Qt::Key_Return);
        p.settle();
        // Typed tags are part of the name and have to come back as literal text, with the run of
        // three spaces reduced to one.
        QCOMPARE(plainText(p.name()->toolTip()), "<b>Fair</b> 2");

        // Text left unfinished in one group must neither be sent on leaving it nor be applied to
        // the next group by the Return that follows.
        typeInto(p.name(), "Half typed");
        p.turnTo(SecondGroup);
        QTest::keyClick(p.name(), Qt::Key_Return);
        QCOMPARE(p.name()->text(), "Chess Club");
        typeInto(p.name(), "Half typed");
        // Deleting the widget with text still in the field must not send it either. The world
        // belongs to the fixture and can still be read afterwards.
        delete p.widget;
        QCOMPARE(p.world.requests("requestSetClusterName"), one(Group, {"<b>Fair</b> 2"}));
    }

    void theOwnerEditsTheNotice()
    {
        Panel p(forDrawer(), Owner);
        // Pressing OK on an untouched notice of two lines must send nothing, even though a saved
        // notice has its line breaks turned into spaces.
        p.world.cluster(Group)->notice = "Two\nlines";
        emit contactsEngine()->updateClusterInformation({Group});
        p.onNextDialog(pressOk);
        click(p.notice());

        p.world.hold("requestSetClusterNotice");
        p.onNextDialog([&](QWidget *dialog) {
            // A failing check returns from this lambda only, not from the test, and the dialog
            // would then be left unanswered.
            QCOMPARE(p.isHeldOpen(), p.isDrawer);
            typeNotice(dialog, "Bring\n tape ");
        });
        click(p.notice());
        // The line break and the space after it become one space and the trailing space goes, so
        // "Bring\n tape " is stored as "Bring tape".
        QCOMPARE(p.notice()->text(), "Bring tape");
        QCOMPARE(p.world.requests("requestSetClusterNotice"), one(Group, {"Bring tape"}));
        QTRY_VERIFY(!p.isHeldOpen());
    }

    void aMemberChangesNothing()
    {
        Panel p(forDrawer(), Student);
        p.world.cluster(UnnamedGroup)->notice = "Two\nlines";
        p.turnTo(UnnamedGroup);
        QVERIFY(p.name()->text().startsWith("Lucas"));
        p.rename("Mine");

        p.onNextDialog([](QWidget *dialog) {
            auto *editor = child<QPlainTextEdit>(dialog);
            // The state is read first and checked last, because a failing QVERIFY would leave the
            // lambda before accept() and keep the dialog open.
            const bool readOnly = editor->isReadOnly();
            // setPlainText also works on a read-only editor, so changed text is accepted here and
            // the panel itself has to refuse it.
            editor->setPlainText("Mine");
            qobject_cast<QDialog *>(dialog)->accept();
            QVERIFY(readOnly);
        });
        click(p.notice());

        p.clickRow(Teacher, Qt::RightButton);
        // Calls the slot directly, past the menu that would not offer it. invokeMethod returns
        // false if the slot is not found, so a renamed slot fails here instead of passing
        // unnoticed.
        QVERIFY(QMetaObject::invokeMethod(p.widget, "onMenuOutGrade"));
        if (p.isDrawer) {
            p.removeMembers();
        } else {
            QVERIFY(p.button("btnSub")->isHidden());
            click(child<VyrAvatarButton>(p.widget));
        }
        QVERIFY(p.world.requests().isEmpty());
    }

    void theOwnerDissolves()
    {
        Panel p(forDrawer(), Owner);
        // The name holds a tag and a place marker. The box has to show both literally, neither
        // rendering the tag nor filling %1 in.
        p.rename("<i>%1");
        p.answerNextBox(QMessageBox::No);
        p.leave();
        QCOMPARE(p.boxes, QStringList{"Do you want to dissolve <i>%1 ?"});
        p.answerNextBox(QMessageBox::Yes);
        p.leave();
        // Exactly one request means that the earlier No sent nothing.
        QCOMPARE(p.world.requests("requestDissolveCluster"), one(Group, {255}));
        QTRY_COMPARE(p.list()->model()->rowCount(), 0);
    }

    void aMemberQuits()
    {
        // The same button that dissolves for an owner has to ask about leaving when a plain member
        // presses it.
        Panel p(forDrawer(), Student);
        p.answerNextBox(QMessageBox::Yes);
        p.leave();
        QCOMPARE(p.boxes, QStringList{"When you exit, you will no longer receive messages from this group chat"});
        QCOMPARE(p.world.requests("requestExitCluster"), one(Group));
    }

    // Entries are listed in menu order, and an empty list means that no menu may open at all.
    void theMenuFitsViewerAndMember_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<quint64>("member");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("owner, stranger") << Owner << Stranger << QStringList{"add friend", "out grade"};
        QTest::newRow("owner, friend") << Owner << Friend << QStringList{"out grade", "share card"};
        QTest::newRow("owner, self") << Owner << Owner << QStringList();
        QTest::newRow("member, owner") << Student << Owner << QStringList{"add friend"};
        QTest::newRow("member, friend") << Student << Friend << QStringList{"share card"};
    }

    void theMenuFitsViewerAndMember()
    {
        QFETCH(quint64, viewer);
        QFETCH(quint64, member);
        QFETCH(QStringList, entries);
        Panel p(forDrawer(), viewer);
        // A pick is queued only where a menu is expected, as no menu would come to use it up for
        // the owner's own row.
        if (!entries.isEmpty())
            p.pickInNextMenu({});
        p.openMenu(member);
        QCOMPARE(p.lastMenu, entries);
    }

    void theMenuEntriesActOnTheirMember()
    {
        Panel p(forDrawer(), Owner);
        p.world.youthMode = true;
        p.pickInNextMenu("add friend");
        p.openMenu(Stranger);
        QCOMPARE(p.notices, QStringList{"You are currently in youth mode and cannot use this function"});

        p.world.youthMode = false;
        p.pickInNextMenu("add friend");
        p.pressInNextDialog("Ok");
        p.openMenu(Stranger);
        // value() yields an empty default when no request was recorded, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(p.world.requests("requestAddFriend").value(0).value(0).toULongLong(), Stranger);

        // The callback removes another member while the menu is open. The entry must still act on
        // the friend whose row was clicked, not on whatever row sits there after the reload.
        p.pickInNextMenu("share card", [&] { p.world.removeMembers(Group, {Student}); }); // The list reloads.
        p.closeNextDialog();
        p.openMenu(Friend);
        QVERIFY(p.world.requests("shareNoAttachChatMsg").value(0).value(1).toString().contains("\"uid\":1006"));

        // An alias with tags and an ampersand must appear unchanged in the question.
        p.world.setAliases(Group, {{Teacher, "<b>Dave</b> & co"}});
        p.pickInNextMenu("out grade");
        p.answerNextBox(QMessageBox::Yes);
        p.openMenu(Teacher);
        QCOMPARE(p.boxes, QStringList{"Do you want to delete the member: <b>Dave</b> & co ?"});
        QCOMPARE(p.world.requests("requestDeleteClusterMembers"), one(Group, {uids({Teacher})}));
        QTRY_VERIFY(!p.isHeldOpen());
    }

    void thePickersOfferOnlyWhoCanBeAddedOrRemoved()
    {
        Panel p(forDrawer(), Owner);
        // OK with nobody picked must send nothing, for removing as well as for adding.
        p.onNextDialog(pressOk);
        p.removeMembers();
        p.onNextDialog(pressOk);
        p.addMembers();
        QVERIFY(p.world.requests().isEmpty());

        p.onNextDialog(pickEverybody);
        p.addMembers();
        // Everyone on offer was clicked, so the request shows exactly who the picker offered.
        QCOMPARE(p.world.requests("requestAddClusterMembers"), one(Group, {uids({PenFriend, FriendlyColleague})}));
        p.settle();
        p.onNextDialog(pickEverybody);
        p.removeMembers();
        // One row remains after removing everybody on offer, which shows that the owner was not
        // among them.
        QTRY_COMPARE(p.list()->model()->rowCount(), 1);
        QVERIFY(p.world.member(Group, Owner));
    }

    // The group changes while a dialog is open, and the answer must go to the group the dialog was
    // opened for. The first half leaves the panel on SecondGroup, which the second half relies on
    // for its question.
    void anAnswerGoesToTheGroupThatWasAskedAbout()
    {
        Panel p(forDrawer(), Owner);
        p.onNextDialog([&](QWidget *dialog) {
            p.turnTo(SecondGroup);
            typeNotice(dialog, "New");
        });
        click(p.notice());
        QCOMPARE(p.notice()->text(), "Tuesdays");
        QCOMPARE(p.world.requests("requestSetClusterNotice"), one(Group, {"New"}));

        p.onNextDialog([&](QWidget *box) {
            p.turnTo(Group);
            click(buttonWithText(box, "Yes"));
        });
        p.leave();
        QCOMPARE(p.world.requests("requestDissolveCluster"), one(SecondGroup, {255}));
    }

    void aPanelThatDiesUnderItsDialogSendsNothing_data()
    {
        QTest::addColumn<QString>("action");
        for (const char *action : {"notice", "leave", "add", "remove", "menu"})
            QTest::newRow(action) << action;
    }

    void aPanelThatDiesUnderItsDialogSendsNothing()
    {
        QFETCH(QString, action);
        Panel p(forDrawer(), Owner);
        // The menu comes before the confirmation box, so its pick is queued in addition to the
        // dialog handler below.
        if (action == "menu")
            p.pickInNextMenu("out grade");
        p.onNextDialog([&](QWidget *dialog) {
            // The panel goes first and the dialog is answered afterwards, so the dialog has to
            // outlive the panel and the code waiting for it must notice the loss.
            delete p.widget;
            if (action == "notice")
                typeNotice(dialog, "New");
            else if (action == "add" || action == "remove")
                pickEverybody(dialog);
            else
                click(buttonWithText(dialog, "Yes"));
        });
        if (action == "notice")
            click(p.notice());
        else if (action == "leave")
            p.leave();
        else if (action == "add")
            p.addMembers();
        else if (action == "remove")
            p.removeMembers();
        else
            p.openMenu(Teacher);
        // Proves that the dialog came up and the handler ran; otherwise the check for no requests
        // would pass without testing anything.
        QVERIFY(!p.widget);
        QVERIFY(p.world.requests().isEmpty());
    }

    void theSearchNarrowsTheListAndColorsTheMatch()
    {
        Panel p(forDrawer(), Owner);
        // Cuts the given number of pixels off the left of the row, so that colors in the avatar
        // cannot count as a match.
        const auto paintedRow = [&](quint64 uid, int left) {
            return p.list()->viewport()->grab(p.rowOf(uid).adjusted(left, 0, 0, 0)).toImage();
        };
        const int pastAvatar = p.isDrawer ? 54 : 34;
        const QColor blue(0x4C6DF2);
        // Block characters paint solid areas, which gives the color check plenty of unblended
        // pixels.
        p.world.setAliases(Group, {{Student, "Mia ███"}});
        QVERIFY(hasColor(paintedRow(Owner, pastAvatar), blue)); // The owner's mark.
        // Without a search this row has no blue, so blue found later can come only from the
        // highlighted match.
        QVERIFY(!hasColor(paintedRow(Student, pastAvatar), blue));

        // Matches the "a █" inside "Mia ███", which needs a search that ignores case and accepts a
        // space.
        typeInto(p.search(), "A █");
        QCOMPARE(p.list()->model()->rowCount(), 1);
        QVERIFY(hasColor(paintedRow(Student, pastAvatar), blue));

        typeInto(p.search(), "nobody");
        QVERIFY(child(p.widget, "emptyLabel")->isVisible());
        // Clicking the child widget inside the search field has to clear the search and bring all
        // six members back.
        click(child(p.search()));
        QVERIFY(p.list()->isVisible());
        QCOMPARE(p.list()->model()->rowCount(), 6);
    }

    void aSearchFollowsTheMembersWhoComeAndGo()
    {
        Panel p(forDrawer(), Owner);
        const auto showsNoResults = [&] { return child(p.widget, "emptyLabel")->isVisible(); };
        typeInto(p.search(), "zed");
        QVERIFY(showsNoResults());

        p.world.setAliases(Group, {{Student, "Zed"}});
        QVERIFY(!showsNoResults());
        QCOMPARE(p.list()->model()->rowCount(), 1);

        // An alias that comes with the user's record changes a row, and no reload follows.
        p.world.member(Group, Teacher)->nickname = "Zed too";
        emit contactsEngine()->updateUserInfo({Teacher});
        QCOMPARE(p.list()->model()->rowCount(), 2);
        // The page's list grows and shrinks with its rows, so two rows of 38 pixels make it 76
        // high.
        if (!p.isDrawer)
            QCOMPARE(p.list()->height(), 2 * 38);

        p.world.removeMembers(Group, {Student, Teacher});
        QTRY_VERIFY(showsNoResults());
    }

    void eachCardHoldsTheDrawerOnce()
    {
        Panel p(forDrawer(), Owner);
        const auto cards = [] {
            // Hidden windows are listed too, so a closed card counts until it is really deleted.
            QList<QWidget *> found = QApplication::topLevelWidgets();
            const auto isOther = [](QWidget *window) { return !qobject_cast<PersonInfoWidget *>(window); };
            found.erase(std::remove_if(found.begin(), found.end(), isOther), found.end());
            return found;
        };
        const QTimer *clickTimer = child<QTimer>(p.widget, "clickTimer");
        // Two clicks in quick succession must end in one card, not two.
        p.clickRow(Teacher);
        p.clickRow(Friend);
        QTRY_VERIFY(visibleWindow<PersonInfoWidget>());
        QCOMPARE(cards().size(), 1);
        QCOMPARE(p.isHeldOpen(), p.isDrawer);

        // A second card beside the first, closed before it was shown.
        const QWidget *first = cards().first();
        // Slots run in the order they were connected, so this one follows those the panel
        // connected to the timer earlier and can close the new card at once. The loop runs over a
        // fresh list, which closing a card does not disturb.
        connect(clickTimer, &QTimer::timeout, &p, [&] {
            for (QWidget *card : cards()) {
                if (card != first)
                    card->close();
            }
        });
        p.clickRow(Stranger);
        QTRY_VERIFY(!clickTimer->isActive());
        QTRY_COMPARE(cards().size(), 1);
        // The card closed early must give up its own hold and leave that of the first card in
        // place.
        if (p.isDrawer)
            QTRY_COMPARE(popCount(p.widget), 1);
        cards().first()->close();
        QTRY_VERIFY(!p.isHeldOpen());
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MeetingGroupTest)
#include "MeetingGroupTest.moc"
