/*
 * Shows one group at a time in a side drawer and lets the user act on it. A chatWith signal picks
 * the group: its id goes to the member model, the fields are emptied, and updateDisplay fills them
 * from the contacts engine's record. Engine signals that name the same group run updateDisplay
 * again. Members pass from the model through the filter model to the list view, and a stacked
 * widget swaps that list for a no-results page. What the user does is handed to a
 * MeetingGroupActions built for that one call.
 */
#include "MeetingClusterInfoDrawerWidget.h"

#include "MeetingClusterMemberListViewItem.h"
#include "MeetingGroupActions.h"
#include "MeetingGroupWidgets.h"
#include "common/Look.h"
#include "common/Text.h"
#include "members/ClusterMemberListFilterModel.h"
#include "members/ClusterMemberListModel.h"
#include "members/MemberCardOpener.h"
#include "members/MemberListView.h"
#include "popup/ClusterInfoDrawerWidget.h"

#include <VyrCommon.h>

#include <QStackedWidget>

using namespace MeetingGroupWidgets;
using namespace VyrEngine;
using Drawer = MeetingClusterInfoDrawerWidget;

namespace {

// With the 20 pixels that SectionMargins adds on either side, a field of 170 takes up 210 pixels
// of the drawer's width.
constexpr int FieldWidth = 170;
constexpr QMargins SectionMargins(20, 0, 20, 0);

// The rules match by class and object name, so renaming an object such as quitBtn or boxLabel in
// the code silently drops its look.
constexpr char StyleSheet[] = R"(
MeetingClusterInfoDrawerWidget {
    background: #ffffff; border: none; border-top: 1px solid #F2F2F2; border-left: 1px solid #F2F2F2;
}
MeetingClusterInfoDrawerWidget QLabel#boxLabel { font-size: 12px; color: #333333; font-weight: 500; }
MeetingClusterInfoDrawerWidget VyrTextLineEdit#nameEdit {
    border: none; font-size: 12px; font-weight: 400; color: #333333; border-radius: 2px;
}
MeetingClusterInfoDrawerWidget VyrTextLineEdit#nameEdit:focus { border: 1px solid #6A86FF; }
MeetingClusterInfoDrawerWidget QLineEdit#searchEdit {
    background-color: #EEEEF0; border-radius: 4px; font-size: 12px; color: #666666;
}
MeetingClusterInfoDrawerWidget QLineEdit#searchEdit:focus {
    background-color: #ffffff; border: 1px solid #6A86FF; color: #333333;
}
MeetingClusterInfoDrawerWidget QLineEdit#searchEdit QToolButton {
    background: transparent; border: none; image: url(':/common/images/common/meeting_btn_del_normal.svg');
}
MeetingClusterInfoDrawerWidget QLabel#emptyLabel {
    font-size: 12px; color: #111111; qproperty-alignment: 'AlignHCenter | AlignTop';
}
MeetingClusterInfoDrawerWidget QListView { background: #FFFFFF; border:none; border-left: 1px solid #F2F2F2; }
MeetingClusterInfoDrawerWidget QPushButton#quitBtn {
    background: transparent; border-top: 1px solid #F2F2F2; font-size: 12px; color: #FF6E6E; font-weight: 400;
}
)";

} // namespace

MeetingClusterInfoDrawerWidget::MeetingClusterInfoDrawerWidget(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
    , BasePopupControl(this)
{
    // Comes before the connections, because the slots use the widgets and models without null
    // checks.
    initUi();
    // Without this attribute a QWidget subclass does not paint the background and borders that the
    // style sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    // A click on a bare part of the drawer takes the focus away from the name edit, and that loss
    // of focus is what starts the renaming.
    setFocusPolicy(Qt::ClickFocus);

    connect(ImSignalObject::instance(), &ImSignalObject::chatWith, this, &Drawer::onChatWith);
    connect(contactsEngine(), &ContactsEngine::updateClusterInfo, this, &Drawer::onUpdateClusterInfo);
    connect(contactsEngine(), &ContactsEngine::updateClusterInformation, this, &Drawer::onUpdateClusterInfo);
}

MeetingClusterInfoDrawerWidget::~MeetingClusterInfoDrawerWidget()
{
    m_nameEdit->disconnect(this); // It loses the focus while QWidget is destroyed, when the slots are gone.
}

// The drawer is created without a parent, and setLayout() makes it a child of the host, which then
// deletes it. The caller receives the host, not the drawer inside it.
ClusterInfoDrawerWidget *MeetingClusterInfoDrawerWidget::createDrawerWidget(QWidget *parent)
{
    auto *drawer = new MeetingClusterInfoDrawerWidget;
    auto *host = new ClusterInfoDrawerWidget(drawer, parent, Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    host->setAttribute(Qt::WA_TranslucentBackground);
    host->setLayout(vbox({drawer}));
    return host;
}

void MeetingClusterInfoDrawerWidget::initUi()
{
    m_nameEdit = createNameEdit(FieldWidth, 22, this);
    // The name is handed on when the edit loses the focus, not at each keystroke.
    connect(m_nameEdit, &VyrTextLineEdit::focusOut, this, &Drawer::onNameChanged);

    m_noticeLabel = new VyrBriefLabel(this);
    m_noticeLabel->setMaximumWidth(FieldWidth);
    connect(m_noticeLabel, &VyrBriefLabel::clicked, this, &Drawer::onClickNotice);

    // Must run before the layout is put together, since it creates m_searchEdit and
    // m_stackedWidget, which are placed below.
    setupMemberList();

    m_quitBtn = new QPushButton(this);
    m_quitBtn->setObjectName(QStringLiteral("quitBtn"));
    m_quitBtn->setCursor(Qt::PointingHandCursor);
    m_quitBtn->setFixedHeight(40);
    connect(m_quitBtn, &QPushButton::clicked, this, &Drawer::onClickQuit);

    const auto title = [this](const QString &text) { return createLabel(text, "boxLabel", this); };
    QFrame *line = createLine(QStringLiteral("QFrame{color: #EEEEEE;}"), this);
    QLayout *sections = vbox(
        {
            vbox({title(tr("Group name")), m_nameEdit}, SectionMargins, 10),
            vbox({title(tr("Group notice")), m_noticeLabel}, SectionMargins, 10),
            vbox({title(tr("Group member")), 4, line, 12, m_searchEdit}, SectionMargins),
        },
        {0, 20, 0, 12}, 32);
    setLayout(vbox({sections, m_stackedWidget, m_quitBtn}));
    layout()->setAlignment(Qt::AlignBottom);
    setStyleSheet(QLatin1String(StyleSheet));
}

// Builds the chain from its source to its view: the filter model needs the member model, the list
// needs the filter model and the delegate, and the stacked pages need the list.
void MeetingClusterInfoDrawerWidget::setupMemberList()
{
    m_memberModel = new ClusterMemberListModel(false, this);
    m_filterModel = new ClusterMemberListFilterModel(m_memberModel, this);
    // Members can arrive or leave during a search. If the search had no match and a matching
    // member is then added, the filtered count goes from 0 to 1 and the list page returns.
    onRowsChanged(m_filterModel, this, [this] {
        if (!m_filterModel->filterString().isEmpty()) // Without a search, the list shows also while it is empty.
            showMemberPage();
    });
    m_cardOpener = new MemberCardOpener(CardOffset, this, this);

    m_searchEdit = createSearchEdit(tr("Search cluster members"), this);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &Drawer::search);

    auto *tooltiper = new AbstractItemViewTooltiper(this);
    auto *delegate = new MeetingClusterMemberListViewItem(false, tooltiper, this);
    m_memberListView = createMemberList(m_filterModel, delegate, tooltiper, this);
    connect(m_memberListView, &QListView::clicked, this, &Drawer::onClickedItem);
    connect(m_memberListView, &QWidget::customContextMenuRequested, this, &Drawer::onCustomContextMenu);
    m_stackedWidget = createMemberPages(m_memberListView, tr("No search results"), this);
}

// Ignores chats that are not plain groups and a repeat of the current group, so the drawer keeps
// its last group, with its search text, while the user visits other kinds of chat.
void MeetingClusterInfoDrawerWidget::onChatWith(ClusterID id, bool /*bScroll*/, bool /*bOpenHomework*/,
                                                bool /*bCreateTempClassroom*/)
{
    if (id.type() != ClusterTypeGroup || id == m_clusterId)
        return;
    m_clusterId = id;
    m_memberModel->setClusterId(id);
    // Clearing a search that is not empty emits textChanged, so search() runs at once and can
    // choose the no-results page while the new group has no rows. Choosing the list page therefore
    // has to come after this line.
    m_searchEdit->clear();
    m_stackedWidget->setCurrentIndex(ListPage); // Also for a group whose members are yet to come.
    // updateDisplay() leaves the fields alone when there is no valid record yet; without this step
    // the former group's name and notice would stand under the new id.
    clearNameAndNotice(m_nameEdit, m_noticeLabel);
    updateDisplay();
}

void MeetingClusterInfoDrawerWidget::onUpdateClusterInfo(const std::vector<ClusterID> &clusters)
{
    if (contains(clusters, m_clusterId))
        updateDisplay();
}

// Fills the fields from the engine's record, or changes nothing if there is no valid one. A later
// update signal for the group then brings the content.
void MeetingClusterInfoDrawerWidget::updateDisplay()
{
    const auto info = validClusterInfo(m_clusterId);
    if (!info)
        return;
    // Ownership decides what can be edited and how the last button reads: equal ids give "Dissolve
    // group", different ones "quit".
    const bool owner = info->ownerUID() == ownUid();
    showName(m_nameEdit, *info, owner, tr("click to edit name"));
    showNotice(m_noticeLabel, *info, owner, owner ? tr("click to edit group notice") : tr("no announcement"));
    m_quitBtn->setText(owner ? tr("Dissolve group") : tr("quit"));
}

// The filter is set first, because showMemberPage() counts the rows that are left after filtering.
void MeetingClusterInfoDrawerWidget::search(const QString &text)
{
    m_filterModel->setFilterString(text);
    showMemberPage();
}

void MeetingClusterInfoDrawerWidget::showMemberPage()
{
    m_stackedWidget->setCurrentIndex(m_filterModel->rowCount() > 0 ? ListPage : NoResultsPage);
}

// Built anew for each action, so that it starts from the group shown at that moment and not from
// one chosen earlier.
MeetingGroupActions MeetingClusterInfoDrawerWidget::groupActions()
{
    return {this, this, m_clusterId, m_memberListView};
}

void MeetingClusterInfoDrawerWidget::onNameChanged()
{
    groupActions().rename(m_nameEdit);
}

void MeetingClusterInfoDrawerWidget::onClickNotice()
{
    groupActions().editNotice(m_noticeLabel, tr("Set group notice"));
}

void MeetingClusterInfoDrawerWidget::onClickQuit(bool /*checked*/)
{
    // Before the first group is chosen, or once its record is no longer valid, there is nothing to
    // leave, so no question is asked.
    if (!validClusterInfo(m_clusterId))
        return;
    groupActions().dissolveOrQuit(tr("Do you want to dissolve %1 ?").arg(escaped(m_nameEdit->text())),
                                  tr("When you exit, you will no longer receive messages from this group chat"));
}

void MeetingClusterInfoDrawerWidget::onClickedItem(QModelIndex /*index*/)
{
    m_cardOpener->rowClicked(m_memberListView, 0);
}

// For a list view, Qt gives this position in the coordinates of the view's viewport, not in those
// of the drawer.
void MeetingClusterInfoDrawerWidget::onCustomContextMenu(QPoint pos)
{
    const MeetingGroupActions::MenuEntries entries{
        {tr("add friend"), [this] { onMenuAddFriend(); }},
        {tr("out grade"), [this] { onMenuOutGrade(); }},
        {tr("share card"), [this] { onMenuShareCard(); }},
    };
    groupActions().showMemberMenu(pos, entries);
}

void MeetingClusterInfoDrawerWidget::onMenuAddFriend()
{
    groupActions().addFriend(tr("You are currently in youth mode and cannot use this function"));
}

// The text is passed on with its %1 still open, because the member's name is not known here;
// onClickQuit() fills in its own.
void MeetingClusterInfoDrawerWidget::onMenuOutGrade()
{
    groupActions().removeMember(tr("Do you want to delete the member: %1 ?"));
}

void MeetingClusterInfoDrawerWidget::onMenuShareCard()
{
    groupActions().shareCard();
}

void MeetingClusterInfoDrawerWidget::onClickAdd()
{
    groupActions().addMembers(tr("Add members"));
}

void MeetingClusterInfoDrawerWidget::onClickSub()
{
    groupActions().removeMembers(tr("Delete members"));
}
