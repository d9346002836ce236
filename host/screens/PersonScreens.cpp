/*
 * Renders the cards of people, the contact search and the friend request dialog. Widgets made here
 * on the stack are given their person and size before capture, while the floating card and the
 * dialog are opened through their own static functions.
 */
#include "Screens.h"

#include <person/AddFriendWidget.h>
#include <person/PersonInfoWidget.h>
#include <person/SchoolPersonInfoWidget.h>
#include <person/SearchContactsWidget.h>

#include <QPointer>

using namespace StandIn;

namespace {

constexpr QSize PageSize(640, 640);

QPixmap personCard()
{
    // A guarded pointer, since the card may be deleted while capture() processes events; the
    // delete below then gets null and does nothing.
    const QPointer card(PersonInfoWidget::showFloatWidget(Sample::FriendlyColleague, {40, 40}, PosNearPoint));
    QPixmap picture = capture(card);
    delete card;
    return picture;
}

QPixmap embeddedPersonCard()
{
    PersonInfoWidget card;
    card.setShowStrangerConfirm(true);
    card.setPersonId(Sample::Requester);
    // Called after the setters, so that the refresh works with the person chosen above.
    card.updatePersonDetails();
    card.resize(PageSize);
    return capture(&card);
}

QPixmap schoolCard()
{
    SchoolPersonInfoWidget card;
    card.setFromSchoolId(Sample::MainSchool);
    card.setPersonId(Sample::FriendlyColleague);
    card.updatePersonDetails();
    card.resize(PageSize);
    return capture(&card);
}

QPixmap searchPage()
{
    SearchContactsWidget page;
    page.resize(PageSize);
    return capture(&page);
}

QPixmap friendRequest()
{
    return capturePopup([] { AddFriendWidget::showAddFriendWidget(Sample::Stranger, nullptr); });
}

} // namespace

Screens personScreens()
{
    return {
        {"person-card", Sample::Owner, personCard},       {"person-card-embedded", Sample::Owner, embeddedPersonCard},
        {"school-card", Sample::Owner, schoolCard},       {"search-page", Sample::Owner, searchPage},
        {"friend-request", Sample::Owner, friendRequest},
    };
}
