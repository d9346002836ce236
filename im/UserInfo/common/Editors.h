// The editors that several forms have in common.
#pragma once

#include <QSize>

class QCustomLineEdit;
class QLineEdit;
class QWidget;
class VyrCompleteLineEdit;

// Takes only what is typed directly, and leaves room at its right end for an eye button. It has no validator yet.
QCustomLineEdit *createPasswordEdit(QSize size, QWidget *parent);

// A telephone zone, typed or picked from a list, that starts at the default zone. The sizes and the arrow's pictures
// are the caller's.
VyrCompleteLineEdit *createZoneEdit(QWidget *parent);

// Sets the editor's maximum length, and makes it take what is typed, pasted or dropped into it in whole characters:
// left to itself, a line edit takes as many UTF-16 units as fit, and can keep half of an emoji.
void limitLength(QLineEdit *edit, int length);
