/*
 * Draws each row of a combo box's list at one fixed size: a background chosen by the mouse state,
 * then the index's display text.
 */
#include "GenderComboBoxItem.h"

#include <QPainter>

GenderComboBoxItem::GenderComboBoxItem(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize GenderComboBoxItem::sizeHint(const QStyleOptionViewItem & /*option*/, const QModelIndex & /*index*/) const
{
    return {180, 30};
}

void GenderComboBoxItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->fillRect(option.rect, QColor(option.state & QStyle::State_MouseOver ? "#ECECEC" : "#FFFFFF"));

    // The view may use the same painter for other rows, so the font and pen set here are put back.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(QColor("#666666"));
    painter->drawText(option.rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
}
