// The class card's widgets and their look.
#include "ClusterInfoDisplayWidget.h"

#include "common/Editors.h"
#include "common/Look.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListViewItem.h"
#include "members/GroupHeader.h"
#include "members/MemberListView.h"

#include <VyrUtils.h>

#include <QPainter>

using Card = ClusterInfoDisplayWidget;

namespace {

// Shared by the header and the scroll area, which stand one above the other and must have the same
// width to line up.
constexpr int ColumnWidth = 420;
constexpr int FontPixelSize = 14;

// The rules find their widgets by the class name and by the object names given in
// createIconButton() and createListHeader(). Renaming one side alone leaves a button without its
// icon, with no error to show for it.
constexpr char CardStyle[] = R"(
ClusterInfoDisplayWidget QListView, ClusterInfoDisplayWidget QScrollArea { background: #FFFFFF; border: none; }
ClusterInfoDisplayWidget QLabel#descLabel { font-size: 14px; color: #232323; background: white; }

ClusterInfoDisplayWidget QPushButton#shareBtn { image: url(:/im/images/userinfo/share_normal.svg); }
ClusterInfoDisplayWidget QPushButton#shareBtn:hover,
ClusterInfoDisplayWidget QPushButton#shareBtn:pressed { image: url(:/im/images/userinfo/share_pressed.svg); }

ClusterInfoDisplayWidget QPushButton#dissolveBtn { image: url(:/im/images/userinfo/diss_class_normal.svg); }
ClusterInfoDisplayWidget QPushButton#dissolveBtn:hover,
ClusterInfoDisplayWidget QPushButton#dissolveBtn:pressed { image: url(:/im/images/userinfo/diss_class_pressed.svg); }

ClusterInfoDisplayWidget QPushButton#quitClusterBtn { image: url(:/im/images/userinfo/quit_class_normal.svg); }
ClusterInfoDisplayWidget QPushButton#quitClusterBtn:hover,
ClusterInfoDisplayWidget QPushButton#quitClusterBtn:pressed { image: url(:/im/images/userinfo/quit_class_pressed.svg); }

ClusterInfoDisplayWidget QPushButton#shareBtn, ClusterInfoDisplayWidget QPushButton#dissolveBtn,
ClusterInfoDisplayWidget QPushButton#quitClusterBtn { background: transparent; border: none; }
)";

// The name is more than a label: CardStyle picks the icon by it, so it must match one of the
// selectors there. The slot takes a bool because clicked() sends the checked state.
QPushButton *createIconButton(const char *name, const QString &toolTip, Card *card, void (Card::*onClick)(bool))
{
    auto *button = new QPushButton(card);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setFixedSize(24, 24);
    QObject::connect(button, &QPushButton::clicked, card, onClick);
    return button;
}

// Made without a parent; the header gets one when the layout from setupBody() is installed on a
// widget.
QLabel *createListHeader(const QString &text)
{
    auto *header = new QLabel(text);
    header->setObjectName(QStringLiteral("descLabel"));
    header->setFixedHeight(30);
    return header;
}

} // namespace

// The order matters: setupBody() puts the lists and their headers into its column, so setupLists()
// has to come first, and the outer layout needs the scroll area and the send button ready.
void ClusterInfoDisplayWidget::initUi()
{
    // A plain QWidget subclass needs this attribute for a style sheet background to be drawn.
    setAttribute(Qt::WA_StyledBackground);
    // A click on the bare card takes the focus, so an editor open inside it loses it.
    setFocusPolicy(Qt::ClickFocus);

    QWidget *header = setupHeader();
    setupLists();
    setupBody();
    setupSendButton();

    // The send button is a row of its own below the scroll area, so it stays in place while the
    // lists scroll.
    setLayout(vbox({80, hbox({header}), hbox({m_scrollArea}), 20, {m_sendMsgBtn, Qt::AlignHCenter}, 80}));
    layout()->setAlignment(Qt::AlignCenter);
    setStyleSheet(QLatin1String(CardStyle));
}

// Builds the top row and returns it for initUi() to place. Both text fields are line edits for
// their look only and are set read-only.
QWidget *ClusterInfoDisplayWidget::setupHeader()
{
    m_avatarWidget = new VyrProfilePhotoWidget(this);
    m_avatarWidget->setCurrentImageSize(50, 50);
    m_avatarWidget->setEditable(false);

    m_nameEdit = new VyrTextLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("className"));
    GlobalStyle::disableOsFocusEffect(m_nameEdit);
    m_nameEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{border:0px solid green;color:#232323;background: transparent;border-radius:2px;font-size:14px;"
        "font-weight:500;}QLineEdit:focus{ border: 1px solid #FFFFFF;border-radius:2px;}"));
    VyrUtils::styleBold(m_nameEdit);
    m_nameEdit->setMaximumWidth(190);
    limitLength(m_nameEdit, MaxClusterNameLength);
    m_nameEdit->setReadOnly(true);

    m_schoolNameEdit = new VyrTextLineEdit(this);
    m_schoolNameEdit->setObjectName(QStringLiteral("schoolName"));
    // Qt reads eight hex digits as alpha first, so #99999999 is the grey 153 at an opacity of 153
    // out of 255, or 60 percent.
    m_schoolNameEdit->setStyleSheet(
        QStringLiteral("border:0px solid red;color:#99999999;background: transparent;font-size:14px;font-weight:400;"));
    m_schoolNameEdit->setMaximumWidth(180);
    m_schoolNameEdit->setReadOnly(true);

    m_shareBtn = createIconButton("shareBtn", tr("Share Class"), this, &Card::onClikShare);
    m_dissolveBtn = createIconButton("dissolveBtn", tr("Dismiss"), this, &Card::onClikDissolve);
    m_quitClusterBtn = createIconButton("quitClusterBtn", tr("Quit Class"), this, &Card::onClikQuitCluster);
    // Starts hidden. A hidden widget takes no room in a layout, so whichever of the dissolve and
    // quit buttons is shown alone stands at the same spot, 20 pixels from the end of the row.
    m_quitClusterBtn->hide();

    // Equal stretches above and below keep the two names centred beside the avatar.
    QLayout *names = vbox({Stretch(), m_nameEdit, m_schoolNameEdit, Stretch()});
    QWidget *header =
        widgetWith(hbox({30, m_avatarWidget, 12, names, Stretch(), m_shareBtn, 10, m_dissolveBtn, m_quitClusterBtn, 20},
                        {2, 2, 0, 0}),
                   this);
    // At its widest the name takes 190 pixels. With one of the last two buttons shown, the row
    // then adds up to 30+50+12+190+24+10+24+20 = 360, not counting margins or spacing, which
    // leaves about 60 of the 420 to the stretch.
    header->setFixedSize(ColumnWidth, 104);
    header->setStyleSheet(QStringLiteral(
        "background:white;border:0px solid red;border-top-left-radius:4px;border-top-right-radius:4px;"));
    return header;
}

// Builds three lists that differ in role filter and slots but share one delegate and one
// tooltiper, so a setting on the delegate applies to all three.
void ClusterInfoDisplayWidget::setupLists()
{
    auto *tooltiper = new AbstractItemViewTooltiper(this);
    auto *delegate = new ClusterMemberListViewItem(tooltiper, this);
    delegate->setFontPixelSize(FontPixelSize);
    // The shared delegate does not tell which list its editor was in. The alias editor is opened
    // from the menu, so the list remembered in m_menuListView is the one to close it in.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] { closeAliasEditor(m_menuListView); });

    using Model = ClusterMemberListModel;
    // The slots are auto parameters because each list brings its own. The model and view come back
    // as a pair, which std::tie stores in the two members in one go.
    const auto createList = [&](const char *name, Model::RoleFilter role, auto onReset, auto onClick) {
        auto *model = new Model(false, this);
        // Set before modelReset is connected, so a reset raised here cannot reach a slot before
        // the members have been assigned.
        model->setRoleFilter(role);
        VyrListView *list = createUnrolledMemberList(model, delegate, tooltiper, this);
        list->setObjectName(QLatin1String(name));
        // A list starts without height and takes no room in the column while it is empty.
        list->setFixedHeight(0);
        connect(model, &QAbstractItemModel::modelReset, this, onReset);
        connect(list, &QAbstractItemView::clicked, this, onClick);
        // The three lists share this slot, which tells them apart by sender().
        connect(list, &QWidget::customContextMenuRequested, this, &Card::onCustomContextMenu);
        return std::pair(model, list);
    };
    std::tie(m_teacherModel, m_teacherListView) =
        createList("teacherList", Model::Teachers, &Card::onTeacherModelReset, &Card::onTeacherClickedItem);
    std::tie(m_studentModel, m_studentListView) =
        createList("studentList", Model::Students, &Card::onStudentModelReset, &Card::onStudentClickedItem);
    std::tie(m_auditorModel, m_auditorListView) =
        createList("auditorList", Model::Auditors, &Card::onAuditorModelReset, &Card::onAuditorClickedItem);

    m_teacherHeader = createListHeader(groupHeaderText(tr("Headteacher/Teacher"), 0));
    m_studentHeader = createListHeader(groupHeaderText(tr("Students"), 0, 0));
    m_auditorHeader = createListHeader(groupHeaderText(tr("Auditor"), 0, 0));
}

void ClusterInfoDisplayWidget::setupBody()
{
    auto *infoLabel = new QLabel(tr("Info"));
    infoLabel->setFixedSize(136, 20);
    infoLabel->setStyleSheet(QStringLiteral("border:0px;font-size:14px;color:#000000;font-weight:400"));

    m_briefLabel = new VyrBriefLabel(this);
    m_briefLabel->setStyleSheet(QStringLiteral("border:0px;font-size:14px;color:#999999;font-weight:400;"));
    m_briefLabel->setFixedWidth(370);
    m_briefLabel->setEnabled(false);
    m_briefLabel->setDisableEdit(true);
    // The same grey as #999999 in the style sheet above, since 0x99 is 153; change the two
    // together.
    m_briefLabel->setTextColor(QColor(153, 153, 153));
    m_briefLabel->setFontSize(FontPixelSize);
    // Has to wait until the label exists.
    updateBrief();

    // The left margin of 30 and the 370 of the brief make 400, which fits into the 420 of the
    // scroll area without scrolling sideways.
    QLayout *body = vbox({infoLabel, m_briefLabel, 20, m_teacherHeader, m_teacherListView, m_studentHeader,
                          m_studentListView, m_auditorHeader, m_auditorListView},
                         {30, 0, 0, 0});
    // Keeps the inner widget at the size its content asks for. When a list gets a new fixed
    // height, the widget grows or shrinks with it and the scroll range follows; otherwise the rows
    // would be squeezed into the old height.
    body->setSizeConstraint(QLayout::SetFixedSize);
    m_innerWidget = widgetWith(body, this);
    m_innerWidget->setStyleSheet(QStringLiteral("background-color:white;"));

    m_scrollArea = new VyrScrollArea(this, true);
    m_scrollArea->setWidget(m_innerWidget);
    m_scrollArea->setStyleSheet(QStringLiteral("background-color:white;border:0px solid green;"));
    m_scrollArea->setFixedWidth(ColumnWidth);
    GestureHandle::grabScollAreaScroll(m_scrollArea, true);
}

void ClusterInfoDisplayWidget::setupSendButton()
{
    m_sendMsgBtn = new QPushButton(tr("Sent Message"), this);
    m_sendMsgBtn->setFixedSize(200, 30);
    m_sendMsgBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color:#009265;color:white;border-radius:5px;font-size:13px;}"
                       "QPushButton:hover{background-color:#0C8962;}"
                       "QPushButton:pressed{background-color:#00835A;}"));
    connect(m_sendMsgBtn, &QPushButton::clicked, this, &Card::onClickSendMsg);
}

void ClusterInfoDisplayWidget::paintEvent(QPaintEvent *event)
{
    // The painter is a temporary and ends with this statement, so it is no longer active on the
    // card when the base handler runs.
    QPainter(this).fillRect(rect(), Qt::white);
    QWidget::paintEvent(event);
}
