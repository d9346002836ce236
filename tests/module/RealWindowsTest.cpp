// Runs under Xvfb. Focus and activation come from a real window manager here, and the clicks from xdotool.
#include "MainWindow.h"
#include "support/Fixture.h"

#include <person/PersonInfoWidget.h>
#include <popup/ClusterInfoDrawerWidget.h>
#include <popup/ClusterInfoPopupWidget.h>

#include <VyrWidgets.h>

#include <QProcess>
#include <QTabBar>

namespace {

constexpr int PatienceMsecs = 20000;

// Returns at once, since the click may run a dialog's event loop.
void realClick(const QWidget *widget, QPoint point)
{
    const QPoint global = widget->mapToGlobal(point);
    QVERIFY(QProcess::startDetached(
        "xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"}));
}

void realClick(const QWidget *widget)
{
    realClick(widget, widget->rect().center());
}

std::pair<QListView *, QModelIndex> rowOf(const QWidget *panel, quint64 uid)
{
    for (QListView *list : panel->findChildren<QListView *>()) {
        for (int row = 0; list->isVisible() && row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data(Qt::UserRole).value<VyrEngine::ClusterMemberInfoPtr>()->id() == uid)
                return {list, index};
        }
    }
    qFatal("No row shows that member");
}

} // namespace

class RealWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windowManager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
        QVERIFY(m_windowManager.waitForReadyRead(PatienceMsecs));
    }

    void cleanupTestCase()
    {
        m_windowManager.terminate();
        m_windowManager.waitForFinished();
    }

    void fromTheChatToAFriendRequest()
    {
        Fixture f(Sample::Student);
        delete f.window;
        MainWindow host;
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host, PatienceMsecs));

        auto *tabs = child<QTabBar>(child(&host, "topBar"));
        auto *drawerButton = child(&host, "tabButton");
        realClick(tabs, tabs->tabRect(tabs->count() - 1).center());
        QTRY_VERIFY_WITH_TIMEOUT(drawerButton->isVisible(), PatienceMsecs);
        f.settle();

        auto *drawer = child<ClusterInfoDrawerWidget>(&host);
        realClick(drawerButton);
        QTRY_VERIFY_WITH_TIMEOUT(drawer->getWidth() == 308 && !drawer->isRuning(), PatienceMsecs);
        f.settle();

        const auto [list, row] = rowOf(drawer, Sample::Stranger);
        auto *scrollArea = child<VyrScrollArea>(drawer);
        const QPoint rowCentre = list->visualRect(row).center();
        scrollArea->ensureVisible(0, list->mapTo(scrollArea->widget(), rowCentre).y());
        realClick(list, rowCentre);
        QTRY_VERIFY_WITH_TIMEOUT(
            visibleWindow<PersonInfoWidget>() && visibleWindow<PersonInfoWidget>()->isActiveWindow(), PatienceMsecs);
        const QPointer card(visibleWindow<PersonInfoWidget>());
        QCOMPARE(child<QLabel>(card, "nameLabel")->text(), "王小雨");

        f.onNextDialog([&](QWidget *dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog, PatienceMsecs));
            QVERIFY(card && card->isVisible());
            QCOMPARE(drawer->getWidth(), 308);
            realClick(child(dialog, "okBtn"));
        });
        realClick(child(card, "addFriendBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!card && popCount(drawer) == 0 && host.isActiveWindow(), PatienceMsecs);
        QCOMPARE(f.world.requests("requestAddFriend"),
                 QVector<QVariantList>({{Sample::Stranger, "Hello,I am Mia Thompson"}}));
        QCOMPARE(drawer->getWidth(), 308);

        realClick(drawer->parentWidget(), {40, 40});
        QTRY_COMPARE_WITH_TIMEOUT(drawer->getWidth(), 0, PatienceMsecs);
    }

    // A tool window that the window manager is not asked to activate stays without the focus.
    void anOpenCoursePopupTakesTheFocus()
    {
        Fixture f(Sample::Outsider);
        delete f.window;
        MainWindow host;
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host, PatienceMsecs));
        f.settle();

        realClick(child(&host, "tabButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<ClusterInfoPopupWidget>(), PatienceMsecs);
        const QPointer popup(visibleWindow<ClusterInfoPopupWidget>());
        QTRY_VERIFY_WITH_TIMEOUT(popup->isActiveWindow(), PatienceMsecs);

        realClick(&host, {host.width() / 3, host.height() / 2});
        QTRY_VERIFY_WITH_TIMEOUT(!popup && host.isActiveWindow(), PatienceMsecs);
    }

private:
    QProcess m_windowManager;
};

QTEST_MAIN(RealWindowsTest)
#include "RealWindowsTest.moc"
