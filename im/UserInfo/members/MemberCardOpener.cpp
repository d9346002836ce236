#include "MemberCardOpener.h"

#include "MemberListView.h"
#include "person/PersonInfoWidget.h"
#include "popup/BasePopupControl.h"

#include <QTimer>

namespace {
constexpr int ClickDelayMsecs = 200;
} // namespace

MemberCardOpener::MemberCardOpener(QPoint offset, BasePopupControl *control, QObject *parent)
    : QObject(parent)
    , m_offset(offset)
    , m_control(control)
    , m_clickTimer(new QTimer(this))
{
    m_clickTimer->setObjectName(QStringLiteral("clickTimer"));
    m_clickTimer->setInterval(ClickDelayMsecs);
    m_clickTimer->setSingleShot(true);
    connect(m_clickTimer, &QTimer::timeout, this, &MemberCardOpener::openCard);
}

void MemberCardOpener::rowClicked(QAbstractItemView *list, quint64 fromClusterId)
{
    // A second click on the same group makes no second card. A click after the panel turned to another group is a new
    // one: its row would otherwise open as a member of the group that was clicked first.
    if (m_clickTimer->isActive() && fromClusterId == m_fromClusterId)
        return;
    m_list = list;
    m_fromClusterId = fromClusterId;
    m_clickTimer->start();
}

void MemberCardOpener::openCard()
{
    const auto member = currentMember(m_list); // A list that turned to another group meanwhile has no current row.
    if (!member)
        return;

    const QPoint point = m_list->mapToGlobal(m_list->visualRect(m_list->currentIndex()).topLeft()) + m_offset;
    const Hold hold = m_control ? m_control->holdPop() : Hold();
    if (QWidget *card = PersonInfoWidget::showFloatWidget(member->id(), point, PosLeftOfPoint, m_fromClusterId, false))
        connect(card, &QObject::destroyed, this, [hold] { hold.release(); });
}
