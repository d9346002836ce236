/*
 * Sets the application-wide style, font, palette and style sheet, and paints default avatars and
 * gallery pictures in code. Both kinds of picture start from the same gradient and the same table
 * of grounds. The application object must exist first, since applyLook() calls through qApp and
 * pixmaps depend on it.
 */
#include "Look.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QTextBoundaryFinder>

namespace StandIn {

namespace {

// Ten values are given: a larger GallerySize would fill the rest with zero, which paints black,
// and a smaller one would not compile.
constexpr std::array<QRgb, GallerySize> Grounds{0x2FA37C, 0x4C8DF2, 0xF2994A, 0x9B6DE8, 0xE8617D,
                                                0x25A9BD, 0x6B7FE3, 0x7FB33F, 0xD9774B, 0x5E7A91};

QPixmap groundPicture(int size, QRgb ground)
{
    QPixmap picture(size, size);
    QLinearGradient gradient(0, 0, size, size);
    gradient.setColorAt(0, QColor(ground).lighter(120));
    gradient.setColorAt(1, QColor(ground).darker(108));
    QPainter(&picture).fillRect(picture.rect(), gradient);
    return picture;
}

} // namespace

void applyLook()
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // An avatar of 128 by 128 takes 64 KB at four bytes a pixel, so about 512 fit.
    QPixmapCache::setCacheLimit(32 * 1024); // In KB: room for all the default avatars of a large class.

    QFont font(QStringLiteral("Roboto"));
    font.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    QApplication::setFont(font);

    QPalette palette(Qt::white, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x009265));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x009265));
    QApplication::setPalette(palette);

    qApp->setStyleSheet(readResource(QStringLiteral(":/standin/qss/application.qss")));
}

QPixmap defaultAvatar(quint64 id, const QString &name)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    // Cutting at a grapheme keeps a surrogate pair or a combined accent whole. An empty name
    // leaves the initial empty, and only the ground shows.
    const QString initial = name.left(graphemes.toNextBoundary()).toUpper();
    const QRgb ground = Grounds.at(id % Grounds.size());
    const QString key = QLatin1String("default-avatar-") + QString::number(ground) + initial;

    QPixmap avatar;
    if (!QPixmapCache::find(key, &avatar)) {
        avatar = groundPicture(128, ground);
        QPainter painter(&avatar);
        QFont font = painter.font();
        font.setPixelSize(58);
        font.setWeight(QFont::Medium);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(avatar.rect(), Qt::AlignCenter, initial);
        // Painting must end before the cache shares the pixmap.
        painter.end();
        QPixmapCache::insert(key, avatar);
    }
    return avatar;
}

QPixmap galleryPicture(int index)
{
    constexpr int size = 256;
    // An index outside the table makes at() throw.
    QPixmap picture = groundPicture(size, Grounds.at(index));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.translate(size / 2.0, size / 2.0);
    const int petals = 3 + index;
    for (int petal = 0; petal < petals; ++petal) {
        // Index 0 gives 3 petals with a horizontal radius of 40, 120 degrees apart; index 9 gives
        // 12 with 17.5, 30 degrees apart.
        painter.drawEllipse(QPointF(0, -44), 40 - 2.5 * index, 48);
        painter.rotate(360.0 / petals);
    }
    painter.end();
    return picture;
}

QString readResource(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty text and no error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace StandIn
