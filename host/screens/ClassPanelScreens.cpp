#include "Screens.h"

Screens classPanelScreens()
{
    return {};
}
