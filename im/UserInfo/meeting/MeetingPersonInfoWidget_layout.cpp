/*
 * Builds the widgets of the card once, from top to bottom, and wires the action buttons to their
 * slots. initUi() asks createTopLayout(), createInfoLayout() and createBottomLayout() for their
 * parts, which create the member widgets on the way, and hands the result to layOutMeetingCard().
 * Nothing here fills in a person's data, so the value labels and the company layout wait for other
 * methods to write to them. The same code serves the floating and the embedded form.
 */
#include "MeetingPersonInfoWidget.h"

#include "MeetingCardFrame.h"
#include "common/Look.h"
#include "person/CardParts.h"
#include "person/ProfileRows.h"

#include <QToolButton>

namespace {
constexpr int FloatingCardWidth = 340;
constexpr QSize IconButtonSize(32, 32);
constexpr QSize ActionButtonSize(104, 32);
} // namespace

void MeetingPersonInfoWidget::initUi()
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/MeetingPersonInfoWidget.qss")));

    auto *separator = new QLabel(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:#F4F4F4;"));
    // Starts empty but takes its place now, so whatever is added later appears between the
    // separator and the person info. It must exist before the next line, which passes the pointer
    // on.
    m_companyLayout = vbox({});
    QBoxLayout *rows = vbox({createTopLayout(), 20, separator, 20, m_companyLayout, createInfoLayout(), 20, Stretch()});
    layOutMeetingCard(this, isFloating(), rows, createBottomLayout());
    if (isFloating()) {
        // The content keeps the width, and the window's height follows the rows as they come and go.
        layout()->itemAt(0)->widget()->setFixedWidth(FloatingCardWidth);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

QBoxLayout *MeetingPersonInfoWidget::createTopLayout()
{
    m_avatarBtn = avatarButton(60, this);
    // The two forms use different object names, by which the style sheet can tell them apart.
    m_nameLabel = isFloating() ? nameLabel("nameLabel_float", 220, this) : nameLabel("nameLabel", 250, this);

    m_shareBtn = iconButton("shareBtn", tr("Share"), IconButtonSize, this);
    m_muteBtn = new QToolButton(this);
    m_muteBtn->setObjectName(QStringLiteral("muteBtn"));
    m_muteBtn->setFixedSize(IconButtonSize);
    // A checkable button flips its state before it emits clicked(), so muteMsgSlot() already finds
    // the new state in isChecked().
    m_muteBtn->setCheckable(true);
    m_delBtn = iconButton("delBtn", tr("Delete Friend"), IconButtonSize, this);
    m_addCollFriBtn = iconButton("addCollFriBtn", tr("Add Friend"), IconButtonSize, this);
    connect(m_shareBtn, &QPushButton::clicked, this, &MeetingPersonInfoWidget::shareSlot);
    connect(m_muteBtn, &QToolButton::clicked, this, &MeetingPersonInfoWidget::muteMsgSlot);
    connect(m_delBtn, &QPushButton::clicked, this, &MeetingPersonInfoWidget::delFriendSlot);
    // The same slot serves m_addFriendBtn in the bottom row, so a change to addFriendSlot()
    // affects both buttons.
    connect(m_addCollFriBtn, &QPushButton::clicked, this, &MeetingPersonInfoWidget::addFriendSlot);

    QBoxLayout *icons = hbox({m_shareBtn, m_muteBtn, m_delBtn, m_addCollFriBtn}, {}, 20);
    icons->setAlignment(Qt::AlignLeft);
    QBoxLayout *row = hbox({vbox({m_nameLabel, 15, icons}), Stretch(), m_avatarBtn});
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

QBoxLayout *MeetingPersonInfoWidget::createInfoLayout()
{
    QGridLayout *grid = createRowGrid({0, 15, 0, 0});
    m_nicknameLabel = createRightLabel();
    // Row 0 is used up here, before ProfileRows gets the same grid. Another row put in by hand
    // must not collide with the ones made there.
    grid->addWidget(createLeftLabel(tr("Nickname:")), 0, 0);
    grid->addWidget(m_nicknameLabel, 0, 1);

    auto *signature = new VyrPlainTextLabel(this);
    signature->setFixedWidth(212);
    m_profileRows = new ProfileRows(this, grid, {tr("Mobile:"), tr("Gender:"), tr("Age:"), tr("Location:")});
    m_profileRows->addSignatureRow(tr("User Tips:"), signature);
    return vbox({createTitleLabel(tr("Person Info")), 4, widgetWith(hbox({grid, Stretch()}), this, "contentWidget")});
}

QBoxLayout *MeetingPersonInfoWidget::createBottomLayout()
{
    m_addFriendBtn = textButton("addFriendBtn", tr("Add Friend"), ActionButtonSize, this);
    m_sendMsgBtn = textButton("sendMsgBtn", tr("Send Message"), ActionButtonSize, this);
    m_tempClassBtn = textButton("tempClassBtn", tr("create meeting"), ActionButtonSize, this);
    connect(m_addFriendBtn, &QPushButton::clicked, this, &MeetingPersonInfoWidget::addFriendSlot);
    connect(m_sendMsgBtn, &QPushButton::clicked, this, &MeetingPersonInfoWidget::sendMsgSlot);
    connect(m_tempClassBtn, &QPushButton::clicked, this, &MeetingPersonInfoWidget::startTempClassSlot);
    // The stretches on both sides keep the visible buttons centred, since a hidden widget takes no
    // room in a box layout.
    return hbox({Stretch(), m_addFriendBtn, m_sendMsgBtn, m_tempClassBtn, Stretch()}, {}, 20);
}
