/*
 * Combo boxes, a date field and a line edit with a drop-down list. The combo boxes adjust
 * QComboBox's own popup, while the two line edits wrap a calendar or a list in a menu from
 * createPopup(). In the date field, typing and setDate() both end in storeDate(), which changes
 * the date and signals it. The zone model holds the region as text and its number under
 * Qt::UserRole; the zone delegate paints that role and the drop-down line edit writes it into its
 * text, so a model given to that edit has to fill it.
 */
#include <VyrUtils.h>
#include <VyrWidgets.h>

#include "world/Look.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPainter>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidgetAction>

namespace {

// Both the row height of the delegate and the unit in which VyrCompleteLineEdit::showPopup()
// counts visible rows, so the two stay in step.
constexpr int RowHeight = 28;
constexpr int RowInset = 10;
constexpr int DropdownWidth = 14;
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// A menu is the popup window that already closes on Escape and stays on the screen.
QMenu *createPopup(QWidget *content, QWidget *parent)
{
    auto *popup = new QMenu(parent);
    popup->setStyleSheet(StandIn::readResource(QStringLiteral(":/standin/qss/dropdown.qss")));
    auto *action = new QWidgetAction(popup);
    // The action takes ownership of the content and the menu owns the action, so deleting the menu
    // deletes the content as well.
    action->setDefaultWidget(content);
    popup->addAction(action);
    return popup;
}

} // namespace

QCustomComboBox::QCustomComboBox(QWidget *parent, bool ignoreWheel)
    : QComboBox(parent)
    , m_ignoreWheel(ignoreWheel)
{
    setView(new QListView(this));
}

void QCustomComboBox::setPopupWidth(int width)
{
    // The list can be made wider than the box itself.
    view()->setMinimumWidth(width);
}

void QCustomComboBox::showPopup()
{
    QComboBox::showPopup();
    // The base class places the popup window, so the offset can only be added afterwards.
    view()->window()->move(view()->window()->pos() + m_popupOffset);
}

void QCustomComboBox::childEvent(QChildEvent *event)
{
    QComboBox::childEvent(event);
    // When a child is added it may not be fully constructed yet, so the line edit is recognised
    // once it is polished. Without a line edit, lineEdit() is null and nothing matches.
    if (event->polished() && event->child() == lineEdit())
        lineEdit()->installEventFilter(this);
}

bool QCustomComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The release still goes on to the line edit, because the base class decides the return value.
    if (m_clickOpens && watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        showPopup();
    return QComboBox::eventFilter(watched, event);
}

void QCustomComboBox::wheelEvent(QWheelEvent *event)
{
    // An ignored event travels on to the parent, so a surrounding scroll area scrolls instead of
    // the selection changing.
    if (m_ignoreWheel)
        event->ignore();
    else
        QComboBox::wheelEvent(event);
}

QSize QCustomComboBoxItem::sizeHint(const QStyleOptionViewItem & /*option*/, const QModelIndex & /*index*/) const
{
    return {120, RowHeight};
}

void QCustomComboBoxItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool lit = option.state & (QStyle::State_MouseOver | QStyle::State_Selected);
    const QRect area = option.rect.adjusted(RowInset, 0, -RowInset, 0);
    // The view uses one painter for its rows, so the pen must not leak into the next one.
    painter->save();
    painter->fillRect(option.rect, lit ? QColor(0xF0F0F0) : Qt::white);
    painter->setPen(QColor(0x333333));
    painter->drawText(area, Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, area.width()));
    painter->restore();
}

VyrLocationSelector::VyrLocationSelector(QWidget *parent)
    : QCustomComboBox(parent, true)
{
    GlobalStyle::getInstance()->applyCurrentStyle(this, QStringLiteral("QComboBox_IMNormalInput"), false);
    setItemDelegate(new QCustomComboBoxItem(this));
    setMaxVisibleItems(8);
    // Has to stay the first row: setCurrentLocation() selects index 0 for an empty code.
    addItem(QStringLiteral("Not Set"), QString());
    for (const QString &code : LocationData::instance()->locationCodes())
        addItem(LocationData::instance()->locationCodeToString(code), code);
}

void VyrLocationSelector::setCurrentLocation(const QString &code)
{
    // An unknown code gets a row showing the code itself, so the value is kept and returned by
    // getCurrentLocationCode(). Setting it again finds that row and adds no second one.
    if (!code.isEmpty() && findData(code) < 0)
        addItem(code, code);
    setCurrentIndex(code.isEmpty() ? 0 : findData(code));
}

QString VyrLocationSelector::getCurrentLocationCode() const
{
    return currentData().toString();
}

void VyrLocationSelector::showPopup()
{
    // Repeated calls while the popup is open emit the signal once, and it goes out before the list
    // appears.
    if (!std::exchange(m_popupShown, true))
        emit signalShowPop();
    QCustomComboBox::showPopup();
}

void VyrLocationSelector::hidePopup()
{
    QCustomComboBox::hidePopup();
    // hidePopup() can be called without an open popup; then there is nothing to announce.
    if (!std::exchange(m_popupShown, false))
        return;
    if (m_hiding) // Its window is closing and may be dying, with whoever follows the signal: it is said later or never.
        QMetaObject::invokeMethod(this, &VyrLocationSelector::signalHidePop, Qt::QueuedConnection);
    else
        emit signalHidePop();
}

void VyrLocationSelector::hideEvent(QHideEvent *event)
{
    // The flag is put back on return, so a popup closed later in the normal way signals at once.
    const QScopedValueRollback hiding(m_hiding, true);
    QCustomComboBox::hideEvent(event); // Which hides the popup.
}

VyrDateEdit::VyrDateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setMaxLength(DateFormat.size());
    QAction *calendar = addAction(QIcon(QStringLiteral(":/standin/images/calendar.svg")), TrailingPosition);
    connect(calendar, &QAction::triggered, this, &VyrDateEdit::showCalendar);
    // textEdited reports user input only, so the setText() in setDate() does not come back through
    // readTypedDate().
    connect(this, &QLineEdit::textEdited, this, &VyrDateEdit::readTypedDate);
    connect(this, &QLineEdit::editingFinished, this, [this] { setDate(m_date); }); // Drops a half-typed date.
}

void VyrDateEdit::setDate(QDate date)
{
    // The text is written first, so a listener to dateChanged() already finds it up to date. The
    // range is not checked here; readTypedDate() and the calendar apply it.
    setText(VyrUtils::toString(date, DateFormat));
    storeDate(date);
}

void VyrDateEdit::readTypedDate(const QString &text)
{
    const QDate typed = QDate::fromString(text, DateFormat);
    // A half-typed text such as "2024-0" parses to an invalid date, which lies before a valid
    // minimum and leaves the stored date alone. An empty text also parses to an invalid date, but
    // that one is stored if the field is nullable.
    if (text.isEmpty() ? m_nullable : typed >= m_minimum && typed <= m_maximum)
        storeDate(typed);
}

void VyrDateEdit::storeDate(QDate date)
{
    // The member already holds the new date when the signal goes out, and setting the same date
    // again is silent.
    if (std::exchange(m_date, date) != date)
        emit dateChanged(date);
}

void VyrDateEdit::showCalendar()
{
    auto *calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(m_minimum, m_maximum);
    // Without a date the calendar opens at today.
    calendar->setSelectedDate(m_date.isValid() ? m_date : QDate::currentDate());
    QMenu *popup = createPopup(calendar, this);
    // A new menu is built for each opening and goes away with its calendar once hidden. The
    // deletion is deferred, so the click handler below can close the menu and still finish.
    connect(popup, &QMenu::aboutToHide, popup, &QObject::deleteLater);
    connect(calendar, &QCalendarWidget::clicked, this, [this, popup](QDate date) {
        popup->close();
        setDate(date);
    });
    popup->popup(mapToGlobal(QPoint(0, height())));
}

VyrZoneModel *VyrZoneModel::instance()
{
    // The model is created on first use, which therefore needs an existing application object;
    // that object owns it.
    static auto *model = new VyrZoneModel(qApp);
    return model;
}

VyrZoneModel::VyrZoneModel(QObject *parent)
    : QStandardItemModel(parent)
{
    const std::pair<const char *, int> zones[] = {
        {"China", 86},     {"Australia", 61},   {"Brazil", 55},         {"France", 33},
        {"Germany", 49},   {"India", 91},       {"Italy", 39},          {"Japan", 81},
        {"Singapore", 65}, {"South Korea", 82}, {"United Kingdom", 44}, {"United States", 1},
    };
    for (const auto &[region, number] : zones) {
        auto *item = new QStandardItem(region);
        item->setData(number, Qt::UserRole);
        appendRow(item);
    }
}

void VyrZoneItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base class fills the row and writes the region; the number goes on top of that, aligned
    // to the right.
    QCustomComboBoxItem::paint(painter, option, index);
    painter->save();
    painter->setPen(QColor(0x999999));
    painter->drawText(option.rect.adjusted(0, 0, -RowInset, 0), Qt::AlignRight | Qt::AlignVCenter,
                      QLatin1Char('+') + index.data(Qt::UserRole).toString());
    painter->restore();
}

VyrCompleteLineEdit::VyrCompleteLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_dropdownButton(new QToolButton(this))
    , m_list(new QListView)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    m_dropdownButton->setFixedSize(DropdownWidth, DropdownWidth);
    m_dropdownButton->setFocusPolicy(Qt::NoFocus);
    m_dropdownButton->setCursor(Qt::PointingHandCursor);
    m_dropdownButton->hide();
    connect(m_dropdownButton, &QAbstractButton::clicked, this, &VyrCompleteLineEdit::showPopup);

    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_popupWindow = createPopup(m_list, this);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        m_popupWindow->close();
        setDefaultCurrentRow(index.row());
    });
}

void VyrCompleteLineEdit::setModel(QAbstractItemModel *model)
{
    m_list->setModel(model);
}

// Needs a model to be set. In VyrZoneModel, row 0 with the prefix "+" writes "+86". A row outside
// the model gives an invalid index, and the text is then the prefix alone.
void VyrCompleteLineEdit::setDefaultCurrentRow(int row)
{
    m_list->setCurrentIndex(m_list->model()->index(row, 0));
    setText(m_prefix + m_list->currentIndex().data(Qt::UserRole).toString());
}

void VyrCompleteLineEdit::setDropdownEnable(bool enable)
{
    m_dropdownButton->setVisible(enable);
}

void VyrCompleteLineEdit::setDropdownIcon(const QString &normal, const QString &hover)
{
    // The two-argument arg() replaces both markers in one pass, so a percent sequence inside the
    // first path is not filled in by the second.
    m_dropdownButton->setStyleSheet(
        QStringLiteral("QToolButton{border:none;background:transparent;image:url(%1)}QToolButton:hover{image:url(%2)}")
            .arg(normal, hover));
}

QAbstractItemView *VyrCompleteLineEdit::popup() const
{
    return m_list;
}

void VyrCompleteLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // With a width of 200 and a right text margin of 6, the button sits at x = 200 - 14 - 6 = 180.
    m_dropdownButton->move(width() - DropdownWidth - textMargins().right(), (height() - DropdownWidth) / 2);
}

void VyrCompleteLineEdit::showPopup()
{
    // The height is capped twice: with room for 5 rows it is at most 5 * 28 = 140, or the popup's
    // own height if that is smaller.
    m_list->setFixedSize(m_popupSize.width() - 2, std::min(m_popupSize.height(), m_maxVisibleItems * RowHeight));
    m_popupWindow->popup(mapToGlobal(QPoint(0, height())) + m_popupOffset);
}
