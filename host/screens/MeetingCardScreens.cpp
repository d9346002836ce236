#include "Screens.h"

Screens meetingCardScreens()
{
    return {};
}
