/*
 * Lets the user send a friend request with an editable greeting. The static function puts the
 * widget into a dialog and runs it, while the constructor builds the controls and then fills them
 * from the contact data. Ok hands the request to the contacts engine and emits acceptSignal, which
 * accepts the dialog. The returned value therefore tells how the dialog ended, not what became of
 * the request.
 */
#include "AddFriendWidget.h"

#include "common/Dialogs.h"
#include "common/Editors.h"
#include "common/Look.h"
#include "common/Text.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>

namespace {
constexpr int MaxGreetingLength = 48;
// The dialog is 400 wide. Less the side margins of 20 each, the photo's 50 and the gap of 12, this
// leaves 298 for the name.
constexpr int NameWidth = 298;
} // namespace

int AddFriendWidget::showAddFriendWidget(quint64 userId, QWidget *parent)
{
    auto *content = new AddFriendWidget(userId, nullptr);
    auto *dialog = new VyrCustomNormalDialog(VyrCustomNormalDialog::Compact, parent);
    dialog->setCenterWidget(content, true);
    dialog->setTitleText(tr("Friend Request"));
    dialog->setCurrentFixSize(400, 210);
    connect(content, &AddFriendWidget::acceptSignal, dialog, &QDialog::accept);
    return runDialog(content, dialog) ? QDialog::Accepted : QDialog::Rejected;
}

AddFriendWidget::AddFriendWidget(quint64 userId, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , m_userId(userId)
    , m_avatarLabel(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_telephoneLabel(new QLabel(this))
    , m_msgEdit(new QLineEdit(this))
    , m_okBtn(new QPushButton(tr("Ok"), this))
{
    setObjectName(QStringLiteral("addFriendWidget"));
    endWithSession(this);
    setStyleSheet(QStringLiteral("QWidget#addFriendWidget{background-color:#FFFFFF;}"));
    setupLabels();
    setupGreeting();

    QWidget *info = widgetWith(vbox({m_nameLabel, 6, m_telephoneLabel}), this);
    QWidget *header = widgetWith(hbox({m_avatarLabel, 12, info}), this);
    setLayout(
        vbox({Stretch(), {header, Qt::AlignLeft}, 20, {m_msgEdit, Qt::AlignHCenter}, 8, {m_okBtn, Qt::AlignRight}},
             {20, 16, 20, 16}));
    // Must come after both setup calls: the name is shortened to fit its label's font, and the
    // greeting is cut to the edit's length limit.
    updateUserInfo();
}

void AddFriendWidget::setupLabels()
{
    m_avatarLabel->setObjectName(QStringLiteral("avatarLabel"));
    m_avatarLabel->setFixedSize(50, 50);
    m_avatarLabel->setStyleSheet(QStringLiteral("QLabel#avatarLabel{border:none;}"));

    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFixedHeight(22);
    // Names are chosen by other people, so markup in them is to be shown as typed and not
    // rendered.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setStyleSheet(QStringLiteral("QLabel#nameLabel{font-size: 16px;font-weight:500;color: #202020;}"));
    VyrUtils::styleBold(m_nameLabel);

    m_telephoneLabel->setObjectName(QStringLiteral("telphoneLabel"));
    m_telephoneLabel->setTextFormat(Qt::PlainText);
    m_telephoneLabel->setStyleSheet(QStringLiteral("QLabel#telphoneLabel{font-size: 12px;color: #666666;}"));
}

void AddFriendWidget::setupGreeting()
{
    m_msgEdit->setObjectName(QStringLiteral("msgEdit"));
    limitLength(m_msgEdit, MaxGreetingLength);
    m_msgEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_msgEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_msgEdit->setStyleSheet(QStringLiteral("QLineEdit#msgEdit{border: 1px solid #E8E8E8;font-size: 14px;"
                                            "color: #808080;border-radius: 4px;padding-left:8px;padding-right:8px;}"));
    m_msgEdit->setFixedSize(360, 30);

    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setFixedSize(86, 28);
    m_okBtn->setStyleSheet(QStringLiteral(
        "QPushButton{background: #009265; border: none; border-radius: 3px; color: #FFFFFF; font-size: 12px;}"
        "QPushButton:hover{background: #0C8962;}"
        "QPushButton:pressed{background: #00835A;}"
        "QPushButton:disabled{background: #155F48; color: #959595;}"));
    connect(m_okBtn, &QPushButton::clicked, this, &AddFriendWidget::addFriendRequest);
}

void AddFriendWidget::updateUserInfo()
{
    // Without a record the labels and the greeting stay empty, but the Ok button still works with
    // the user id alone.
    m_userInfo = contactsEngine()->getUserInfo(m_userId, false);
    if (!m_userInfo)
        return;

    // The photo is rendered in device pixels and then marked with the ratio. At a ratio of 2 it is
    // 100 x 100 pixels, shown sharply in the 50 x 50 label.
    const qreal ratio = m_avatarLabel->devicePixelRatioF();
    QPixmap avatar =
        ImageOp::magicAvatarSvg(AvatarManager::instance().getUserAvatar(m_userId), m_avatarLabel->size() * ratio);
    avatar.setDevicePixelRatio(ratio);
    m_avatarLabel->setPixmap(avatar);

    m_nameLabel->setText(elided(m_nameLabel, contactsEngine()->getUserDisplayName(m_userId, 0), NameWidth));
    m_telephoneLabel->setText(tr("Mobile: %1").arg(VyrUtils::displayTelephone(m_userInfo->telephone(), false, true)));
    // The display name can be of any length, so the finished greeting is cut to the limit that
    // setupGreeting() put on the edit.
    m_msgEdit->setText(cutToLength(tr("Hello,I am %1").arg(coreEngine()->getDisplayName()), m_msgEdit->maxLength()));
}

void AddFriendWidget::addFriendRequest()
{
    // The text is read and handed over before the signal, because the signal ends the dialog that
    // holds this widget.
    contactsEngine()->requestAddFriend(m_userId, m_msgEdit->text());
    emit acceptSignal();
}
