/*
 * Renders the meeting drawer and the meeting page for the sample group. Each widget is built and
 * sized first and then told of the group through the signal hub, as a signal is not kept for later
 * listeners.
 */
#include "Screens.h"

#include <meeting/MeetingClusterInfoDrawerWidget.h>
#include <meeting/MeetingClusterInfoInnerWidget.h>

#include <VyrCommon.h>

using namespace StandIn;

namespace {

QPixmap drawer()
{
    MeetingClusterInfoDrawerWidget drawer;
    drawer.resize(210, 560);
    emit ImSignalObject::instance()->chatWith(Sample::Group, true, false, false);
    return capture(&drawer);
}

QPixmap page()
{
    MeetingClusterInfoInnerWidget page;
    page.resize(620, 800);
    emit ImSignalObject::instance()->selectedWith(Sample::Group);
    return capture(&page);
}

} // namespace

Screens meetingGroupScreens()
{
    return {{"meeting-drawer", Sample::Owner, drawer}, {"meeting-page", Sample::Owner, page}};
}
