/*
 * Builds and sizes the list views that show members, and handles the current row's member and
 * alias editor. The unrolled list is the common list with scrolling and border taken away, so its
 * creator has to give it the height of all its rows through memberListHeight() and
 * setMemberListSize(). The editor functions keep no state of their own: the view's current row
 * decides what they act on.
 */
#include "MemberListView.h"

#include "ClusterMemberListViewItem.h"
#include "MemberRoles.h"

VyrListView *createMemberList(QAbstractItemModel *model, QAbstractItemDelegate *delegate, QObject *viewportFilter,
                              QWidget *parent)
{
    auto *list = new VyrListView(parent);
    // As in other Qt item views, the list takes no ownership of the model, the delegate or the
    // filter. Their creator has to keep them alive while the list is in use.
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->setModel(model);
    list->setItemDelegate(delegate);
    list->viewport()->setAttribute(Qt::WA_Hover);
    list->viewport()->installEventFilter(viewportFilter);
    return list;
}

VyrListView *createUnrolledMemberList(QAbstractItemModel *model, QAbstractItemDelegate *delegate,
                                      QObject *viewportFilter, QWidget *parent)
{
    VyrListView *list = createMemberList(model, delegate, viewportFilter, parent);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setScrollEnable(false);
    list->setStyleSheet(QStringLiteral("border:none;"));
    return list;
}

int memberListHeight(int rows, int padding)
{
    // Five rows with the default padding give 5 * 32 + 8 = 168.
    return rows > 0 ? rows * ClusterMemberListViewItem::RowHeight + padding : 0;
}

void setMemberListSize(QAbstractItemView *list, int width, int height)
{
    list->setFixedSize(width, height);
    list->viewport()->setFixedSize(width, height);
}

VyrEngine::ClusterMemberInfoPtr currentMember(const QAbstractItemView *list)
{
    return list ? memberAt(list->currentIndex()) : nullptr;
}

void openAliasEditor(QAbstractItemView *list)
{
    if (!currentMember(list))
        return;
    list->openPersistentEditor(list->currentIndex());
    // Focuses the editor, whose own request is lost when a menu has just taken the window's activation.
    list->edit(list->currentIndex());
}

void closeAliasEditor(QAbstractItemView *list)
{
    // The row is remembered first, because clearing the current index would lose it. Afterwards
    // there is no current row, so a second call does nothing.
    const QModelIndex row = list ? list->currentIndex() : QModelIndex();
    if (!row.isValid())
        return;
    list->setCurrentIndex({});
    list->closePersistentEditor(row);
}
