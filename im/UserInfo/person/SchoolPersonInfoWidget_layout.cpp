/*
 * Builds the card's widgets once, during construction, and connects the buttons to their slots.
 * The page is a column: a header with avatar, name and icon buttons, a scrolling middle with the
 * settings and the profile rows, and the action buttons below. The create functions leave their
 * widgets in members, through which the card is later filled and its parts are shown or hidden, so
 * they must all have run before forgetPerson() first touches the card.
 */
#include "SchoolPersonInfoWidget.h"

#include "AliasEdit.h"
#include "CardParts.h"
#include "ProfileRows.h"
#include "common/Look.h"

#include <VyrUtils.h>

#include <QCheckBox>

namespace {
// Shared by the header, the alias row, the profile rows and the whole page, so that their edges
// line up.
constexpr int PageWidth = 420;
constexpr int SettingCaptionWidth = 180;
constexpr QSize IconButtonSize(24, 24);
constexpr QSize ActionButtonSize(200, 30);
} // namespace

void SchoolPersonInfoWidget::initUi()
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/SchoolPersonInfoWidget.qss")));
    setObjectName(QStringLiteral("schoolPersonInfoWidget"));

    QWidget *top = widgetWith(createTopLayout(), this, "topWidget");
    top->setFixedSize(PageWidth, 104);
    m_settingWidget = widgetWith(createSetLayout(), this, "settingWidget");
    // Only these rows scroll; the header and the action buttons stay in place when the window is
    // low.
    QWidget *rows = scrollingRows(vbox({m_settingWidget, createInfoLayout(), Stretch()}), this);

    QBoxLayout *column = vbox({{top, Qt::AlignTop}, rows, 20, createBottomLayout()});
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QWidget *content = widgetWith(column, this, "insetWidget");
    content->setFixedWidth(PageWidth);
    setLayout(hbox({content}, {0, 104, 0, 84}));
    layout()->setAlignment(Qt::AlignCenter);
}

QBoxLayout *SchoolPersonInfoWidget::createTopLayout()
{
    m_avatarBtn = avatarButton(48, this);
    m_nameLabel = nameLabel("nameLabel", 160, this);
    VyrUtils::styleBold(m_nameLabel);

    m_shareBtn = iconButton("shareBtn", tr("Share"), IconButtonSize, this);
    m_delBtn = iconButton("delBtn", tr("Delete Friend"), IconButtonSize, this);
    connect(m_shareBtn, &QPushButton::clicked, this, &SchoolPersonInfoWidget::shareSlot);
    connect(m_delBtn, &QPushButton::clicked, this, &SchoolPersonInfoWidget::delFriendSlot);

    QBoxLayout *row = hbox({m_avatarBtn, 12, m_nameLabel, Stretch(), hbox({m_shareBtn, m_delBtn}, {}, 10)});
    row->setAlignment(Qt::AlignVCenter);
    return row;
}

QBoxLayout *SchoolPersonInfoWidget::createSetLayout()
{
    QPushButton *qrCodeBtn = iconButton("qrCodeBtn", {}, {12, 12}, this);
    qrCodeBtn->setCursor(Qt::PointingHandCursor);
    connect(qrCodeBtn, &QPushButton::clicked, this, &SchoolPersonInfoWidget::onQrChicked);
    // Kept as a layout, so that updateUiDetails() can hide the caption and the button together.
    m_qrCodeRow = hbox({createLeftLabel(tr("QR Code"), SettingCaptionWidth), Stretch(), qrCodeBtn});

    m_muteCbox = new QCheckBox(this);
    m_muteCbox->setObjectName(QStringLiteral("muteCbox"));
    // setChecked() does not emit clicked(). With toggled(), updateTargetClusterInfo() would send a
    // request back whenever it showed a changed setting.
    connect(m_muteCbox, &QCheckBox::clicked, this, &SchoolPersonInfoWidget::muteMsgSlot);
    m_muteRow = hbox({createLeftLabel(tr("Mute Notifications"), SettingCaptionWidth), Stretch(), m_muteCbox});

    m_aliasEdit = new AliasEdit(tr("Click add Alias"), tr("Enter Alias"), this);
    m_aliasEdit->setObjectName(QStringLiteral("aliasEdit"));
    m_aliasEdit->setMaximumWidth(200);
    m_aliasEdit->setAlignment(Qt::AlignLeft);
    // Leaving the field is what saves the alias, as there is no button for it.
    connect(m_aliasEdit, &AliasEdit::focusOut, this, &SchoolPersonInfoWidget::saveAlias);
    // The alias has a grid of its own, because updateUiDetails() hides the row through the grid
    // and the edit in it.
    m_aliasGrid = createRowGrid();
    m_aliasGrid->addWidget(createLeftLabel(tr("Alias")), 0, 0);
    m_aliasGrid->addWidget(m_aliasEdit, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    QWidget *aliasRow = widgetWith(hbox({m_aliasGrid, Stretch()}), this);
    aliasRow->setFixedWidth(PageWidth);

    QBoxLayout *column = vbox({m_qrCodeRow, m_muteRow, 8, aliasRow}, {0, 0, 0, 8});
    column->setAlignment(Qt::AlignLeft);
    return column;
}

QBoxLayout *SchoolPersonInfoWidget::createInfoLayout()
{
    auto *signature = new WrapLabel(this);
    signature->setFixedWidth(207);
    signature->setEnabled(false);
    // The signature is the person's own text; as plain text, any tags in it appear as typed.
    signature->setTextFormat(Qt::PlainText);
    signature->setAlignment(Qt::AlignLeft);
    signature->setContentsMargins({});
    signature->label()->setContentsMargins({});

    QGridLayout *grid = createRowGrid();
    m_profileRows = new ProfileRows(this, grid, {tr("Mobile"), tr("Gender"), tr("Age"), tr("Location")});
    // Has to happen here: init() goes on to forgetPerson(), whose reset() calls the setter stored
    // by this line.
    m_profileRows->addSignatureRow(tr("User Tips"), signature);
    m_profileRows->mobileLabel()->setFixedWidth(343);

    QWidget *content = widgetWith(hbox({grid, Stretch()}), this, "contentWidget");
    content->setFixedWidth(PageWidth);
    QBoxLayout *column = vbox({content}, {0, 10, 0, 0});
    column->setAlignment(Qt::AlignLeft);
    return column;
}

QBoxLayout *SchoolPersonInfoWidget::createBottomLayout()
{
    m_sendMsgBtn = textButton("sendMsgBtn", tr("Send Message"), ActionButtonSize, this);
    m_addFriendBtn = textButton("addFriendBtn", tr("Add Friend"), ActionButtonSize, this);
    connect(m_sendMsgBtn, &QPushButton::clicked, this, &SchoolPersonInfoWidget::sendMsgSlot);
    connect(m_addFriendBtn, &QPushButton::clicked, this, &SchoolPersonInfoWidget::addFriendSlot);

    // A colleague who is not a friend sees both buttons, and 200 + 200 fits into the page's 420. A
    // hidden button takes no room, so the other one is then centred alone.
    QBoxLayout *row = hbox({m_sendMsgBtn, m_addFriendBtn}, {}, 10);
    row->setAlignment(Qt::AlignCenter);
    return row;
}
