// The client's utilities: formatting, pictures, settings and named styles.
#pragma once

#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPixmap>

class QAbstractScrollArea;
class QScreen;
class QTextOption;

class VyrUtils
{
public:
    static QString getMessageBoxTitle(QMessageBox::Icon kind);
    static QString escapeHtmlTag(QString &text); // Escapes in place and returns the text.

    // compact leaves out the zone of a home number; masked hides the middle digits.
    static QString displayTelephone(const QString &account, bool compact, bool masked);
    static bool isVirtualAccount(const QString &account);
    static bool isAccountCancellation(const QString &account);
    static QString accountCancellationDesc(bool brackets, bool brief);
    static QString genderCodeToString(signed char code);
    static QDate handleBirthday(const QString &birthday);
    static QString constellationDateToString(QDate date);
    static QString toString(QDate date, const QString &format);

    // 0 when the password is fine; else 1 length, 2 letters and digits, 3 illegal, 4 Chinese, 5 space.
    static int isMatchPasswdRules(const QString &password);
    static QByteArray genQrCode(const QString &text, int margin, const QColor &color); // PNG bytes.
    static bool folderIsWriteable(const QString &filePath, QString &error);

    static void styleBold(QWidget *widget);
    static void handleShadowClick(QWidget *window, const QMargins &shadow); // A press on the shadow deactivates.
    static QScreen *screen(QPoint point, bool *found);
    // Draws plain text with the characters at the comma-separated positions in the match colour.
    static void highlight(QPainter *painter, const QRect &rect, const QString &positions, const QColor &matchColor,
                          const QColor &textColor, const QTextOption &option, const QFont &font, const QString &text,
                          int width, int lines, int indent);
};

class VyrUtilsHelper
{
public:
    static QString limitString(const QFontMetrics &metrics, const QString &text, int width);
    static void closeActiveModalWidget(QWidget *except);
};

class ImageOp
{
public:
    static QPixmap magicAvatarSvg(const QPixmap &avatar, const QSize &size); // Cut round; the size is in device pixels.
};

class LocationData
{
public:
    static LocationData *instance();

    QString locationCodeToString(const QString &code) const;
    QStringList locationCodes() const;
};

class VyrSettings
{
public:
    enum TeenModeConfig { TeenModeAddFriend = 2 };

    static VyrSettings *instance(const QString &name);

    bool isEnabledTeenModeConfig(int config) const;
    QLocale getUiLocaleLang() const;
    QString getSaveAsFilesPath() const;
    void setSaveAsFilesPath(const QString &filePath);
};

class VyrTrack
{
public:
    static VyrTrack *instance();

    void setEnterChatForwardPage(const QString &page);
};

// A named style is a value of the property "PropertyStyle_Zentrio", which the application's style sheet selects on.
class GlobalStyle
{
public:
    static GlobalStyle *getInstance();

    void applyCurrentStyle(QWidget *widget, const QString &style, bool repolish);
    void applyCurrentFontSize(QWidget *widget, int pixelSize, QFont::Weight weight);
    static void disableOsFocusEffect(QWidget *widget);
};

class GestureHandle
{
public:
    static void grabScollAreaScroll(QAbstractScrollArea *area, bool enable);
};

class VyrNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit VyrNetworkAccessManager(QObject *parent);
};
