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

// Counts the releases of a button that reach a widget.
class Releases : public QObject
{
public:
    Releases(QWidget *widget, Qt::MouseButton button)
        : m_button(button)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == m_button)
            ++count;
        return false;
    }

private:
    const Qt::MouseButton m_button;
};

// Presses the left or the middle button at one point of the widget and lets it go at another, and waits until the
// widget has had the release.
void pressAndLetGo(QWidget *widget, Qt::MouseButton button, QPoint press, QPoint release)
{
    const QPoint from = widget->mapToGlobal(press);
    const QPoint to = widget->mapToGlobal(release);
    const QString number = button == Qt::LeftButton ? "1" : "2";
    Releases releases(widget, button);
    QCOMPARE(QProcess::execute("xdotool",
                               {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", number,
                                "mousemove", QString::number(to.x()), QString::number(to.y()), "mouseup", number}),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(releases.count, 1, PatienceMsecs);
}

using Paste = std::function<void(QLineEdit *, const QString &)>;

Paste withTheMiddleButton(Where press, Where release)
{
    return [=](QLineEdit *edit, const QString &text) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        pressAndLetGo(edit, Qt::MiddleButton, press(edit), release(edit));
    };
}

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

Q_DECLARE_METATYPE(EditStep)
Q_DECLARE_METATYPE(InputMethod::Answer)
Q_DECLARE_METATYPE(Paste)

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
                withTheMiddleButton(atTheCursor, atTheCursor)(edit, selection);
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

    void aPasteNearACompositionGoesAsInAPlainLineEdit_data()
    {
        QTest::addColumn<InputMethod::Answer>("answer");
        QTest::addColumn<EditStep>("before"); // Between the start of the composition and the paste.
        QTest::addColumn<Paste>("paste");
        QTest::addColumn<QString>("pasted"); // What a plain line edit shows once it has pasted.
        // While a composition is pending, a cut paste joins the typing beside it: the line edit cannot part the undo
        // steps there without ending the composition. Then undo is not compared.
        QTest::addColumn<bool>("undone");
        const QString letters(35, 'W');
        const QString whole = "ab" + QString::fromUtf8("\U0001F600");
        const auto commits = InputMethod::Answer::Commits;
        const EditStep noStep = [](QLineEdit *) {};
        QTest::newRow("clicked on the composition")
            << commits << noStep << withTheMiddleButton(atTheCursor, atTheCursor) << letters << true;
        QTest::newRow("let go beside the composition")
            << commits << noStep << withTheMiddleButton(atTheCursor, besideTheComposition) << letters + whole << false;
        const QString besideIt = letters.left(32) + whole + letters.right(3);
        // The input method answers nothing when it is asked to commit, and the line edit takes the composition away
        // itself where it moves its cursor.
        const auto ignores = InputMethod::Answer::Ignores;
        const EditStep clickBeside = [](QLineEdit *edit) {
            pressAndLetGo(edit, Qt::LeftButton, besideTheComposition(edit), besideTheComposition(edit));
        };
        const Paste withTheKeys = [](QLineEdit *edit, const QString &text) { pasteWithTheKeys(text)(edit); };
        QTest::newRow("clicked on a composition that is left unanswered")
            << ignores << noStep << withTheMiddleButton(atTheCursor, atTheCursor) << letters << true;
        QTest::newRow("clicked beside a composition that is left unanswered")
            << ignores << noStep << withTheMiddleButton(besideTheComposition, besideTheComposition) << besideIt << true;
        QTest::newRow("clicked at the cursor after a left click beside it")
            << ignores << clickBeside << withTheMiddleButton(atTheCursor, atTheCursor) << besideIt << true;
        QTest::newRow("pasted with the keys after a left click beside it")
            << ignores << clickBeside << withTheKeys << besideIt << true;
    }

    // The user starts composing at the end, may click, and pastes "ab" and two emoji, of which "ab" and one emoji fit.
    // On the composition the line edit hands a middle click to the input method, and only a release beside it pastes.
    // Then the user ends the composition, of which what fits goes in, types a letter, and undoes and redoes. The field
    // goes through what a plain line edit with the same input method goes through when it is given the whole
    // characters that fit, and asks and hands clicks to the input method as often.
    void aPasteNearACompositionGoesAsInAPlainLineEdit()
    {
        QFETCH(InputMethod::Answer, answer);
        QFETCH(EditStep, before);
        QFETCH(Paste, paste);
        QFETCH(QString, pasted);
        QFETCH(bool, undone);
        Fixture f;
        QLineEdit *edit = classNameWithRoomForFive(f);
        const QString emoji = QString::fromUtf8("\U0001F600");
        QStringList composing;
        const auto steps = [&](const QString &selection) {
            return bringInAndUndo(
                [&](QLineEdit *edit) {
                    InputMethod::compose(edit, QStringLiteral("ni"), answer);
                    before(edit);
                },
                [&, selection](QLineEdit *edit) {
                    paste(edit, selection);
                    composing << QStringLiteral("\"%1\", composing: %2, asked %3 times, handed %4 clicks")
                                     .arg(edit->text())
                                     .arg(InputMethod::composing())
                                     .arg(InputMethod::asked())
                                     .arg(InputMethod::clicks());
                    InputMethod::finish();
                });
        };
        const auto compared = [undone](QStringList states) {
            if (!undone)
                states.erase(states.begin() + 3, states.end());
            return states;
        };
        QStringList expected;
        {
            const auto plain = activePlainLike(edit);
            expected = compared(statesThrough(plain.get(), steps("ab" + emoji)));
        }
        QVERIFY(composing.at(0).startsWith('"' + pasted + '"'));
        activate(edit->window());
        edit->setFocus();
        QCOMPARE(compared(statesThrough(edit, steps("ab" + emoji + emoji))), expected);
        QCOMPARE(composing.at(1), composing.at(0));
    }

    void aMiddleClickAfterTheProgramMovedTheCursorHalvesNothing_data()
    {
        QTest::addColumn<InputMethod::Answer>("answer");
        QTest::newRow("the input method commits") << InputMethod::Answer::Commits;
        QTest::newRow("the input method drops") << InputMethod::Answer::Drops;
        QTest::newRow("the input method answers nothing") << InputMethod::Answer::Ignores;
    }

    // The user composes, and the program moves the cursor, which ends the composition. A middle click at the cursor
    // then puts in no half of a character, whatever the input method answered.
    void aMiddleClickAfterTheProgramMovedTheCursorHalvesNothing()
    {
        QFETCH(InputMethod::Answer, answer);
        Fixture f;
        QLineEdit *edit = classNameWithRoomForFive(f);
        const QString emoji = QString::fromUtf8("\U0001F600");
        QTest::keyClick(edit, Qt::Key_End);
        InputMethod::compose(edit, QStringLiteral("ni"), answer);
        edit->setCursorPosition(10);
        withTheMiddleButton(atTheCursor, atTheCursor)(edit, "ab" + emoji + emoji);
        QVERIFY2(edit->text().isValidUtf16(), qPrintable(edit->text()));
        QVERIFY(edit->text().startsWith(QString(10, 'W')));
    }

private:
    QProcess m_windowManager;
};

QTEST_MAIN(RealWindowsTest)
#include "RealWindowsTest.moc"
