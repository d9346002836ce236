/*
 * Works out the top-left corner for a card so that its rim touches the point it was asked for and
 * the card keeps to the available area where it can.
 */
#include "Placement.h"

namespace {

constexpr int Overlap = 15; // The window reaches over the point, because its rim is only shadow.

QPoint nearPoint(const QRect &card, const QRect &available)
{
    // Flips only if there is room on the left: at x 900 with width 300 and an area from 0 to 1000,
    // x becomes 900 - 300 + 15 = 615.
    const bool flipsLeft = card.right() > available.right() && card.left() - card.width() > available.left();
    const int x = flipsLeft ? card.left() - card.width() + Overlap : card.left() - Overlap;
    if (card.bottom() <= available.bottom())
        return {x, card.top() - Overlap};

    const bool fitsAbove = card.top() - card.height() > available.top();
    return {x, card.top() - (fitsAbove ? card.height() : card.height() / 2) + Overlap};
}

QPoint leftOfPoint(const QRect &card, const QRect &available)
{
    const int centred = card.top() - card.height() / 2;
    const int lowest = available.bottom() - card.height();
    return {card.left() - card.width() + Overlap, centred > lowest ? lowest : std::max(centred, available.top())};
}

} // namespace

QPoint cardPosition(QPoint point, PosMode mode, QSize size, const QRect &available)
{
    switch (mode) {
    case PosNearPoint:
        return nearPoint({point, size}, available);
    case PosLeftOfPoint:
        return leftOfPoint({point, size}, available);
    }
    // A mode without a rule here takes the point itself as the corner.
    return point;
}
