/*
 * Builds box layouts from brace lists, and restyles or paints widgets. hbox() and vbox() share
 * makeBox(), which lets the items add themselves one after another, so a list's order is the order
 * in the layout.
 */
#include "Look.h"

#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <qdrawutil.h>

namespace {

template<typename Box>
Box *makeBox(std::initializer_list<BoxItem> items, const QMargins &margins, int spacing)
{
    auto *box = new Box;
    box->setContentsMargins(margins);
    box->setSpacing(spacing);
    for (const BoxItem &item : items)
        item.addTo(box);
    return box;
}

} // namespace

QString loadStyleSheet(const QString &resourcePath)
{
    QFile file(resourcePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void repolish(QWidget *widget)
{
    // Property selectors are evaluated when a widget is polished, so the old rules are taken off
    // before the sheet is applied anew.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void paintShadow(QWidget *widget, const QMargins &margins)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margins divide both the picture and the widget into nine parts: the corners keep their
    // size while the edges stretch.
    qDrawBorderPixmap(&painter, widget->rect(), margins, QPixmap(QStringLiteral(":/im/images/common/shadow.png")));
}

void BoxItem::addTo(QBoxLayout *box) const
{
    if (const auto *widget = std::get_if<QWidget *>(&m_content))
        box->addWidget(*widget, 0, m_alignment);
    else if (const auto *layout = std::get_if<QLayout *>(&m_content))
        box->addLayout(*layout);
    else if (const auto *gap = std::get_if<int>(&m_content))
        box->addSpacing(*gap);
    else
        box->addStretch();
}

QHBoxLayout *hbox(std::initializer_list<BoxItem> items, const QMargins &margins, int spacing)
{
    return makeBox<QHBoxLayout>(items, margins, spacing);
}

QVBoxLayout *vbox(std::initializer_list<BoxItem> items, const QMargins &margins, int spacing)
{
    return makeBox<QVBoxLayout>(items, margins, spacing);
}

QWidget *widgetWith(QLayout *layout, QWidget *parent, const char *objectName)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(objectName));
    // This also reparents the widgets already in the layout, so they live and die with the new
    // widget.
    widget->setLayout(layout);
    return widget;
}
