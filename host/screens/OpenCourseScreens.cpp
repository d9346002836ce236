#include "Screens.h"

Screens openCourseScreens()
{
    return {};
}
