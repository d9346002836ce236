/*
 * Creates the pieces of a card with the card as their parent, so that Qt deletes them together
 * with it.
 */
#include "CardParts.h"

#include "common/Look.h"

VyrAvatarButton *avatarButton(int side, QWidget *card)
{
    auto *button = new VyrAvatarButton(card, false);
    button->setObjectName(QStringLiteral("avatarBtn"));
    button->setFixedSize(side, side);
    return button;
}

QLabel *nameLabel(const char *objectName, int width, QWidget *card)
{
    auto *label = new QLabel(card);
    label->setObjectName(QLatin1String(objectName));
    label->setFixedWidth(width);
    // A name such as "<b>Ann</b>" has to appear as these characters; a label's default format
    // would take it for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *iconButton(const char *objectName, const QString &toolTip, QSize size, QWidget *card)
{
    QPushButton *button = textButton(objectName, {}, size, card);
    button->setToolTip(toolTip);
    return button;
}

QPushButton *textButton(const char *objectName, const QString &text, QSize size, QWidget *card)
{
    auto *button = new QPushButton(text, card);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size);
    return button;
}

VyrScrollArea *scrollingRows(QBoxLayout *rows, QWidget *card)
{
    rows->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The content widget keeps to the layout's size hint, and so shrinks or grows when rows are
    // hidden or shown. The area scrolls once the rows are larger than what it can display.
    rows->setSizeConstraint(QLayout::SetFixedSize);

    auto *area = new VyrScrollArea(card, false);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setContentsMargins({});
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(widgetWith(rows, card, "scrollWidget"));
    return area;
}
