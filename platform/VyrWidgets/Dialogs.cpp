/*
 * Builds frameless dialogs, short-lived notices and the overlay shown while something is busy.
 * VyrCustomNormalDialog lays out a title bar and takes its content through setCenterWidget;
 * VyrDialog and VyrMessageBox are built on that. As there is no system frame, a Movable filter
 * does the dragging. The close button and a content widget that closes itself both end in
 * reject(), which in a message box leads to VyrMessageBox::done and is turned into one of its
 * buttons. Content and any fixed size belong before the first show, when setVisible settles the
 * size.
 */
#include <VyrWidgets.h>

#include "DialogButtons.h"
#include "world/Look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int TitleBarHeight = 40;

// A plain-text label in a window of its own that takes no focus and no clicks, and goes away by itself.
QLabel *createTip(const QString &objectName, const QString &text, QWidget *parent, int msecs)
{
    // One tip of a name per parent: a new one replaces the old at once. Without a parent there is
    // nothing to search, so such tips can overlap.
    if (parent)
        delete parent->findChild<QLabel *>(objectName, Qt::FindDirectChildrenOnly);
    auto *tip = new QLabel(text, parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    tip->setObjectName(objectName);
    tip->setTextFormat(Qt::PlainText);
    tip->setAlignment(Qt::AlignCenter);
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    QTimer::singleShot(msecs, tip, &QObject::deleteLater);
    return tip;
}

} // namespace

VyrCustomNormalDialog::VyrCustomNormalDialog(QWidget *parent, Qt::WindowFlags flags)
    : VyrCustomNormalDialog(Normal, parent, flags)
{
}

VyrCustomNormalDialog::VyrCustomNormalDialog(Type type, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog | Qt::FramelessWindowHint)
    , m_title(new QLabel(this))
    , m_layout(new QVBoxLayout(this))
{
    // Its own sheet, because a dialog would otherwise take on the rules of the widget that opened it.
    setStyleSheet(StandIn::readResource(QStringLiteral(":/standin/qss/dialog.qss")));
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    m_title->setTextFormat(Qt::PlainText);
    setTitleTextFontSize(type == Compact ? 14 : 15);

    auto *closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("dialogCloseButton"));
    closeButton->setFixedSize(24, 24);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(20, 8, 10, 8);
    titleBar->addWidget(m_title);
    titleBar->addStretch();
    titleBar->addWidget(closeButton);

    m_layout->setContentsMargins({});
    m_layout->setSpacing(0);
    m_layout->addLayout(titleBar);
    (new Movable(this, Movable::MoveByTopBand))->setMoveTriggerArea(TitleBarHeight);
}

void VyrCustomNormalDialog::setCenterWidget(QWidget *widget, bool fill)
{
    // Makes the dialog the owner and clears window flags, so that a widget built as a window of
    // its own is embedded.
    widget->setParent(this, Qt::Widget);
    widget->installEventFilter(this);
    m_layout->addWidget(widget, 1, fill ? Qt::Alignment() : Qt::AlignCenter);
    m_layout->setContentsMargins(1, 0, 1, 1); // Keeps the content off the frame's line.
}

void VyrCustomNormalDialog::setTitleText(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void VyrCustomNormalDialog::setTitleTextFontSize(int pixelSize)
{
    m_title->setStyleSheet(QStringLiteral("font-size: %1px;").arg(pixelSize));
}

void VyrCustomNormalDialog::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

void VyrCustomNormalDialog::setCurrentFixSize(int width, int height)
{
    setFixedSize(width, height);
}

void VyrCustomNormalDialog::setVisible(bool visible)
{
    // Unless a fixed size was set, which makes minimum and maximum equal, the layout holds the
    // dialog to its size hint. That is why setCurrentFixSize has to come before the first show:
    // afterwards the layout would set its own size again.
    if (visible && minimumSize() != maximumSize())
        m_layout->setSizeConstraint(QLayout::SetFixedSize);
    QDialog::setVisible(visible);
}

bool VyrCustomNormalDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Content can end the dialog by closing itself. Without this only the content would vanish and
    // an empty dialog would remain.
    if (event->type() == QEvent::Close && watched->parent() == this)
        reject();
    return false;
}

VyrDialog::VyrDialog(QWidget *content, const QString &title, bool /*resizable*/, bool modal, QWidget *parent)
    : VyrCustomNormalDialog(parent)
{
    setCenterWidget(content, true);
    setTitleText(title);
    setModal(modal);
}

VyrMessageBox::VyrMessageBox(QWidget *parent, Theme /*theme*/, const QString &title, const QString &text,
                             StandardButtons buttons, StandardButton defaultButton)
    : VyrCustomNormalDialog(Compact, parent)
{
    auto *page = new QWidget;
    auto *label = new QLabel(text, page);
    label->setObjectName(QStringLiteral("messageText"));
    // The text is read as rich text, so plain text from outside has to be escaped by the caller.
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedWidth(320);
    label->setMaximumHeight(400);

    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addStretch();
    const std::pair<StandardButton, const char *> known[] = {{Cancel, "Cancel"}, {No, "No"}, {Yes, "Yes"}, {Ok, "Ok"}};
    for (const auto &[which, caption] : known) {
        if (!buttons.testFlag(which))
            continue;
        const bool agrees = which == Yes || which == Ok;
        QPushButton *button = StandIn::dialogButton(caption, agrees, page);
        // A single button is the default even when the caller names another or none.
        button->setDefault(which == defaultButton || buttons == which);
        connect(button, &QPushButton::clicked, this, [this, result = which] { done(result); });
        row->addWidget(button);
        m_buttons.insert(which, button);
        // Of several declining buttons the last one wins: with Cancel and No both present, the
        // escape answer is No.
        if (!agrees)
            m_escapeButton = which;
    }

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(19, 8, 19, 18);
    layout->setSpacing(22);
    layout->addWidget(label);
    layout->addLayout(row);
    setCenterWidget(page, true);
    setTitleText(title);
}

void VyrMessageBox::done(int result)
{
    // Only the first answer counts, so buttonClicked is emitted once even if closing leads here
    // again. m_answered is not reset, which makes a box good for one question.
    if (std::exchange(m_answered, true))
        return;
    // Escape and the close button arrive as Rejected, which is no button; they become the escape
    // answer.
    const StandardButton answer = result == Rejected || result == Accepted ? m_escapeButton : StandardButton(result);
    // Comes before the signal, so that a receiver finds the box hidden and its result set.
    QDialog::done(answer);
    emit buttonClicked(answer);
}

VyrMenuEx::VyrMenuEx(bool dark, QWidget *parent)
    : QMenu(parent)
{
    setProperty("dark", dark);
    setStyleSheet(StandIn::readResource(QStringLiteral(":/standin/qss/menu.qss")));
}

void SimpleMessagePopup::popupSimpleMessage(const QString &text, int msecs, QWidget *parent)
{
    QLabel *notice = createTip(QStringLiteral("simpleMessage"), text, parent, msecs);
    notice->setStyleSheet(
        QStringLiteral("background: #333333; color: #FFFFFF; border: none; font-size: 13px; padding: 9px 16px;"));
    // Comes after the style, whose padding counts towards the size, and before the move, which
    // needs the final size to centre the notice.
    notice->adjustSize();
    if (parent)
        notice->move(parent->mapToGlobal(parent->rect().center()) - notice->rect().center());
    notice->show();
}

void SimpleMessagePopup::popupSimpleMessage(const QString &text, QWidget *parent)
{
    popupSimpleMessage(text, 1500, parent);
}

void QCustomToolTip::showText(const QPoint &globalPos, const QString &text, QWidget *widget, int msecs, bool bordered,
                              const QMargins &margins, const QColor &background, const QColor &textColor)
{
    QLabel *tip = createTip(QStringLiteral("customToolTip"), text, widget, msecs);
    // bordered becomes a width of 0 or 1 pixel. The four paddings follow the style sheet order:
    // top, right, bottom, left. name() gives no alpha, so the colours come out opaque.
    tip->setStyleSheet(
        QStringLiteral(
            "background: %1; color: %2; border: %3px solid #D9D9D9; font-size: 12px; padding: %4px %5px %6px %7px;")
            .arg(background.name(), textColor.name())
            .arg(int(bordered))
            .arg(margins.top())
            .arg(margins.right())
            .arg(margins.bottom())
            .arg(margins.left()));
    tip->move(globalPos);
    tip->show();
}

WaitingSpinnerWidget::WaitingSpinnerWidget(QWidget *parent, bool /*centered*/, bool blockParent)
    : QWidget(parent)
    , m_frameTimer(new QTimer(this))
{
    // It covers its parent, so it takes the clicks meant for what is busy.
    setAttribute(Qt::WA_TransparentForMouseEvents, !blockParent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_frameTimer->setInterval(60);
    connect(m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    hide();
}

void WaitingSpinnerWidget::setText(const QString &text, bool bold)
{
    m_text = text;
    QFont textFont = font();
    textFont.setWeight(bold ? QFont::Medium : QFont::Normal);
    setFont(textFont);
}

void WaitingSpinnerWidget::start()
{
    // Taken once per start: if the parent is resized while this runs, the cover keeps its old
    // size.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    m_elapsed.start();
    m_frameTimer->start();
    show();
    raise();
}

void WaitingSpinnerWidget::stop()
{
    m_frameTimer->stop();
    hide();
}

void WaitingSpinnerWidget::paintEvent(QPaintEvent * /*event*/)
{
    constexpr int lines = 10;
    const int textHeight = m_text.isEmpty() ? 0 : 22;
    // Text 100 pixels wide gives a plate of 132 by 98; without text it is 76 by 76.
    QRect plate(0, 0, std::max(76, fontMetrics().horizontalAdvance(m_text) + 32), 76 + textHeight);
    plate.moveCenter(rect().center());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, m_opacity));
    painter.drawRoundedRect(plate, m_borderRadius, m_borderRadius);
    painter.setPen(Qt::white);
    painter.drawText(plate.adjusted(0, 0, 0, -12), Qt::AlignHCenter | Qt::AlignBottom, m_text);

    painter.setPen(Qt::NoPen);
    painter.translate(plate.center().x() + 0.5, plate.top() + 38);
    const int brightest = m_elapsed.isValid() ? int(m_elapsed.elapsed() / 90 % lines) : 0;
    for (int line = 0; line < lines; ++line) {
        painter.setBrush(QColor(255, 255, 255, 255 - 22 * ((brightest - line + lines) % lines)));
        painter.drawRoundedRect(QRectF(m_innerRadius, -m_lineWidth / 2.0, m_lineLength, m_lineWidth), m_lineWidth / 2.0,
                                m_lineWidth / 2.0);
        painter.rotate(360.0 / lines);
    }
}

Movable::Movable(QWidget *window, MoveType /*type*/)
    : QObject(window)
{
    window->installEventFilter(this);
}

// m_grip is the pointer's distance from the window's corner and is set only while a drag lasts.
// With the window at (100, 100), a press at (150, 110) stores (50, 10), and moving to (170, 130)
// puts the window at (120, 120). Events are passed on in any case, so the window still sees them.
bool Movable::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && press->y() < m_bandHeight)
            m_grip = press->globalPos() - static_cast<QWidget *>(watched)->pos();
    } else if (event->type() == QEvent::MouseMove && m_grip) {
        // Ends a drag whose release never reached the window, which would otherwise stick to the
        // pointer.
        if (const auto *move = static_cast<QMouseEvent *>(event); move->buttons() & Qt::LeftButton)
            static_cast<QWidget *>(watched)->move(move->globalPos() - *m_grip);
        else
            m_grip.reset();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_grip.reset();
    }
    return false;
}
