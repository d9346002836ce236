#include "Screens.h"

Screens meetingGroupScreens()
{
    return {};
}
