#include "ClusterInfoPopupWidget.h"

#include "common/Look.h"

#include <QCoreApplication>
#include <QMouseEvent>

ClusterInfoPopupWidget::ClusterInfoPopupWidget(BasePopupControl *control, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_control(control)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QCoreApplication::instance()->installEventFilter(this);
}

void ClusterInfoPopupWidget::closeWidget()
{
    if (!m_control || !m_control->hasPop())
        close();
}

bool ClusterInfoPopupWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (!isVisible())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (!rect()
                 .marginsRemoved(ShadowMargins)
                 .contains(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPos())))
            closeWidget();
        break;
    case QEvent::FocusOut:
        if (watched == this)
            closeWidget();
        break;
    case QEvent::ApplicationDeactivate:
        closeWidget();
        break;
    default:
        break;
    }
    return false;
}

void ClusterInfoPopupWidget::paintEvent(QPaintEvent *event)
{
    paintShadow(this, ShadowMargins);
    QWidget::paintEvent(event);
}
