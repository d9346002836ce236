#pragma once

#include "Fixture.h"

// What the labels, lines and buttons inside the widget say, from top to bottom.
inline QStringList visibleTexts(const QWidget *parent)
{
    QMultiMap<int, QString> byTop;
    for (const QWidget *widget : parent->findChildren<QWidget *>()) {
        const QString text = widget->property("text").toString();
        if (widget->isVisible() && !text.isEmpty())
            byTop.insert(widget->mapTo(parent, {}).y(), widget->inherits("QLabel") ? plainText(text) : text);
    }
    return byTop.values();
}
