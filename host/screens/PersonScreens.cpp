#include "Screens.h"

Screens personScreens()
{
    return {};
}
