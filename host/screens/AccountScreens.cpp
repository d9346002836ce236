/*
 * Renders both tabs of the invitation panel and two stages of the phone number dialog. The dialog
 * is driven through its own fields and button, found by object name, so renaming those in the
 * dialog breaks these screens.
 */
#include "Screens.h"

#include <profile/ModifyPhoneNumberWidget.h>
#include <profile/UserQRCodeTabWidget.h>

#include <QLineEdit>
#include <QPushButton>

using namespace StandIn;

namespace {

QPixmap invitation(int tab)
{
    UserQRCodeTabWidget panel(tab);
    return capture(&panel);
}

QPixmap phoneDialog(const std::function<void(QWidget *)> &prepare)
{
    return capturePopup([] { ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(nullptr); }, prepare);
}

void enterPassword(QWidget *dialog)
{
    dialog->findChild<QLineEdit *>("customLineEdit")->setText(world().password);
}

// Goes through the password step first, since the number field appears only after it.
void enterNewNumber(QWidget *dialog)
{
    enterPassword(dialog);
    dialog->findChild<QPushButton *>("nextStepBtn")->click();
    auto *number = dialog->findChild<QLineEdit *>("accountLineEdit");
    // findChild() also finds hidden widgets, so having the pointer does not mean that the page has
    // turned.
    waitUntil([number] { return number->isVisible(); });
    number->setText("13912345678");
}

} // namespace

Screens accountScreens()
{
    return {
        {"qr-code", Sample::Owner, [] { return invitation(UserQRCodeTabWidget::QrCodeTab); }},
        {"zen-link", Sample::Owner, [] { return invitation(UserQRCodeTabWidget::ZenLinkTab); }},
        {"phone-password", Sample::Owner, [] { return phoneDialog(enterPassword); }},
        {"phone-number", Sample::Owner, [] { return phoneDialog(enterNewNumber); }},
    };
}
