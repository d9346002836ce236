#include "UserInfoWidget.h"

#include "OwnProfileForm.h"
#include "common/CardMessage.h"
#include "common/SignedFormRequest.h"
#include "modifypasswdwidget.h"

#include <VyrCommon.h>

#include <QDebug>
#include <QPointer>
#include <QStackedWidget>

using VyrEngine::CoreEngine;
using VyrEngine::WebProxyEngine;

namespace {

constexpr QSize FloatingContentSize(340, 441);
constexpr int QrCodeTab = 0;
constexpr int MaxAvatarSide = 900;
constexpr int ErrorAvatarTooLarge = 364;

bool isTooLarge(const QPixmap &avatar)
{
    return avatar.width() > MaxAvatarSide && avatar.height() > MaxAvatarSide;
}

} // namespace

UserInfoWidget::UserInfoWidget(QWidget *parent, quint64 clusterId, WidgetDisplayType type, bool white)
    : PersonInfoBaseWidget(parent, type)
    , m_clusterId(clusterId)
    , m_bWhite(white)
{
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);
    if (isFloating()) {
        becomeFloatingWindow(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        setFixedSize(FloatingContentSize.grownBy(ShadowMargins));
        init();
        UserInfoWidget::updatePersonDetails();
    } else {
        setObjectName(white ? QStringLiteral("userInfoWidget_inset_wihte") : QStringLiteral("userInfoWidget_inset"));
        init();
    }
}

UserInfoWidget::~UserInfoWidget()
{
    // An open location list hides while the children are destroyed, after this card's own members are gone.
    disconnect(m_locationSelector, nullptr, this, nullptr);
}

void UserInfoWidget::init()
{
    initUi();
    adjustBtnWidgetPos();
    m_form = new OwnProfileForm(
        this, m_nicknameEdit, m_mobileLabel,
        {m_genderLabel, m_birthdayLabel, m_ageLabel, m_locationLabel, m_userTipsLabel},
        {m_genderCombo, m_birthdayEdit, m_editAgeLabel, m_locationSelector, m_userTipsEdit},
        {tr("Not Set"), tr("nickName is empty"), tr("nickName's length must be must be between %1 and %2 characters"),
         tr("signature's length is more than %1"), tr("Set Profile Photo"), tr("set avatar success!")});

    m_webProxyEngine = WebProxyEngine::createInstance(this);
    connect(m_webProxyEngine, &WebProxyEngine::setUserAvatarFinished, this,
            &UserInfoWidget::responseHttpUserAvatarSetSlot);
    connect(m_webProxyEngine, &WebProxyEngine::updateUserBasicInfoFinished, this,
            &UserInfoWidget::responseUserInfoSetSlot);
    initWaitingSpinnerWidget();

    connect(coreEngine(), &CoreEngine::signalUserAvatarGet, this, &UserInfoWidget::updateUserAvatar);
    connect(coreEngine(), &CoreEngine::signalUserInfoGet, this, &UserInfoWidget::updateUserDetails);
    connect(coreEngine(), &CoreEngine::signalUserInfoUpdate, this, &UserInfoWidget::updateUserDetails);
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this, &UserInfoWidget::onUserAvatarChanged,
            Qt::QueuedConnection);
}

void UserInfoWidget::setFromClusterId(quint64 clusterId)
{
    m_clusterId = clusterId;
}

void UserInfoWidget::updatePersonDetails()
{
    updateUserAvatar();
    updateUserDetails();
}

void UserInfoWidget::updateUserDetails()
{
    m_form->showStoredProfile();
}

void UserInfoWidget::updateUserAvatar()
{
    m_avatarBtn->setAvatarPix(AvatarManager::instance().getUserAvatar(ownUid()));
}

void UserInfoWidget::birthDateTimeEditFinish(QDate date)
{
    m_form->showAge(date);
}

void UserInfoWidget::onUserAvatarChanged(const std::vector<quint64> &users)
{
    if (contains(users, ownUid()))
        updateUserAvatar();
}

void UserInfoWidget::saveBeforeClose()
{
    m_bSavedOnClose = true;
    m_nicknameEdit->clearFocus();
    saveNickname();
}

void UserInfoWidget::onNicknameFocusOut()
{
    if (!m_bSavedOnClose)
        saveNickname();
}

bool UserInfoWidget::saveNickname()
{
    const QPointer alive(this);
    if (!m_form->checkNickname()) {
        if (alive)
            m_bSavedOnClose = false;
        return false;
    }
    qInfo().noquote().nospace() << "save my nickname " << m_form->editedNickname();
    m_form->sendNickname(m_webProxyEngine);
    return true;
}

void UserInfoWidget::showPage(Page page)
{
    m_btnStack->setCurrentIndex(page);
    m_infoStack->setCurrentIndex(page);
}

void UserInfoWidget::editBtnSlot()
{
    showPage(EditPage);
    updateUserDetails();
}

void UserInfoWidget::saveBtnSlot()
{
    if (saveInfo())
        showPage(ReadOnlyPage);
}

bool UserInfoWidget::saveInfo()
{
    if (!m_form->checkInfo())
        return false;
    if (m_form->isInfoChanged()) {
        showLoading(tr("Modifying"));
        m_form->sendInfo(m_webProxyEngine);
    }
    return true;
}

void UserInfoWidget::responseUserInfoSetSlot(int networkError, int errorNo)
{
    stopLoading();
    m_form->handleSaveResult(networkError, errorNo);
    coreEngine()->refreshUserBasicInfo();
}

void UserInfoWidget::showLocationSelectorPop()
{
    m_locationListHold = keepOpen();
}

void UserInfoWidget::hideLocationSelectorPop()
{
    m_locationListHold.release();
}

void UserInfoWidget::avatarBtnClick()
{
    const QPixmap avatar = m_form->chooseAvatar(MakeAvatarWidget::UserAvatar);
    if (avatar.isNull())
        return;
    if (isTooLarge(avatar)) {
        emit m_webProxyEngine->setUserAvatarFinished({}, 0, ErrorAvatarTooLarge,
                                                     WebProxyError::convertSetUserAvatarError(0, ErrorAvatarTooLarge));
        return;
    }
    showLoading(tr("Modifying"));
    FileUploadManager::instance()->uploadAvatar(avatar, m_webProxyEngine);
}

void UserInfoWidget::responseHttpUserAvatarSetSlot(const QString &avatarUrl, int networkError, int errorNo,
                                                   const QString & /*errorString*/)
{
    stopLoading();
    m_form->handleAvatarResult(avatarUrl, networkError, errorNo);
}

void UserInfoWidget::shareBtnSlot()
{
    const Hold hold = keepOpen();
    PersonCardMessage::ofSignedInUser().share(this);
}

void UserInfoWidget::onQrChicked()
{
    emit ImSignalObject::instance()->signalShowUserQRCodeWidget(QrCodeTab);
}

void UserInfoWidget::modifyPasswdSlot()
{
    const Hold hold = keepOpen();
    ModifyPasswdWidget::showModifyPasswdWidget(this);
}

void UserInfoWidget::onModifyMobilePhoneNumber()
{
    showLoading(tr("Requesting"));
    requestCheckModifyPermissions();
}

void UserInfoWidget::requestCheckModifyPermissions()
{
    SignedFormRequest::postUserCenter(QStringLiteral("%1/usercenter/user/checkChangeAuth"), {}, this,
                                      [this](QNetworkReply *reply) { onResponseCheckModifyPermissions(reply); });
}

void UserInfoWidget::onResponseCheckModifyPermissions(QNetworkReply *reply)
{
    stopLoading();
    const auto result = SignedFormRequest::readUserCenter(reply);
    result.logFailure();
    emit ImSignalObject::instance()->checkModifyPermissions(result.errorNo, result.networkError);
}
