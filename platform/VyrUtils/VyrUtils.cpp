/*
 * Helpers that turn stored values into display text, check input and draw small pictures, plus a
 * few that act on windows. Input that cannot be read gives no error: an unknown telephone or
 * location code comes back as it was, and an invalid date gives an empty value. What outlasts a
 * call is the filter that handleShadowClick leaves on a window, and the window owns it.
 */
#include <VyrUtils.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>

#include <qrencode.h>

namespace {

// Kept in the order of the names, which is also the order in which locationCodes lists the codes.
const std::pair<const char *, const char *> Locations[] = {
    {"CN-BJ", "China, Beijing"},
    {"CN-GD", "China, Guangdong"},
    {"CN-SH", "China, Shanghai"},
    {"CN-ZJ", "China, Zhejiang"},
    {"DE-BE", "Germany, Berlin"},
    {"JP-13", "Japan, Tokyo"},
    {"SG", "Singapore"},
    {"GB-LLA", "United Kingdom, Llanfairpwllgwyngyll, Isle of Anglesey"},
    {"GB-LND", "United Kingdom, London"},
    {"US-CA", "United States, California"},
    {"US-NY", "United States, New York"},
};

// To the user a press on a window's shadow is a press beside the window.
class ShadowClickFilter : public QObject
{
public:
    ShadowClickFilter(QWidget *window, const QMargins &shadow)
        : QObject(window)
        , m_shadow(shadow)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        // The press position is relative to the window. With a shadow of 10 on all sides, a press
        // at x = 5 misses the remaining rectangle, while x = 10 is its first column.
        if (static_cast<QWidget *>(watched)->rect().marginsRemoved(m_shadow).contains(
                static_cast<QMouseEvent *>(event)->pos()))
            return false;
        // Posted, not sent, so the window reacts only after this press has been dealt with. The
        // queue owns and deletes the event.
        QCoreApplication::postEvent(watched, new QEvent(QEvent::WindowDeactivate));
        return true;
    }

private:
    QMargins m_shadow;
};

} // namespace

QString VyrUtils::getMessageBoxTitle(QMessageBox::Icon kind)
{
    if (kind == QMessageBox::Question)
        return QStringLiteral("Confirm");
    return kind == QMessageBox::Information ? QStringLiteral("Information") : QStringLiteral("Warning");
}

QString VyrUtils::escapeHtmlTag(QString &text)
{
    // Changes the caller's string as well as returning it, so a second call on the same string
    // would escape the ampersands of the first.
    text = text.toHtmlEscaped();
    return text;
}

QString VyrUtils::displayTelephone(const QString &account, bool compact, bool masked)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:00([0-9]+)-)?([0-9]+)$"));
    const auto match = pattern.match(account);
    if (!match.hasMatch())
        return account;

    const QString zone = match.captured(1);
    QString number = match.captured(2);
    if (masked && number.size() > 4) {
        // Hides up to four digits and leaves the last four readable: "0049-12345678901" becomes
        // "+49 123****8901", while the number "123456" has only two digits to hide and turns into
        // "**3456".
        const int hidden = std::min(4, number.size() - 4);
        number.replace(number.size() - 4 - hidden, hidden, QString(hidden, QLatin1Char('*')));
    }
    if (zone.isEmpty() && compact)
        return number;
    return QStringLiteral("+%1 %2").arg(zone.isEmpty() ? QStringLiteral("86") : zone, number);
}

bool VyrUtils::isVirtualAccount(const QString &account)
{
    return account.startsWith(QLatin1String("virtual-"));
}

bool VyrUtils::isAccountCancellation(const QString &account)
{
    return account.startsWith(QLatin1String("cancelled-"));
}

QString VyrUtils::accountCancellationDesc(bool brackets, bool brief)
{
    const QString text = brief ? QStringLiteral("Cancelled") : QStringLiteral("Account cancelled");
    return brackets ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString VyrUtils::genderCodeToString(signed char code)
{
    return QStringList{"Male", "Female"}.value(code);
}

QDate VyrUtils::handleBirthday(const QString &birthday)
{
    return QDate::fromString(birthday, QStringLiteral("yyyy-MM-dd"));
}

QString VyrUtils::constellationDateToString(QDate date)
{
    // The sign that each month starts in, and the day on which the next one takes over.
    static const std::pair<const char *, int> signs[] = {
        {"Capricorn", 20}, {"Aquarius", 19}, {"Pisces", 21}, {"Aries", 20}, {"Taurus", 21},  {"Gemini", 22},
        {"Cancer", 23},    {"Leo", 23},      {"Virgo", 23},  {"Libra", 24}, {"Scorpio", 23}, {"Sagittarius", 22},
    };
    if (!date.isValid())
        return {};
    const int month = date.month() - 1;
    // 21 March is not below 21, so it moves on to Aries; 20 March stays Pisces. The modulo takes
    // late December back to Capricorn.
    return signs[date.day() < signs[month].second ? month : (month + 1) % 12].first;
}

QString VyrUtils::toString(QDate date, const QString &format)
{
    return QLocale::c().toString(date, format);
}

int VyrUtils::isMatchPasswdRules(const QString &password)
{
    const auto has = [&](const char *pattern) { return password.contains(QRegularExpression(pattern)); };
    // The order decides which code is answered when several rules are broken. Han characters and
    // white space also fail the printable ASCII test, so they must come before it to get their own
    // codes: "abc 1" gives 5, not 3 or 1. An accepted password gives 0.
    if (has("\\p{Han}"))
        return 4;
    if (has("\\s"))
        return 5;
    if (has("[^!-~]"))
        return 3;
    if (password.size() < 6 || password.size() > 20)
        return 1;
    return has("[A-Za-z]") && has("[0-9]") ? 0 : 2;
}

QByteArray VyrUtils::genQrCode(const QString &text, int margin, const QColor &color)
{
    // Version 0 lets the library take the smallest symbol that holds the text. The deleter frees
    // the symbol when the function returns.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.toUtf8().constData(), 0, QR_ECLEVEL_L), QRcode_free);
    if (!code)
        return {};

    QImage image(code->width + 2 * margin, code->width + 2 * margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < code->width * code->width; ++i) {
        // Bit 0 is the one that tells dark from light; the other bits describe the module's role.
        // Modules come row by row, so with a width of 21, index 22 is column 1 of row 1.
        if (code->data[i] & 1)
            image.setPixelColor(margin + i % code->width, margin + i / code->width, color);
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // Scaled without smoothing, which keeps the modules sharp: 21 modules and a margin of 2 give
    // 25 * 8 = 200 pixels.
    image.scaled(image.size() * 8).save(&png, "PNG");
    return png.data();
}

bool VyrUtils::folderIsWriteable(const QString &filePath, QString &error)
{
    // The path names a file, which need not exist; its folder is what gets tested.
    const QFileInfo folder(QFileInfo(filePath).absolutePath());
    if (folder.isDir() && folder.isWritable())
        return true;
    error = QStringLiteral("This folder cannot be written to. Please choose another one.");
    return false;
}

void VyrUtils::styleBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setWeight(QFont::Medium);
    widget->setFont(font);
}

void VyrUtils::handleShadowClick(QWidget *window, const QMargins &shadow)
{
    new ShadowClickFilter(window, shadow);
}

QScreen *VyrUtils::screen(QPoint point, bool *found)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (found)
        *found = screen != nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

void VyrUtils::highlight(QPainter *painter, const QRect &rect, const QString &positions, const QColor &matchColor,
                         const QColor &textColor, const QTextOption &option, const QFont &font, const QString &text,
                         int width, int /*lines*/, int indent)
{
    QTextCharFormat matched;
    matched.setForeground(matchColor);
    QVector<QTextLayout::FormatRange> ranges;
    for (const QString &position : positions.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ranges.append({position.toInt(), 1, matched});

    QTextOption oneLine = option;
    oneLine.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, font, painter->device());
    layout.setTextOption(oneLine);
    layout.setFormats(ranges);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(width);
    layout.endLayout();

    painter->save();
    painter->setPen(textColor);
    // On the font's own baseline, so that a row does not move when its text falls back to a taller font.
    const qreal top = rect.top() + QFontMetrics(font).ascent() - (line.isValid() ? line.ascent() : 0);
    // If the font's ascent is 12 and the laid out line's is 15, the line starts 3 above the
    // rectangle and its baseline still falls 12 below the top.
    layout.draw(painter, QPointF(rect.left() + indent, top));
    painter->restore();
}

QString VyrUtilsHelper::limitString(const QFontMetrics &metrics, const QString &text, int width)
{
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void VyrUtilsHelper::closeActiveModalWidget(QWidget *except)
{
    // Closes at most one dialog; a modal one beneath it stays open.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != except)
        modal->close();
}

QPixmap ImageOp::magicAvatarSvg(const QPixmap &avatar, const QSize &size)
{
    QPixmap round(size);
    round.fill(Qt::transparent);
    if (avatar.isNull() || size.isEmpty())
        return round;

    // Covers the size in both directions and lets the surplus be cut off: 200 by 100 for a 50 by
    // 50 target becomes 100 by 50, and the brush origin of (-25, 0) centres it.
    QImage scaled = avatar.toImage().scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    painter.setBrushOrigin(QPoint(size.width() - scaled.width(), size.height() - scaled.height()) / 2);
    painter.drawEllipse(round.rect());
    painter.end();
    return round;
}

LocationData *LocationData::instance()
{
    static LocationData data;
    return &data;
}

QString LocationData::locationCodeToString(const QString &code) const
{
    for (const auto &[known, name] : Locations) {
        if (code == QLatin1String(known))
            return name;
    }
    return code;
}

QStringList LocationData::locationCodes() const
{
    QStringList codes;
    for (const auto &location : Locations)
        codes.append(location.first);
    return codes;
}
