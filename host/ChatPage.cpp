/*
 * Shows a placeholder with two drawers, one for classes and one for meetings, that open over its
 * right edge. A drawer counts as open while getWidth() is above 0. openDrawer() works out its
 * place once, in global coordinates, so hiding or resizing the page closes an open drawer rather
 * than leave it at an outdated place.
 */
#include "ChatPage.h"

#include <classpanel/ClusterInfoWidget.h>
#include <meeting/MeetingClusterInfoDrawerWidget.h>
#include <popup/ClusterInfoDrawerWidget.h>

#include <QBoxLayout>
#include <QLabel>

namespace {
constexpr int ClassDrawerWidth = 308;
constexpr int MeetingDrawerWidth = 230;
} // namespace

ChatPage::ChatPage(QWidget *parent)
    : QWidget(parent)
{
    auto *placeholder = new QLabel(QStringLiteral("The messages of this chat would be here."), this);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(QStringLiteral("background: #FAFBFB; color: #A0A6AB; font-size: 13px;"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(placeholder);

    m_classDrawer = ClusterInfoWidget::createDrawerWidget(this);
    m_meetingDrawer = MeetingClusterInfoDrawerWidget::createDrawerWidget(this);
    m_classDrawer->hide();
    m_meetingDrawer->hide();
}

void ChatPage::openDrawer(bool meeting)
{
    ClusterInfoDrawerWidget *drawer = meeting ? m_meetingDrawer : m_classDrawer;
    if (drawer->getWidth() > 0)
        return; // The press on the button is closing it.
    const int drawerWidth = meeting ? MeetingDrawerWidth : ClassDrawerWidth;
    // For a page 700 wide and a drawer of 308, x is 393 and the last column 700, one past the
    // page's own last, 699.
    const QRect area(mapToGlobal(QPoint(width() - drawerWidth + 1, 0)), QSize(drawerWidth, height()));
    drawer->drawer(area, ClusterInfoDrawerWidget::Overlay);
}

void ChatPage::hideEvent(QHideEvent * /*event*/)
{
    closeDrawers();
}

void ChatPage::resizeEvent(QResizeEvent * /*event*/)
{
    closeDrawers();
}

void ChatPage::closeDrawers()
{
    for (ClusterInfoDrawerWidget *drawer : {m_classDrawer, m_meetingDrawer}) {
        if (drawer->getWidth() > 0)
            drawer->forceClose();
    }
}
