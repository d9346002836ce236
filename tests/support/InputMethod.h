// Stands in for the platform's input method. A test starts a composition in a widget, and when the program asks the
// input method to commit or reset, the composition is committed or dropped, as an input method does it. A program that
// links this replaces QInputMethod::commit() and reset() with its own, which hand on to Qt's after answering.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class InputMethod
{
public:
    // What the input method does when it is asked to commit: put the composition into the text, or drop it.
    enum class Answer { Commits, Drops };

    // Shows the text as a composition in the widget, which is composing until the user ends it or the program asks.
    static void compose(QWidget *widget, const QString &text, Answer answer = Answer::Commits);
    // The user ends the composition, and its text is committed.
    static void finish();
    static bool composing() { return !state().target.isNull(); }
    // How often the program asked to commit or reset while a composition was pending.
    static int asked() { return state().asked; }

    // Called by the replaced QInputMethod functions.
    static void commitRequested();
    static void resetRequested();

private:
    struct State
    {
        QPointer<QWidget> target;
        QString text;
        Answer answer = Answer::Commits;
        int asked = 0;
    };
    static State &state();
    static void end(const QString &commit);
};
