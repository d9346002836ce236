#include "Screens.h"

Screens accountScreens()
{
    return {};
}
