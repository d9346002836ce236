// The open-course card's widgets, their sizes, and the popup around it.
#include "OpenCourseInfoWidget.h"

#include "MembersListModel.h"
#include "MembersListViewItem.h"
#include "PopupPlacement.h"
#include "common/Dialogs.h"
#include "common/Editors.h"
#include "common/Look.h"
#include "members/GroupHeader.h"
#include "members/MemberListView.h"
#include "popup/ClusterInfoPopupWidget.h"

#include <VyrUtils.h>

#include <QResizeEvent>
#include <QScreen>

namespace {

// A popup card is held at this size, so its scrolled body gets 456 - 198 = 258 pixels of height.
constexpr QSize PopupCardSize(340, 456);
// Only the width is binding. At the hinted height the body gets 496 - 231 = 265 pixels, and a host
// may give the card more or less than that.
constexpr QSize InnerCardSize(378, 496); // The height is only a wish.
// Together with the body's left margin of 30 this makes 305, which leaves about 30 pixels of the
// scroll area's 336 or 338 free on the right.
constexpr int ListWidth = 275;

// What the scroll area leaves to the header, the button and the frame.
int heightAroundBody(OpenCourseInfoWidget::Mode mode)
{
    // The header (104), two gaps of 20 and the button (32) make 176. A popup keeps 22 more below
    // the button, and an inner card 55 more, since its shadow margins lie inside the card. Change
    // these numbers together with any of those heights, or the body will push the button out of
    // place or leave a hole.
    return mode == OpenCourseInfoWidget::Popup ? 198 : 231;
}

// Rules for names that no widget here carries are the host's, and have no effect on the card.
constexpr char CardStyle[] =
    "OpenCourseInfoWidget QWidget#innerWidget{background: #FFFFFF;border: none;border-radius: 4px;}"
    "OpenCourseInfoWidget{background: white;}"
    "OpenCourseInfoWidget QListView {background: #FFFFFF;border: none;border-bottom-left-radius: 3px;"
    "border-bottom-right-radius: 3px;}"
    "OpenCourseInfoWidget QScrollArea {background: #FFFFFF;border: none;border-bottom-left-radius: 3px;"
    "border-bottom-right-radius: 3px;}"
    "OpenCourseInfoWidget VyrTextLineEdit#nameEdit{border: none;font-size: 16px;font-weight: 500;color: #FFFFFF;"
    "border-radius: 2px;}"
    "OpenCourseInfoWidget VyrTextLineEdit#nameEdit:focus{border: 1px solid #7F8193;}"
    "OpenCourseInfoWidget QPushButton#shareBtn{background: transparent;border: none;"
    "image: url(':/im/images/userinfo/share_normal.svg');}"
    "OpenCourseInfoWidget QPushButton#shareBtn:hover{image: url(':/im/images/userinfo/share_pressed.svg');}"
    "OpenCourseInfoWidget QPushButton#shareBtn:pressed{image: url(':/im/images/userinfo/share_pressed.svg');}"
    "OpenCourseInfoWidget QGroupBox{border: none;border-top: 1px solid #E7E6E7;font-size: 14px;color: #111111;"
    "font-weight: 500;margin-top: 23px;}"
    "OpenCourseInfoWidget QGroupBox:title{left:-3px;subcontrol-position: top left;subcontrol-origin: margin;}"
    "OpenCourseInfoWidget QLabel#descLabel {font-size: 12px;color: #232323;}"
    "OpenCourseInfoWidget QLabel#valueLabel {font-size: 12px;color: #111111;}"
    "OpenCourseInfoWidget QWidget#headerWidget {border: none;background: transparent;}"
    "OpenCourseInfoWidget QStackedWidget {border: none;background: transparent;}"
    "OpenCourseInfoWidget QPushButton#opBtn{background-color: #009265;border-radius: 4px;font-size: 12px;"
    "color: #FFFFFF;}"
    "OpenCourseInfoWidget QPushButton#opBtn:hover{background-color: #59C793;}"
    "OpenCourseInfoWidget QPushButton#opBtn:disabled{background-color: #E1E1E1;}"
    "OpenCourseInfoWidget QPushButton#opBtn:pressed{background-color: #2BA76B;}";

constexpr char PopupStyle[] = "OpenCourseInfoWidget{border-top-left-radius:5px;border-top-right-radius:5px;"
                              "border-bottom-left-radius:5px;border-bottom-right-radius:5px;}";

constexpr char ButtonStyle[] =
    "QPushButton{background-color:#009265;color:white;border-radius:5px;font-size:13px;font-weight=400;}"
    "QPushButton:hover{background-color:#0C8962;color:white;border-radius:5px;font-size:13px;font-weight=400;}"
    "QPushButton:pressed{background-color:#00835A;color:white;border-radius:5px;font-size:13px;font-weight=400;}";
// The rules above hold in every state, so without this a join under way would look as if it could be clicked.
constexpr char DisabledButtonStyle[] = "QPushButton:disabled{background-color:#E1E1E1;color:#999999;}";

// The header has no parent yet. setupBody() puts it into the body's layout, which gives it one.
QLabel *createListHeader(const QString &title, const char *style)
{
    auto *header = new QLabel(groupHeaderText(title, 0));
    header->setFixedHeight(30);
    header->setStyleSheet(QLatin1String(style));
    return header;
}

} // namespace

// Builds the card first and then a host window around it, which supplies the window flags, the
// shadow's room and the closing. The card is filled before anything is shown, so it does not
// appear empty and then change.
void OpenCourseInfoWidget::popup(quint64 courseId, QPoint pos, QWidget * /*parent*/)
{
    // Created without a parent because the host's layout adopts it below, so the card then lives
    // as long as the host.
    auto *card = new OpenCourseInfoWidget(Popup);
    card->setTarget(courseId);
    card->setFixedSize(PopupCardSize);

    auto *host =
        new ClusterInfoPopupWidget(card, mainWindow(), Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    host->setAttribute(Qt::WA_TranslucentBackground);
    endWithSession(host); // Like a floating person card.
    // The host is larger than the card by exactly the margins that its layout keeps free, which
    // leaves the card its full 340 x 456. Both must use the same margins.
    host->setFixedSize(PopupCardSize.grownBy(ShadowMargins));
    host->setLayout(vbox({card}, ShadowMargins));
    // Once the card has led the user to a chat, the whole popup has to go, not just the card
    // inside it.
    connect(card, &OpenCourseInfoWidget::signalColse, host, &ClusterInfoPopupWidget::closeWidget);

    // The screen is the one under the mouse, not the one that contains pos. Where none is found,
    // pos is used as it is. Take a host 360 x 476 asked for at (1700, 200) on a screen of 1920 x
    // 1080: its right edge would be 2059, so it goes to x = 1700 - (360 - 15) = 1355 and y = 200 -
    // 15 = 185. The host's size must be fixed before this, because the position depends on it.
    const QScreen *screen = VyrUtils::screen(QCursor::pos(), nullptr);
    host->move(screen ? popupPosition({pos, host->size()}, screen->availableGeometry()) : pos);
    host->raise();
    host->show();
    // Not every window manager gives a new tool window the focus, and the popup is to take it as a floating card does:
    // the keys go to it, and its closing on a focus loss works.
    host->activateWindow();
}

// The order matters: setupBody() lays out the lists and headers that setupLists() makes, and the
// column below needs the scroll area and the button from the last two calls.
void OpenCourseInfoWidget::setupUi()
{
    // paintEvent() draws no background, so without this attribute the style sheet's background for
    // the card itself would not be painted.
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);

    QWidget *header = setupHeader();
    setupLists();
    setupBody();
    setupButton();

    // The stretch at the end takes up what heightAroundBody() reserves beyond the fixed parts, so
    // the button stays 20 pixels under the body.
    QLayout *column = vbox({header, 20, {m_scrollArea, Qt::AlignHCenter}, 20, {m_opBtn, Qt::AlignHCenter}, Stretch()});
    // An inner card paints its own shadow and needs the room for it inside its bounds. A popup's
    // margins belong to the host, and margins here as well would shrink the card.
    setLayout(vbox({widgetWith(column, this, "innerWidget")}, m_mode == InnerCard ? ShadowMargins : QMargins()));

    // The body's height follows the card's, so the card's limit and hint must not follow the body's in turn.
    setMinimumHeight(heightAroundBody(m_mode));
    // The height stays free, so that the surrounding layout can stretch the card and resizeEvent()
    // can pass the gain on to the body.
    if (m_mode == InnerCard)
        setFixedWidth(InnerCardSize.width());
    setStyleSheet(QLatin1String(CardStyle) + QLatin1String(m_mode == Popup ? PopupStyle : ""));
}

// Builds the coloured strip at the top with the photo, the two names and the share button. Its
// fixed height of 104 is part of the sum in heightAroundBody().
QWidget *OpenCourseInfoWidget::setupHeader()
{
    m_avatarWidget = new VyrProfilePhotoWidget(this);
    m_avatarWidget->setCurrentImageSize(50, 50);
    m_avatarWidget->setEditable(false);

    m_nameEdit = new VyrTextLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("courseName"));
    m_nameEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{border:0px;color:#FFFFFF;background: transparent;border-radius:2px;font-size:16px;font-weight:500;}"
        "QLineEdit:focus{ border: 1px solid #FFFFFF;border-radius:2px;}"));
    m_nameEdit->setMaximumWidth(220);
    limitLength(m_nameEdit, MaxClusterNameLength);
    // A read-only line edit can still take the focus and have its text selected, which is when the
    // :focus border above shows.
    m_nameEdit->setReadOnly(true);
    VyrUtils::styleBold(m_nameEdit);

    m_schoolNameEdit = new VyrTextLineEdit(this);
    m_schoolNameEdit->setStyleSheet(QStringLiteral(
        "border:0px;color:rgba(255,255,255,204);background: transparent;font-size:12px;font-weight:400;"));
    m_schoolNameEdit->setMaximumWidth(220);
    m_schoolNameEdit->setReadOnly(true);

    m_shareBtn = new QPushButton(this);
    m_shareBtn->setObjectName(QStringLiteral("shareBtn"));
    m_shareBtn->setToolTip(tr("Share Class"));
    m_shareBtn->setFixedSize(24, 24);
    // The button already has the card as its parent here. Without one, making it visible for an
    // inner card would open it as a window of its own.
    m_shareBtn->setHidden(m_mode == Popup);
    connect(m_shareBtn, &QPushButton::clicked, this, &OpenCourseInfoWidget::onClikShare);

    QLayout *names = vbox({Stretch(), m_nameEdit, m_schoolNameEdit, Stretch()});
    QWidget *header = widgetWith(hbox({22, m_avatarWidget, 12, names, Stretch(), m_shareBtn, 20}), this, "topWidget");
    header->setFixedHeight(104);
    header->setStyleSheet(QStringLiteral(
        "OpenCourseInfoWidget QWidget#topWidget{background-image:url(:/im/images/userinfo/avatar_bg.svg);"
        "border-top-left-radius:4px;border-top-right-radius:4px;}"));
    return header;
}

// Makes the three member lists, their headers and the "more" label, but places none of them. One
// delegate and one tooltip helper serve all three lists, and both belong to the card.
void OpenCourseInfoWidget::setupLists()
{
    auto *tooltiper = new AbstractItemViewTooltiper(this);
    auto *delegate = new MembersListViewItem(tooltiper, this);
    const auto createList = [&](const char *name, void (OpenCourseInfoWidget::*onReset)()) {
        auto *model = new MembersListModel(this);
        VyrListView *list = createUnrolledMemberList(model, delegate, tooltiper, this);
        list->setObjectName(QLatin1String(name));
        // A list has no height until its model is first reset, so an unfilled role takes no list
        // space in the body.
        setMemberListSize(list, ListWidth, 0);
        // The height is tied to modelReset alone. A model changed by inserting or removing rows
        // would not reach these slots, and its list would keep the old height.
        connect(model, &QAbstractItemModel::modelReset, this, onReset);
        return std::pair(model, list);
    };
    // The reset slots read these fields, so no model may be reset before its pair has been
    // assigned.
    std::tie(m_teacherModel, m_teacherListView) = createList("teacherList", &OpenCourseInfoWidget::onTeacherModelReset);
    std::tie(m_studentModel, m_studentListView) = createList("studentList", &OpenCourseInfoWidget::onStudentModelReset);
    std::tie(m_auditorModel, m_auditorListView) = createList("auditorList", &OpenCourseInfoWidget::onAuditorModelReset);

    const char *headerStyle = "border:0px;background-color:white;font-size:12px;font-weight:400;";
    m_teacherHeader = createListHeader(tr("Headteacher/Teacher"), headerStyle);
    m_studentHeader = createListHeader(tr("Students"), headerStyle);
    m_auditorHeader = createListHeader(tr("Auditor"), headerStyle);
    m_membersTitle = createListHeader(tr("Class Members"), "background-color:#FFFFFF;");
    // An explicit hide outlasts the showing of the parent, so the title stays away until it is
    // shown by name. It shares its place above the first list with the teacher header.
    m_membersTitle->hide();

    m_moreLabel = new QLabel(QStringLiteral("......"));
    m_moreLabel->setStyleSheet(QStringLiteral("background:#F3F3F3;border:0px;padding-left:8px;padding-bottom:3px;"));
    m_moreLabel->setAlignment(Qt::AlignVCenter);
    // As wide as the lists, so that its grey ground lines up with the rows above it.
    m_moreLabel->setFixedSize(ListWidth, 10);
    m_moreLabel->hide();
}

// Stacks everything that scrolls into one content widget and puts that into the scroll area.
// Hidden widgets take no room in the layout, so the same stack serves both the full lists and the
// short one.
void OpenCourseInfoWidget::setupBody()
{
    auto *infoLabel = new QLabel(tr("Info"));
    infoLabel->setObjectName(QStringLiteral("descLabel"));
    infoLabel->setStyleSheet(QStringLiteral("background-color:white;"));
    infoLabel->setFixedWidth(114);

    m_briefLabel = new VyrBriefLabel(this);
    m_briefLabel->setPlaceholderText(tr("The headteacher did not write anything~"));
    m_briefLabel->setText(m_briefLabel->placeholderText());
    m_briefLabel->setEnabled(false);
    m_briefLabel->setDisableEdit(true);
    m_briefLabel->setReadOnly(true);
    m_briefLabel->setMaximumWidth(280);
    m_briefLabel->setTextColor(QColor(153, 153, 153));
    m_briefLabel->setStyleSheet(QStringLiteral("background-color:red")); // The label paints no ground.
    connect(m_briefLabel, &VyrBriefLabel::clicked, this, &OpenCourseInfoWidget::onClickBrief);

    QLayout *body = vbox({infoLabel, m_briefLabel, 19, m_teacherHeader, m_membersTitle, m_teacherListView,
                          m_studentHeader, m_studentListView, m_auditorHeader, m_auditorListView, m_moreLabel},
                         {30, 0, 0, 0});
    // Keeps the content widget at the layout's size hint. When a list grows after a reset, the
    // content grows with it, and the scroll range can follow.
    body->setSizeConstraint(QLayout::SetFixedSize);
    m_contentWidget = widgetWith(body, this);
    m_contentWidget->setStyleSheet(QStringLiteral("background-color:white;border:none;"));

    m_scrollArea = new VyrScrollArea(this, true);
    // The content must already have its layout when it is handed over, and the scroll area owns it
    // from then on.
    m_scrollArea->setWidget(m_contentWidget);
    m_scrollArea->setStyleSheet(QStringLiteral("background-color:white;border:none;"));
    // Centred in a popup of 340, this leaves 2 pixels on either side.
    m_scrollArea->setFixedWidth(m_mode == Popup ? 336 : 338);
    GestureHandle::grabScollAreaScroll(m_scrollArea, true);
}

void OpenCourseInfoWidget::setupButton()
{
    m_opBtn = new QPushButton(this);
    m_opBtn->setObjectName(QStringLiteral("actionBtn"));
    // The disabled rule has to come last: :hover and :disabled weigh the same, and under the mouse
    // a disabled button matches both, so the later one wins.
    m_opBtn->setStyleSheet(QLatin1String(ButtonStyle) + QLatin1String(DisabledButtonStyle));
    m_opBtn->setFixedSize(200, 32);
    connect(m_opBtn, &QPushButton::clicked, this, &OpenCourseInfoWidget::onClickOpBtn);
}

// Unpadded, so that the "more" label continues its last row.
void OpenCourseInfoWidget::onTeacherModelReset()
{
    // The new list height changes the body layout's hint, which resizes the content widget, so
    // nothing else has to be adjusted after a reset.
    setMemberListSize(m_teacherListView, ListWidth, memberListHeight(m_teacherModel->rowCount(), 0));
}

void OpenCourseInfoWidget::onStudentModelReset()
{
    setMemberListSize(m_studentListView, ListWidth, memberListHeight(m_studentModel->rowCount()));
}

void OpenCourseInfoWidget::onAuditorModelReset()
{
    setMemberListSize(m_auditorListView, ListWidth, memberListHeight(m_auditorModel->rowCount()));
}

// The hint is constant for each mode and does not depend on how many members are listed. Long
// lists scroll instead of making the card taller.
QSize OpenCourseInfoWidget::sizeHint() const
{
    return m_mode == Popup ? PopupCardSize : InnerCardSize;
}

void OpenCourseInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Gives the body what the fixed parts leave, down to 0 at the minimum height: an inner card
    // 600 high gets 600 - 231 = 369. The scroll area is used unchecked, so setupUi() must have run
    // before the first resize event.
    m_scrollArea->setFixedHeight(std::max(0, event->size().height() - heightAroundBody(m_mode)));
}

void OpenCourseInfoWidget::paintEvent(QPaintEvent * /*event*/)
{
    // The margins are the ones that setupUi() keeps free around the inner widget, so the shadow
    // falls in that strip and is not covered.
    if (m_mode == InnerCard) // A popup's host paints the shadow.
        paintShadow(this, ShadowMargins);
}
