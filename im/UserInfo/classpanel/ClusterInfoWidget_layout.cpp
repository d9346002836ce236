// Building the panel's widgets.
#include "ClusterInfoWidget.h"

#include "common/Editors.h"
#include "common/Look.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListSearchFilterModel.h"
#include "members/ClusterMemberListViewItem.h"
#include "members/GroupHeader.h"
#include "members/MemberCardOpener.h"
#include "members/MemberListView.h"

#include <VyrUtils.h>

#include <QCheckBox>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

using Self = ClusterInfoWidget;

namespace {

// The column of 264 with a margin of 22 on both sides: 22 + 264 + 22 = 308. A change to one of
// these needs a change to the others.
constexpr int PanelWidth = 308; // A wider page centres the panel.
constexpr int ColumnWidth = 264;
constexpr int LineHeight = 17;
// With the margins of 15 that setupManagementPage() adds, the page needs 307 pixels and fits into
// the panel's 308.
constexpr int ManagementWidth = 277;
// checkBox() subtracts this from the width of the box to find the room for the text, so it must
// match the indicator that the style draws.
constexpr int IndicatorWidth = 16;
constexpr int ElidedTextGap = 6; // Keeps the ellipsis of a cut switch title clear of the indicator.
constexpr int MaxSearchLength = 40;
constexpr int SlideMsecs = 200;
constexpr int LinkDelayMsecs = 200;
constexpr QSize SmallIcon(12, 12);

constexpr char NoteStyle[] = "QLabel{border:none; color:#999999; font-size:12px;}";
// checkBox() puts the computed spacing in place of %1. The font size here must stay the same as
// the one it measures with.
constexpr char MainSwitchStyle[] = "QCheckBox{spacing: %1px;color:#232323;font-size:12px;}";

QLabel *label(const QString &text, const char *objectName = "descLabel")
{
    // Style sheets can select a widget by its object name, so the name is part of the look. Look
    // for rules that use it before renaming, however it is spelled.
    auto *result = new QLabel(text);
    result->setObjectName(QLatin1String(objectName));
    return result;
}

QLabel *note(const QString &text, const char *style)
{
    auto *result = new QLabel(text);
    // Word wrap is also what gives the label a height that depends on its width, which
    // setupQrRow() asks for.
    result->setWordWrap(true);
    result->setStyleSheet(QLatin1String(style));
    return result;
}

QFrame *separatorLine()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("border: 1px solid #EBEBEB; background-color: #E7E7E7;"));
    line->setFixedHeight(1);
    return line;
}

QPushButton *button(const char *objectName, QSize size, const QString &text = {})
{
    auto *result = new QPushButton(text);
    result->setObjectName(QLatin1String(objectName));
    result->setFixedSize(size);
    return result;
}

QPushButton *headerButton(const char *objectName, const QString &toolTip)
{
    QPushButton *result = button(objectName, {24, 24});
    result->setToolTip(toolTip);
    return result;
}

QPushButton *smallIconButton(const char *objectName, const QString &icon, Qt::LayoutDirection direction)
{
    QPushButton *result = button(objectName, SmallIcon);
    result->setFlat(true);
    result->setIcon(QIcon(icon));
    result->setIconSize(SmallIcon);
    result->setLayoutDirection(direction);
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

QPushButton *arrowButton(const char *objectName)
{
    return smallIconButton(objectName, QStringLiteral(":/im/images/userinfo/right_arrow_hover.png"), Qt::RightToLeft);
}

// A whole row that can be clicked.
QPushButton *rowButton(const char *objectName, QLayout *content,
                       const char *style = "QPushButton{background-color:#FFFFFF;border: none;border-radius:5px;}")
{
    // A push button takes its size hint from its own text and icon and not from a layout inside
    // it, so the callers set the height themselves. A click on a label in the row passes through
    // to the row, but a button in the row keeps its clicks and has to be connected as well.
    auto *row = new QPushButton;
    row->setObjectName(QLatin1String(objectName));
    row->setLayout(content);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(QLatin1String(style));
    return row;
}

// The spacing pushes the indicator to the right edge, whatever the length of the translated text. A text too long
// for the box is elided, and shown whole in the tool tip, so that it never runs under the indicator.
QCheckBox *checkBox(const QString &text, int width, const char *styleFormat)
{
    auto *box = new QCheckBox;
    GlobalStyle::getInstance()->applyCurrentStyle(box, QStringLiteral("QCheckBox_Normal"), false);
    // Right to left puts the indicator on the right and the text on the left.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setCursor(Qt::PointingHandCursor);
    box->setFixedWidth(width);

    // The style sheet that sets the size is applied only at the end, because it needs the result
    // of the measuring. Until then the box's own font may differ, so a copy with 12 pixels is
    // measured.
    QFont font = box->font();
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    // A box of 264 leaves 264 - 16 = 248 for text and spacing. A text of 100 gets a spacing of
    // 148, and 100 + 148 + 16 fills the box again.
    const int textRoom = width - IndicatorWidth;
    QString shown = text;
    // Only a text wider than the whole room is cut, and then down to 242 in a box of 264. One of
    // 245 fits, stays whole and keeps a spacing of 3.
    if (metrics.horizontalAdvance(text) > textRoom) {
        shown = metrics.elidedText(text, Qt::ElideRight, textRoom - ElidedTextGap);
        box->setToolTip(text);
    }
    box->setText(shown);
    // The shown text fits into the room in both cases, so the spacing cannot become negative.
    box->setStyleSheet(QString::fromLatin1(styleFormat).arg(textRoom - metrics.horizontalAdvance(shown)));
    return box;
}

QWidget *styledWidget(QLayout *layout, const char *style, QWidget *parent = nullptr)
{
    QWidget *widget = widgetWith(layout, parent);
    widget->setStyleSheet(QLatin1String(style));
    return widget;
}

QWidget *permissionRow(QCheckBox *box, QLabel *description, const char *style)
{
    description->setIndent(0); // A padded label would otherwise indent itself.
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The switch and its description share one widget, so showRoleControls() can show or hide both
    // with one call. The style sheet set on that widget also reaches the two inside it.
    return styledWidget(vbox({box, description}, {}, 2), style);
}

QWidget *permissionRow(QCheckBox *box, const QString &description)
{
    // The description is put into HTML because the line height can be set there. It is therefore
    // read as rich text, so a translation must escape characters such as < and &.
    QLabel *text = note(QStringLiteral("<p style='line-height:80%'>%1</p>").arg(description),
                        "QLabel{border:none; color:#999999; font-size:12px;padding-left:0px;padding-right:46px;}");
    // The tight lines would cut the last one's descenders.
    text->setStyleSheet(text->styleSheet() + QLatin1String("QLabel{padding-bottom:2px;}"));
    return permissionRow(box, text, "border:none;background-color: white;");
}

void setEditIcon(VyrTextLineEdit *edit)
{
    edit->setIcon(QStringLiteral(":/im/images/userinfo/edit_normal.svg"),
                  QStringLiteral(":/im/images/userinfo/edit_pressed.svg"));
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

} // namespace

void ClusterInfoWidget::initUi()
{
    // The lists built further down are created with these models, so the models have to exist
    // first.
    setupModels();

    // The order is also the stacking order: the management page slides over the header and the scroll area.
    QWidget *header = createHeader();
    setupScrollArea();
    setupManagementPage();
    // Created after the management page, so it lies above it, and slideManagementPage() has to
    // hide it while the page is in. Its line keeps 22 pixels free on the left and 18 on the right.
    m_headerSeparator = widgetWith(hbox({separatorLine(), 18}, {22, 0, 0, 0}), this, "headerSeparator");
    setupBottomBar();

    // The management page is left out of the layout on purpose: the slide sets its geometry, and a
    // layout would move it back. The stretches keep the column centred in a wider panel.
    setLayout(hbox({Stretch(), vbox({header, m_headerSeparator, m_scrollArea, m_bottomBar}), Stretch()}));
}

QWidget *ClusterInfoWidget::createSpaceWidget(QWidget *widget, int space)
{
    // The gap belongs to the wrapper. Hiding the wrapper closes the gap, whereas hiding just the
    // inner widget would leave an empty strip.
    return widgetWith(vbox({space, widget}), nullptr);
}

QWidget *ClusterInfoWidget::createHeader()
{
    m_avatarWidget = new VyrProfilePhotoWidget;
    m_avatarWidget->setCurrentImageSize(50, 50);
    connect(m_avatarWidget, &VyrProfilePhotoWidget::clickedImage, this, &Self::onClickAvatar);

    m_clusterNameEdit = new VyrTextLineEdit;
    m_clusterNameEdit->setObjectName(QStringLiteral("clusterNameEdit"));
    GlobalStyle::disableOsFocusEffect(m_clusterNameEdit);
    m_clusterNameEdit->setStyleSheet(
        QStringLiteral("QLineEdit{border:none;color:#000000;border-radius:2px;font-size:16px;font-weight:500;}"
                       "QLineEdit:focus{ border: 1px solid #009265;border-radius:2px;}"));
    VyrUtils::styleBold(m_clusterNameEdit);
    m_clusterNameEdit->setMaximumWidth(130);
    // The limit set here is also what cutToLength() and showUnlessEdited() work with, since they
    // read the field's maxLength().
    limitLength(m_clusterNameEdit, MaxClusterNameLength);
    setEditIcon(m_clusterNameEdit);
    m_clusterNameEdit->installEventFilter(this);
    // The name is saved when the field loses focus. onNameChanged() sorts out the cases in which
    // nothing was changed.
    connect(m_clusterNameEdit, &VyrTextLineEdit::focusOut, this, &Self::onNameChanged);

    m_schoolNameEdit = new VyrTextLineEdit;
    m_schoolNameEdit->setObjectName(QStringLiteral("schoolNameEdit"));
    m_schoolNameEdit->setStyleSheet(QStringLiteral("border:none;color:#999999;font-size:12px;font-weight:400;"));
    m_schoolNameEdit->setMaximumWidth(130);
    limitLength(m_schoolNameEdit, MaxClusterNameLength);
    // The field only displays the name. forgetClass() hides it, and it comes back when the
    // settings of the next school are known.
    m_schoolNameEdit->setReadOnly(true);

    m_shareBtn = headerButton("shareBtn", tr("Share class"));
    m_dissolveBtn = headerButton("dissolveBtn", tr("Dismiss"));
    m_quitClusterBtn = headerButton("quitClusterBtn", tr("Quit Cluster"));
    // Hidden until a role is known. After that showRoleControls() shows dissolving to the owner
    // and quitting to others, so the two buttons are not visible together.
    m_quitClusterBtn->hide();
    connect(m_shareBtn, &QPushButton::clicked, this, &Self::onClikShare);
    connect(m_dissolveBtn, &QPushButton::clicked, this, &Self::onClikDissolve);
    connect(m_quitClusterBtn, &QPushButton::clicked, this, &Self::onClikQuitCluster);

    QLayout *names = vbox({Stretch(), m_clusterNameEdit, m_schoolNameEdit, Stretch()});
    QWidget *header = styledWidget(
        hbox({22, m_avatarWidget, 10, names, Stretch(), m_shareBtn, 8, m_dissolveBtn, m_quitClusterBtn, 22}),
        "background-color:white", this);
    header->setFixedSize(PanelWidth, 97);
    return header;
}

void ClusterInfoWidget::setupScrollArea()
{
    QLayout *column = createInfoColumn();
    // The stack has to exist before the layout below takes it in.
    setupMemberStack();
    QLayout *content = vbox({hbox({22, column, 22}), 10, hbox({22, m_memberStack, 22}), 5});
    content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The content always has the size that its layout asks for, so it grows and shrinks with the
    // lists, and the scroll area follows without further code.
    content->setSizeConstraint(QLayout::SetFixedSize);
    m_scrollContent = styledWidget(content, "background-color:white;");

    m_scrollArea = new VyrScrollArea(this, true);
    m_scrollArea->setContentsMargins({});
    m_scrollArea->setFixedWidth(PanelWidth);
    m_scrollArea->setWidget(m_scrollContent);
    // The content is 22 + 264 + 22 = 308 wide, exactly as wide as the area, so there is nothing to
    // scroll sideways.
    m_scrollArea->horizontalScrollBar()->setEnabled(false);
    GestureHandle::grabScollAreaScroll(m_scrollArea, true);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &Self::onViewListScrollValueChanged);

    // The rows of a page and a change of the area's size are laid out later; the list is measured once they are.
    m_fillTimer = new QTimer(this);
    m_fillTimer->setSingleShot(true);
    // With no delay the timer fires when control is back in the event loop. Several starts before
    // that lead to a single call of fillSearchList().
    m_fillTimer->setInterval(0);
    connect(m_fillTimer, &QTimer::timeout, this, &Self::fillSearchList);
    m_scrollArea->viewport()->installEventFilter(this);
    m_scrollContent->installEventFilter(this);
}

QLayout *ClusterInfoWidget::createInfoColumn()
{
    // The calls up to here create the members that the column below puts in order, so they must
    // come first.
    setupQrRow();
    QWidget *briefRow = createBriefRow();
    QLayout *aliasRow = createAliasRow();
    setupMainSwitches();
    setupManagementRow();

    // Both values go into one arg() call, which fills them in together. A "%2" in the translated
    // title would otherwise be taken for the place of the number.
    m_memberHeaderLabel = label(QStringLiteral("<font color=#232323>%1</font> <font color=#999999>(%2)</font>")
                                    .arg(tr("Class Members"), QStringLiteral("0")));
    m_memberHeaderLabel->setFixedSize(ColumnWidth, LineHeight);

    // Rows that can vanish as a whole sit in a wrapper with their gap. The management row and the
    // friend switch share one gap, because exactly one of them shows once a role is known.
    return vbox({
        createSpaceWidget(m_qrRowBtn, 12),
        vbox({12, briefRow, m_briefLabel}),
        vbox({12, aliasRow}),
        vbox({12, m_msgFreeCheck}),
        createSpaceWidget(m_muteAllRow, 12),
        vbox({12, m_managementRowBtn, m_allowFriendMainCheck}),
        vbox({12, separatorLine(), 12, m_memberHeaderLabel, 12, createSearchRow()}),
        Stretch(),
    });
}

void ClusterInfoWidget::setupQrRow()
{
    m_qrBtn = smallIconButton("qrBtn", QStringLiteral(":/im/images/userinfo/qr.png"), Qt::LeftToRight);
    m_qrArrowBtn = arrowButton("idDescBtn");
    QLabel *description = note(tr("Share QR Code and invite friends to join the class"), NoteStyle);

    m_qrRowBtn = rowButton(
        "qrRow", vbox({hbox({label(tr("Class QR Code")), Stretch(), m_qrBtn, m_qrArrowBtn}), 2, description}));
    description->ensurePolished(); // Its height depends on the style sheet's font.
    // The note is measured at the full width of the row, so a translation that needs more lines
    // makes the row taller instead of being cut off.
    m_qrRowBtn->setFixedSize(ColumnWidth, description->heightForWidth(ColumnWidth) + LineHeight);
    // The icon and the arrow are buttons of their own and keep their clicks, so each of the three
    // is connected. One click reaches one of them, so the window opens once.
    for (const QPushButton *part : {m_qrRowBtn, m_qrBtn, m_qrArrowBtn})
        connect(part, &QPushButton::clicked, this, &Self::onQrChicked);
}

QWidget *ClusterInfoWidget::createBriefRow()
{
    m_briefArrowBtn = arrowButton("idDescBtn");
    QPushButton *row = rowButton("briefRow", hbox({label(tr("Info")), Stretch(), m_briefArrowBtn}));
    row->setFixedSize(ColumnWidth, LineHeight);
    for (const QPushButton *part : {row, m_briefArrowBtn})
        connect(part, &QPushButton::clicked, this, &Self::onClickBrief);

    m_briefLabel = new VyrBriefLabel;
    m_briefLabel->setObjectName(QStringLiteral("briefLabel"));
    m_briefLabel->setMaximumWidth(254);
    m_briefLabel->setTextColor(QColor(153, 153, 153));
    m_briefLabel->setCursor(Qt::PointingHandCursor);
    connect(m_briefLabel, &VyrBriefLabel::clicked, this, &Self::onClickBrief);
    // Puts the placeholder in place before the first class arrives. The label has to exist by now.
    showBrief({});
    return row;
}

QLayout *ClusterInfoWidget::createAliasRow()
{
    m_aliasTitleLabel = label(tr("My Alias in Class"));

    m_aliasEdit = new VyrTextLineEdit;
    m_aliasEdit->setObjectName(QStringLiteral("nameEdit"));
    m_aliasEdit->setMaximumWidth(132);
    m_aliasEdit->setFixedHeight(LineHeight);
    m_aliasEdit->setAlignment(Qt::AlignRight);
    // An empty alias is a valid entry: onMyNiceNameChanged() passes it on, and the field then
    // falls back on the display name.
    m_aliasEdit->setEnableEmpty(true);
    limitLength(m_aliasEdit, MaxAliasLength);
    setEditIcon(m_aliasEdit);
    m_aliasEdit->installEventFilter(this);
    connect(m_aliasEdit, &VyrTextLineEdit::focusOut, this, &Self::onMyNiceNameChanged);

    return hbox({m_aliasTitleLabel, Stretch(), m_aliasEdit});
}

void ClusterInfoWidget::setupMainSwitches()
{
    // Switches report clicks only, so that a redraw that checks one sends nothing.
    const auto mainSwitch = [this](const QString &text, const char *style, void (Self::*slot)(bool)) {
        // The text is measured for the full column here, so the indicators of the switches line up
        // at its right edge.
        QCheckBox *box = checkBox(text, ColumnWidth, style);
        box->setFixedHeight(LineHeight);
        connect(box, &QCheckBox::clicked, this, slot);
        return box;
    };
    m_msgFreeCheck = mainSwitch(tr("Mute Notifications"), MainSwitchStyle, &Self::onMsgFreeToggled);
    m_muteAllCheck = mainSwitch(tr("Mute all Students"), MainSwitchStyle, &Self::onMuteToggled);
    // Has the same slot as the friend switch on the management page, but showRoleControls()
    // disables it, so it serves to show the setting to members without access to that page.
    m_allowFriendMainCheck = mainSwitch(tr("Allow for adding friends"), "QCheckBox{spacing: %1px;color:#232323;}",
                                        &Self::onAllowFriendlyToggled);
    m_allowFriendMainCheck->installEventFilter(this);
    m_allowFriendMainCheck->hide();

    QLabel *description =
        note(tr("After opened, only the headteacher and the teacher are allowed to send messages"), NoteStyle);
    // This is ColumnWidth less IndicatorWidth, 264 - 16 = 248, so the note wraps before it gets
    // under the indicator.
    description->setMaximumWidth(248);
    // The switch and its note form one row. setMuteAllRow's wrapper in createInfoColumn() adds the
    // gap above, and showRoleControls() hides that wrapper from those who do not lead the class.
    m_muteAllRow = styledWidget(vbox({m_muteAllCheck, 2, description, 2}), "border:none;");
    m_muteAllRow->setFixedWidth(ColumnWidth);
}

void ClusterInfoWidget::setupManagementRow()
{
    QPushButton *arrow = arrowButton("descLabel");
    m_managementRowBtn =
        rowButton("managementRow", hbox({label(tr("Class Management"), "descLable"), Stretch(), arrow}),
                  "border:none;color:#232323");
    m_managementRowBtn->setFixedSize(ColumnWidth, LineHeight);
    // The arrow is a button inside the row and would otherwise swallow the clicks made on it.
    for (const QPushButton *part : {m_managementRowBtn, arrow})
        connect(part, &QPushButton::clicked, this, &Self::onClassManagementClicked);
}

QLayout *ClusterInfoWidget::createSearchRow()
{
    m_searchEdit = new VyrSearchLineEdit;
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setFixedHeight(28);
    m_searchEdit->setPlaceholderText(tr("Search cluster members"));
    m_searchEdit->setPlaceholderIcon(QStringLiteral(":/common/images/common/search.svg"), {19, 18});
    // The field takes the focus from a click but not from Tab, so moving through the panel by
    // keyboard does not end up in the search.
    m_searchEdit->setFocusPolicy(Qt::ClickFocus);
    m_searchEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    limitLength(m_searchEdit, MaxSearchLength);
    // Also fires when turnTo() clears a search that was still typed in, not just when the user
    // types.
    connect(m_searchEdit, &QLineEdit::textChanged, this, &Self::onSearchTextChanged);

    m_addBtn = button("addBtn", {28, 28});
    connect(m_addBtn, &QPushButton::clicked, this, &Self::onClickAdd);
    return hbox({m_searchEdit, 10, m_addBtn});
}

void ClusterInfoWidget::setupMemberStack()
{
    // The offset depends on the mode, so m_mode must be set before the widgets are built: -24
    // sideways in a drawer, 0 otherwise, and 16 down in both.
    m_cardOpener = new MemberCardOpener({m_mode == Drawer ? -24 : 0, 16}, this, this);

    auto *tooltiper = new AbstractItemViewTooltiper(this);
    // One delegate and one tool tip helper serve the four lists. A view does not take ownership of
    // its delegate, so the panel is the parent of both.
    auto *delegate = new ClusterMemberListViewItem(tooltiper, this);
    // Connected ahead of the lists, which move their current row when Tab closes the editor.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] { closeAliasEditor(m_menuListView); });

    const auto list = [&](const char *objectName, QAbstractItemModel *model,
                          void (Self::*clicked)(const QModelIndex &)) {
        // The lists are created without a parent. The layout of the groups and the stack adopt
        // them further down.
        VyrListView *view = createUnrolledMemberList(model, delegate, tooltiper, nullptr);
        view->setObjectName(QLatin1String(objectName));
        // Starts the list at the height for zero rows, since no class is shown yet.
        fitList(view, 0);
        connect(view, &QAbstractItemView::clicked, this, clicked);
        // The four lists share one slot for the context menu, while each has its own slot for
        // clicks on rows.
        connect(view, &QWidget::customContextMenuRequested, this, &Self::onCustomContextMenu);
        return view;
    };
    m_teacherListView = list("teacherList", m_teacherModel, &Self::onTeacherClickedItem);
    m_studentListView = list("studentList", m_studentModel, &Self::onStudentClickedItem);
    m_auditorListView = list("auditorList", m_auditorModel, &Self::onAuditorClickedItem);
    m_searchListView = list("searchList", m_searchFilterModel, &Self::onClickedItem);

    // Placeholders with a count of 0. updateHeaders() writes the real numbers, and the limits once
    // the school has given them.
    m_teacherHeaderLabel = label(groupHeaderText(tr("Headteacher/Teacher"), 0));
    m_studentHeaderLabel = label(groupHeaderText(tr("Students"), 0, 0));
    m_auditorHeaderLabel = label(groupHeaderText(tr("Auditor"), 0, 0));
    for (QLabel *header : {m_teacherHeaderLabel, m_studentHeaderLabel, m_auditorHeaderLabel})
        header->setFixedHeight(LineHeight);

    // The groups stand below each other, 10 pixels apart, and the stretch at the end keeps them at
    // the top when the page is taller than its lists.
    QLayout *groups = vbox({m_teacherHeaderLabel, m_teacherListView, m_studentHeaderLabel, m_studentListView,
                            m_auditorHeaderLabel, m_auditorListView, Stretch()},
                           {}, 10);
    m_innerWidget = widgetWith(hbox({2, groups, 10}), nullptr, "innerWidget");

    m_memberStack = new QStackedWidget;
    m_memberStack->setStyleSheet(QStringLiteral("background-color:white;"));
    m_memberStack->setFixedWidth(ColumnWidth);
    // The order gives the pages their indexes: the groups are 0, the search result 1 and the empty
    // notice 2. The first page added becomes the current one, so the panel starts with the groups.
    m_memberStack->addWidget(m_innerWidget);
    m_memberStack->addWidget(m_searchListView);
    m_memberStack->addWidget(label(tr("No search results"), "emptyLabel"));
}

void ClusterInfoWidget::setupManagementPage()
{
    QWidget *permissions = createPermissionList();
    permissions->setFixedWidth(ManagementWidth);
    QLayout *column = vbox({18, createBackRow(), 18, separatorLine(), 18, permissions});
    // The page is a direct child of the panel, so the coordinates of the slide are the panel's
    // own. The stretches centre the 277 pixel column when the panel is wider than it needs.
    m_managementPage = widgetWith(hbox({Stretch(), 15, column, 15, Stretch()}), this, "managementPage");
    m_managementPage->setStyleSheet(
        QStringLiteral("background-color:#FFFFFF;border-top:1px solid #F5F5F5;border-left:1px solid #F5F5F5"));
    // Stays hidden until onClassManagementClicked() has given it the size of the panel.
    m_managementPage->hide();

    // Animates the whole geometry, but the fixed size that is set on opening lets only the
    // position change.
    m_managementSlide = new QPropertyAnimation(m_managementPage, "geometry", this);
    m_managementSlide->setDuration(SlideMsecs);
    // Left beyond the edge, the page would come back into view when the panel grows.
    connect(m_managementSlide, &QPropertyAnimation::finished, this,
            [this] { m_managementPage->setVisible(m_managementShown); });

    m_linkTimer = new QTimer(this);
    m_linkTimer->setObjectName(QStringLiteral("linkTimer"));
    m_linkTimer->setInterval(LinkDelayMsecs);
    // One start gives one tip. onLinkActivated() relies on the timer being inactive again after it
    // has fired.
    m_linkTimer->setSingleShot(true);
    connect(m_linkTimer, &QTimer::timeout, this, &Self::showInviteTip);
}

QWidget *ClusterInfoWidget::createBackRow()
{
    m_backArrowBtn = button("backArrowBtn", SmallIcon);
    m_backArrowBtn->setStyleSheet(
        QStringLiteral("border:none;border-image:url(:/im/images/userinfo/left_arrow_hover.png)"));

    auto *title = new QPushButton(tr("Class Management"));
    title->setFixedHeight(16);
    title->setStyleSheet(QStringLiteral("border:none;font-size:12px;font-weight:400px;color:#232323;border:none;"));

    QPushButton *row = rowButton("backRow", hbox({m_backArrowBtn, 3, title, Stretch()}), "border:none;");
    // The title got its fixed height above, so this gives the row 16 pixels.
    row->setFixedHeight(title->height());
    // The title is a button too, so without its own connection a click on the words would do
    // nothing.
    for (const QPushButton *part : {row, m_backArrowBtn, title})
        connect(part, &QPushButton::clicked, this, &Self::onbackBtnClicked);
    return row;
}

QWidget *ClusterInfoWidget::createPermissionList()
{
    const auto permission = [this](const QString &text, void (Self::*slot)(bool)) {
        QCheckBox *box = checkBox(text, ManagementWidth, "QCheckBox{spacing: %1px;font-size:12px;color:#232323;}");
        // The panel filters the events of each switch, because a disabled switch emits no
        // clicked() and a press on it could not be answered from the slot.
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this, slot);
        return box;
    };
    m_allowJoinCheck = permission(tr("Open to join the class"), &Self::onAllowJoinToggled);
    m_inviteStateCheck = permission(tr("Show the class entrance when sharing"), &Self::onInviteStateToggled);
    m_allowTeacherAddLessonCheck =
        permission(tr("Allow teacher to add lessons"), &Self::onAllowTeacherAddLessonToggled);
    m_allowFriendCheck = permission(tr("Allow for adding friends"), &Self::onAllowFriendlyToggled);
    m_allowStudentAliasCheck =
        permission(tr("Allow students to modify Class Alias"), &Self::onAllowStudentModifyClassNicknameToggled);
    m_allowTempClassroomCheck =
        permission(tr("Allow students to create temp classrooms"), &Self::onAllowTempClassroomToggled);
    m_allowTempClassroomCheck->hide();

    QLabel *joinNote = note(
        tr("After opening, the headteacher and teachers can invite students to join the class by sharing the class QR code, Zen Link and class card. If closed, the teacher can not add students, and the class QR code, Zen Link and class card are all disabled"),
        "color:#999999; font-size:12px;font-weight:400;padding-left:0px;padding-right:46px;");
    // The note is passed as a finished label here, as with the next row, because its styling
    // differs from the one that the text overload applies.
    m_allowJoinRow = permissionRow(m_allowJoinCheck, joinNote, "background: transparent;border:none");

    auto *inviteNote = new SvgLabel;
    inviteNote->setObjectName(QStringLiteral("inviteNote"));
    // Wrapping lets the note use several lines, and the padding of 46 on the right leaves 277 - 46
    // = 231 pixels for its text.
    inviteNote->setWordWrap(true);
    inviteNote->setTextFormat(Qt::RichText);
    // A label with a link would otherwise offer a menu for copying the address, which is just a
    // marker here.
    inviteNote->setContextMenuPolicy(Qt::NoContextMenu);
    inviteNote->setStyleSheet(QStringLiteral(
        "QLabel{border:none; color:#999999; font-size:12px;font-weight:400;padding-left:0px;padding-right:46px;}"));
    // The address "vyr" leads nowhere; it makes the icon clickable, and onLinkActivated() ignores
    // its value. The non-breaking spaces hold the icon to the last word, so that it does not wrap
    // to a line of its own.
    inviteNote->setText(
        QStringLiteral(
            R"(<p style='line-height:100%;vertical-align: bottom;'>%1&nbsp;&nbsp;<a href="vyr"><img src=':/common/images/common/invite_more.svg' width="16" height="16"></a></p>)")
            .arg(tr("Including webside live/playback, teaching reports and learning reports")));
    connect(inviteNote, &QLabel::linkActivated, this, &Self::onLinkActivated);
    m_inviteStateRow = permissionRow(m_inviteStateCheck, inviteNote, "border:none; background: transparent;");

    m_teacherAddLessonRow =
        permissionRow(m_allowTeacherAddLessonCheck, tr("After opening, teachers can add / edit lesson as teacher"));
    m_allowFriendRow = permissionRow(
        m_allowFriendCheck, tr("If closed, class members (teachers/students) cannot add friends to each other"));
    m_studentAliasRow =
        permissionRow(m_allowStudentAliasCheck, tr("After opening, students can edit \"My Alias in Class\""));

    // The rows are 18 pixels apart, and a hidden row gives up its space, so the rest move
    // together. The stretch keeps them at the top of the page.
    return styledWidget(vbox({m_allowJoinRow, m_inviteStateRow, m_teacherAddLessonRow, m_allowFriendRow,
                              m_studentAliasRow, m_allowTempClassroomCheck, Stretch()},
                             {}, 18),
                        "background:transparent;border:none;");
}

void ClusterInfoWidget::setupBottomBar()
{
    m_sendMsgBtn = button("sentMsgBtn", {104, 32}, tr("Sent Message"));
    m_tempClassroomBtn = button("tmpLessonBtn", {104, 32}, tr("Temp Classroom"));
    connect(m_sendMsgBtn, &QPushButton::clicked, this, &Self::onClickSendMsg);
    connect(m_tempClassroomBtn, &QPushButton::clicked, this, &Self::onClickTempMsg);

    // The margins of 12 above and 20 below and the buttons of 32 make up the fixed height of 64.
    // Across, 104 + 80 + 104 = 288 fits into the panel's 308.
    m_bottomBar = widgetWith(hbox({Stretch(), m_sendMsgBtn, 80, m_tempClassroomBtn, Stretch()}, {0, 12, 0, 20}, -1),
                             this, "bottomBar");
    m_bottomBar->setFixedHeight(64);
    // A drawer does without this bar, and the scroll area gets its space, since a layout gives no
    // room to a hidden widget.
    m_bottomBar->setHidden(m_mode == Drawer);
}
