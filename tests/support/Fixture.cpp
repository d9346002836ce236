/*
 * Builds the sample world and an active main window for a test, and plays the user who answers
 * dialogs. Tests queue steps first; an application-wide event filter takes one off as a dialog or
 * menu is shown and runs it from the event loop, since a blocking dialog leaves the test no chance
 * to act. The message handler reaches the fixture through a file-level pointer, so only one
 * fixture may live at a time.
 */
#include "Fixture.h"

#include <VyrWidgets.h>
#include <world/Look.h>

#include <QCheckBox>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>

namespace {

constexpr int UnansweredDialogMsecs = 15000;

Fixture *current = nullptr;
QtMessageHandler testLogger = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("This plugin does not support"))) // The offscreen platform, for every window.
        return;
    if (current && QThread::currentThread() == current->thread())
        current->log.append(text);
    for (const char *fault :
         {"Could not parse stylesheet", "Cannot open file", "QObject::connect", "QLayout", "QPainter::"}) {
        if (text.startsWith(QLatin1String(fault)))
            QTest::qFail(qPrintable(text), __FILE__, __LINE__);
    }
    if (type != QtInfoMsg)
        testLogger(type, context, text);
}

void processEvents()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests made at this loop level pending, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Fixture::Fixture(quint64 signedIn, int classSize)
{
    if (qApp->styleSheet().isEmpty())
        StandIn::applyLook();
    current = this;
    testLogger = qInstallMessageHandler(recordMessage);
    Sample::populate(world, signedIn, classSize);
    qApp->installEventFilter(this);

    window = new QMainWindow;
    window->resize(760, 760);
    window->show();
    activate(window);
}

Fixture::~Fixture()
{
    // A test that has already failed may have stopped before its dialogs came, so leftover steps
    // add no second failure.
    if (!m_steps.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail("A dialog that the test expected never came", __FILE__, __LINE__);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Deleting one window can take others with it; the guarded pointers then turn null, and
    // deleting null does nothing.
    QVector<QPointer<QWidget>> windows;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (!candidate->parent() && candidate->windowType() != Qt::Desktop)
            windows.append(candidate);
    }
    for (const auto &left : std::as_const(windows))
        delete left;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Handed back only now, so that messages from dying windows are still checked.
    qInstallMessageHandler(testLogger);
    current = nullptr;
}

// Returns after eight turns in a row with no answer due. If one is due after the third turn, the
// count goes back to 0 and at least eleven turns run in all.
void Fixture::settle() const
{
    // An answer can lead to a queued step that asks again, so one quiet turn proves nothing.
    for (int quietTurns = 0; quietTurns < 8; quietTurns = world.hasAnswersDue() ? 0 : quietTurns + 1)
        processEvents();
}

void Fixture::answerNextBox(QMessageBox::StandardButton button)
{
    onNextDialog([button](QWidget *dialog) {
        const auto *box = qobject_cast<VyrMessageBox *>(dialog);
        if (box && box->button(button)) {
            click(box->button(button));
        } else {
            // QFAIL only leaves this lambda, so the dialog is closed first; a blocking exec()
            // would otherwise go on waiting.
            dialog->close();
            QFAIL("Expected a message box with that button");
        }
    });
}

void Fixture::pressInNextDialog(const QString &buttonText)
{
    onNextDialog([buttonText](QWidget *dialog) { click(buttonWithText(dialog, buttonText)); });
}

void Fixture::pickInNextMenu(const QString &entry, const std::function<void()> &meanwhile)
{
    onNextDialog([entry, meanwhile](QWidget *dialog) {
        if (meanwhile)
            meanwhile();
        for (QAction *action : dialog->actions()) {
            if (auto *menu = qobject_cast<QMenu *>(dialog); menu && action->text() == entry) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        dialog->close();
        QVERIFY2(entry.isEmpty(), qPrintable("The menu has no entry " + entry));
    });
}

void Fixture::closeNextDialog()
{
    onNextDialog([](QWidget *dialog) { dialog->close(); });
}

bool Fixture::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous show events come from the window system, as when a window is restored, and must
    // not use up a step.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (const auto *tip = qobject_cast<QLabel *>(watched); tip && tip->windowType() == Qt::ToolTip)
        notices.append(tip->text());
    if (!qobject_cast<QDialog *>(watched) && !qobject_cast<QMenu *>(watched))
        return false;

    const QPointer dialog(static_cast<QWidget *>(watched));
    if (qobject_cast<VyrMessageBox *>(watched))
        boxes.append(plainText(child<QLabel>(watched, "messageText")->text()));
    if (qobject_cast<QMenu *>(watched)) {
        lastMenu.clear();
        for (const QAction *action : dialog->actions())
            lastMenu.append(action->text());
    }

    if (m_steps.isEmpty()) {
        // The dialog is the timer's context, so deleting it cancels the timer; one merely hidden
        // by then passes the check.
        QTimer::singleShot(UnansweredDialogMsecs, dialog, [this, dialog] {
            if (dialog->isVisible()) {
                QTest::qFail(qPrintable("Nobody answered a dialog. Boxes so far: " + boxes.join(" | ")), __FILE__,
                             __LINE__);
                dialog->close();
            }
        });
    } else {
        // The step leaves the queue now, so a dialog that this one opens gets the following step.
        // The zero timer fires once the show event is done, inside the dialog's own loop if it
        // blocks.
        QTimer::singleShot(0, this, [dialog, step = m_steps.dequeue()] {
            if (dialog)
                step(dialog);
        });
    }
    return false;
}

QAbstractButton *buttonWithText(const QWidget *parent, const QString &text)
{
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : parent->findChildren<QAbstractButton *>()) {
        // The first visible match stays; while only hidden ones turn up, a later one replaces the
        // earlier.
        if (button->text() == text && (!found || !found->isVisible()))
            found = button;
    }
    if (!found)
        qFatal("%s has no button \"%s\"", parent->metaObject()->className(), qPrintable(text));
    return found;
}

QString plainText(const QString &richText)
{
    return QTextDocumentFragment::fromHtml(richText).toPlainText();
}

int popCount(const QWidget *panel)
{
    return child<QTimer>(panel, "popReleaseTimer")->property("hasPop").toInt();
}

void click(QWidget *widget)
{
    QVERIFY2(
        widget->isVisible(),
        qPrintable(QString("%1 \"%2\" is not visible").arg(widget->metaObject()->className(), widget->objectName())));
    QPoint point = widget->rect().center();
    // The centre of a wide check box can lie beyond its label, where a click does nothing, so the
    // indicator is hit.
    if (qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(widget);
        point = widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget).center();
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}

void activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void typeInto(QWidget *editor, const QString &text)
{
    activate(editor->window());
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    // Goes by code point, so that a character made of two UTF-16 units, such as U+1F600, arrives
    // in one key event.
    for (const uint codePoint : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1), {});
}
