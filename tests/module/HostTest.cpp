// The flows that only work when the host answers the hub.
#include "MainWindow.h"
#include "support/Fixture.h"

#include <VyrWidgets.h>

#include <QClipboard>
#include <QTabBar>

// Plays whole user flows through the host's MainWindow against the fixture's simulated service,
// and judges them by what the window then shows. Each test makes its Fixture before the window, so
// the window is destroyed first, while the world behind it still stands.
class HostTest : public QObject
{
    Q_OBJECT

private slots:
    void fromModifyToANewLoginNumber()
    {
        Fixture f;
        MainWindow host;
        host.show();
        host.open({Entry::Profile});
        const auto *status = child<QLabel>(&host, "statusLine");

        // The handler must be in place before the click on "Modify", since the dialog comes up as
        // a result of that click.
        f.onNextDialog([&](QWidget *dialog) {
            typeInto(child(dialog, "customLineEdit"), Sample::DefaultPassword);
            click(child(dialog, "nextStepBtn"));
            QTRY_VERIFY(child(dialog, "accountLineEdit")->isVisible());
            typeInto(child(dialog, "accountLineEdit"), "13700000000");
            click(buttonWithText(dialog, "Code"));
            QTRY_VERIFY(status->text().startsWith("Text message to 13700000000"));
            // The code is taken from the end of the status line: its last six characters are typed
            // in as they stand.
            typeInto(child(dialog, "verificationLineEdit"), status->text().right(6));
            click(child(dialog, "completeBtn"));
        });
        click(buttonWithText(&host, "Modify"));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), "The login number is now 13700000000.", 30000);
    }

    void aCopiedZenLinkFindsItsOwner()
    {
        Fixture f;
        MainWindow host;
        host.show();
        host.open({Entry::Search});
        f.settle();
        // The clipboard is filled before the click, with words around the link, so the key has to
        // be found inside a sentence.
        QApplication::clipboard()->setText("Click the link https://zentrio.example/i/"
                                           + f.world.users[Sample::Stranger].inviteKey + " or");
        click(child(&host, "tabButton"));
        f.settle();
        QCOMPARE(child<QLabel>(child(&host, "personInfoWidget_inset_wihte"), "nameLabel")->text(), "王小雨");
        QVERIFY(buttonWithText(&host, "Add Friend")->isVisible());
    }

    void anOutsiderJoinsAnOpenCourseAndLandsInItsChat()
    {
        Fixture f(Sample::Outsider);
        MainWindow host;
        host.show();
        // The button is pressed after this request has been recorded, not merely once the window
        // is visible.
        QTRY_COMPARE(f.world.requests("requestGetSchoolAuthInfo").isEmpty(), false);
        click(buttonWithText(&host, "Join Class"));
        f.settle();
        QVERIFY(f.world.member(Sample::OpenCourse, Sample::Outsider));
        const auto *tabs = child<QTabBar>(child(&host, "topBar"));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), "Chat");
    }
};

QTEST_MAIN(HostTest)
#include "HostTest.moc"
