/*
 * Builds either card from the inside out: the content goes into a scroll area, that into a column
 * with the optional buttons.
 */
#include "MeetingCardFrame.h"

#include "common/Look.h"
#include "common/UserInfoGlobal.h"

#include <VyrWidgets.h>

VyrScrollArea *layOutMeetingCard(QWidget *card, bool floating, QBoxLayout *content, QLayout *buttons)
{
    // Shared by the content, the scroll area and the column, so that a narrow card stays centred.
    constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;

    content->setAlignment(TopCentre);
    content->setSizeConstraint(QLayout::SetMinimumSize);
    QWidget *scrollWidget = widgetWith(content, card, "scrollWidget");
    scrollWidget->setFixedWidth(floating ? 287 : 376);

    auto *scrollArea = new VyrScrollArea(card, true);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setContentsMargins({});
    scrollArea->setAlignment(TopCentre);
    scrollArea->setWidget(scrollWidget);

    QBoxLayout *main = vbox({scrollArea, 20}, floating ? QMargins(20, 24, 0, 24) : QMargins(0, 90, 0, 40));
    main->setAlignment(TopCentre);
    if (buttons)
        main->addLayout(buttons);
    // A floating card gets one more widget, inset by 20 pixels a side for the shadow.
    card->setLayout(floating ? hbox({widgetWith(main, card, "floatWiget")}, ShadowMargins) : main);
    return scrollArea;
}
