// The pieces that member rows are painted from. Pictures are rendered once for each size and pixel ratio.
#pragma once

#include <QModelIndex>
#include <QRect>

class AbstractItemViewTooltiper;
class QColor;
class QPainter;

namespace RowPainting {

// Rounds the corners of Qt::TopEdge, of Qt::BottomEdge or of both, so that rows can join up into one card.
void fillBackground(QPainter *painter, const QRect &row, const QColor &color, Qt::Edges roundedEdges);

void drawAvatar(QPainter *painter, const QRect &rect, quint64 uid);
void drawMark(QPainter *painter, const QRect &rect, const QString &svgPath);

// One line of plain text in the middle of a row's box. The painter has the name's font for as long as this lives.
class NameLine
{
public:
    NameLine(QPainter *painter, const QRect &box, int leftInset, int rightInset, int fontPixelSize);
    ~NameLine();

    QRect rect() const { return m_rect; }

    // Cuts the name to the line. A name that was cut becomes the row's tool tip, unless the tooltiper is null.
    QString fit(const QString &name, const QModelIndex &index, AbstractItemViewTooltiper *tooltiper) const;
    // The same for the row's alias. A member without one goes by the contact name, which gets no tool tip.
    QString fitMemberName(quint64 uid, const QModelIndex &index, AbstractItemViewTooltiper *tooltiper) const;

    void draw(const QString &text, const QColor &color) const;
    void drawWithMatch(const QString &text, const QColor &color, int start, int length, const QColor &matchColor) const;

private:
    Q_DISABLE_COPY_MOVE(NameLine)

    QPainter *m_painter;
    QRect m_rect;
};

} // namespace RowPainting
