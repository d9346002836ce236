#pragma once

#include <QStyledItemDelegate>

// A row of a gender combo box: its text, lit under the mouse.
class GenderComboBoxItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GenderComboBoxItem(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
