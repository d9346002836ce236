#include "Screens.h"

#include <meeting/MeetingUserInfoWidget.h>

using namespace StandIn;

namespace {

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
    return {{"meeting-own-card", Sample::Teacher, meetingOwnCard}};
}
