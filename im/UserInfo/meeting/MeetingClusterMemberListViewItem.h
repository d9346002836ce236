#pragma once

#include <QStyledItemDelegate>

class AbstractItemViewTooltiper;

// A row of a meeting group's member list: avatar, name with the search match in blue, and the owner's mark.
class MeetingClusterMemberListViewItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 38;

    // The page's rows are grey and use the full width; the drawer's are white and inset. The tooltiper may be null.
    MeetingClusterMemberListViewItem(bool innerPage, AbstractItemViewTooltiper *tooltiper, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintName(QPainter *painter, const QRect &box, quint64 uid, const QModelIndex &index) const;

    bool m_innerPage;
    AbstractItemViewTooltiper *m_tooltiper;
};
