/*
 * Prepares texts for display: escaping, eliding, cutting at character boundaries, and composing
 * ages and login accounts. showsStored() relies on cutToLength() cutting exactly as the editor's
 * content was cut when it was filled.
 */
#include "Text.h"

#include "UserInfoGlobal.h"

#include <VyrUtils.h>

#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

constexpr int HomeZone = 86;

QString zoneDigits(QString zone)
{
    return zone.remove(QLatin1Char('+'));
}

} // namespace

QString escaped(QString text)
{
    return VyrUtils::escapeHtmlTag(text);
}

QString literalToolTip(const QString &text)
{
    return text.isEmpty() ? QString() : QLatin1String("<qt>") + escaped(text) + QLatin1String("</qt>");
}

QString elided(const QWidget *widget, const QString &text, int width)
{
    widget->ensurePolished(); // A style sheet's font arrives only then.
    return widget->fontMetrics().elidedText(text, Qt::ElideRight, width);
}

QString cutToLength(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // For "ab" and an emoji of two units, cut at 3, the position falls inside the emoji and moves
    // back to 2, leaving "ab".
    characters.setPosition(length);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return text.left(characters.position());
}

bool showsStored(const QLineEdit *edit, const QString &stored)
{
    const QString cut = cutToLength(stored, edit->maxLength());
    if (edit->text() == cut)
        return true;
    // What is sent is simplified, and blanks given to a cut text would otherwise save the cut.
    return cut.size() < stored.size() && edit->text().simplified() == cut.simplified();
}

int ageInYears(QDate birthday)
{
    // Someone born in December 2000 counts as 24 from January 2024 on.
    return coreEngine()->getCurrentDateTime().date().year() - birthday.year();
}

QString ageAndZodiac(QDate birthday)
{
    return QString::number(ageInYears(birthday)) + QLatin1String("    ")
           + VyrUtils::constellationDateToString(birthday);
}

bool isHomeZone(const QString &zone)
{
    // The comparison is numeric, so "86", "+86" and "0086" all match, while an empty zone reads as
    // 0 and does not.
    return zoneDigits(zone).toInt() == HomeZone;
}

QString loginAccount(const QString &zone, const QString &number)
{
    // Zone "+1" with number "555" gives "001-555"; a home number stays bare.
    return isHomeZone(zone) ? number : QStringLiteral("00%1-%2").arg(zoneDigits(zone), number);
}
