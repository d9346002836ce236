/*
 * Paints the shared shadow picture into its layout's margins, and none without a layout.
 */
#include "InsetShadowWidget.h"

#include "Look.h"

InsetShadowWidget::InsetShadowWidget(QWidget *parent)
    : QWidget(parent)
{
}

void InsetShadowWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (layout())
        paintShadow(this, layout()->contentsMargins());
}
