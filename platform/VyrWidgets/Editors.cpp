/*
 * Editable text widgets on top of QLineEdit and QPlainTextEdit. The first one draws itself as
 * elided text with an icon until it takes focus, then leaves the painting to QLineEdit; its width
 * depends on focus, text, icon and read-only state, so changes to these call updateGeometry(). The
 * search field derives its margins and clear button from the current text. The pop-up editor sends
 * both typing and a new limit through one routine that trims the text and rewrites the counter,
 * and its footer buttons come out as ok() and cancel().
 */
#include <VyrWidgets.h>

#include "DialogButtons.h"

#include <QKeyEvent>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolButton>

namespace {
constexpr int EditIconSize = 12;
constexpr int EditIconGap = 4;
constexpr int TextInset = 2; // What QLineEdit leaves on both sides of its text.
constexpr int SearchInset = 6;
constexpr int ClearButtonSize = 14;
constexpr QColor PlaceholderColor(0x99, 0x99, 0x99);
} // namespace

VyrTextLineEdit::VyrTextLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Tab does not enter the field; it becomes an editor on a click or when code gives it focus.
    setFocusPolicy(Qt::ClickFocus);
    // Makes Qt repaint when the mouse enters or leaves, which paintEvent() needs because
    // underMouse() picks the icon.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Layouts cache the size hint, which depends on the text, so they have to be told when it
    // changes.
    connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry);
}

void VyrTextLineEdit::setIcon(const QString &normal, const QString &pressed)
{
    m_normalIcon = QIcon(normal);
    m_pressedIcon = QIcon(pressed);
    updateGeometry();
}

QSize VyrTextLineEdit::sizeHint() const
{
    const int height = QLineEdit::sizeHint().height();
    const int textWidth = fontMetrics().horizontalAdvance(text().isEmpty() ? placeholderText() : text());
    // A text 50 pixels wide with an icon gives 50 + 16 + 4 + 8 = 78.
    const int width = textWidth + iconWidth() + 2 * TextInset + 8;
    // While it is edited it takes all the room it may, so that there is somewhere to type.
    return {hasFocus() && !isReadOnly() && maximumWidth() < QWIDGETSIZE_MAX ? maximumWidth() : width, height};
}

// A long text may be squeezed down to 40 pixels, where paintEvent() elides it; a field whose hint
// is below 40 keeps that hint.
QSize VyrTextLineEdit::minimumSizeHint() const
{
    return {std::min(sizeHint().width(), 40), sizeHint().height()};
}

bool VyrTextLineEdit::event(QEvent *event)
{
    // Read-only state hides the icon and stops the field from widening on focus, so the size hint
    // has to be asked for again.
    if (event->type() == QEvent::ReadOnlyChange)
        updateGeometry();
    return QLineEdit::event(event);
}

void VyrTextLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Kept for Escape, which puts this text back.
    m_textBeforeEdit = text();
    updateGeometry();
    emit focusIn();
}

void VyrTextLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    updateGeometry();
    emit focusOut();
}

void VyrTextLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // setText() clears the modified flag, so a text the program has set and the user has not
        // touched since survives Escape.
        if (isModified())
            setText(m_textBeforeEdit);
        // Losing focus is what ends the edit: focusOutEvent() then updates the geometry and emits
        // focusOut().
        clearFocus();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An empty text keeps the focus here unless it is allowed. QLineEdit does not see the key,
        // so returnPressed() is not emitted.
        if (m_emptyAllowed || !text().isEmpty())
            clearFocus();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void VyrTextLineEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus() && !isReadOnly()) {
        QLineEdit::paintEvent(event);
        return;
    }

    QStyleOptionFrame option;
    initStyleOption(&option);
    // A read-only field can hold focus and still be painted here; it should not get the focus
    // frame.
    option.state &= ~QStyle::State_HasFocus;
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_PanelLineEdit, option);

    // The icon's room is taken off the right before eliding, so a long text cannot run under the
    // icon.
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .adjusted(TextInset, 0, -TextInset - iconWidth(), 0);
    const QString shown =
        fontMetrics().elidedText(text().isEmpty() ? placeholderText() : text(), Qt::ElideRight, area.width());
    QColor color = palette().color(QPalette::Active, QPalette::Text);
    if (text().isEmpty())
        color.setAlpha(110);
    // Receives the rectangle the text really took, so that the icon follows the text instead of
    // sitting at the right edge.
    QRect used;
    painter.setPen(color);
    painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, shown,
                     &used);

    if (iconWidth() > 0) {
        // If the text ends at x = 50, the icon starts at 50 + 1 + 4 = 55.
        const QRect icon(used.right() + 1 + EditIconGap, (height() - EditIconSize) / 2, EditIconSize, EditIconSize);
        (underMouse() ? m_pressedIcon : m_normalIcon).paint(&painter, icon);
    }
}

// Shared by sizeHint() and paintEvent(), so both reserve the same room: 16 pixels, or 0 when
// read-only or without a normal icon.
int VyrTextLineEdit::iconWidth() const
{
    return isReadOnly() || m_normalIcon.isNull() ? 0 : EditIconGap + EditIconSize;
}

VyrSearchLineEdit::VyrSearchLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_clearButton(new QToolButton(this))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    m_clearButton->setFixedSize(ClearButtonSize, ClearButtonSize);
    // Clicking the button leaves the keyboard focus in the field.
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &VyrSearchLineEdit::updateDecorations);
}

void VyrSearchLineEdit::setPlaceholderIcon(const QString &path, QSize size)
{
    m_icon = QIcon(path);
    m_iconSize = size;
    updateDecorations();
}

void VyrSearchLineEdit::updateDecorations()
{
    const bool clearable = !text().isEmpty(); // The placeholder may use the button's room.
    m_clearButton->setVisible(clearable);
    // With an icon 16 pixels wide, the text starts 22 pixels in; once there is text, 20 pixels on
    // the right are kept free for the button.
    setTextMargins(SearchInset + m_iconSize.width(), 0, clearable ? SearchInset + ClearButtonSize : 0, 0);
}

void VyrSearchLineEdit::paintEvent(QPaintEvent *event)
{
    // A style sheet's text colour also becomes the placeholder's, which then looks like typed text.
    if (QPalette colors = palette(); colors.color(QPalette::PlaceholderText) != PlaceholderColor) {
        // setPalette() can cause another repaint, so it runs only when the colour differs;
        // otherwise painting could keep triggering itself.
        colors.setColor(QPalette::PlaceholderText, PlaceholderColor);
        setPalette(colors);
    }
    // The base class paints the background too, so the icon has to come after it.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    m_icon.paint(&painter, QRect(QPoint(SearchInset, (height() - m_iconSize.height()) / 2), m_iconSize));
}

void VyrSearchLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The button is in no layout and has to be placed again whenever the size changes.
    m_clearButton->move(width() - SearchInset - ClearButtonSize, (height() - ClearButtonSize) / 2);
}

void QCustomLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit focus(true);
}

void QCustomLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focus(false);
}

VyrPlainTextEdit::VyrPlainTextEdit(QWidget *parent, bool editable)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setReadOnly(!editable);
    if (!editable) {
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
        // Has to follow setReadOnly(), which sets interaction flags of its own and would allow
        // selecting text with the mouse.
        setTextInteractionFlags(Qt::NoTextInteraction);
        setContextMenuPolicy(Qt::NoContextMenu);
    }
}

PopEditWidget::PopEditWidget(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QPlainTextEdit(text, this))
    , m_footer(new QWidget(this))
    , m_counter(new QLabel(m_footer))
    , m_lastLength(text.size())
{
    m_edit->setObjectName(QStringLiteral("popEdit"));
    m_edit->setTabChangesFocus(true);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    m_edit->moveCursor(QTextCursor::End);
    // Connected after the initial text is in place, so that text is not trimmed.
    connect(m_edit, &QPlainTextEdit::textChanged, this, &PopEditWidget::enforceMaxLength);

    m_counter->setObjectName(QStringLiteral("popEditCounter"));
    QBoxLayout *row = StandIn::okCancelRow(
        m_footer, [this] { emit ok(); }, [this] { emit cancel(); });
    row->insertWidget(0, m_counter);
    m_footer->setLayout(row);
    // Callers may listen to ok() alone, so cancelling also ends the hosting dialog.
    connect(this, &PopEditWidget::cancel, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(19, 4, 19, 16);
    layout->setSpacing(10);
    layout->addWidget(m_edit);
    layout->addWidget(m_footer);
}

QString PopEditWidget::text() const
{
    return m_edit->toPlainText();
}

// Lowering the limit does not cut a text that is already longer; it only stops it from growing.
// The call also refreshes the counter.
void PopEditWidget::setMaxLength(int length)
{
    m_maxLength = length;
    enforceMaxLength();
}

void PopEditWidget::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    m_footer->setVisible(!readOnly);
}

// The ceiling is the larger of the limit and the previous length. With a limit of 10 and a text of
// 15, deleting down to 12 is accepted, and from then on 12 is the ceiling until the text gets
// shorter still.
void PopEditWidget::enforceMaxLength()
{
    if (const int excess = text().size() - std::max(m_maxLength, m_lastLength); excess > 0) {
        // Removing text would emit textChanged and enter this method again.
        const QSignalBlocker blocker(m_edit);
        QTextCursor cursor = m_edit->textCursor();
        // The surplus is taken from just before the cursor, where typed or pasted text ends, not
        // from the end of the text. Pasting 3 characters into a full 10 with the cursor then at 7
        // removes positions 4 to 6.
        int start = std::max(0, cursor.position() - excess);
        // A character outside the basic plane takes two units; starting at its second half would
        // leave a lone surrogate, so the first half goes too.
        if (start > 0 && m_edit->document()->characterAt(start).isLowSurrogate())
            --start;
        cursor.setPosition(start, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    m_lastLength = text().size();
    m_counter->setText(QStringLiteral("%1/%2").arg(m_lastLength).arg(m_maxLength));
}

MeetingPopEditWidget::MeetingPopEditWidget(const QString &text, QWidget *parent)
    : PopEditWidget(text, parent)
{
    // A style sheet can select on this dynamic property.
    setProperty("meeting", true);
    setFixedSize(400, 190);
}
