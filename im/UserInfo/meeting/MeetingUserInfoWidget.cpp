/*
 * Runs the signed-in user's card: it shows the stored profile, switches between reading and
 * editing, and sends changes to the server. init() builds the widgets first, then the form that
 * works on them, then the connections. A save or an avatar upload checks or picks its input, shows
 * the loading indicator and sends through m_webProxyEngine; the response slot stops the indicator
 * and lets m_form handle the result. Fresh data is announced by signals of the core engine, the
 * organisation chart and the avatar manager, which lead to the same update methods as the first
 * fill.
 */
#include "MeetingUserInfoWidget.h"

#include "common/CardMessage.h"
#include "profile/OwnProfileForm.h"
#include "profile/modifypasswdwidget.h"

#include <QBoxLayout>
#include <QScrollBar>
#include <QStackedWidget>

using VyrEngine::CoreEngine;
using VyrEngine::WebProxyEngine;

namespace {
// The visible card only. The constructor adds ShadowMargins around it, so the window is larger:
// margins of 10 on each side would make it 360 by 520.
constexpr QSize FloatingContentSize(340, 500);
} // namespace

MeetingUserInfoWidget::MeetingUserInfoWidget(QWidget *parent, WidgetDisplayType type)
    : PersonInfoBaseWidget(parent, type)
    , m_bFloat(type == FloatDisplay)
{
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);

    // Both sync signals end here. A hidden card skips the work and stays as it was until the next
    // update.
    const auto refreshIfVisible = [this] {
        if (isVisible())
            updatePersonDetails();
    };
    connect(OrgChartManager::instance(), &OrgChartManager::allSyncComplete, this, refreshIfVisible);
    connect(OrgChartManager::instance(), &OrgChartManager::schoolSyncComplete, this, refreshIfVisible);

    if (m_bFloat) {
        becomeFloatingWindow(Qt::FramelessWindowHint);
        setFixedSize(FloatingContentSize.grownBy(ShadowMargins));
        init();
        // Named with its class because virtual dispatch does not reach a subclass from a
        // constructor; the qualified call makes plain which version runs.
        MeetingUserInfoWidget::updatePersonDetails();
    } else {
        setObjectName(QStringLiteral("userInfoWidget_inset"));
        init();
    }
}

MeetingUserInfoWidget::~MeetingUserInfoWidget()
{
    // An open location list hides while the children are destroyed, after this card's own members are gone.
    disconnect(m_locationSelector, nullptr, this, nullptr);
}

void MeetingUserInfoWidget::init()
{
    initUi();
    // Takes the widget pointers as they are now, so initUi() has to run first or the form would
    // get null pointers. The slots connected below use m_form without a check, so it also has to
    // exist before them.
    m_form = new OwnProfileForm(
        this, m_nicknameEdit, m_mobileLabel,
        {m_genderLabel, m_birthdayLabel, m_ageLabel, m_locationLabel, m_userTipsLabel},
        {m_genderCombo, m_birthdayEdit, m_editAgeLabel, m_locationSelector, m_userTipsEdit},
        {tr("Not Set"), tr("nickName is empty"), tr("nickName's length must be must be between %1 and %2 characters"),
         tr("signature's length is more than %1"), tr("Set Profile Photo"), tr("set avatar success!")});

    m_webProxyEngine = WebProxyEngine::createInstance(this);
    connect(m_webProxyEngine, &WebProxyEngine::setUserAvatarFinished, this,
            &MeetingUserInfoWidget::responseHttpUserAvatarSetSlot);
    connect(m_webProxyEngine, &WebProxyEngine::updateUserBasicInfoFinished, this,
            &MeetingUserInfoWidget::responseUserInfoSetSlot);
    initWaitingSpinnerWidget();

    connect(coreEngine(), &CoreEngine::signalUserAvatarGet, this, &MeetingUserInfoWidget::updateUserAvatar);
    connect(coreEngine(), &CoreEngine::signalUserInfoGet, this, &MeetingUserInfoWidget::updateUserDetails);
    connect(coreEngine(), &CoreEngine::signalUserInfoUpdate, this, &MeetingUserInfoWidget::updateUserDetails);
    // Queued, so the slot runs from the event loop after the emitter has returned. The user list
    // is copied for that, which needs its type to be known to Qt's meta-type system.
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this,
            &MeetingUserInfoWidget::onUserAvatarChanged, Qt::QueuedConnection);
}

void MeetingUserInfoWidget::updatePersonDetails()
{
    updateUserAvatar();
    updateUserDetails();
    fillCompanyLayout(m_companyLayout, OrgChartManager::instance()->findOwnerSchoolInfo(ownUid()), ownUid());
}

void MeetingUserInfoWidget::updateUserDetails()
{
    m_form->showStoredProfile();
}

void MeetingUserInfoWidget::updateUserAvatar()
{
    m_avatarBtn->setAvatarPix(AvatarManager::instance().getUserAvatar(ownUid()));
}

void MeetingUserInfoWidget::onUserAvatarChanged(const std::vector<quint64> &users)
{
    if (contains(users, ownUid()))
        updateUserAvatar();
}

void MeetingUserInfoWidget::birthDateTimeEditFinish(QDate date)
{
    m_form->showAge(date);
}

void MeetingUserInfoWidget::showPage(Page page)
{
    // Hiding the pressed button passes the focus on, which would scroll.
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    const int position = bar->value();
    m_editBtn->setVisible(page == ReadOnlyPage);
    m_saveBtn->setVisible(page == EditPage);
    m_cancelBtn->setVisible(page == EditPage);
    m_infoStack->setCurrentIndex(page);
    bar->setValue(position);
}

void MeetingUserInfoWidget::editBtnSlot()
{
    showPage(EditPage);
    updateUserDetails();
}

void MeetingUserInfoWidget::cancleBtnSlot()
{
    // There is no copy of the old values to go back to: the stored profile is simply shown again.
    showPage(ReadOnlyPage);
    updateUserDetails();
}

void MeetingUserInfoWidget::saveBtnSlot()
{
    // A failed check keeps the edit page open with its input. Otherwise the page turns at once,
    // before the server has answered.
    if (saveInfo())
        showPage(ReadOnlyPage);
}

void MeetingUserInfoWidget::saveBeforeClose()
{
    saveNickname(); // A closing card is gone before the queued save of its focus loss would run.
}

bool MeetingUserInfoWidget::saveNickname()
{
    // Checked before the indicator appears, since no response would come to stop it after an early
    // return.
    if (!m_form->checkNickname())
        return false;
    showLoading(tr("Modifying"));
    m_form->sendNickname(m_webProxyEngine);
    return true;
}

bool MeetingUserInfoWidget::saveInfo()
{
    if (!m_form->checkInfo())
        return false;
    // Unchanged data sends nothing and shows no indicator, because no answer would arrive to stop
    // it. It still counts as success, so saveBtnSlot() leaves the edit page.
    if (m_form->isInfoChanged()) {
        showLoading(tr("Modifying"));
        m_form->sendInfo(m_webProxyEngine);
    }
    return true;
}

void MeetingUserInfoWidget::responseUserInfoSetSlot(int networkError, int errorNo)
{
    stopLoading();
    m_form->handleSaveResult(networkError, errorNo);
    // Runs after a failure too, so the card does not rely on the request alone for what is stored.
    coreEngine()->refreshUserInfo();
}

void MeetingUserInfoWidget::showLocationSelectorPop()
{
    // Held in a member because the list opens and closes in separate signals;
    // hideLocationSelectorPop() gives it back.
    m_locationListHold = keepOpen();
}

void MeetingUserInfoWidget::hideLocationSelectorPop()
{
    m_locationListHold.release();
}

void MeetingUserInfoWidget::avatarBtnClick()
{
    const QPixmap avatar = m_form->chooseAvatar(MakeAvatarWidget::MeetingAvatar);
    // A null pixmap means there is nothing to upload, so the indicator must not start.
    if (avatar.isNull())
        return;
    showLoading(tr("Modifying"));
    FileUploadManager::instance()->uploadAvatar(avatar, m_webProxyEngine);
}

void MeetingUserInfoWidget::responseHttpUserAvatarSetSlot(const QString &avatarUrl, int networkError, int errorNo,
                                                          const QString & /*errorString*/)
{
    stopLoading();
    m_form->handleAvatarResult(avatarUrl, networkError, errorNo);
}

void MeetingUserInfoWidget::shareBtnSlot()
{
    // Lives until the end of the slot, so the card is held open while share() runs and is let go
    // on every way out.
    const Hold hold = keepOpen();
    PersonCardMessage::ofSignedInUser().share(this);
}

void MeetingUserInfoWidget::modifyPasswdSlot()
{
    const Hold hold = keepOpen();
    ModifyPasswdWidget::showModifyPasswdWidget(this);
}
