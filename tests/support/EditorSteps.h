// A line edit taken through steps, as the user sees it after each of them, to hold an editor of the module against a
// plain line edit that is given the same steps.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using EditStep = std::function<void(QLineEdit *)>;

inline QStringList statesThrough(QLineEdit *edit, const QVector<EditStep> &steps)
{
    QSignalSpy edited(edit, &QLineEdit::textEdited);
    QStringList states;
    for (const EditStep &step : steps) {
        step(edit);
        states << QStringLiteral("\"%1\", cursor %2, selected %3 from %4, %5, edited %6 times")
                      .arg(edit->text())
                      .arg(edit->cursorPosition())
                      .arg(edit->selectedText().size())
                      .arg(edit->selectionStart())
                      .arg(edit->isModified() ? "modified" : "unmodified")
                      .arg(edited.size());
    }
    return states;
}

// A shown line edit with nothing of the module's, which holds what the editor holds and has its limit.
inline std::unique_ptr<QLineEdit> plainLike(const QLineEdit *edit)
{
    auto plain = std::make_unique<QLineEdit>();
    plain->setMaxLength(edit->maxLength());
    plain->setText(edit->text());
    plain->setReadOnly(edit->isReadOnly());
    plain->show();
    return plain;
}

inline const EditStep typeALetter = [](QLineEdit *edit) { QTest::keyClicks(edit, QStringLiteral("x")); };

inline EditStep pasteWithTheKeys(const QString &text)
{
    return [text](QLineEdit *edit) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    };
}

// Where the text cursor is drawn, inside the frame: at the end of a long text it is drawn on the frame's right edge.
inline QPoint atTheCursor(QLineEdit *edit)
{
    // A line edit scrolls its text to the cursor only when it paints, and it paints once its window is shown.
    if (QTest::qWaitForWindowExposed(edit->window()))
        edit->repaint();
    const QPoint cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    const QRect inside = edit->rect().adjusted(2, 2, -3, -3);
    return {std::clamp(cursor.x(), inside.left(), inside.right()),
            std::clamp(cursor.y(), inside.top(), inside.bottom())};
}

using Where = QPoint (*)(QLineEdit *);

// Where a click lands on that position of what the line edit lays out, a composition included.
inline QPoint atPosition(QLineEdit *edit, int position)
{
    const int y = atTheCursor(edit).y(); // Which also scrolls the text to the cursor.
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->inputMethodQuery(Qt::ImCursorPosition, QPointF(x, 1)).toInt() == position)
            return {x, y};
    }
    qFatal("No point of the line edit lands on position %d", position);
}

// Three letters before the cursor at the end of a long text, and so before a composition, which the line edit shows at
// the cursor.
inline QPoint besideTheComposition(QLineEdit *edit)
{
    return atPosition(edit, edit->cursorPosition() - 3);
}

// Away from the cursor at the end of a long text.
inline QPoint nearTheLeftEdge(QLineEdit *edit)
{
    return {4, edit->height() / 2};
}

// The user clicks near the left edge, and goes back to the end.
inline const EditStep clickAwayAndBack = [](QLineEdit *edit) {
    QTest::mouseClick(edit, Qt::LeftButton, {}, nearTheLeftEdge(edit));
    QTest::keyClick(edit, Qt::Key_End);
};

// Where there is a selection clipboard, as under X11.
inline EditStep pasteWithTheMiddleButton(const QString &text)
{
    return [text](QLineEdit *edit) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, atTheCursor(edit));
    };
}

// The user goes to the end and edits, brings text in and types a letter, then undoes three times and redoes twice.
inline QVector<EditStep> bringInAndUndo(const EditStep &before, const EditStep &bringIn)
{
    const EditStep undo = [](QLineEdit *edit) { QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); };
    const EditStep redo = [](QLineEdit *edit) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    return {[](QLineEdit *edit) { QTest::keyClick(edit, Qt::Key_End); },
            before,
            bringIn,
            [](QLineEdit *edit) { QTest::keyClicks(edit, QStringLiteral("y")); },
            undo,
            undo,
            undo,
            redo,
            redo};
}
