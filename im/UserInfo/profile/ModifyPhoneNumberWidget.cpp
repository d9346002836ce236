#include "ModifyPhoneNumberWidget.h"

#include "common/Dialogs.h"
#include "common/Look.h"
#include "common/SignedFormRequest.h"
#include "common/Text.h"

#include <VyrCommon.h>
#include <VyrUtils.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

using VyrEngine::WebProxyEngine;

namespace {

constexpr int DialogWidth = 340;
constexpr int NumberPage = 1;
constexpr int LoadingGuardMsecs = 300000;
constexpr int CountdownSeconds = 60;
constexpr int MaxHomeNumberLength = 11;

enum ErrorNo { BadNumberFormat = 134, WrongPassword = 261, WrongCode = 20306, NumberTaken = 20341 };

} // namespace

ModifyPhoneNumberWidget::ModifyPhoneNumberWidget(QWidget *parent)
    : QWidget(parent)
    , m_countdown(new QPropertyAnimation(this, "m_nTick", this))
    , m_webProxyEngine(WebProxyEngine::createInstance(this))
{
    setStyleSheet(loadStyleSheet(QStringLiteral(":/im/qss/userinfo/ModifyPhoneNumberWidget.qss")));
    setAttribute(Qt::WA_DeleteOnClose);
    endWithSession(this); // When a host shows it alone. In the opener's frame, the frame ends.
    initUI();
    setFixedSize(DialogWidth, m_authHeight);

    connect(m_countdown, &QPropertyAnimation::finished, this, &ModifyPhoneNumberWidget::onCountDownAnimationFinished);
    connect(m_webProxyEngine, &WebProxyEngine::sendProvFinished, this, &ModifyPhoneNumberWidget::onSendProvResponse);
    connect(m_webProxyEngine, &WebProxyEngine::sendVoiceProvFinished, this,
            &ModifyPhoneNumberWidget::onSendVoiceProvResponse);
}

int ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(QWidget *parent)
{
    auto *widget = new ModifyPhoneNumberWidget(parent);
    auto *frame = new VyrCustomNormalDialog(VyrCustomNormalDialog::Compact, parent);
    frame->setCenterWidget(widget, true);
    frame->setTitleText(tr("Authentication"));
    connect(widget, &ModifyPhoneNumberWidget::setTitle, frame, &VyrCustomNormalDialog::setTitleText);

    // Noted here, because the host may answer the hub by deleting the frame's parent, and exec() then says Rejected.
    int result = QDialog::Rejected;
    connect(widget, &ModifyPhoneNumberWidget::closeWidget, frame, [frame, &result] {
        result = QDialog::Accepted;
        frame->accept();
        emit ImSignalObject::instance()->telephoneChanged();
    });
    runDialog(frame, frame);
    return result;
}

void ModifyPhoneNumberWidget::onNextStepBtnClicked()
{
    startLoading(tr("Requesting"), this);
    requestCheckPassword(m_passwordEdit->text());
}

void ModifyPhoneNumberWidget::requestCheckPassword(const QString &password)
{
    SignedFormRequest::postUserCenter(QStringLiteral("%1/usercenter/user/checkPassword"), {{"password", password}},
                                      this, [this](QNetworkReply *reply) { onResponseCheckPassword(reply); });
}

void ModifyPhoneNumberWidget::onResponseCheckPassword(QNetworkReply *reply)
{
    stopLoading();
    const auto result = SignedFormRequest::readUserCenter(reply);
    result.logFailure();
    if (result.ok())
        showNumberPage();
    else if (result.errorNo == WrongPassword)
        showNotice(tr("Password error, please try again"));
    else
        warn(this, this, WebProxyError::convertModifyTelephoneError(result.networkError, result.errorNo));
}

void ModifyPhoneNumberWidget::showNumberPage()
{
    emit setTitle(tr("Enter a new phone number"));
    m_pages->setCurrentIndex(NumberPage);
    m_eyeButton->hide();
    setFixedSize(DialogWidth, m_modifyHeight);
    m_phoneEdit->setFocus(); // The stack would select the zone, and the first digit typed would replace it.
    m_okButton->setDefault(true);
}

void ModifyPhoneNumberWidget::onTextChanged()
{
    m_okButton->setEnabled(hasAccountInput() && !m_codeEdit->text().isEmpty());
}

void ModifyPhoneNumberWidget::onAccountInputChange()
{
    if (!hasAccountInput())
        m_codeButton->setEnabled(false);
    else if (m_countdown->state() != QAbstractAnimation::Running)
        m_codeButton->setEnabled(true);
}

bool ModifyPhoneNumberWidget::hasAccountInput() const
{
    return !m_zoneEdit->text().remove(QLatin1Char('+')).isEmpty() && !m_phoneEdit->text().isEmpty();
}

QString ModifyPhoneNumberWidget::makeAccount() const
{
    return loginAccount(m_zoneEdit->text(), m_phoneEdit->text());
}

// Whether a code may be sent to what was typed. If not, the user has been told why.
bool ModifyPhoneNumberWidget::verificationAccount()
{
    const QString zone = m_zoneEdit->text();
    const QString phone = m_phoneEdit->text();
    if (zone.isEmpty() || phone.isEmpty()) {
        refuseNumber(tr("not null"));
        return false;
    }
    if (QString reason; !isValidTelephone(phone, zone, reason, true)) {
        refuseNumber(reason);
        return false;
    }
    return true;
}

bool ModifyPhoneNumberWidget::isValidTelephone(const QString &phone, const QString &zone, QString &errorText,
                                               bool refuseLeadingZero) const
{
    if (refuseLeadingZero && phone.startsWith(QLatin1Char('0'))) {
        errorText = tr("cannot start with 0");
        return false;
    }
    if (isHomeZone(zone) && phone.size() > MaxHomeNumberLength) {
        errorText = tr("max length is 11");
        return false;
    }
    return true;
}

void ModifyPhoneNumberWidget::onGetVerificationCode()
{
    if (!verificationAccount())
        return;
    m_codeButton->setEnabled(false);
    m_codeEdit->setFocus();
    m_webProxyEngine->requestSendProv(makeAccount(), true);
}

void ModifyPhoneNumberWidget::onGetVoice()
{
    if (verificationAccount() && isHomeZone(m_zoneEdit->text()))
        m_webProxyEngine->requestSendVoiceProv(makeAccount(), true);
}

void ModifyPhoneNumberWidget::onSendProvResponse(int networkError, int statusNumber, QString /*responseInfo*/)
{
    const bool sent = succeeded(networkError, statusNumber);
    m_codeButton->setEnabled(!sent);
    if (sent) {
        startAnimation(CountdownSeconds * 1000, CountdownSeconds);
        m_codeEdit->setFocus();
    } else if (statusNumber == BadNumberFormat) {
        refuseNumberFormat();
    } else {
        showNotice(WebProxyError::convertSendProvError(networkError, statusNumber));
    }
}

void ModifyPhoneNumberWidget::onSendVoiceProvResponse(int networkError, int statusNumber, QString /*responseInfo*/)
{
    if (statusNumber == BadNumberFormat)
        refuseNumberFormat();
    else // The converter also has the words for a call that was placed.
        showNotice(WebProxyError::convertSendVoiceProvError(networkError, statusNumber));
}

void ModifyPhoneNumberWidget::startAnimation(int duration, int start)
{
    m_countdown->setDuration(duration);
    m_countdown->setStartValue(start);
    m_countdown->setEndValue(0);
    m_countdown->start();
}

int ModifyPhoneNumberWidget::getTick() const
{
    return m_nTick;
}

void ModifyPhoneNumberWidget::setTick(int tick)
{
    m_nTick = tick;
    m_codeButton->setText(tr("Repeat") + QStringLiteral("(%1s)").arg(tick));
}

void ModifyPhoneNumberWidget::onCountDownAnimationFinished()
{
    m_codeButton->setText(tr("Code"));
    m_codeButton->setEnabled(!m_zoneEdit->text().isEmpty() && !m_phoneEdit->text().isEmpty());
    if (isHomeZone(m_zoneEdit->text()))
        m_voiceRow->show();
}

void ModifyPhoneNumberWidget::onCompleteBtnClicked()
{
    startLoading(tr("Requesting"), this);
    requestModifyTelephone(makeAccount(), m_codeEdit->text(), m_passwordEdit->text());
}

void ModifyPhoneNumberWidget::requestModifyTelephone(const QString &newTelephone, const QString &code,
                                                     const QString &password)
{
    SignedFormRequest::postUserCenter(QStringLiteral("%1/usercenter/user/changeTelephone"),
                                      {{"password", password}, {"newTelephone", newTelephone}, {"code", code}}, this,
                                      [this](QNetworkReply *reply) { onResponseModifyTelephone(reply); });
}

void ModifyPhoneNumberWidget::onResponseModifyTelephone(QNetworkReply *reply)
{
    stopLoading();
    const auto result = SignedFormRequest::readUserCenter(reply);
    result.logFailure();
    if (result.ok())
        emit closeWidget();
    else if (result.errorNo == BadNumberFormat)
        refuseNumberFormat();
    else if (result.errorNo == WrongCode)
        showNotice(tr("The verification code is incorrect"));
    else if (result.errorNo == NumberTaken)
        showNotice(tr("This mobile phone number already exists"));
    else
        warn(this, this, WebProxyError::convertModifyTelephoneError(result.networkError, result.errorNo));
}

void ModifyPhoneNumberWidget::showNotice(const QString &text)
{
    SimpleMessagePopup::popupSimpleMessage(text, NoticeMsecs, this);
}

void ModifyPhoneNumberWidget::refuseNumber(const QString &reason)
{
    showNotice(reason);
    GlobalStyle::getInstance()->applyCurrentStyle(m_phoneEdit->parentWidget(), QStringLiteral("QWidget_Input_Error"),
                                                  true);
}

void ModifyPhoneNumberWidget::refuseNumberFormat()
{
    refuseNumber(tr("The phone number is not in the right format"));
    // The focus takes the error look off the frame, so it waits until the notice has gone.
    QTimer::singleShot(NoticeMsecs, this, [this] { m_phoneEdit->setFocus(); });
}

void ModifyPhoneNumberWidget::initLoadingWidget(QWidget *parent)
{
    stopLoading(); // The spinner keeps the mouse away, but Return can still send a second form.
    m_spinner = new WaitingSpinnerWidget(parent ? parent : this, true, true);
    m_spinner->setInnerRadius(4);
    m_spinner->setLineLength(15);
    m_spinner->setLineWidth(6);
    m_spinner->setBorderRaius(4.0);
    m_spinner->setOpacity(0.5);

    m_loadingGuard = new QTimer(this);
    m_loadingGuard->setObjectName(QStringLiteral("loadingGuard"));
    m_loadingGuard->setInterval(LoadingGuardMsecs);
    connect(m_loadingGuard, &QTimer::timeout, this, &ModifyPhoneNumberWidget::loadingTimeOutSlot);
}

void ModifyPhoneNumberWidget::startLoading(QString text, QWidget *parent)
{
    initLoadingWidget(parent);
    m_spinner->setText(text, true);
    m_spinner->start();
    m_loadingGuard->start();
}

void ModifyPhoneNumberWidget::stopLoading()
{
    if (!m_spinner)
        return;
    m_loadingGuard->stop();
    m_spinner->stop();
    m_spinner->hide();
    std::exchange(m_spinner, nullptr)->deleteLater();
    std::exchange(m_loadingGuard, nullptr)->deleteLater();
}

// Only the busy look ends: a late reply is still handled.
void ModifyPhoneNumberWidget::loadingTimeOutSlot()
{
    stopLoading();
}
