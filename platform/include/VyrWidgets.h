// The client's widget kit.
#pragma once

#include "VyrWidgets/Dialogs.h"
#include "VyrWidgets/Displays.h"
#include "VyrWidgets/Editors.h"
#include "VyrWidgets/Pickers.h"
#include "VyrWidgets/Views.h"
