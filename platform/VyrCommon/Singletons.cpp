/*
 * Creates each process-wide object on first use, as a function-local static, and reads the screen
 * capture flag from the shared world.
 */
#include <VyrCommon.h>

#include "world/World.h"

ImSignalObject *ImSignalObject::instance()
{
    static ImSignalObject hub;
    return &hub;
}

ShareToChatTool *ShareToChatTool::instance()
{
    static ShareToChatTool tool;
    return &tool;
}

PrScrnHelper &PrScrnHelper::instance()
{
    static PrScrnHelper helper;
    return helper;
}

bool PrScrnHelper::isCapturing() const
{
    return StandIn::world().capturingScreen;
}
