/*
 * Paints the parts of a member row: the ground, the avatar or mark, and the name. Pictures go
 * through one cached path that renders at device resolution, while a NameLine sets up the font and
 * the text rectangle on the painter and puts the painter's state back when it dies. A name is
 * first cut by one of the fit functions and the result is then drawn.
 */
#include "RowPainting.h"

#include "MemberRoles.h"
#include "common/UserInfoGlobal.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTextLayout>

namespace RowPainting {

namespace {

constexpr int CornerRadius = 3;

// render() takes the size in device pixels, and runs only when the cache has no such picture.
template<typename Render>
void drawCached(QPainter *painter, const QRect &rect, const QString &name, Render render)
{
    // A 24x24 rectangle on a screen with ratio 2 is rendered at 48x48. The size is part of the
    // key, so a window that moves to a screen with another ratio gets a picture of its own.
    const QSize size = rect.size() * painter->device()->devicePixelRatioF();
    const QString key =
        QStringLiteral("member-row:%1:%2x%3").arg(name, QString::number(size.width()), QString::number(size.height()));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = render(size);
        QPixmapCache::insert(key, picture);
    }
    // Drawn from the local copy, so it appears even when the cache did not keep it. The target is
    // in logical pixels and the picture is scaled into it.
    painter->drawPixmap(rect, picture);
}

} // namespace

void fillBackground(QPainter *painter, const QRect &row, const QColor &color, Qt::Edges roundedEdges)
{
    // The path rounds all four corners. The rectangle below then squares those that should not be
    // round: with Qt::TopEdge alone it leaves out the top 3 px and covers the bottom corners. The
    // middle is painted twice, so the colour has to be opaque.
    if (roundedEdges) {
        QPainterPath rounded;
        rounded.addRoundedRect(row, CornerRadius, CornerRadius);
        painter->fillPath(rounded, color);
    }
    const int top = roundedEdges.testFlag(Qt::TopEdge) ? CornerRadius : 0;
    const int bottom = roundedEdges.testFlag(Qt::BottomEdge) ? CornerRadius : 0;
    painter->fillRect(row.adjusted(0, top, 0, -bottom), color);
}

void drawAvatar(QPainter *painter, const QRect &rect, quint64 uid)
{
    // Named after the picture and not the user, so that a new avatar needs no notice.
    const QPixmap avatar = AvatarManager::instance().getUserAvatar(uid);
    drawCached(painter, rect, QString::number(avatar.cacheKey()),
               [&](QSize size) { return ImageOp::magicAvatarSvg(avatar, size); });
}

void drawMark(QPainter *painter, const QRect &rect, const QString &svgPath)
{
    drawCached(painter, rect, svgPath, [&](QSize size) {
        QPixmap mark(size);
        // A new pixmap has undefined content, so it is cleared before the mark is drawn on it.
        mark.fill(Qt::transparent);
        QPainter markPainter(&mark);
        QSvgRenderer(svgPath).render(&markPainter);
        markPainter.end();
        return mark;
    });
}

NameLine::NameLine(QPainter *painter, const QRect &box, int leftInset, int rightInset, int fontPixelSize)
    : m_painter(painter)
{
    // Paired with restore() in the destructor. A save() made on the painter during the line's life
    // has to be restored before the line dies.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(fontPixelSize);
    painter->setFont(font);
    // Measured after the new font is set. In a box 24 px high, a font 16 px high starts 4 px below
    // the top.
    m_rect = box.adjusted(leftInset, (box.height() - painter->fontMetrics().height()) / 2, -rightInset, 0);
}

NameLine::~NameLine()
{
    m_painter->restore();
}

QString NameLine::fit(const QString &name, const QModelIndex &index, AbstractItemViewTooltiper *tooltiper) const
{
    QString shown = VyrUtilsHelper::limitString(m_painter->fontMetrics(), name, m_rect.width());
    // Compared before line breaks are replaced, so a name that merely contains a break does not
    // count as cut. The tool tip gets the name as it was given.
    if (tooltiper && shown != name)
        tooltiper->addTooltip(index, {m_rect, name});
    return shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString NameLine::fitMemberName(quint64 uid, const QModelIndex &index, AbstractItemViewTooltiper *tooltiper) const
{
    if (const QString alias = index.data(AliasRole).toString(); !alias.isEmpty())
        return fit(alias, index, tooltiper);
    const VyrEngine::ClusterID contact(uid, VyrEngine::ClusterTypeContact);
    return fit(QString::fromStdString(contactsEngine()->getContactName(contact)), index, nullptr);
}

void NameLine::draw(const QString &text, const QColor &color) const
{
    // On the font's own baseline, so that names which fall back to a taller font stay in line with the others.
    m_painter->setPen(color);
    m_painter->drawText(m_rect.left(), m_rect.top() + m_painter->fontMetrics().ascent(), text);
}

void NameLine::drawWithMatch(const QString &text, const QColor &color, int start, int length,
                             const QColor &matchColor) const
{
    QTextCharFormat match;
    match.setForeground(matchColor);
    QTextLayout layout(text, m_painter->font(), m_painter->device());
    // Start and length count in the text passed here, which is the one already cut. Characters
    // outside the range take the painter's pen.
    layout.setFormats({{start, length, match}});
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;

    m_painter->setPen(color);
    // A fallback font can give the line a larger ascent than the font has. With a top of 4, a font
    // ascent of 12 and a line ascent of 15, the line starts at 1 and its baseline lies at 16, just
    // where draw() puts it.
    line.draw(m_painter, QPointF(m_rect.left(), m_rect.top() + m_painter->fontMetrics().ascent() - line.ascent()));
}

} // namespace RowPainting
