#include "Screens.h"

Screens classCardScreens()
{
    return {};
}
