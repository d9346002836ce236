/*
 * Renders the signed-in user's card, its edit state and the password dialog, reaching the last two
 * by pressing the card's own buttons.
 */
#include "Screens.h"

#include <profile/UserInfoWidget.h>

#include <QAbstractButton>

using namespace StandIn;

namespace {

// Matches the exact visible text and presses the first hit only. Without a match nothing happens,
// so a relabelled button leaves the card as it was.
void press(const QWidget &card, const QString &text)
{
    for (QAbstractButton *button : card.findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return button->click();
    }
}

QPixmap ownCard()
{
    UserInfoWidget card(nullptr, 0, FloatDisplay);
    // Held until the function returns, which covers the whole capture.
    const Hold hold = card.keepOpen();
    return capture(&card);
}

QPixmap ownCardEdit()
{
    UserInfoWidget card;
    card.updatePersonDetails();
    card.resize(520, 620);
    press(card, "Edit");
    return capture(&card);
}

QPixmap password()
{
    const UserInfoWidget card;
    return capturePopup([&] { press(card, "Modify Password"); });
}

} // namespace

Screens profileScreens()
{
    return {{"own-card", Sample::Owner, ownCard},
            {"own-card-edit", Sample::Owner, ownCardEdit},
            {"password", Sample::Owner, password}};
}
