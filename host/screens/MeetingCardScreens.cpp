/*
 * Renders the meeting card of a colleague and that of the signed-in user, the latter as a teacher.
 */
#include "Screens.h"

#include <meeting/MeetingPersonInfoWidget.h>
#include <meeting/MeetingUserInfoWidget.h>

using namespace StandIn;

namespace {

QPixmap meetingPersonCard()
{
    MeetingPersonInfoWidget card(Sample::Colleague, nullptr);
    // The card lives on the stack, so closing it must not delete it too.
    card.setAttribute(Qt::WA_DeleteOnClose, false);
    return capture(&card);
}

QPixmap meetingOwnCard()
{
    MeetingUserInfoWidget card;
    card.updatePersonDetails();
    card.resize(560, 760);
    return capture(&card);
}

} // namespace

Screens meetingCardScreens()
{
    return {{"meeting-person", Sample::Owner, meetingPersonCard},
            {"meeting-own-card", Sample::Teacher, meetingOwnCard}};
}
