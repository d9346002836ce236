// Blocking boxes and dialogs. Anything can die inside their event loop, so each takes the widget that asks (the
// owner) beside the window's parent, and answers false when the owner is gone. The texts are rich text.
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QObject;
class QWidget;

enum class Question { YesNo, OkCancel };

[[nodiscard]] bool confirmed(QObject *owner, QWidget *parent, const QString &text, Question form = Question::YesNo);

// These two answer whether the owner is still there.
bool warn(QObject *owner, QWidget *parent, const QString &text);
bool inform(QObject *owner, QWidget *parent, const QString &text);

// Runs a dialog made with new, and deletes it. If it is accepted and the owner lives, read() may take its content
// first, and the answer is true.
bool runDialog(QObject *owner, QDialog *dialog, const std::function<void()> &read = {});

// A kick-out ends the session, and with it every window of the module, so that nothing is typed into one or sent
// from one for a user who is gone: from now on a kick-out rejects the widget if it is then a dialog, and closes it
// if it is another window. A widget inside someone else's window is left to that window.
void endWithSession(QWidget *widget);

// In youth mode shows the short notice on the widget and answers true. The notice is plain text.
[[nodiscard]] bool refusedInYouthMode(QWidget *widget, const QString &notice);
