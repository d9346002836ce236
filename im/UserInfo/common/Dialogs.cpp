#include "Dialogs.h"

#include "UserInfoGlobal.h"

#include <VyrUtils.h>
#include <VyrWidgets/vyrmessagebox.h>

#include <QPointer>

using Box = ThemeMessageBox<1>;

bool confirmed(QObject *owner, QWidget *parent, const QString &text, Question form)
{
    const QPointer alive(owner);
    const auto buttons = form == Question::YesNo ? Box::Yes | Box::No : Box::Ok | Box::Cancel;
    const auto answer =
        Box::question(parent, VyrUtils::getMessageBoxTitle(QMessageBox::Question), text, buttons, Box::Yes);
    return alive && (answer == Box::Yes || answer == Box::Ok);
}

bool warn(QObject *owner, QWidget *parent, const QString &text)
{
    const QPointer alive(owner);
    Box::warning(parent, VyrUtils::getMessageBoxTitle(QMessageBox::Warning), text, Box::StandardButtons(Box::Ok),
                 Box::NoButton);
    return alive;
}

bool inform(QObject *owner, QWidget *parent, const QString &text)
{
    const QPointer alive(owner);
    Box::information(parent, VyrUtils::getMessageBoxTitle(QMessageBox::Information), text,
                     Box::StandardButtons(Box::Ok), Box::NoButton);
    return alive;
}

bool runDialog(QObject *owner, QDialog *dialog, const std::function<void()> &read)
{
    const QPointer ownerAlive(owner);
    const QPointer dialogAlive(dialog);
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
