// The widgets that the cards of other people are put together from. Their looks come from each card's style sheet,
// which finds them by name.
#pragma once

#include <VyrWidgets.h>

class QBoxLayout;

VyrAvatarButton *avatarButton(int side, QWidget *card);
QLabel *nameLabel(const char *objectName, int width, QWidget *card);
QPushButton *iconButton(const char *objectName, const QString &toolTip, QSize size, QWidget *card);
QPushButton *textButton(const char *objectName, const QString &text, QSize size, QWidget *card);

// A scroll area whose content is exactly as large as the rows need.
VyrScrollArea *scrollingRows(QBoxLayout *rows, QWidget *card);
