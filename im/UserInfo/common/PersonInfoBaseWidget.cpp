/*
 * Runs the life of a person card and builds its rows. A floating card closes when its window is
 * deactivated, unless a hold or a screen capture prevents it; closeWidget() runs the
 * saveBeforeClose() hook first, while a kickout closes without it. The busy state is shown by the
 * card's own spinner when floating and by signals to the host when embedded, with a guard timer
 * behind both. initWaitingSpinnerWidget() must therefore run before showLoading() or
 * abandonLoading(), which use the timer unchecked.
 */
#include "PersonInfoBaseWidget.h"

#include "Look.h"
#include "Membership.h"
#include "Text.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int BusyGuardMsecs = 20000;
constexpr int DragBandHeight = 40;
constexpr int TitleWidth = 250;
constexpr int CaptionWidth = 70;
constexpr int ValueWidth = 212;
constexpr int RowHeight = 22;
} // namespace

PersonInfoBaseWidget::PersonInfoBaseWidget(QWidget *parent, WidgetDisplayType type)
    : QWidget(parent)
    , m_displayType(type)
{
    // Only a floating card closes itself on a kickout; an embedded page is left to its host.
    if (isFloating())
        connect(coreEngine(), &VyrEngine::CoreEngine::signalKickout, this, &PersonInfoBaseWidget::onKickout);
}

void PersonInfoBaseWidget::setFromSchoolId(quint64 /*schoolId*/) {}

void PersonInfoBaseWidget::setFromClusterId(quint64 /*clusterId*/) {}

void PersonInfoBaseWidget::setPersonId(quint64 /*uid*/) {}

void PersonInfoBaseWidget::setIsFromAClass(bool fromAClass)
{
    m_bFromAClass = fromAClass;
}

void PersonInfoBaseWidget::updatePersonDetails() {}

void PersonInfoBaseWidget::clearUiPersonDetails() {}

void PersonInfoBaseWidget::saveBeforeClose() {}

Hold PersonInfoBaseWidget::keepOpen()
{
    ++m_holdCount;
    m_bKeepOpen = true;
    // Holds are counted, so with two out the first return leaves the count at 1 and the card open,
    // and the second lowers the flag. The captured pointer cannot dangle, because m_holds dies
    // with the card and voids the holds still out.
    return m_holds.issue([this] { m_bKeepOpen = --m_holdCount > 0; });
}

bool PersonInfoBaseWidget::event(QEvent *event)
{
    if (isFloating() && event->type() == QEvent::WindowDeactivate && !PrScrnHelper::instance().isCapturing()
        && !m_bKeepOpen) {
        // Saving may open a warning with its own event loop, in which the card can be deleted. The
        // event then ends here, because the base class call below would touch a dead object.
        const QPointer alive(this);
        closeWidget();
        if (!alive)
            return true;
    }
    return QWidget::event(event);
}

void PersonInfoBaseWidget::paintEvent(QPaintEvent * /*event*/)
{
    if (isFloating())
        paintShadow(this, ShadowMargins);
}

void PersonInfoBaseWidget::becomeFloatingWindow(Qt::WindowFlags flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(flags);
    // The widget's rectangle includes the shadow, so the top margin is added to the height of the
    // drag band.
    setMouseTracking(true);
    (new Movable(this, Movable::MoveByTopBand))->setMoveTriggerArea(ShadowMargins.top() + DragBandHeight);
}

void PersonInfoBaseWidget::closeWidget()
{
    // A warning box takes the activation away, and so does closing, which leads back here through
    // event(). Only the first call goes on, so the card is saved and closed once.
    if (std::exchange(m_bClosing, true))
        return;
    const QPointer alive(this);
    saveBeforeClose(); // May warn, and anything may die under the box.
    if (alive)
        close();
}

void PersonInfoBaseWidget::onKickout()
{
    // The session is over, so nothing half typed is saved: neither by the deactivation that follows nor by the
    // focus-out of an editor when the closing window hides it.
    m_bSavedOnClose = true;
    // Raising the flag here makes closeWidget() return at once when the closing window is
    // deactivated. If it was already raised, a close is under way and must not be overtaken.
    if (!std::exchange(m_bClosing, true)) {
        close();
        return;
    }
    // A warning of saveBeforeClose() runs inside the deactivation, after which Qt goes on using the card. So the card
    // must not die under that box: ending the box lets closeWidget() finish.
    for (QDialog *box : findChildren<QDialog *>())
        box->reject();
}

void PersonInfoBaseWidget::initWaitingSpinnerWidget()
{
    m_pRequestTimer = new QTimer(this);
    m_pRequestTimer->setObjectName(QStringLiteral("busyGuard"));
    // The timer would repeat, but requestTimeout() stops it as its first step.
    m_pRequestTimer->setInterval(BusyGuardMsecs);
    connect(m_pRequestTimer, &QTimer::timeout, this, &PersonInfoBaseWidget::requestTimeout);
    m_pSpinner = new WaitingSpinnerWidget(this, true, true);
}

void PersonInfoBaseWidget::showLoading(const QString &text)
{
    if (isFloating()) {
        m_pSpinner->setText(text, false);
        m_pSpinner->start();
    } else {
        emit ImSignalObject::instance()->contactMainWidgetWaitStart(text);
    }
    // A running guard is not restarted, so a second call does not extend the wait: with calls at 0
    // and 15 seconds, the timeout still comes at 20.
    if (!m_pRequestTimer->isActive())
        m_pRequestTimer->start();
}

// Takes down the busy display but leaves the guard timer alone; requestTimeout() does both.
void PersonInfoBaseWidget::stopLoading()
{
    if (isFloating()) {
        m_pSpinner->stop();
        m_pSpinner->hide();
        m_pSpinner->update();
    } else {
        emit ImSignalObject::instance()->contactMainWidgetWaitStop();
    }
}

void PersonInfoBaseWidget::requestTimeout()
{
    m_pRequestTimer->stop();
    stopLoading();
}

void PersonInfoBaseWidget::abandonLoading()
{
    // The running timer is the mark of a pending wait. Without this test an idle embedded page
    // would tell the host to end a wait that is not the page's own.
    if (m_pRequestTimer->isActive())
        requestTimeout();
}

RoleInClusterType
PersonInfoBaseWidget::getRoleTypeInCluster(VyrEngine::ClusterMemberInfo::Identity identity,
                                           VyrEngine::ClusterMemberInfo::LessonIdentity lessonIdentity)
{
    using Member = VyrEngine::ClusterMemberInfo;
    // The cluster identity is tested first: whoever is not owner, member or admin gets RoleOther,
    // even with a teacher's lesson identity.
    if (identity != Member::IdentityOwner && identity != Member::IdentityMember && identity != Member::IdentityAdmin)
        return RoleOther;
    // Ownership outranks the lesson identity, so an owner who is also a student is a RoleCharger.
    if (identity == Member::IdentityOwner || lessonIdentity == Member::LessonSchoolAdmin
        || lessonIdentity == Member::LessonSchoolManager || lessonIdentity == Member::LessonHeadteacher)
        return RoleCharger;
    if (isTeacher(lessonIdentity))
        return RoleTeacher;
    return isLearner(lessonIdentity) ? RoleLearner : RoleOther;
}

QLabel *PersonInfoBaseWidget::createTitleLabel(const QString &text)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("titleLabel"));
    label->setFixedHeight(18);
    label->setTextFormat(Qt::PlainText);
    // The style sheet's font arrives with the polish, and the text must be measured in that font.
    label->ensurePolished();
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, TitleWidth));
    return label;
}

QLabel *PersonInfoBaseWidget::createLeftLabel(const QString &text, int width)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("leftLabel"));
    label->setFixedSize(width == -1 ? CaptionWidth : width, RowHeight);
    label->setText(elided(label, text, label->width()));
    return label;
}

QLabel *PersonInfoBaseWidget::createRightLabel()
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("rightLabel"));
    label->setFixedSize(ValueWidth, RowHeight);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QBoxLayout *PersonInfoBaseWidget::createCompanyItemLayout(const QString &title, const QString &nickname,
                                                          const QString &mobile)
{
    // The labels start as children of the card; widgetWith() below moves them into contentWidget,
    // so deleting that one widget later removes both rows.
    QGridLayout *grid = createRowGrid({0, 15, 0, 0});
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    const auto addRow = [&](int row, const QString &caption, const QString &value) {
        QLabel *label = createRightLabel();
        label->setText(elided(label, value, ValueWidth));
        grid->addWidget(createLeftLabel(caption), row, 0);
        grid->addWidget(label, row, 1);
    };
    addRow(0, tr("Nickname"), nickname);
    addRow(1, tr("Mobile"), mobile);

    QWidget *content = widgetWith(hbox({grid, Stretch()}), this, "contentWidget");
    content->adjustSize();
    QBoxLayout *block = vbox({createTitleLabel(title), 4, content, 20});
    block->setAlignment(Qt::AlignLeft);
    return block;
}

void PersonInfoBaseWidget::fillCompanyLayout(QBoxLayout *layout,
                                             const std::vector<std::shared_ptr<Org::SchoolInfo>> &schools, quint64 uid)
{
    // Clearing first lets a card be refilled without doubling its blocks; with no schools the
    // layout just ends up empty.
    deleteLayoutAllItem(layout);
    for (const auto &school : schools) {
        if (const auto employee = OrgChartManager::instance()->findEmployeeInfo(school->id, uid))
            layout->addLayout(createCompanyItemLayout(school->name, employee->nickname, employee->mobile));
    }
}

QGridLayout *PersonInfoBaseWidget::createRowGrid(const QMargins &margins)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(8);
    return grid;
}

void PersonInfoBaseWidget::deleteLayoutAllItem(QLayout *layout)
{
    // takeAt() hands the item over to the caller and moves the rest up, so index 0 is taken until
    // nothing is left. An item does not own its widget, which has to be deleted separately. A
    // nested layout is its own item, so it is emptied first and then goes with the delete below.
    // Widgets die at once, so do not call this from a signal of one of them.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            delete widget;
        } else if (QLayout *nested = item->layout()) {
            deleteLayoutAllItem(nested);
        }
        delete item;
    }
}

void PersonInfoBaseWidget::setGridLayoutLineVisible(QGridLayout *grid, QWidget *widget, bool visible)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        // The row's widgets are collected before any is changed, because the one looked for may
        // stand in any column and its caption must follow it. Empty cells and nested layouts are
        // skipped, and a widget that is not in the grid changes nothing.
        QWidgetList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (QLayoutItem *item = grid->itemAtPosition(row, column); item && item->widget())
                cells.append(item->widget());
        }
        if (cells.contains(widget)) {
            for (QWidget *cell : std::as_const(cells))
                cell->setVisible(visible);
        }
    }
}

void PersonInfoBaseWidget::setHLayoutLineVisible(QHBoxLayout *layout, bool visible)
{
    // Spacers and nested layouts have no widget and stay as they are.
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            widget->setVisible(visible);
    }
}
