#pragma once

#include <QStyledItemDelegate>

class AbstractItemViewTooltiper;

// Paints a row of MembersListModel: the member's avatar and name on a light ground.
class MembersListViewItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The tooltiper, which may be null, is told the full name of every row whose name is cut.
    explicit MembersListViewItem(AbstractItemViewTooltiper *tooltiper, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    AbstractItemViewTooltiper *m_tooltiper;
};
