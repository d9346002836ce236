/*
 * A scroll area with a thin bar laid over its content, a list whose wheel scrolling can be
 * switched off, and a tooltip filter for item views. The scroll area hides its real vertical bar
 * but still lets it hold range and position: updateBar() copies these to the visible bar, and what
 * the user does on the visible bar is written back to the real one. The filter answers tooltip
 * requests from a rectangle and a text stored for each model index.
 */
#include <VyrWidgets.h>

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {
constexpr int BarWidth = 6;
constexpr int TallestHint = 480;
} // namespace

VyrScrollArea::VyrScrollArea(QWidget *parent, bool barOnlyUnderMouse)
    : QScrollArea(parent)
    , m_bar(new QScrollBar(Qt::Vertical, this))
    , m_barOnlyUnderMouse(barOnlyUnderMouse)
{
    setFrameShape(NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This hides the real bar but does not disable it; it still tracks the range and position.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_bar->setStyleSheet(QStringLiteral("QScrollBar{background:transparent;border:none;}"));
    m_bar->setContextMenuPolicy(Qt::NoContextMenu);
    m_bar->hide();
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &VyrScrollArea::updateBar);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_bar, &QScrollBar::setValue);
    // actionTriggered comes from user actions, not from setValue(), so the two bars cannot chase
    // each other. The slider position is already the new one when it is emitted, while the value
    // is not.
    connect(m_bar, &QScrollBar::actionTriggered, this,
            [this] { verticalScrollBar()->setValue(m_bar->sliderPosition()); });
}

QSize VyrScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const QSize content = widget()->sizeHint().expandedTo(widget()->minimumSize()).boundedTo(widget()->maximumSize());
    // Content 900 pixels tall asks for 480 and scrolls the rest; shorter content asks for its own
    // height.
    return {content.width(), std::min(content.height(), TallestHint)};
}

QSize VyrScrollArea::minimumSizeHint() const
{
    return {0, 0};
}

bool VyrScrollArea::event(QEvent *event)
{
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // The content's size may have changed, and with it this widget's own hint.
        updateGeometry();
        break;
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Resize:
        updateBar();
        break;
    default:
        break;
    }
    return handled;
}

void VyrScrollArea::updateBar()
{
    const QScrollBar *real = verticalScrollBar();
    m_bar->setRange(real->minimum(), real->maximum());
    m_bar->setPageStep(viewport()->height());
    m_bar->setValue(real->value());
    m_bar->setGeometry(width() - BarWidth - 2, 2, BarWidth, height() - 4);
    // Shown only if there is something to scroll and, when so configured, while the mouse is over
    // the area.
    m_bar->setVisible(real->maximum() > real->minimum() && (!m_barOnlyUnderMouse || underMouse()));
    // The bar overlaps the viewport and has to stay above it.
    m_bar->raise();
}

VyrListView::VyrListView(QWidget *parent)
    : QListView(parent)
{
    setFrameShape(NoFrame);
}

void VyrListView::setScrollEnable(bool enable)
{
    m_scrolls = enable;
    // Also stops the view from scrolling by itself when the mouse is dragged near its edge.
    setAutoScroll(enable);
}

void VyrListView::wheelEvent(QWheelEvent *event)
{
    if (m_scrolls)
        QListView::wheelEvent(event);
    else
        event->ignore();
}

bool AbstractItemViewTooltiper::eventFilter(QObject *watched, QEvent *event)
{
    // Has to be installed on the view's viewport: the view is then the parent of the watched
    // object, and the event's position is in the coordinates indexAt() expects.
    auto *view = event->type() == QEvent::ToolTip ? qobject_cast<QAbstractItemView *>(watched->parent()) : nullptr;
    if (!view)
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    // An index without a tip yields an empty rectangle, which contains no point, so any open
    // tooltip is hidden.
    const auto [area, text] = m_tips.value(view->indexAt(help->pos()));
    if (area.contains(help->pos()))
        QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text), view->viewport(), area);
    else
        QToolTip::hideText();
    // Consumes the event, so the view does not show a tooltip of its own.
    return true;
}
