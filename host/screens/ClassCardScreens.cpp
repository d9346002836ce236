/*
 * Renders the class card, which has to exist before the selection is emitted, because a signal
 * reaches only present listeners.
 */
#include "Screens.h"

#include <classcard/ClusterInfoDisplayWidget.h>

#include <VyrCommon.h>

using namespace StandIn;

namespace {

QPixmap classCard()
{
    ClusterInfoDisplayWidget card;
    card.resize(560, 720);
    emit ImSignalObject::instance()->selectedWith(Sample::Class);
    return capture(&card);
}

} // namespace

Screens classCardScreens()
{
    return {{"class-card", Sample::Owner, classCard}};
}
