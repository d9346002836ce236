#include "Dialogs.h"

#include "UserInfoGlobal.h"

#include <VyrCoreEngine.h>
#include <VyrUtils.h>
#include <VyrWidgets/vyrmessagebox.h>

#include <QPointer>

using Box = ThemeMessageBox<1>;

namespace {

Box::StandardButton ask(QWidget *parent, QMessageBox::Icon kind, const QString &text, Box::StandardButtons buttons,
                        Box::StandardButton defaultButton)
{
    const QString title = VyrUtils::getMessageBoxTitle(kind);
    Box *box = Box::create(parent, title, text, buttons, defaultButton);
    endWithSession(box);
    return Box::run(box, title, text);
}

} // namespace

bool confirmed(QObject *owner, QWidget *parent, const QString &text, Question form)
{
    const QPointer alive(owner);
    const auto buttons = form == Question::YesNo ? Box::Yes | Box::No : Box::Ok | Box::Cancel;
    const auto answer = ask(parent, QMessageBox::Question, text, buttons, Box::Yes);
    return alive && (answer == Box::Yes || answer == Box::Ok);
}

bool warn(QObject *owner, QWidget *parent, const QString &text)
{
    const QPointer alive(owner);
    ask(parent, QMessageBox::Warning, text, Box::Ok, Box::NoButton);
    return alive;
}

bool inform(QObject *owner, QWidget *parent, const QString &text)
{
    const QPointer alive(owner);
    ask(parent, QMessageBox::Information, text, Box::Ok, Box::NoButton);
    return alive;
}

void endWithSession(QWidget *widget)
{
    // Queued, so that a floating card that the kick-out closes goes first, and takes its own boxes along: a box that
    // ended before its card would tell the caller that the card still lives.
    QObject::connect(
        coreEngine(), &VyrEngine::CoreEngine::signalKickout, widget,
        [widget] {
            if (!widget->isVisible() || !widget->isWindow())
                return;
            if (auto *dialog = qobject_cast<QDialog *>(widget))
                dialog->reject(); // Ends its exec(), which a close refused by the dialog would not.
            else
                widget->close();
        },
        Qt::QueuedConnection);
}

bool runDialog(QObject *owner, QDialog *dialog, const std::function<void()> &read)
{
    const QPointer ownerAlive(owner);
    const QPointer dialogAlive(dialog);
    endWithSession(dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted && ownerAlive;
    if (accepted && read)
        read();
    delete dialogAlive;
    return accepted;
}

bool refusedInYouthMode(QWidget *widget, const QString &notice)
{
    if (!VyrSettings::instance({})->isEnabledTeenModeConfig(VyrSettings::TeenModeAddFriend))
        return false;
    SimpleMessagePopup::popupSimpleMessage(notice, NoticeMsecs, widget);
    return true;
}
