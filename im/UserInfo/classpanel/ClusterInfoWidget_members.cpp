// The member lists: their models, search and heights, a click on a row, and the member menu.
#include "ClusterInfoWidget.h"

#include "common/CardMessage.h"
#include "common/Dialogs.h"
#include "common/Text.h"
#include "members/ClusterMemberListFilterModel.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListSearchFilterModel.h"
#include "members/MemberCardOpener.h"
#include "members/MemberListView.h"
#include "person/AddFriendWidget.h"

#include <WebProxyEngine.h>

#include <QLayout>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

using namespace VyrEngine;
using Self = ClusterInfoWidget;

namespace {

constexpr int ListWidth = 262;
// The stack's height while a search finds nobody, used instead of the height worked out from the
// rows.
constexpr int NoResultsHeight = 80;

// The values are passed to setCurrentIndex() on m_memberStack, so they must match the order of the
// pages in that stack.
enum MemberPage { RoleGroupsPage = 0, SearchResultsPage = 1, NoResultsPage = 2 };

} // namespace

// Builds four source models that differ only in their role filter, and puts one proxy over each.
// The sources come first because each proxy takes its source in the constructor. Every object gets
// this widget as parent, which deletes them with it. A reset of any proxy leads to a slot that
// measures its list again, so the heights follow the rows without a call from elsewhere.
void ClusterInfoWidget::setupModels()
{
    const auto memberModel = [this](int roleFilter) {
        auto *model = new ClusterMemberListModel(false, this);
        // Set before a proxy or slot is attached, so a reset caused by the filter reaches none of
        // the handlers connected below.
        model->setRoleFilter(roleFilter);
        return model;
    };
    m_allMemberModel = memberModel(ClusterMemberListModel::AllMembers);
    m_teacherModel = memberModel(ClusterMemberListModel::Teachers);
    m_studentModel = memberModel(ClusterMemberListModel::Students);
    m_auditorModel = memberModel(ClusterMemberListModel::Auditors);
    m_searchFilterModel = new ClusterMemberListSearchFilterModel(m_allMemberModel, this);
    m_studentFilterModel = new ClusterMemberListFilterModel(m_studentModel, this);
    m_teacherFilterModel = new ClusterMemberListFilterModel(m_teacherModel, this);
    m_auditorFilterModel = new ClusterMemberListFilterModel(m_auditorModel, this);

    connect(m_searchFilterModel, &QAbstractItemModel::modelReset, this, &Self::onModelReset);
    // The only source model that is also watched directly: its reset makes a running search apply
    // its text again.
    connect(m_allMemberModel, &QAbstractItemModel::modelReset, this, &Self::onSrcListModelReset);
    connect(m_studentFilterModel, &QAbstractItemModel::modelReset, this, &Self::onStudentModelReset);
    connect(m_teacherFilterModel, &QAbstractItemModel::modelReset, this, &Self::onTeacherModelReset);
    connect(m_auditorFilterModel, &QAbstractItemModel::modelReset, this, &Self::onAuditorModelReset);
}

// Keeps the stack's own height limits aside while a search replaces them. They are saved only on
// the step from empty to non-empty text: typing "a" saves them, but at "ab" m_searchTextEmpty is
// already false, so the height fixed for the hits of "a" does not overwrite them. Clearing the
// text puts them back.
void ClusterInfoWidget::onSearchTextChanged(const QString &text)
{
    if (text.isEmpty()) {
        m_memberStack->setMinimumHeight(m_savedStackMinHeight);
        m_memberStack->setMaximumHeight(m_savedStackMaxHeight);
    } else if (m_searchTextEmpty) {
        m_savedStackMinHeight = m_memberStack->minimumHeight();
        m_savedStackMaxHeight = m_memberStack->maximumHeight();
    }
    // Must be set before the filter, because onModelReset() runs from the call below and picks the
    // page and the row count by this flag.
    m_searchTextEmpty = text.isEmpty();
    m_searchFilterModel->setFilterString(text); // Always ends in onModelReset().
}

// Turns the bar's position into a share of its range, from 0 at the top to 1 at the end. With a
// minimum of 0, a maximum of 400 and a value of 300, the search model gets 0.75.
void ClusterInfoWidget::onViewListScrollValueChanged(int value)
{
    const QScrollBar *bar = m_scrollArea->verticalScrollBar();
    const int range = bar->maximum() - bar->minimum();
    // A bar without range would make the division below 0 by 0. Lists too short to scroll get
    // their next page from fillSearchList() instead.
    if (m_searchTextEmpty || range == 0)
        return;
    loadMoreHits(float(double(value - bar->minimum()) / range));
}

// While the end of the hits is in view, no scroll can come to bring the next page: a list too short to scroll, a page
// that added nobody under a list scrolled to its end, an area made taller. So the next page comes by itself, until the
// list reaches below the area or no page is left.
void ClusterInfoWidget::fillSearchList()
{
    if (m_searchTextEmpty || !m_scrollArea->isVisible())
        return;
    m_scrollContent->layout()->activate(); // Measures the rows of the last page, if they wait to be laid out.
    const QScrollBar *bar = m_scrollArea->verticalScrollBar();
    // Also true for a bar with no range, where both values are the same, so a list too short to
    // scroll passes this test too.
    if (bar->value() == bar->maximum())
        loadMoreHits(1.0F);
}

// Clears m_scrollTopOnReset for the length of the call, so a reset made by the added page leaves
// the reader where they were. The guard puts the former value back on return, and later resets
// follow it again.
void ClusterInfoWidget::loadMoreHits(float scrollRatio)
{
    const QScopedValueRollback keepPosition(m_scrollTopOnReset, false);
    m_searchFilterModel->onScrollFilter(scrollRatio);
}

// Follows each change of the hits: a new text, a further page or a cleared search. It chooses the
// page of the stack and fits the heights to the rows.
void ClusterInfoWidget::onModelReset()
{
    if (m_scrollTopOnReset)
        scrollToTop();
    // Left to the timer because the list and the stack get their new heights only further down.
    // The timer can fire no sooner than control is back in the event loop, when these are set.
    if (!m_searchTextEmpty)
        m_fillTimer->start();

    // Asking the proxy for its rows makes it map them all, which only a search needs.
    const int rows = m_searchTextEmpty ? m_allMemberModel->rowCount({}) : m_searchFilterModel->rowCount();
    const int height = fitList(m_searchListView, rows);
    // Without a search only the page changes here. The stack's height limits were already put back
    // by onSearchTextChanged() before it set the empty filter.
    if (m_searchTextEmpty) {
        m_memberStack->setCurrentIndex(RoleGroupsPage);
    } else {
        m_memberStack->setCurrentIndex(rows > 0 ? SearchResultsPage : NoResultsPage);
        // setFixedHeight() overwrites both the minimum and the maximum, which is why
        // onSearchTextChanged() saves the two of them.
        m_memberStack->setFixedHeight(rows > 0 ? height : NoResultsHeight);
    }
    updateDisplay(true);
}

// Members can change while a search is on. Setting the same text again filters the new rows and
// ends in onModelReset(), which fits the heights; without a search there is nothing to filter.
void ClusterInfoWidget::onSrcListModelReset()
{
    if (!m_searchTextEmpty)
        m_searchFilterModel->setFilterString(m_searchEdit->text());
}

void ClusterInfoWidget::onTeacherModelReset()
{
    onRoleListReset(m_teacherListView);
}

void ClusterInfoWidget::onStudentModelReset()
{
    onRoleListReset(m_studentListView);
}

void ClusterInfoWidget::onAuditorModelReset()
{
    onRoleListReset(m_auditorListView);
}

// Shared by the three role lists. The row count is read from the view's own model, so the view
// must have its model before the first reset arrives.
void ClusterInfoWidget::onRoleListReset(VyrListView *list)
{
    scrollToTop();
    fitList(list, list->model()->rowCount());
    updateDisplay(true);
}

void ClusterInfoWidget::scrollToTop()
{
    m_scrollArea->verticalScrollBar()->setValue(0);
}

// Adds the padding in Drawer mode only. The height is returned so that onModelReset() can give the
// stack the same one as the list inside it.
int ClusterInfoWidget::fitList(VyrListView *list, int rows)
{
    const int height = memberListHeight(rows, m_mode == Drawer ? MemberListPadding : 0);
    setMemberListSize(list, ListWidth, height);
    return height;
}

// The four click slots differ only in the view they pass on. The index is not used: the opener is
// given the view and the class id.
void ClusterInfoWidget::onTeacherClickedItem(const QModelIndex & /*index*/)
{
    m_cardOpener->rowClicked(m_teacherListView, m_clusterId.id());
}

void ClusterInfoWidget::onStudentClickedItem(const QModelIndex & /*index*/)
{
    m_cardOpener->rowClicked(m_studentListView, m_clusterId.id());
}

void ClusterInfoWidget::onAuditorClickedItem(const QModelIndex & /*index*/)
{
    m_cardOpener->rowClicked(m_auditorListView, m_clusterId.id());
}

void ClusterInfoWidget::onClickedItem(const QModelIndex & /*index*/)
{
    m_cardOpener->rowClicked(m_searchListView, m_clusterId.id());
}

// Serves any view whose signal is connected to it, and tells them apart by sender(). The view is
// kept in m_menuListView because the menu's actions take no arguments and find their member
// through it. The member comes from menuTarget(), not from pos; pos only has to lie on a row, so a
// click on the empty space opens no menu.
void ClusterInfoWidget::onCustomContextMenu(const QPoint &pos)
{
    m_menuListView = qobject_cast<QAbstractItemView *>(sender());
    const auto target = menuTarget();
    if (!target || !m_menuListView->indexAt(pos).isValid())
        return;

    std::vector<MemberMenuEntry> entries;
    for (const MemberAction action :
         allowedActions(*target, contactsEngine()->isAccountCancelled(target->member->id())))
        entries.push_back(menuEntry(action));
    execMemberMenu(this, this, m_clusterId, m_menuListView, pos, entries);
}

// The actions capture only this widget, not the member. Each handler looks the member up again
// when it runs, and so must cope with finding none. A new MemberAction needs a case here, since
// running past the switch reaches Q_UNREACHABLE(), which is undefined behaviour.
MemberMenuEntry ClusterInfoWidget::menuEntry(MemberAction action)
{
    switch (action) {
    case MemberAction::ShareCard:
        return {tr("Share Contact Card"), [this] { onMenuShareCard(); }};
    case MemberAction::AddFriend:
        return {tr("Add Friend"), [this] { onMenuAddFriend(); }};
    case MemberAction::Mute:
        return {tr("Mute"), [this] { onMenuMute(); }};
    case MemberAction::Unmute:
        return {tr("Unmute"), [this] { onMenuUnMute(); }};
    case MemberAction::SetAlias:
        return {tr("Set Class Alias"), [this] { onMenuSetNickname(); }};
    case MemberAction::Delete:
        return {tr("Delete Member"), [this] { onMenuOutGrade(); }};
    case MemberAction::SetAsTeacher:
        return {tr("Set as Teacher"), [this] { onMenuSetTeacher(); }};
    case MemberAction::SetAsStudent:
        return {tr("Set as Student"), [this] { onMenuCancelTeacher(); }};
    }
    Q_UNREACHABLE();
}

std::optional<MemberTarget> ClusterInfoWidget::menuTarget() const
{
    return memberTarget(m_menuListView, m_clusterId);
}

void ClusterInfoWidget::onMenuShareCard()
{
    const auto member = currentMember(m_menuListView);
    if (const auto user = member ? contactsEngine()->getUserInfo(member->id(), false) : nullptr) {
        // Named so that it lasts until share() has returned.
        const Hold hold = holdPop();
        PersonCardMessage::ofMember(*user).share(targetWidget());
    }
}

void ClusterInfoWidget::onMenuAddFriend()
{
    if (refusedInYouthMode(this, tr("You are currently in youth mode and cannot use this function")))
        return;
    const auto target = menuTarget();
    if (!target)
        return;

    // The class id and the member's id are copied into the callback, because target is a local
    // that may be gone when the answer arrives.
    withAddFriendRight(this, *target, [this, id = m_clusterId, uid = target->member->id()](bool allowed) {
        // If the panel has moved to another class by then, the answer is dropped and neither the
        // dialog nor the refusal appears.
        if (id != m_clusterId)
            return;
        const Hold hold = holdPop();
        if (allowed)
            AddFriendWidget::showAddFriendWidget(uid, targetWidget());
        else
            inform(this, this, tr("You cannot add friends through the class because of its privacy Settings"));
    });
}

void ClusterInfoWidget::onMenuMute()
{
    if (const auto target = menuTarget())
        requestMemberMute(*target, true);
}

void ClusterInfoWidget::onMenuUnMute()
{
    if (const auto target = menuTarget())
        requestMemberMute(*target, false);
}

void ClusterInfoWidget::onMenuSetNickname()
{
    openAliasEditor(m_menuListView);
}

// Stops without a question if there is no member, if refuseTeachingClass() refuses, or if the
// user's details can't be had, as both the name and the request need them.
void ClusterInfoWidget::onMenuOutGrade()
{
    const auto target = menuTarget();
    if (!target || refuseTeachingClass())
        return;
    const quint64 uid = target->member->id();
    const auto user = contactsEngine()->getUserInfo(uid, false);
    if (!user)
        return;

    auto aliases = contactsEngine()->getClusterMemberNicknames(target->clusterId, {uid}, {}, 0, 0, 0);
    // Escaped before it is put into the question, so that only the name is altered and not the
    // sentence around it.
    const QString name = escaped(aliasOrDisplayName(aliases[uid], *user));
    const Hold hold = holdPop();
    // The request uses the target taken before the question, so a row selected in the meantime
    // does not change who is removed.
    if (confirmed(this, targetWidget(), tr("Do you want to delete the member: %1 ?").arg(name)))
        requestMemberRemoval(m_webProxyEngine, *target, *user);
}

void ClusterInfoWidget::onMenuSetTeacher()
{
    const auto target = menuTarget();
    if (!target || refuseTeachingClass())
        return;

    const QString question = tr(
        "Are you sure to set this student as a teacher? After switching identity, the unfinished lessons of this student will disappear.");
    if (!confirmed(this, targetWidget(), question, Question::OkCancel))
        return;

    // Counted after the user has agreed, so the limit is tested against the state just before the
    // request goes out.
    if (hasAllItsTeachers(target->clusterId)) {
        inform(this, this,
               tr("The number of teachers under the course exceeds the limit. Fail to set this student as teacher."));
        return;
    }
    m_webProxyEngine->requestStudentBecomeTeacher(target->schoolId, target->clusterId.id(), target->member->id());
}

// The reverse of onMenuSetTeacher(). It adds no teacher, so it needs no test of the limit.
void ClusterInfoWidget::onMenuCancelTeacher()
{
    const auto target = menuTarget();
    if (!target || refuseTeachingClass())
        return;
    if (confirmed(this, targetWidget(), tr("Are you sure to set this teacher as a student?"), Question::OkCancel))
        m_webProxyEngine->requestTeacherBecomeStudent(target->schoolId, target->clusterId.id(), target->member->id());
}
