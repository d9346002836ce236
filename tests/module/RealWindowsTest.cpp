// Runs under Xvfb. Focus and activation come from a real window manager here, and the clicks from xdotool.
#include "MainWindow.h"
#include "support/EditorSteps.h"
#include "support/Fixture.h"
#include "support/InputMethod.h"

#include <classpanel/ClusterInfoWidget.h>
#include <person/PersonInfoWidget.h>
#include <popup/ClusterInfoDrawerWidget.h>
#include <popup/ClusterInfoPopupWidget.h>

#include <VyrCommon.h>
#include <VyrWidgets.h>

#include <QClipboard>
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

// Counts the releases of the middle button that reach a widget.
class MiddleReleases : public QObject
{
public:
    explicit MiddleReleases(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            ++count;
        return false;
    }
};

// Presses the middle button at one point of the widget and lets it go at another, and waits until the widget has had
// the release.
void middleClick(QWidget *widget, QPoint press, QPoint release)
{
    const QPoint from = widget->mapToGlobal(press);
    const QPoint to = widget->mapToGlobal(release);
    MiddleReleases releases(widget);
    QCOMPARE(QProcess::execute("xdotool",
                               {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "2",
                                "mousemove", QString::number(to.x()), QString::number(to.y()), "mouseup", "2"}),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(releases.count, 1, PatienceMsecs);
}

const EditStep middleClickAtTheCursor = [](QLineEdit *edit) {
    const QPoint at = atTheCursor(edit);
    middleClick(edit, at, at);
};

// The class name, which its owner may edit, in a page of the main window, with five units of room.
QLineEdit *classNameWithRoomForFive(Fixture &f)
{
    f.world.cluster(Sample::Class)->name = QString(35, 'W');
    auto *panel = f.embed(new ClusterInfoWidget(ClusterInfoWidget::Inner));
    emit ImSignalObject::instance()->selectedWith(Sample::Class);
    f.settle();
    auto *edit = child<QLineEdit>(panel, "clusterNameEdit");
    activate(edit->window());
    edit->setFocus();
    return edit;
}

// A plain line edit like the editor, of its size, in an active window of its own.
std::unique_ptr<QLineEdit> activePlainLike(const QLineEdit *edit)
{
    auto plain = plainLike(edit);
    plain->resize(edit->size());
    activate(plain.get());
    return plain;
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

    // The user types a letter, pastes the selection with the middle button, and types another; only the whole
    // characters that fit of it go in. Undo and redo then go through what a plain line edit goes through when the text
    // that was taken is pasted into it.
    void aCutMiddleButtonPasteIsUndoneOnItsOwn()
    {
        Fixture f;
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        QLineEdit *edit = classNameWithRoomForFive(f);
        const auto steps = [](const QString &selection) {
            return bringInAndUndo(typeALetter, [selection](QLineEdit *edit) {
                QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
                middleClickAtTheCursor(edit);
            });
        };
        QStringList expected;
        {
            const auto plain = activePlainLike(edit);
            expected = statesThrough(plain.get(), steps("abc"));
        }
        QVERIFY(expected.at(3).startsWith('"' + QString(35, 'W') + "xabcy\""));
        activate(edit->window());
        QCOMPARE(statesThrough(edit, steps(QString::fromUtf8("abc\U0001F600"))), expected);
    }

    void aMiddleButtonPasteLeavesACompositionAlone_data()
    {
        QTest::addColumn<bool>("letGoBeside"); // Else on the composition, where the line edit hands the click on.
        QTest::newRow("clicked on the composition") << false;
        QTest::newRow("let go beside the composition") << true;
    }

    // The user starts composing, and presses the middle button on the composition: there the line edit hands the
    // click to the input method, and only a release beside it pastes. Whatever is pasted leaves the composition
    // alone, as in a plain line edit that is given the whole characters that fit, and when the user ends the
    // composition, what fits of it goes in.
    void aMiddleButtonPasteLeavesACompositionAlone()
    {
        QFETCH(bool, letGoBeside);
        Fixture f;
        QLineEdit *edit = classNameWithRoomForFive(f);
        const QString emoji = QString::fromUtf8("\U0001F600");
        const auto bringIn = [&](QLineEdit *edit, const QString &selection) {
            QTest::keyClick(edit, Qt::Key_End);
            InputMethod::compose(edit, QStringLiteral("ni"));
            QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
            const QPoint on = atTheCursor(edit);
            middleClick(edit, on, letGoBeside ? QPoint(4, on.y()) : on);
            const QString shown = edit->text();
            const bool composing = InputMethod::composing() && InputMethod::asked() == 0;
            InputMethod::finish();
            return QStringList({shown, composing ? "composing" : "not composing", edit->text()});
        };
        QStringList expected;
        {
            const auto plain = activePlainLike(edit);
            expected = bringIn(plain.get(), "ab" + emoji);
        }
        QCOMPARE(expected.at(0), QString(35, 'W') + (letGoBeside ? "ab" + emoji : QString()));
        activate(edit->window());
        edit->setFocus();
        QCOMPARE(bringIn(edit, "ab" + emoji + emoji), expected);
    }

private:
    QProcess m_windowManager;
};

QTEST_MAIN(RealWindowsTest)
#include "RealWindowsTest.moc"
