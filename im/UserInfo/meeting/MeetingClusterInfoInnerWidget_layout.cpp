/*
 * Builds the page's widgets and keeps the size of the member list in step with its rows. initUi()
 * stacks head, information and members in a column of fixed width, puts that into the scroll area
 * and sets the bottom bar below it. The member list does not scroll by itself: when the rows or
 * the search change, onModelReset() gives it the height of its rows, and the page around it grows
 * or shrinks. The parts are created once, before a group is known, and hold no group data until
 * the first selection.
 */
#include "MeetingClusterInfoInnerWidget.h"

#include "MeetingClusterMemberListViewItem.h"
#include "MeetingGroupWidgets.h"
#include "common/Look.h"
#include "members/ClusterMemberListFilterModel.h"
#include "members/ClusterMemberListModel.h"
#include "members/MemberCardOpener.h"
#include "members/MemberListView.h"

#include <QStackedWidget>

using namespace MeetingGroupWidgets;
using Page = MeetingClusterInfoInnerWidget;

namespace {

// Used for the column and for the member list, which must agree, or the list would be cut off or
// leave a gap at the side.
constexpr int ColumnWidth = 376;
constexpr Qt::Alignment TopCenter = Qt::AlignTop | Qt::AlignHCenter;

// The selectors depend on the object names given in the create methods and on the "status"
// property, whose values "on" and "off" must be spelled as in showStatus().
constexpr char StyleSheet[] = R"(
MeetingClusterInfoInnerWidget { background: #FAFAFA; border: none; }
MeetingClusterInfoInnerWidget QWidget#innerWidget { background: #FAFAFA; border: none; }
MeetingClusterInfoInnerWidget QScrollArea { background: #FAFAFA; border: none; }
MeetingClusterInfoInnerWidget VyrTextLineEdit#nameEdit {
    background: #FAFAFA; border: none; font-size: 24px; color: #000C32;
}
MeetingClusterInfoInnerWidget VyrTextLineEdit#nameEdit:focus { border-radius: 4px; border: 1px solid #6A86FF; }

MeetingClusterInfoInnerWidget QPushButton#btnMsgfree[status='on'] {
    background: transparent; border: none; image: url(':/common/images/common/msgfree_on_normal.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnMsgfree[status='on']:hover {
    image: url(':/common/images/common/msgfree_on_hover.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnMsgfree[status='on']:pressed {
    image: url(':/common/images/common/msgfree_on_pressed.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnMsgfree[status='off'] {
    background: transparent; border: none; image: url(':/common/images/common/msgfree_off_normal.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnMsgfree[status='off']:hover {
    image: url(':/common/images/common/msgfree_off_hover.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnMsgfree[status='off']:pressed {
    image: url(':/common/images/common/msgfree_off_pressed.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnDissolve[status='on'] {
    background: transparent; border: none; image: url(':/common/images/common/dissolve_cluster_normal.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnDissolve[status='on']:hover {
    image: url(':/common/images/common/dissolve_cluster_hover.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnDissolve[status='on']:pressed {
    image: url(':/common/images/common/dissolve_cluster_pressed.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnDissolve[status='off'] {
    background: transparent; border: none; image: url(':/common/images/common/quit_cluster_normal.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnDissolve[status='off']:hover {
    image: url(':/common/images/common/quit_cluster_hover.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnDissolve[status='off']:pressed {
    image: url(':/common/images/common/quit_cluster_hover.svg');
}

MeetingClusterInfoInnerWidget QLabel#boxLabel { font-size: 14px; color: #000C32; }
MeetingClusterInfoInnerWidget QLabel#keyLabel { font-size: 12px; color: #666666; }
MeetingClusterInfoInnerWidget QLabel#valueLabel { font-size: 12px; color: #000C32; qproperty-alignment: 'AlignLeft'; }

MeetingClusterInfoInnerWidget QPushButton#btnSub {
    background: transparent; border: none; image: url(':/common/images/common/member_delete_normal.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnSub:hover { image: url(':/common/images/common/member_delete_hover.svg'); }
MeetingClusterInfoInnerWidget QPushButton#btnSub:pressed {
    image: url(':/common/images/common/member_delete_pressed.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnAdd {
    background: transparent; border: none; image: url(':/common/images/common/member_add_normal.svg');
}
MeetingClusterInfoInnerWidget QPushButton#btnAdd:hover { image: url(':/common/images/common/member_add_hover.svg'); }
MeetingClusterInfoInnerWidget QPushButton#btnAdd:pressed {
    image: url(':/common/images/common/member_add_pressed.svg');
}

MeetingClusterInfoInnerWidget QLineEdit#searchEdit {
    background-color: #EEEEF0; border-radius: 4px; font-size: 12px; color: #666666;
}
MeetingClusterInfoInnerWidget QLineEdit#searchEdit:focus {
    background-color: #ffffff; border: 1px solid #6A86FF; color: #333333;
}
MeetingClusterInfoInnerWidget QLineEdit#searchEdit QToolButton {
    background: transparent; border: none; image: url(':/common/images/common/meeting_btn_del_normal.svg');
}
MeetingClusterInfoInnerWidget QLabel#emptyLabel {
    font-size: 12px; color: #111111; qproperty-alignment: 'AlignHCenter | AlignTop';
}
MeetingClusterInfoInnerWidget QListView { background: transparent; border:none; }

MeetingClusterInfoInnerWidget QPushButton#chatMsgBtn {
    background: #4C6DF2; border: none; border-radius: 2px; font-size: 12px; color: #FFFFFF;
}
MeetingClusterInfoInnerWidget QPushButton#chatMsgBtn:hover { color: #CAD5FF; }
MeetingClusterInfoInnerWidget QPushButton#chatMsgBtn:pressed { color: #97ACFF; }
MeetingClusterInfoInnerWidget QPushButton#meetingMsgBtn {
    background: transparent; border: 1px solid #4C6DF2; border-radius: 2px; font-size: 12px; color: #4C6DF2;
}
MeetingClusterInfoInnerWidget QPushButton#meetingMsgBtn:hover { color: #6A86FF; border: 1px solid #6A86FF; }
MeetingClusterInfoInnerWidget QPushButton#meetingMsgBtn:pressed { color: #3655D3; border: 1px solid #3655D3; }
)";

} // namespace

void MeetingClusterInfoInnerWidget::initUi()
{
    QFrame *line = createLine(QStringLiteral("QFrame{color: #DDDDDD;}"), this);
    QLayout *column = vbox({createHead(), 20, line, 30, createInformation(), 33, createMemberSection()});
    column->setAlignment(TopCenter);
    // The object name ties this widget to the #innerWidget rule, which gives it the page's
    // background.
    m_innerWidget = widgetWith(column, this, "innerWidget");
    m_innerWidget->setFixedWidth(ColumnWidth);

    QLayout *centered = hbox({m_innerWidget});
    centered->setAlignment(TopCenter);
    // Keeps the scrolled widget at exactly the size its content asks for. The page thus follows
    // the list when onModelReset() changes its height; otherwise the scroll range could stay
    // behind.
    centered->setSizeConstraint(QLayout::SetFixedSize);
    // This outer widget, not the column itself, goes into the scroll area; it carries the layout
    // that holds the column in place.
    m_scrollContent = widgetWith(centered, this);

    m_scrollArea = new VyrScrollArea(this, true);
    m_scrollArea->setContentsMargins({});
    m_scrollArea->setAlignment(TopCenter);
    m_scrollArea->setWidget(m_scrollContent);

    m_bottomBar = createBottomBar();
    // The bar is a sibling of the scroll area, so its buttons stay in view however long the member
    // list is.
    setLayout(vbox({m_scrollArea, m_bottomBar}, {0, 90, 0, 30}));
    setStyleSheet(QLatin1String(StyleSheet));
}

QLayout *MeetingClusterInfoInnerWidget::createHead()
{
    m_nameEdit = createNameEdit(146, 36, this);
    // Renaming starts when the edit loses the focus, which a click on the bare page also causes
    // because of the page's focus policy.
    connect(m_nameEdit, &VyrTextLineEdit::focusOut, this, &Page::onNameChanged);

    m_msgFreeBtn = createButton("btnMsgfree", {32, 32}, &Page::onClikMsgfree);
    m_dissolveBtn = createButton("btnDissolve", {32, 32}, &Page::onClikDissolve);
    // The two starting values are what updateDisplay() gives for a group that is not message free
    // and not owned by the user. They need no repolish(), since the style sheet is set later, at
    // the end of initUi().
    m_msgFreeBtn->setProperty("status", QStringLiteral("on")); // Without a status they would have no pictures.
    m_dissolveBtn->setProperty("status", QStringLiteral("off"));
    QLayout *buttons = hbox({m_msgFreeBtn, m_dissolveBtn}, {}, 20);
    buttons->setAlignment(Qt::AlignLeft);

    m_avatarBtn = new VyrAvatarButton(this, false);
    m_avatarBtn->setFixedSize(80, 80);
    connect(m_avatarBtn, &QPushButton::clicked, this, &Page::onClickAvatar);

    // The stretch takes up the free width, which keeps the avatar at the right edge of the column.
    return hbox({vbox({m_nameEdit, buttons}, {}, 20), Stretch(), m_avatarBtn});
}

QLayout *MeetingClusterInfoInnerWidget::createInformation()
{
    // The text is a filler; the first selection clears it, and updateDisplay() puts the number in.
    m_groupIdLabel = createLabel(tr("group id"), "valueLabel", this);

    m_noticeLabel = new VyrBriefLabel(this);
    // The same colour as #valueLabel has in the style sheet. This QColor constructor ignores the
    // alpha byte, so the colour is opaque although that byte is 0.
    m_noticeLabel->setTextColor(QColor(0x000C32));
    // The widest notice that still fits: 90 for the key, 46 for the gap and 240 for the notice
    // make 376, the width of the column.
    m_noticeLabel->setMaximumWidth(240);
    connect(m_noticeLabel, &VyrBriefLabel::clicked, this, &Page::onClickNotice);

    // The fixed key width makes the values line up: in both rows they start at 90 + 46 = 136
    // pixels, however long the translated key is.
    const auto row = [this](const QString &key, QWidget *value) {
        QLabel *keyLabel = createLabel(key, "keyLabel", this);
        keyLabel->setFixedWidth(90);
        QLayout *layout = hbox({keyLabel, value}, {}, 46);
        layout->setAlignment(Qt::AlignLeft);
        return layout;
    };
    QLabel *title = createLabel(tr("Group Infomation"), "boxLabel", this);
    return vbox({title, row(tr("group id"), m_groupIdLabel), row(tr("group notice"), m_noticeLabel)}, {}, 20);
}

// Creates the models, then the search edit, then the list and its pages, as the later ones need
// the earlier ones. The title stays empty until onModelReset() first runs.
QLayout *MeetingClusterInfoInnerWidget::createMemberSection()
{
    m_memberTitleLabel = createLabel({}, "boxLabel", this);
    m_subBtn = createButton("btnSub", {16, 16}, &Page::onClickSub);
    m_addBtn = createButton("btnAdd", {16, 16}, &Page::onClickAdd);

    m_memberModel = new ClusterMemberListModel(true, this);
    m_filterModel = new ClusterMemberListFilterModel(m_memberModel, this);
    // onModelReset() uses the list view and the stacked pages, which are created further down. The
    // rows must therefore not change before this method is done; the model gets its first group in
    // onSelectedWith(), well after that.
    onRowsChanged(m_filterModel, this, [this] { onModelReset(); });
    m_cardOpener = new MemberCardOpener(CardOffset, nullptr, this);

    m_searchEdit = createSearchEdit(tr("Search cluster members"), this);
    // The direct call updates the height and the page for the new text without relying on the
    // filter model to report a change. It must follow setFilterString(), because it counts the
    // filtered rows.
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filterModel->setFilterString(text);
        onModelReset();
    });

    // One tooltip helper serves both the delegate and the view, so it is created before them.
    auto *tooltiper = new AbstractItemViewTooltiper(this);
    auto *delegate = new MeetingClusterMemberListViewItem(true, tooltiper, this);
    // The list is shown at full length and the page does the scrolling, unlike in the drawer,
    // where the list has its own area.
    m_memberListView = createUnrolledMemberList(m_filterModel, delegate, tooltiper, this);
    connect(m_memberListView, &QListView::clicked, this, &Page::onClickedItem);
    connect(m_memberListView, &QWidget::customContextMenuRequested, this, &Page::onCustomContextMenu);
    m_stackedWidget = createMemberPages(m_memberListView, tr("No search results"), this);

    // The stretch pushes the two buttons to the right edge, away from the title.
    QLayout *titleRow = hbox({m_memberTitleLabel, Stretch(), m_subBtn, 20, m_addBtn});
    return vbox({titleRow, 12, m_searchEdit, 10, m_stackedWidget});
}

// The buttons and their gap need 110 + 97 + 110 = 317 pixels, less than the 376 of the column
// above. In height, 10 + 30 + 10 = 50 pixels fit into the bar's 64.
QWidget *MeetingClusterInfoInnerWidget::createBottomBar()
{
    QPushButton *chatButton = createButton("chatMsgBtn", {110, 30}, &Page::onClickSendMsg);
    chatButton->setText(tr("sent message"));
    QPushButton *meetingButton = createButton("meetingMsgBtn", {110, 30}, &Page::onClickMeetingMsg);
    meetingButton->setText(tr("create meeting"));

    QLayout *buttons = hbox({chatButton, meetingButton}, {0, 10, 0, 10}, 97);
    buttons->setAlignment(Qt::AlignCenter);
    QWidget *bar = widgetWith(buttons, this);
    bar->setFixedHeight(64);
    return bar;
}

// Gives the button its look through the object name, which must match a rule in the style sheet,
// and its action through the slot. The page is its parent until a layout moves it into another
// widget.
QPushButton *MeetingClusterInfoInnerWidget::createButton(const char *objectName, QSize size, void (Page::*slot)(bool))
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

// Uses two different counts. With 50 members and a search that matches 3, the title still says 50,
// while the list becomes 3 rows high.
void MeetingClusterInfoInnerWidget::onModelReset()
{
    m_memberTitleLabel->setText(m_memberTitle.arg(m_memberModel->rowCount()));
    const int rows = m_filterModel->rowCount();
    // The height is the row count times the delegate's RowHeight, so rows drawn at another height
    // would be cut off or leave a gap. With no rows it is 0, and the no-results page takes the
    // list's place.
    setMemberListSize(m_memberListView, ColumnWidth, rows * MeetingClusterMemberListViewItem::RowHeight);
    m_stackedWidget->setCurrentIndex(rows > 0 ? ListPage : NoResultsPage);
}
