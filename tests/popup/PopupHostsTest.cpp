/*
 * Tests the two hosts that show a panel beside or above the main window, a drawer and a popup, and
 * the count of open dialogs that keeps them from closing. Panel counts the calls it gets from its
 * host, and Drawer opens a host around a Panel and waits for the sliding to end. Tests then raise
 * the count with addPop or a Hold, press outside or deactivate the application, and compare width,
 * visibility and counters. The end of a closing is polled, while a refusal to close is checked at
 * once.
 */
#include "common/Dialogs.h"
#include "common/Look.h"
#include "popup/ClusterInfoDrawerWidget.h"
#include "popup/ClusterInfoPopupWidget.h"
#include "support/Fixture.h"

#include <QTimer>

namespace {

class Panel : public QWidget, public BasePopupControl
{
public:
    Panel()
        : BasePopupControl(this)
    {
    }

    void getSchoolSettingInfo() override { ++openings; }
    void resetUI() override { ++resets; }

    int openings = 0;
    int resets = 0;
};

// An open drawer, 300 px wide, at the right of the main window.
struct Drawer
{
    explicit Drawer(Fixture &f, ClusterInfoDrawerWidget::DrawerDirection direction = ClusterInfoDrawerWidget::Overlay)
        : host(new ClusterInfoDrawerWidget(panel, f.window))
        , area(f.window->mapToGlobal({400, 0}), QSize(300, 500))
    {
        host->setLayout(hbox({panel}));
        host->drawer(area, direction);
        QTRY_VERIFY(!host->isRuning());
    }

    // Must stay above host: members are initialised in order of declaration, and host is built
    // from panel.
    Panel *panel = new Panel;
    ClusterInfoDrawerWidget *host;
    QRect area;
};

void deactivateApplication()
{
    QEvent event(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &event);
}

void clickOutside(Fixture &f)
{
    QTest::mouseClick(f.window.data(), Qt::LeftButton, {}, {5, 5});
}

} // namespace

class PopupHostsTest : public QObject
{
    Q_OBJECT

private slots:
    void theCountOutlastsItsDialogsAndEndsAtZero()
    {
        Fixture f;
        Panel panel;
        QCOMPARE(child<QTimer>(&panel)->interval(), 250);
        // Removing with nothing open must leave zero; a count of -1 would make the two holds below
        // read 1.
        panel.removePop();
        {
            const Hold first = panel.holdPop();
            const Hold second = panel.holdPop();
            QCOMPARE(popCount(&panel), 2);
        }
        // Both holds are gone, but the last one is let go with a delay, so the count goes 2, 1 and
        // only later 0.
        QCOMPARE(popCount(&panel), 1);
        QTRY_VERIFY(!panel.hasPop());
    }

    void aHoldFromBeforeAResetLeavesLaterOnesAlone()
    {
        Fixture f;
        Panel panel;
        const Hold early = panel.holdPop();
        panel.resetPop();
        const Hold later = panel.holdPop();
        // The reset already dropped this hold, so releasing it must not start the timer or lower
        // the count that the later one keeps up.
        early.release();
        QVERIFY(!child<QTimer>(&panel)->isActive());
        QCOMPARE(popCount(&panel), 1);
    }

    void dialogParentsNeverDangle()
    {
        Fixture f;
        Panel panel;
        auto target = std::make_unique<QWidget>();
        panel.setTargetWidget(target.get());
        QCOMPARE(panel.targetWidget(), target.get());
        target.reset();
        QCOMPARE(panel.targetWidget(), f.window);
        delete f.window;
        QCOMPARE(panel.targetWidget(), nullptr);
    }

    void anOverlayDrawerClosesOnAPressOutsideUnlessADialogIsOpen()
    {
        Fixture f;
        const Drawer d(f);
        // Same size as asked for, but one pixel further left: window x 399 for an area that starts
        // at 400.
        QCOMPARE(QRect(d.host->mapToGlobal({}), d.host->size()), d.area.translated(-1, 0));
        d.host->drawer(d.area, ClusterInfoDrawerWidget::Overlay); // Within the guard.
        QCOMPARE(d.panel->openings, 1);

        click(d.panel);
        d.panel->addPop();
        clickOutside(f);
        QTest::mouseDClick(f.window.data(), Qt::LeftButton, {}, {5, 5});
        // True means that the open dialog kept the drawer out; a forced call, indrawn(true),
        // returns false and closes it anyway.
        QVERIFY(d.host->indrawn(false));
        QVERIFY(!d.host->isRuning());
        QCOMPARE(d.host->width(), 300);

        d.panel->removePop();
        clickOutside(f);
        QCOMPARE(d.panel->resets, 1);
        QTRY_COMPARE(d.host->width(), 0);
    }

    void openingAnOpenDrawerKeepsItsPlace()
    {
        Fixture f;
        const Drawer d(f);
        const QRect place = d.host->geometry();
        // While this timer runs a second call is ignored, and the comparison below would prove
        // nothing.
        child<QTimer>(d.host, "reopenGuard")->stop();
        d.host->drawer(d.area, ClusterInfoDrawerWidget::Overlay);
        QTRY_VERIFY(!d.host->isRuning());
        QCOMPARE(d.host->geometry(), place);
    }

    void anExpandingDrawerWidensTheWindowUntilDeactivation()
    {
        Fixture f;
        const int width = f.window->width();
        const Drawer d(f, ClusterInfoDrawerWidget::Expand);
        QCOMPARE(f.window->width(), width + 300);

        d.panel->addPop();
        deactivateApplication();
        QCOMPARE(f.window->width(), width);
        QCOMPARE(d.panel->resets, 0);
    }

    void aForcedCloseEndsTheDialog()
    {
        Fixture f;
        const Drawer d(f);
        const Hold hold = d.panel->holdPop();
        f.onNextDialog([&](QWidget *) { QVERIFY(!d.host->indrawn(true)); });
        QVERIFY(!confirmed(d.panel, f.window, "Sure?"));
        // The Hold is still alive here, yet the forced close has cleared the count.
        QVERIFY(!d.panel->hasPop());
        QTRY_COMPARE(d.host->width(), 0);
    }

    void aPopupClosesOnItsShadowButNeverUnderADialog()
    {
        Fixture f;
        auto *panel = new Panel;
        const QPointer popup(new ClusterInfoPopupWidget(panel, f.window, Qt::Tool | Qt::FramelessWindowHint));
        popup->setLayout(hbox({panel}, ShadowMargins));
        popup->setGeometry(200, 200, 300, 300);
        popup->show();

        click(panel);
        panel->addPop();
        clickOutside(f);
        deactivateApplication();
        QVERIFY(popup->isVisible());

        panel->removePop();
        QTest::mousePress(popup.data(), Qt::LeftButton, {}, {10, 10});
        QTRY_VERIFY(!popup);
    }
};

QTEST_MAIN(PopupHostsTest)
#include "PopupHostsTest.moc"
