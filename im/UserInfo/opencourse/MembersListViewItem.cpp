/*
 * Paints a member row in layers: the ground, then the avatar, then one line of text. The shape of
 * the ground depends on the row's place in the list, so that neighbouring rows join into one card.
 * Each paint first drops the row's old tool tip, and fitting the name sets a new one if it is cut.
 */
#include "MembersListViewItem.h"

#include "MembersListModel.h"
#include "members/ClusterMemberListViewItem.h"
#include "members/RowPainting.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

namespace {

QColor backgroundColor(QStyle::State state)
{
    // Selection wins over hovering. The numbers convert to opaque colours, as fillBackground()
    // needs.
    if (state.testFlag(QStyle::State_Selected))
        return 0xE4E4E4;
    return state.testFlag(QStyle::State_MouseOver) ? 0xECECEC : 0xF3F3F3;
}

// The last of several rows stays square, for the card may continue it with a "more" label.
Qt::Edges roundedEdges(const QModelIndex &index)
{
    // A single row is rounded at top and bottom. Of six rows, the first is rounded at the top and
    // the other five are square.
    if (index.row() > 0)
        return {};
    return index.siblingAtRow(1).isValid() ? Qt::TopEdge : Qt::TopEdge | Qt::BottomEdge;
}

} // namespace

MembersListViewItem::MembersListViewItem(AbstractItemViewTooltiper *tooltiper, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_tooltiper(tooltiper)
{
}

QSize MembersListViewItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex & /*index*/) const
{
    return {option.rect.width(), ClusterMemberListViewItem::RowHeight};
}

void MembersListViewItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (m_tooltiper)
        m_tooltiper->resetTooltip(index);
    // Painted before the member is looked at, so a row with a null member still shows its ground.
    RowPainting::fillBackground(painter, option.rect, backgroundColor(option.state), roundedEdges(index));

    const auto member = index.data(MembersListModel::MemberRole).value<OpenMemberInfoPtr>();
    if (!member)
        return;
    // A row of 32 px leaves a band of 24 px, which makes the avatar square. It ends 29 px from the
    // left, so the name's inset of 35 leaves a gap of 6.
    const QRect band = option.rect.adjusted(0, 4, 0, -4);
    RowPainting::drawAvatar(painter, {band.left() + 5, band.top(), 24, band.height()}, member->uid);

    const RowPainting::NameLine line(painter, band, 35, 24, 12);
    const QString name = line.fit(member->nickName, index, m_tooltiper);
    line.draw(name.isEmpty() ? VyrUtils::displayTelephone(member->account, true, true) : name, 0x111111);
}
