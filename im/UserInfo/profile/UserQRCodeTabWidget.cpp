#include "UserQRCodeTabWidget.h"
#include "ui_UserQRCodeTabWidget.h"

#include "common/Dialogs.h"
#include "common/Text.h"
#include "common/UserInfoGlobal.h"

#include <VyrUtils.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

using VyrEngine::CoreEngine;
using VyrEngine::WebProxyEngine;

namespace {

constexpr int RequestGuardMsecs = 20000;
constexpr int AutoCopyMsecs = 500;

// By this mark the client tells its own copy of the link from an invitation that the user was sent.
constexpr char OwnCopyFormat[] = "ZenCode_Desktop_Format";
constexpr char OwnCopyMarker[] = "ZentrioZenLink1";

// The picture to copy or save is laid out at half its size.
constexpr int PictureScale = 2;

QRect pictureRect(int x, int y, int width, int height)
{
    return {QPoint(x, y) * PictureScale, QSize(width, height) * PictureScale};
}

void setPictureFont(QPainter &painter, int pixelSize, QFont::Weight weight)
{
    QFont font = painter.font();
    font.setPixelSize(pixelSize * PictureScale);
    font.setWeight(weight);
    painter.setFont(font);
}

QPixmap ownAvatar(QSize size)
{
    return ImageOp::magicAvatarSvg(AvatarManager::instance().getUserAvatar(ownUid()), size);
}

QPixmap stretched(const QPixmap &picture, QSize size)
{
    return picture.isNull() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QSize deviceSize(const QWidget *widget)
{
    return widget->size() * widget->devicePixelRatioF();
}

void showSharp(QLabel *label, QPixmap picture)
{
    picture.setDevicePixelRatio(label->devicePixelRatioF());
    label->setPixmap(picture);
}

QString proposedFileName(QString nickname)
{
    // Neither may the nickname lead out of the folder, nor make a name that Windows refuses.
    nickname.replace(QRegularExpression(QStringLiteral(R"([\x00-\x1F/\\:*?"<>|])")), QStringLiteral("_"));
    return QStringLiteral("zentrioqr_%1_%2.jpg")
        .arg(nickname, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hhmmss")));
}

} // namespace

UserQRCodeTabWidget::UserQRCodeTabWidget(int tab, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_UserQRCodeTabWidget>())
    , m_webProxyEngine(WebProxyEngine::createInstance(this))
    , m_linkHead(tr("Link: %1 sends a friend request to invite you to study together. Click the link")
                 + QLatin1Char(' '))
    , m_linkTail(QLatin1Char(' ') + tr("or copy this description and open Zentrio to add friend"))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    endWithSession(this); // The host may show the panel as a window of its own.
    setupTabs();
    setupButtons();
    initWaitingSpinnerWidget();

    updateAvatar();
    updateUserInfo();
    showTab(tab);
    connect(coreEngine(), &CoreEngine::signalUserAvatarGet, this, &UserQRCodeTabWidget::updateAvatar);
    connect(coreEngine(), &CoreEngine::signalUserInfoGet, this, &UserQRCodeTabWidget::updateUserInfo);
    connect(coreEngine(), &CoreEngine::signalUserInfoUpdate, this, &UserQRCodeTabWidget::updateUserInfo);

    connect(m_webProxyEngine, &WebProxyEngine::getUserQrcodeAndSecretKeyFinished, this,
            &UserQRCodeTabWidget::onGetUserQrcodeAndSecretKey);
    connect(m_webProxyEngine, &WebProxyEngine::resetUserQrcodeAndSecretKeyFinished, this,
            &UserQRCodeTabWidget::onResetUserQrcodeAndSecretKey);
    m_webProxyEngine->requestGetUserQrocdeAndSecretKey();
    showLoading({});
}

UserQRCodeTabWidget::~UserQRCodeTabWidget()
{
    // Qt's file dialog asks about replacing a file in a box on the stack, and so must not die with the panel.
    // askSavePath() deletes it once it has returned.
    if (m_saveDialog) {
        for (QDialog *box : m_saveDialog->findChildren<QDialog *>())
            box->reject();
        m_saveDialog->reject();
        m_saveDialog->setParent(nullptr);
    }
}

void UserQRCodeTabWidget::setupTabs()
{
    for (VyrTabButton *button : {m_ui->QRCodeBtn, m_ui->zenLinkBtn}) {
        button->setEnableFontBoldChange(false);
        VyrUtils::styleBold(button);
        button->setUnderLineSize(QSize(50, 2), false);
    }
    connect(m_ui->QRCodeBtn, &QPushButton::clicked, this, [this] { showTab(QrCodeTab); });
    connect(m_ui->zenLinkBtn, &QPushButton::clicked, this, [this] { showTab(ZenLinkTab); });
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, &UserQRCodeTabWidget::onCurrentChanged);
}

void UserQRCodeTabWidget::setupButtons()
{
    const auto setup = [this](QPushButton *button, const QString &style, void (UserQRCodeTabWidget::*action)()) {
        GlobalStyle::getInstance()->applyCurrentFontSize(button, 13, QFont::Normal);
        GlobalStyle::getInstance()->applyCurrentStyle(button, style, false);
        connect(button, &QPushButton::clicked, this, action);
    };
    setup(m_ui->copyQrcodeBtn, QStringLiteral("QPushButton_IMButton_Style2"), &UserQRCodeTabWidget::copyQrCode);
    setup(m_ui->saveImageBtn, QStringLiteral("QPushButton_IMButton_Style1"), &UserQRCodeTabWidget::saveQrCode);
    setup(m_ui->copyZenLink, QStringLiteral("QPushButton_IMButton_Style1"), &UserQRCodeTabWidget::copyZenLink);
    connect(m_ui->resetBtn1, &QPushButton::clicked, this, &UserQRCodeTabWidget::resetBtnClick);
    connect(m_ui->resetBtn2, &QPushButton::clicked, this, &UserQRCodeTabWidget::resetBtnClick);
}

void UserQRCodeTabWidget::showTab(int tab)
{
    m_ui->QRCodeBtn->setChecked(tab == QrCodeTab);
    m_ui->zenLinkBtn->setChecked(tab == ZenLinkTab);
    m_ui->stackedWidget->setCurrentIndex(tab);
}

// Staying on the link's tab for a moment copies the link.
void UserQRCodeTabWidget::onCurrentChanged(int index)
{
    if (index != ZenLinkTab)
        return;
    QTimer::singleShot(AutoCopyMsecs, this, [this] {
        if (m_pageUrl.isEmpty())
            m_copyPending = true;
        else if (m_ui->stackedWidget->currentIndex() == ZenLinkTab)
            copyZenLink();
    });
}

void UserQRCodeTabWidget::updateAvatar()
{
    const QPixmap avatar = ownAvatar(deviceSize(m_ui->avatarLabel1));
    showSharp(m_ui->avatarLabel1, avatar);
    showSharp(m_ui->avatarLabel2, avatar);
}

void UserQRCodeTabWidget::updateUserInfo()
{
    const QString nickname = coreEngine()->getNickname();
    for (QLabel *label : {m_ui->nameLabel1, m_ui->nameLabel2})
        label->setText(elided(m_ui->nameLabel1, nickname, label->width() - 60));
    m_ui->tipLabel2->setText(tr("%1 invites you to add friend").arg(elided(m_ui->tipLabel2, nickname, 70)));
    updateZenLink();
}

void UserQRCodeTabWidget::updateZenLink()
{
    QLabel *label = m_ui->zenLinkLabel;
    const int lineWidth = label->width() - 34;
    const QString head = m_linkHead.arg(elided(label, coreEngine()->getNickname(), 50));
    // Each piece is escaped once it is cut, and filled in whole, so nothing in it is read as a place marker.
    const QString grey = QStringLiteral("<font color=#808080>%1</font>");
    const QString green = QStringLiteral("<font color=#009265>%1</font>");
    const QString lineBreak = QStringLiteral("<br>");
    label->setText(grey.arg(escaped(elided(label, head, 2 * lineWidth))) + lineBreak
                   + green.arg(escaped(elided(label, m_pageUrl, lineWidth))) + lineBreak
                   + grey.arg(escaped(m_linkTail)));
}

void UserQRCodeTabWidget::updateQrCode(QString url)
{
    m_pageUrl = std::move(url);
    m_qrCode = QPixmap(); // Data that cannot be read would otherwise leave the last invitation's code behind.
    m_qrCode.loadFromData(VyrUtils::genQrCode(m_pageUrl, 1, Qt::black));
    showSharp(m_ui->qrCodeLabel, stretched(m_qrCode, deviceSize(m_ui->qrCodeLabel)));
    updateZenLink();
}

void UserQRCodeTabWidget::resetBtnClick()
{
    if (!confirmed(
            this, this,
            tr("After reset, you will get a new QR Code and Zen Link, while the previous QR Code and Zen Link will be invalid.")))
        return;
    m_webProxyEngine->requestResetUserQrcodeAndSecretKey();
    showLoading({});
}

void UserQRCodeTabWidget::onGetUserQrcodeAndSecretKey(const QJsonObject &data, int networkError, int errorNo,
                                                      const QString & /*errorString*/)
{
    if (takeInvitation(data, networkError, errorNo) && !m_pageUrl.isEmpty() && std::exchange(m_copyPending, false))
        onCurrentChanged(m_ui->stackedWidget->currentIndex());
}

void UserQRCodeTabWidget::onResetUserQrcodeAndSecretKey(const QJsonObject &data, int networkError, int errorNo,
                                                        const QString & /*errorString*/)
{
    takeInvitation(data, networkError, errorNo);
}

// False after a failure, under whose box the panel may have died.
bool UserQRCodeTabWidget::takeInvitation(const QJsonObject &data, int networkError, int errorNo)
{
    stopLoading();
    if (!succeeded(networkError, errorNo)) {
        warn(this, this, WebProxyError::convertGeneralError(networkError, errorNo));
        return false;
    }
    updateQrCode(data.value(QLatin1String("pageUrl")).toString());
    return true;
}

void UserQRCodeTabWidget::copyZenLink()
{
    if (m_pageUrl.isEmpty())
        return;
    auto *content = new QMimeData;
    content->setData(QLatin1String(OwnCopyFormat), OwnCopyMarker);
    content->setText(m_linkHead.arg(coreEngine()->getNickname()) + m_pageUrl + m_linkTail);
    QGuiApplication::clipboard()->setMimeData(content);
    SimpleMessagePopup::popupSimpleMessage(tr("Copied"), this);
}

void UserQRCodeTabWidget::copyQrCode()
{
    if (m_pageUrl.isEmpty())
        return;
    QGuiApplication::clipboard()->setImage(getQRCodePix().toImage());
    SimpleMessagePopup::popupSimpleMessage(tr("Copied"), this);
}

void UserQRCodeTabWidget::saveQrCode()
{
    if (m_pageUrl.isEmpty())
        return;
    const QString path = askSavePath();
    if (path.isEmpty())
        return;
    if (QString error; !VyrUtils::folderIsWriteable(path, error)) {
        inform(this, this, escaped(error));
        return;
    }
    const bool saved = getQRCodePix().save(path);
    VyrSettings::instance({})->setSaveAsFilesPath(path);
    if (saved)
        SimpleMessagePopup::popupSimpleMessage(tr("Picture Saved"), this);
}

// Empty when the user cancels or the panel dies meanwhile. QFileDialog::getSaveFileName() would not survive the
// latter: it keeps its dialog on the stack.
QString UserQRCodeTabWidget::askSavePath()
{
    const QString proposal = VyrSettings::instance({})->getSaveAsFilesPath() + QLatin1Char('/')
                             + proposedFileName(coreEngine()->getNickname());
    auto *dialog = new QFileDialog(this, tr("Save File"), proposal, tr("jpg Files") + QLatin1String(" (*.jpg)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_saveDialog = dialog;

    QString path;
    runDialog(this, dialog, [&] { path = dialog->selectedFiles().value(0); });
    return path;
}

QPixmap UserQRCodeTabWidget::getQRCodePix()
{
    const QRect canvas = pictureRect(0, 0, 280, 400);
    const QRect avatar = pictureRect(118, 91, 45, 45);
    const QRect name = pictureRect(40, 150, 200, 23);
    const QRect code = pictureRect(88, 196, 104, 104);
    const QRect tip = pictureRect(20, 320, 240, 20);
    const QTextOption centered(Qt::AlignCenter);

    QPixmap picture(canvas.size());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap background(QStringLiteral(":/common/images/common/qrcode_background1.png"));
    painter.drawPixmap(canvas, stretched(background, canvas.size()));
    painter.drawPixmap(avatar, ownAvatar(avatar.size()));
    painter.drawPixmap(code, stretched(m_qrCode, code.size()));

    setPictureFont(painter, 16, QFont::Medium);
    painter.setPen(QColor("#1D1D1D"));
    painter.drawText(name, painter.fontMetrics().elidedText(coreEngine()->getNickname(), Qt::ElideRight, name.width()),
                     centered);

    setPictureFont(painter, 12, QFont::Normal);
    painter.setPen(QColor("#B1B1B1"));
    painter.drawText(tip, tr("Scan QR code and add friend"), centered);
    painter.end();
    return picture;
}

void UserQRCodeTabWidget::initWaitingSpinnerWidget()
{
    m_requestTimer = new QTimer(this);
    m_requestTimer->setObjectName(QStringLiteral("requestTimer"));
    m_requestTimer->setInterval(RequestGuardMsecs);
    connect(m_requestTimer, &QTimer::timeout, this, &UserQRCodeTabWidget::requestTimeout);
    m_spinner = new WaitingSpinnerWidget(this, true, true);
}

void UserQRCodeTabWidget::showLoading(QString text)
{
    m_spinner->stop();
    m_spinner->setText(text, false);
    m_spinner->start();
    m_requestTimer->start();
}

void UserQRCodeTabWidget::stopLoading()
{
    m_requestTimer->stop();
    m_spinner->stop();
    m_spinner->hide();
}

// Only the busy look ends: a late reply is still handled.
void UserQRCodeTabWidget::requestTimeout()
{
    stopLoading();
}
