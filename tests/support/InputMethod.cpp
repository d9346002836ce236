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
    now = {widget, text, answer, 0};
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
    end(state().answer == Answer::Commits ? state().text : QString());
}

void InputMethod::resetRequested()
{
    if (!composing())
        return;
    ++state().asked;
    end(QString());
}

namespace {

template<typename Own>
Own qtsOwn(const char *symbol)
{
    return reinterpret_cast<Own>(dlsym(RTLD_NEXT, symbol));
}

using Member = void (*)(QInputMethod *);

} // namespace

void QInputMethod::commit()
{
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
