#include "Screens.h"

Screens profileScreens()
{
    return {};
}
