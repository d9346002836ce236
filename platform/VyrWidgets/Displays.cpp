/*
 * Widgets that paint their own text, pictures and tab underlines. The labels break their text with
 * wrap, and both measuring and painting go through lines() and lineHeight, so the height a layout
 * reserves fits the rows that are drawn. VyrBriefLabel has its own lines() and textColor(): it
 * stops at three lines, falls back to a placeholder and can be clicked. The picture buttons share
 * the painting in VyrAvatarButton, where edit mode allows the camera overlay; it also decides
 * whether VyrProfilePhotoWidget reports a click.
 */
#include <VyrWidgets.h>

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr int BriefLines = 3;
constexpr int UnboundedTextWidth = 300;

// The last line takes all that is left, elided.
QStringList wrap(QString text, const QFont &font, int width, int maxLines)
{
    // QTextLayout breaks at a line separator but not at a newline. The swap keeps the length, so
    // positions stay valid.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With a limit of 3, the third line takes the text from its start to the end; simplified()
        // turns any further breaks into spaces, and eliding changes nothing if it all fits.
        if (lines.size() + 1 == maxLines) {
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    layout.endLayout();
    return lines;
}

int lineHeight(const QWidget *widget)
{
    return widget->fontMetrics().height() + 3;
}

} // namespace

VyrPlainTextLabel::VyrPlainTextLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

QSize VyrPlainTextLabel::sizeHint() const
{
    const int width = maximumWidth() < QWIDGETSIZE_MAX ? maximumWidth() : UnboundedTextWidth;
    return {width, heightForWidth(width)};
}

QSize VyrPlainTextLabel::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

int VyrPlainTextLabel::heightForWidth(int width) const
{
    // Style sheet fonts and padding are in place only after polishing, and both go into the
    // measure.
    ensurePolished();
    const QSize margins = size() - contentsRect().size();
    const int textWidth = std::min(width, maximumWidth()) - margins.width();
    // Two lines in a font 17 high take 2 * 20 plus the margins. The height never falls below one
    // line.
    return std::max(1, lines(textWidth).size()) * lineHeight(this) + margins.height();
}

void VyrPlainTextLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setPen(textColor());
    QRect row = contentsRect();
    row.setHeight(lineHeight(this));
    for (const QString &line : lines(row.width())) {
        painter.drawText(row, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextDontClip, line);
        row.translate(0, row.height());
    }
}

QStringList VyrPlainTextLabel::lines(int width) const
{
    return wrap(text(), font(), width, std::numeric_limits<int>::max());
}

QColor VyrPlainTextLabel::textColor() const
{
    // Taken from the active group, so that the text keeps its colour when the window loses focus.
    return palette().color(QPalette::Active, foregroundRole());
}

VyrBriefLabel::VyrBriefLabel(QWidget *parent)
    : VyrPlainTextLabel(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void VyrBriefLabel::setPlaceholderText(const QString &text)
{
    m_placeholder = text;
    // The new placeholder can need another number of lines, so the layout has to ask for the size
    // again.
    updateGeometry();
    update();
}

void VyrBriefLabel::setDisableEdit(bool disable)
{
    m_clickable = !disable;
}

void VyrBriefLabel::setTextColor(const QColor &color)
{
    m_color = color;
    update();
}

void VyrBriefLabel::setFontSize(int pixelSize)
{
    QFont sized = font();
    sized.setPixelSize(pixelSize);
    setFont(sized);
}

void VyrBriefLabel::mousePressEvent(QMouseEvent *event)
{
    // An ignored press goes on to the parent, and the release follows it there, so a label that
    // cannot be clicked does not hold the mouse.
    event->setAccepted(m_clickable);
}

void VyrBriefLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}

QStringList VyrBriefLabel::lines(int width) const
{
    return wrap(text().isEmpty() ? m_placeholder : text(), font(), width, BriefLines);
}

QColor VyrBriefLabel::textColor() const
{
    return text().isEmpty() ? QColor(0x999999) : m_color;
}

WrapLabel::WrapLabel(QWidget *parent)
    : QWidget(parent)
    , m_label(new VyrPlainTextLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_label);
}

VyrAvatarButton::VyrAvatarButton(QWidget *parent, bool edit)
    : QPushButton(parent)
{
    // Brings a repaint when the pointer enters or leaves, which the camera overlay in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setIsEdit(edit);
}

void VyrAvatarButton::setAvatarPix(const QPixmap &avatar)
{
    m_avatar = avatar;
    m_round = true;
    update();
}

void VyrAvatarButton::setRoundedRectAvatarPix(const QPixmap &avatar)
{
    setAvatarPix(avatar);
    // Has to follow setAvatarPix, which sets m_round. The repaint requested there comes later and
    // sees the new value.
    m_round = false;
}

void VyrAvatarButton::setIsEdit(bool edit)
{
    m_edit = edit;
    setCursor(edit ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void VyrAvatarButton::paintEvent(QPaintEvent * /*event*/)
{
    if (m_avatar.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    // Works in device pixels for a sharp picture. At ratio 2, a 40 by 40 button and a 200 by 100
    // picture give 160 by 80; the brush is shifted by (-40, 0) to centre it and then scaled by a
    // half. floor() keeps the shift on whole pixels.
    QImage scaled = m_avatar.toImage().scaled(size() * ratio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    QBrush picture(scaled);
    picture.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio)
                             .translate(std::floor((width() * ratio - scaled.width()) / 2),
                                        std::floor((height() * ratio - scaled.height()) / 2)));
    const qreal radius = m_round ? width() / 2.0 : 8;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    painter.drawRoundedRect(rect(), radius, radius);
    if (m_edit && underMouse()) {
        painter.setBrush(QColor(0, 0, 0, 110));
        painter.drawRoundedRect(rect(), radius, radius);
        QIcon(QStringLiteral(":/standin/images/camera.svg"))
            .paint(&painter, QRect(rect().center() - QPoint(9, 9), QSize(20, 20)));
    }
}

VyrProfilePhotoWidget::VyrProfilePhotoWidget(QWidget *parent)
    : VyrAvatarButton(parent, false)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (isEdit())
            emit clickedImage();
    });
}

void VyrProfilePhotoWidget::setCurrentPixmap(const QPixmap &photo, bool square)
{
    if (square)
        setRoundedRectAvatarPix(photo);
    else
        setAvatarPix(photo);
}

VyrTabButton::VyrTabButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::toggled, this, [this](bool checked) {
        if (!m_boldWhenChecked)
            return;
        QFont weighted = font();
        weighted.setBold(checked);
        setFont(weighted);
    });
}

void VyrTabButton::setUnderLineSize(QSize size, bool rounded)
{
    m_underline = size;
    m_rounded = rounded;
    update();
}

void VyrTabButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!isChecked())
        return;
    // For an 80 by 40 button and a 20 by 3 line the corner is (30, 37): centred, on the bottom
    // edge.
    const QRect underline(QPoint((width() - m_underline.width()) / 2, height() - m_underline.height()), m_underline);
    const qreal radius = m_rounded ? m_underline.height() / 2.0 : 0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x009265));
    painter.drawRoundedRect(underline, radius, radius);
}
