// The frame that both meeting cards stand in, floating or embedded.
#pragma once

class QBoxLayout;
class QLayout;
class QWidget;
class VyrScrollArea;

// Gives the card its layout: the content in a scroll area, and the row of buttons, if any, below it.
VyrScrollArea *layOutMeetingCard(QWidget *card, bool floating, QBoxLayout *content, QLayout *buttons = nullptr);
