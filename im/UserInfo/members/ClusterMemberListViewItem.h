#pragma once

#include <VyrCommonEngine.h>

#include <QStyledItemDelegate>

class AbstractItemViewTooltiper;

// A row of a class's member lists: avatar, name and mute mark, and the editor of the member's class alias. The view's
// owner opens that editor as a persistent one, and closes it on closeEditor().
class ClusterMemberListViewItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 32;

    ClusterMemberListViewItem(AbstractItemViewTooltiper *tooltiper, QObject *parent); // The tooltiper may be null.

    void setFontPixelSize(int pixelSize) { m_fontPixelSize = pixelSize; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    void paintName(QPainter *painter, const QRect &box, const VyrEngine::ClusterMemberInfo &member,
                   const QModelIndex &index) const;

    mutable QPersistentModelIndex m_editingIndex;
    int m_fontPixelSize = 12;
    AbstractItemViewTooltiper *m_tooltiper;
};
