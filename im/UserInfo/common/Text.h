// Texts that come from outside, made safe to show, and the few that the module composes in several places.
#pragma once

#include <QDate>
#include <QString>

class QLineEdit;
class QWidget;

QString escaped(QString text); // For rich text, such as a message box's.

// Qt guesses whether a tool tip is rich text, and would show the escapes of one that has no tag.
QString literalToolTip(const QString &text);

QString elided(const QWidget *widget, const QString &text, int width); // At the right, in the widget's styled font.

// At most length UTF-16 units of the text, and never part of a character: a line edit cuts what it is given at its
// maximum length, which can halve an emoji.
QString cutToLength(const QString &text, int length);
// Whether the editor shows the stored text as it was given to it, cut to its length, or that cut text with other
// blanks. A user who types and puts the cut text back has changed nothing, and saving it would lose the stored text's
// end. A text that was not cut counts as stored only as it stands.
bool showsStored(const QLineEdit *edit, const QString &stored);

int ageInYears(QDate birthday); // The difference of the years alone.
QString ageAndZodiac(QDate birthday);

// A zone is given as typed, with or without its "+".
bool isHomeZone(const QString &zone);
QString loginAccount(const QString &zone, const QString &number);
