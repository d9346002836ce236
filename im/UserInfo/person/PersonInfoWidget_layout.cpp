/*
 * Builds the card's widgets once, when init() calls initUi(): a top row, a scroll area with
 * settings and profile rows, and the action buttons at the bottom. The create methods fill the
 * widget members on the way, and the update methods later just fill, show or hide what is there.
 * The finished content is wrapped according to the display mode, with a plain shadow margin for a
 * floating card and a centred shadow frame for an embedded one.
 */
#include "PersonInfoWidget.h"

#include "AliasEdit.h"
#include "CardParts.h"
#include "ProfileRows.h"
#include "common/InsetShadowWidget.h"
#include "common/Look.h"

#include <VyrUtils.h>

#include <QCheckBox>

namespace {
constexpr int CardWidth = 340;
constexpr int ValueWidth = 212;
constexpr QSize IconButtonSize(24, 24);
constexpr QSize ActionButtonSize(200, 30);
} // namespace

void PersonInfoWidget::initUi()
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/PersonInfoWidget.qss")));

    QWidget *top = widgetWith(createTopLayout(), this, "topWidget");
    top->setFixedSize(CardWidth, 104);
    // The mute and alias rows share one widget, so that updateClusterInfo() and forgetPerson() can
    // show or hide them together.
    m_settingWidget = widgetWith(createSetLayout(), this, "settingWidget");
    m_settingWidget->setFixedWidth(280);
    QWidget *rows = scrollingRows(vbox({m_settingWidget, createInfoLayout(), Stretch()}, {30, 10, 36, 0}), this);

    QBoxLayout *column =
        vbox({{top, Qt::AlignHCenter | Qt::AlignTop}, rows, Stretch(), 20, createBottomLayout()}, {0, 0, 0, 20});
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QWidget *content = widgetWith(column, this, isFloating() ? "floatWiget" : "insetWidget");
    // The floating window's fixed size is computed from FloatingContentSize, whose width is also
    // 340. The two have to change together, or the content no longer fills the window.
    content->setFixedWidth(CardWidth);
    if (isFloating()) {
        setLayout(hbox({content}, ShadowMargins));
        return;
    }

    auto *frame = new InsetShadowWidget(this);
    frame->setLayout(vbox({content}, ShadowMargins));
    // The frame has to hold the content and the shadow on both sides; margins of 10 each would
    // make it 360 wide.
    frame->setFixedWidth(ShadowMargins.left() + CardWidth + ShadowMargins.right());
    // m_bWhite is read here, during construction, so it must be set before init() runs. Changing
    // it later would not move anything.
    const int margin = m_bWhite ? 10 : 62;
    setLayout(hbox({frame}, {0, margin, 0, margin}));
    layout()->setAlignment(Qt::AlignCenter);
}

QBoxLayout *PersonInfoWidget::createTopLayout()
{
    m_avatarBtn = avatarButton(50, this);
    m_nameLabel = nameLabel("nameLabel", 160, this);
    m_nameLabel->setStyleSheet(QStringLiteral("QLabel#nameLabel{font-size: 16px; color: #FFFFFF; font-weight: 500;}"));
    VyrUtils::styleBold(m_nameLabel);

    m_shareBtn = iconButton("shareBtn", tr("Share"), IconButtonSize, this);
    m_delBtn = iconButton("delBtn", tr("Delete Friend"), IconButtonSize, this);
    connect(m_shareBtn, &QPushButton::clicked, this, &PersonInfoWidget::shareSlot);
    connect(m_delBtn, &QPushButton::clicked, this, &PersonInfoWidget::delFriendSlot);

    // Margins, widgets and gaps add up to 22 + 50 + 12 + 160 + 24 + 10 + 24 + 20 = 322 of the 340
    // pixels, which leaves 18 for the stretch before any layout spacing. A wider name label has to
    // stay within that.
    QBoxLayout *row = hbox({m_avatarBtn, 12, m_nameLabel, Stretch(), m_shareBtn, 10, m_delBtn}, {22, 0, 20, 0});
    row->setAlignment(Qt::AlignVCenter);
    return row;
}

QBoxLayout *PersonInfoWidget::createSetLayout()
{
    m_muteCbox = new QCheckBox(this);
    m_muteCbox->setObjectName(QStringLiteral("muteCbox"));
    // Listens to clicked() and not to toggled(), which would also fire when
    // updateTargetClusterInfo() sets the box, and would answer a mere refresh with a new request.
    connect(m_muteCbox, &QCheckBox::clicked, this, &PersonInfoWidget::muteMsgSlot);
    m_muteRow = hbox({createLeftLabel(tr("Mute Notifications"), 180), Stretch(), m_muteCbox});

    // Must exist before addAliasRow(), which puts its caption and editor into this grid.
    m_aliasGrid = createRowGrid();
    m_aliasEdit = addAliasRow(0, tr("Alias"), tr("Click add Alias"), tr("Enter Alias"), &PersonInfoWidget::saveAlias);
    m_aliasEdit->setObjectName(QStringLiteral("aliasEdit"));
    m_nicknameInClusterEdit = addAliasRow(1, tr("Class Alias"), tr("Click add Class Alias"), tr("Enter Class Alias"),
                                          &PersonInfoWidget::saveNicknameInCluster);
    m_nicknameInClusterEdit->setObjectName(QStringLiteral("nicknameInClusterEdit"));

    QBoxLayout *column = vbox({m_muteRow, 8, widgetWith(hbox({m_aliasGrid, Stretch()}), this)}, {0, 0, 0, 8});
    column->setAlignment(Qt::AlignLeft);
    return column;
}

AliasEdit *PersonInfoWidget::addAliasRow(int row, const QString &caption, const QString &hint, const QString &prompt,
                                         void (PersonInfoWidget::*save)())
{
    auto *edit = new AliasEdit(hint, prompt, this);
    edit->setMaximumWidth(ValueWidth);
    // Leaving the editor saves the edit, unless saveBeforeClose() is taking care of it; the flag
    // is read at that moment, not when connecting. The card has to be the receiver, because its
    // destructor cuts this connection with disconnect(this).
    connect(edit, &AliasEdit::focusOut, this, [this, save] {
        if (!m_bSavedOnClose)
            (this->*save)();
    });
    m_aliasGrid->addWidget(createLeftLabel(caption), row, 0);
    m_aliasGrid->addWidget(edit, row, 1);
    return edit;
}

QBoxLayout *PersonInfoWidget::createInfoLayout()
{
    auto *signature = new VyrPlainTextLabel(this);
    signature->setFixedWidth(ValueWidth);
    // A disabled widget takes neither focus nor mouse input, so the signature is there for reading
    // only.
    signature->setEnabled(false);
    signature->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QGridLayout *grid = createRowGrid();
    m_profileRows = new ProfileRows(this, grid, {tr("Mobile"), tr("Gender"), tr("Age"), tr("Location")});
    m_profileRows->addSignatureRow(tr("User Tips"), signature);
    QBoxLayout *column = vbox({widgetWith(hbox({grid, Stretch()}), this, "contentWidget")}, {0, 8, 0, 0});
    column->setAlignment(Qt::AlignLeft);
    return column;
}

QBoxLayout *PersonInfoWidget::createBottomLayout()
{
    m_addFriendBtn = textButton("addFriendBtn", tr("Add Friend"), ActionButtonSize, this);
    m_sendMsgBtn = textButton("sendMsgBtn", tr("Send Message"), ActionButtonSize, this);
    m_agreeBtn = textButton("agreeBtn", tr("Agree"), ActionButtonSize, this);
    m_rejectBtn = textButton("rejectBtn", tr("Recject"), ActionButtonSize, this);
    connect(m_addFriendBtn, &QPushButton::clicked, this, &PersonInfoWidget::addFriendSlot);
    connect(m_sendMsgBtn, &QPushButton::clicked, this, &PersonInfoWidget::sendMsgSlot);
    // The lambda drops the checked flag that clicked() carries. Connected directly, that flag
    // would arrive as isAgree.
    connect(m_agreeBtn, &QPushButton::clicked, this, [this] { handleFriendRequest(true); });
    connect(m_rejectBtn, &QPushButton::clicked, this, [this] { handleFriendRequest(false); });

    // Hidden buttons take no room in the column, so those that updateButtons() shows move
    // together. A stranger's card that answers a request has Agree above Reject and no gap for the
    // other two.
    QBoxLayout *column = vbox({m_addFriendBtn, m_sendMsgBtn, m_agreeBtn, m_rejectBtn}, {}, 10);
    column->setAlignment(Qt::AlignHCenter);
    return column;
}
