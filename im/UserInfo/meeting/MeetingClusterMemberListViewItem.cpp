#include "MeetingClusterMemberListViewItem.h"

#include "common/Membership.h"
#include "members/MemberRoles.h"
#include "members/RowPainting.h"

#include <VyrWidgets.h>

#include <QPainter>

namespace {

constexpr QRgb LitColor = 0xF4F4F4;
constexpr QRgb PageColor = 0xFAFAFA;
constexpr QRgb DrawerColor = 0xFFFFFF;
constexpr QRgb NameColor = 0x333333;
constexpr QRgb MatchColor = 0x4C6DF2;

} // namespace

MeetingClusterMemberListViewItem::MeetingClusterMemberListViewItem(bool innerPage, AbstractItemViewTooltiper *tooltiper,
                                                                   QObject *parent)
    : QStyledItemDelegate(parent)
    , m_innerPage(innerPage)
    , m_tooltiper(tooltiper)
{
}

void MeetingClusterMemberListViewItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (m_tooltiper)
        m_tooltiper->resetTooltip(index);

    const bool lit = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    const QRgb ground = m_innerPage ? PageColor : DrawerColor;
    painter->fillRect(option.rect, QColor(lit ? LitColor : ground));

    const auto member = memberAt(index);
    if (!member)
        return;

    const int sideInset = m_innerPage ? 0 : 20;
    const QRect box = option.rect.adjusted(sideInset, 4, -sideInset, -4);
    RowPainting::drawAvatar(painter, QRect(box.left(), box.top(), 30, box.height()), member->id());
    paintName(painter, box, member->id(), index);
    if (isOwner(member)) {
        const int inset = (box.height() - 16) / 2;
        RowPainting::drawMark(painter, box.adjusted(box.width() - 16, inset, 0, -inset),
                              QStringLiteral(":/common/images/common/group_owner_role.svg"));
    }
}

void MeetingClusterMemberListViewItem::paintName(QPainter *painter, const QRect &box, quint64 uid,
                                                 const QModelIndex &index) const
{
    const RowPainting::NameLine line(painter, box, 38, 24, 12);
    const QString name = line.fitMemberName(uid, index, m_tooltiper);
    const int matchLength = index.data(FilterTextRole).toString().size();
    if (matchLength == 0)
        line.draw(name, NameColor);
    else
        line.drawWithMatch(name, NameColor, index.data(MatchRole).toInt(), matchLength, MatchColor);
}

QSize MeetingClusterMemberListViewItem::sizeHint(const QStyleOptionViewItem &option,
                                                 const QModelIndex & /*index*/) const
{
    return {option.rect.width(), RowHeight};
}
