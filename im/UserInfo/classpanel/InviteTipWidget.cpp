/*
 * Lays out a heading and two rows of captioned pictures once, in the constructor, and paints the
 * window's background itself. Each picture is picked by the interface language and fitted to the
 * screen's pixel ratio while its item is built, so a later change of either shows only in a new
 * popup.
 */
#include "InviteTipWidget.h"

#include "common/Look.h"

#include <VyrUtils.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace {

constexpr QSize PictureSize(130, 230);

// With high-DPI scaling on, fits the picture into the label's size in device pixels: at a ratio of
// 2 the box is 260 x 460. A missing picture comes back null, and without that scaling the picture
// keeps its own size.
QPixmap pictureFor(const QLabel *label, const char *path)
{
    QPixmap picture{QLatin1String(path)};
    if (picture.isNull() || !QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling))
        return picture;

    const qreal ratio = label->devicePixelRatioF();
    picture = picture.scaled(int(PictureSize.width() * ratio), int(PictureSize.height() * ratio), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    // Makes the enlarged picture count as 130 x 230 at most again; without it the label would show
    // only a part.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

InviteTipWidget::InviteTipWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Popup | Qt::NoDropShadowWindowHint);
    // The popup has to be made with new, and a plain pointer to it dangles once it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(452, 642);

    auto *title = new QLabel(
        tr("After opening, webside live/playback, and the shared learning reports, teaching reports and tasks are as follows:"),
        this);
    title->setWordWrap(true);
    title->setFixedWidth(371);
    title->setStyleSheet(QStringLiteral("color:#232323;font-size:13px;font-weight:500;"));
    VyrUtils::styleBold(title);

    QWidget *live = createItem(tr("Webside Live/Playback"), ":/common/images/common/zh_tip1@2x.png",
                               ":/common/images/common/en_tip1@2x.png");
    QWidget *learning = createItem(tr("Learning report"), ":/common/images/common/zh_tip2@2x.png",
                                   ":/common/images/common/en_tip2@2x.png");
    QWidget *teaching = createItem(tr("Teaching report"), ":/common/images/common/zh_tip3@2x.png",
                                   ":/common/images/common/en_tip3@2x.png");
    QWidget *task =
        createItem(tr("Task"), ":/common/images/common/zh_tip4@2x.png", ":/common/images/common/en_tip4@2x.png");

    setLayout(vbox({38, hbox({39, title, Stretch()}), 10, hbox({69, live, 47, learning, Stretch()}), 8,
                    hbox({69, teaching, 47, task, Stretch()}), Stretch()}));
}

void InviteTipWidget::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Stretched to the whole window, whatever size the picture has.
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/common/images/common/invitetip_background.png")));
}

QWidget *InviteTipWidget::createItem(const QString &caption, const char *chinesePicture, const char *englishPicture)
{
    auto *captionLabel = new QLabel(caption);
    captionLabel->setStyleSheet(QStringLiteral("color:#232323;font-weight:400;"));
    captionLabel->setAlignment(Qt::AlignCenter);

    auto *picture = new QLabel;
    picture->setFixedSize(PictureSize);
    QWidget *item = widgetWith(vbox({captionLabel, 4, picture}), this);

    // Only the language is compared, not the script or country; a French interface gets the
    // English picture.
    const bool chinese = VyrSettings::instance({})->getUiLocaleLang().language() == QLocale::Chinese;
    picture->setPixmap(pictureFor(picture, chinese ? chinesePicture : englishPicture));
    return item;
}
