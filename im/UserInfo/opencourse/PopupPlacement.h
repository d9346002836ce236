#pragma once

#include <QRect>

// Where a popup that was asked for at `wanted` goes: to the other side of its corner wherever it would leave the
// screen.
inline QPoint popupPosition(const QRect &wanted, const QRect &screen)
{
    constexpr int EdgeRoom = 30;
    constexpr int Overlap = 15; // Of the shadow, so that the card itself stays close to the point.

    if (screen.adjusted(0, 0, -EdgeRoom, -EdgeRoom).contains(wanted))
        return wanted.topLeft();

    const bool onAnEdge = wanted.right() == screen.right() || wanted.bottom() == screen.bottom();
    const bool toTheLeft = !onAnEdge && wanted.right() > screen.right();
    const bool above = !onAnEdge && wanted.bottom() > screen.bottom();
    return wanted.topLeft()
           - QPoint(toTheLeft ? wanted.width() - Overlap : Overlap, above ? wanted.height() - Overlap : Overlap);
}
