/*
 * Puts a scripted composition between the widgets and Qt's input method. compose() starts one and
 * keeps it in a single shared state; end() finishes it, whether the test or the program asks. The
 * QInputMethod members defined here record or answer the call first and then hand it to Qt's own.
 */
#include "InputMethod.h"

#include <QCoreApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

#include <dlfcn.h>

InputMethod::State &InputMethod::state()
{
    static State state;
    return state;
}

void InputMethod::compose(QWidget *widget, const QString &text, Answer answer)
{
    State &now = state();
    now = {widget, text, answer, 0, 0};
    QInputMethodEvent event(text, {});
    QCoreApplication::sendEvent(widget, &event);
}

void InputMethod::finish()
{
    end(state().text);
}

// Forgets the composition before the widget hears of it, as the widget may ask again while it handles the event.
void InputMethod::end(const QString &commit)
{
    const QPointer<QWidget> target = std::exchange(state().target, nullptr);
    if (!target)
        return;
    QInputMethodEvent event;
    event.setCommitString(commit);
    QCoreApplication::sendEvent(target, &event);
}

void InputMethod::commitRequested()
{
    if (!composing())
        return;
    ++state().asked;
    switch (state().answer) {
    case Answer::Commits:
        end(state().text);
        break;
    case Answer::Drops:
        end(QString());
        break;
    // The target stays set, so the composition is still pending and a further request counts
    // again.
    case Answer::Ignores:
        break;
    }
}

void InputMethod::resetRequested()
{
    if (!composing())
        return;
    ++state().asked;
    // Unlike a commit request, a reset drops the text whatever answer was chosen.
    end(QString());
}

void InputMethod::actionInvoked(QInputMethod::Action action)
{
    if (action == QInputMethod::Click)
        ++state().clicks;
}

namespace {

template<typename Own>
Own qtsOwn(const char *symbol)
{
    // A default lookup could find the replacements below and recurse; RTLD_NEXT searches only
    // after the object that holds this code.
    return reinterpret_cast<Own>(dlsym(RTLD_NEXT, symbol));
}

using Member = void (*)(QInputMethod *);
using ActionMember = void (*)(QInputMethod *, QInputMethod::Action, int);

} // namespace

void QInputMethod::commit()
{
    // The mangled name must match the signature exactly, and the object goes in as the first
    // argument.
    static const auto own = qtsOwn<Member>("_ZN12QInputMethod6commitEv");
    InputMethod::commitRequested();
    own(this);
}

void QInputMethod::reset()
{
    static const auto own = qtsOwn<Member>("_ZN12QInputMethod5resetEv");
    InputMethod::resetRequested();
    own(this);
}

void QInputMethod::invokeAction(Action action, int cursorPosition)
{
    static const auto own = qtsOwn<ActionMember>("_ZN12QInputMethod12invokeActionENS_6ActionEi");
    InputMethod::actionInvoked(action);
    own(this, action, cursorPosition);
}
