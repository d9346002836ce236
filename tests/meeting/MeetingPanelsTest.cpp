/*
 * Drives the group panels against a simulated engine and checks what the drawer or the page shows,
 * emits or requests. Each test builds its own Fixture or Panel, acts on it through clicks, typed
 * text or engine signals, and then reads the widget or the requests the world recorded. Handlers
 * for dialogs and message boxes have to be registered before the step that opens them. Where an
 * answer arrives later, a QTRY_ macro polls for it.
 */
#include "MeetingPanel.h"
#include "popup/ClusterInfoDrawerWidget.h"

#include <QScrollBar>

using namespace Sample;
using VyrEngine::ClusterID;

namespace {

// The gallery button has to come first, because pressing OK with nothing chosen uploads nothing.
void pickPicture(QWidget *dialog)
{
    click(child(dialog, "galleryButton"));
    pressOk(dialog);
}

} // namespace

// What only the drawer or only the page does.
class MeetingPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void theDrawerStaysOpenUnderItsQuestion()
    {
        Fixture f;
        ClusterInfoDrawerWidget *host = MeetingClusterInfoDrawerWidget::createDrawerWidget(f.window);
        emit ImSignalObject::instance()->chatWith(Group, true, false, false);
        host->drawer(QRect(f.window->mapToGlobal({500, 0}), QSize(210, 600)), ClusterInfoDrawerWidget::Overlay);
        QTRY_COMPARE(host->width(), 210);
        // A true result from indrawn means the drawer refuses to close. The box is closed before
        // the check because a failing QVERIFY returns at once and would leave it open.
        f.onNextDialog([&](QWidget *box) {
            const bool refused = host->indrawn(false);
            box->close();
            QVERIFY(refused);
        });
        click(buttonWithText(host, "Dissolve group"));
        QTRY_VERIFY(!host->indrawn(false));
    }

    void thePageCountsAllMembersAndScrollsTheirList()
    {
        Panel p(false, Owner);
        fillWithPupils(p.world, Group, 40);
        emit contactsEngine()->addClusterMember(Group, {});
        // The list takes its full height, 40 rows of 38 pixels, so the surrounding scroll area
        // does the scrolling.
        QCOMPARE(p.list()->size(), QSize(376, 40 * 38));
        QScrollBar *bar = child<QScrollArea>(p.widget)->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 1000);

        typeInto(p.search(), "Mia");
        // One hit leaves one row, while the label goes on counting all 40 members.
        QCOMPARE(p.list()->height(), 38);
        QCOMPARE(p.widget->findChildren<QLabel *>("boxLabel").last()->text(), "cluster members (40)");
        QTRY_COMPARE(bar->maximum(), 0);
    }

    void thePageSwitchesMessageFree()
    {
        const Panel p(false, Student);
        QPushButton *button = p.button("btnMsgfree");
        const QImage bell = button->grab().toImage();
        QCOMPARE(button->toolTip(), "message free");
        click(button);
        QTRY_COMPARE(button->toolTip(), "unmessage free");
        QVERIFY(button->grab().toImage() != bell);
        click(button);
        // The flag is the reverse of the muted state: the click that mutes sends false, the next
        // one true.
        QCOMPARE(p.world.requests("requestSetClusterMsgFree"), one(Group, {false}) + one(Group, {true}));
    }

    void thePageOpensTheChatUnlessItIsStillSyncing()
    {
        Panel p(false, Student);
        const QSignalSpy chats(ImSignalObject::instance(), &ImSignalObject::chatWith);
        click(buttonWithText(p.widget, "sent message"));
        click(buttonWithText(p.widget, "create meeting"));
        p.world.eraseCluster(Group);
        p.world.syncing.insert(Group);
        click(buttonWithText(p.widget, "sent message"));
        // The third click, made while the group is syncing, adds a log line but no signal.
        QCOMPARE(chats.toVector(), one(Group, {true, false, false}) + one(Group, {true, false, true}));
        QCOMPARE(p.log.filter("waiting sync data:").size(), 1);
    }

    void eachAvatarGoesToTheGroupItWasUploadedFor()
    {
        Panel p(false, Owner);
        auto *avatar = child<VyrAvatarButton>(p.widget);
        p.onNextDialog(pressOk); // With nothing chosen.
        click(avatar);
        QVERIFY(p.world.requests().isEmpty());

        // The first upload is still unanswered when the panel turns to the second group, whose own
        // upload then fails. Only the first group may end up with an avatar, and only one box may
        // appear.
        p.world.hold("requestSetClusterAvatar");
        p.onNextDialog(pickPicture);
        click(avatar);
        p.turnTo(SecondGroup);
        p.world.failNext("requestSetClusterAvatar");
        p.onNextDialog(pickPicture);
        click(avatar);

        p.answerNextBox(QMessageBox::Ok);
        p.world.releaseAll();
        QTRY_COMPARE(p.world.clusterAvatars.keys(), QList<ClusterID>{Group});
        QTRY_COMPARE(p.boxes.size(), 1);
    }
};

QTEST_MAIN(MeetingPanelsTest)
#include "MeetingPanelsTest.moc"
