// Where a floating card opens.
#pragma once

#include "common/UserInfoGlobal.h"

#include <QRect>

// The top-left corner for a card of that size, asked for at the point, on a screen with that available area.
QPoint cardPosition(QPoint point, PosMode mode, QSize size, const QRect &available);
