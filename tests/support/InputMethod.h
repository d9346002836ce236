// Stands in for the platform's input method. A test starts a composition in a widget, and when the program asks the
// input method to commit or reset, the composition is committed or dropped, as an input method does it, or the request
// goes unanswered, as with the platform's default. A program that links this replaces QInputMethod::commit(), reset()
// and invokeAction() with its own, which hand on to Qt's after answering.
#pragma once

#include <QInputMethod>
#include <QPointer>
#include <QString>
#include <QWidget>

class InputMethod
{
public:
    // What the input method does when it is asked to commit: put the composition into the text, drop it, or send
    // nothing, which leaves the widget to end the composition on its own.
    enum class Answer { Commits, Drops, Ignores };

    // Shows the text as a composition in the widget, which is composing until the user ends it or the program asks.
    static void compose(QWidget *widget, const QString &text, Answer answer = Answer::Commits);
    // The user ends the composition, and its text is committed.
    static void finish();
    static bool composing() { return !state().target.isNull(); }
    // How often the program asked to commit or reset while a composition was pending.
    static int asked() { return state().asked; }
    // How often a click was handed to the input method since the composition began, as a widget does with a click on
    // the composition.
    static int clicks() { return state().clicks; }

    // Called by the replaced QInputMethod functions.
    static void commitRequested();
    static void resetRequested();
    static void actionInvoked(QInputMethod::Action action);

private:
    struct State
    {
        QPointer<QWidget> target;
        QString text;
        Answer answer = Answer::Commits;
        int asked = 0;
        int clicks = 0;
    };
    static State &state();
    static void end(const QString &commit);
};
