#include "ClusterInfoDrawerWidget.h"

#include <VyrUtils.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {
constexpr int SlideMsecs = 200;
// The press that closes the drawer may land on the button that opens it.
constexpr int ReopenGuardMsecs = 250;
} // namespace

ClusterInfoDrawerWidget::ClusterInfoDrawerWidget(BasePopupControl *control, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_control(control)
    , m_reopenGuard(new QTimer(this))
{
    m_reopenGuard->setObjectName(QStringLiteral("reopenGuard"));
    m_reopenGuard->setInterval(ReopenGuardMsecs);
    m_reopenGuard->setSingleShot(true);
    QCoreApplication::instance()->installEventFilter(this);
}

void ClusterInfoDrawerWidget::drawer(const QRect &globalRect, DrawerDirection direction)
{
    if (m_reopenGuard->isActive())
        return;
    if (m_width != 0) // It starts over from closed, so that each step's change of width adds up.
        forceClose();

    m_direction = direction;
    setFixedSize(1, globalRect.height());
    if (m_direction == Overlay)
        move(mapToParent(mapFromGlobal(globalRect.topRight())));
    if (m_control)
        m_control->getSchoolSettingInfo();

    if (!m_animation) {
        m_animation = new QPropertyAnimation(this, "m_width", this);
        m_animation->setDuration(SlideMsecs);
        connect(m_animation, &QPropertyAnimation::finished, m_reopenGuard, qOverload<>(&QTimer::start));
    }
    slide(1, globalRect.width());
}

bool ClusterInfoDrawerWidget::indrawn(bool force)
{
    if (!m_animation)
        return false;
    if (force) {
        VyrUtilsHelper::closeActiveModalWidget(nullptr);
        if (m_control)
            m_control->resetPop();
        m_animation->stop();
    } else if (panelHasPop()) {
        return true;
    }
    if (isRuning() || isHidden() || m_width == 0)
        return false;

    slide(m_width, 0);
    if (m_control)
        m_control->resetUI();
    return false;
}

void ClusterInfoDrawerWidget::forceClose()
{
    if (isRuning())
        m_animation->stop();
    setWidth(0);
}

bool ClusterInfoDrawerWidget::isRuning() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void ClusterInfoDrawerWidget::chatWith(const VyrEngine::ClusterID &id, bool hostDriven)
{
    if (m_control)
        m_control->chatWith(id, hostDriven);
}

void ClusterInfoDrawerWidget::setTargetWidget(QWidget *widget)
{
    m_targetWidget = widget;
    if (m_control)
        m_control->setTargetWidget(widget);
}

void ClusterInfoDrawerWidget::setWidth(int width)
{
    const int growth = width - std::exchange(m_width, width);
    setFixedWidth(width);
    if (m_direction == Overlay)
        move(x() - growth, y());
    else if (QWidget *window = m_targetWidget ? m_targetWidget.data() : BasePopupControl::mainWindow())
        window->resize(window->width() + growth, window->height());

    if (!isVisible())
        show();
    if (m_direction == Overlay)
        raise();
}

bool ClusterInfoDrawerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (m_width == 0 || !isVisible())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (isOutside(event))
            indrawn(false);
        break;
    case QEvent::MouseButtonDblClick:
        if (isOutside(event) && !panelHasPop())
            forceClose();
        break;
    case QEvent::FocusOut:
        if (watched == this)
            indrawn(false);
        break;
    case QEvent::ApplicationDeactivate:
        forceClose();
        break;
    default:
        break;
    }
    return false;
}

void ClusterInfoDrawerWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_direction != Expand)
        QPainter(this).fillRect(rect(), Qt::white);
}

void ClusterInfoDrawerWidget::slide(int from, int to)
{
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    m_animation->start();
}

bool ClusterInfoDrawerWidget::panelHasPop() const
{
    return m_control && m_control->hasPop();
}

bool ClusterInfoDrawerWidget::isOutside(const QEvent *mouseEvent) const
{
    return !rect().contains(mapFromGlobal(static_cast<const QMouseEvent *>(mouseEvent)->globalPos()));
}
