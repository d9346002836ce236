#pragma once

#include "userinfo_export.h"

#include <QWidget>

class QCustomLineEdit;
class QNetworkReply;
class QPropertyAnimation;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class VyrCompleteLineEdit;
class VyrPlainTextLabel;
class WaitingSpinnerWidget;

namespace VyrEngine {
class WebProxyEngine;
}

// Changes the login phone number. Its first page checks the account's password; its second takes the new number and
// the verification code that was sent there.
class USERINFO_EXPORT ModifyPhoneNumberWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_nTick READ getTick WRITE setTick)

public:
    explicit ModifyPhoneNumberWidget(QWidget *parent = nullptr);

    // Runs the widget in a modal frame. QDialog::Accepted means that the number was changed.
    static int showModifyPhoneNumberWidget(QWidget *parent);

signals:
    void setTitle(QString title);
    void closeWidget(); // The number was changed.

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onNextStepBtnClicked();
    void onResponseCheckPassword(QNetworkReply *reply);

    void onTextChanged();
    void onAccountInputChange();
    void onGetVerificationCode();
    void onGetVoice();
    void onSendProvResponse(int networkError, int statusNumber, QString responseInfo);
    void onSendVoiceProvResponse(int networkError, int statusNumber, QString responseInfo);
    void onCountDownAnimationFinished();
    void onCompleteBtnClicked();
    void onResponseModifyTelephone(QNetworkReply *reply);

    void initLoadingWidget(QWidget *parent = nullptr);
    void startLoading(QString text, QWidget *parent = nullptr);
    void stopLoading();
    void loadingTimeOutSlot();

private:
    // ModifyPhoneNumberWidget_layout.cpp
    void initUI();
    QWidget *initAuthWidget();
    QWidget *initModifyWidget();
    QCustomLineEdit *createCustomLineEdit();
    void initEyeButton();
    QWidget *initAccountRegion();
    void initZoneEdit();
    QLayout *initVerificationRegion();
    void initVoiceRow();
    QCustomLineEdit *createDigitsEdit(const char *objectName, const QString &placeholder, const QString &pattern);
    QWidget *createInputFrame(QLayout *content);
    static void setCurrentStyle(QWidget *widget, const QString &style, bool atOnce);
    void disposeCustomLineEditHighLight(QCustomLineEdit *edit, QWidget *frame);

    void requestCheckPassword(const QString &password);
    void showNumberPage();
    void requestModifyTelephone(const QString &newTelephone, const QString &code, const QString &password);
    bool hasAccountInput() const;
    QString makeAccount() const;
    bool verificationAccount();
    bool isValidTelephone(const QString &phone, const QString &zone, QString &errorText, bool refuseLeadingZero) const;
    void showNotice(const QString &text);
    void refuseNumber(const QString &reason);
    void refuseNumberFormat();

    void startAnimation(int duration, int start);
    int getTick() const;
    void setTick(int tick);

    WaitingSpinnerWidget *m_spinner = nullptr; // It and its guard exist only while a form is under way.
    QTimer *m_loadingGuard = nullptr;
    QCustomLineEdit *m_passwordEdit = nullptr;
    QStackedWidget *m_pages = nullptr;
    VyrPlainTextLabel *m_authTitle = nullptr;
    VyrPlainTextLabel *m_modifyTitle = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_codeButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QToolButton *m_eyeButton = nullptr;
    VyrCompleteLineEdit *m_zoneEdit = nullptr;
    QCustomLineEdit *m_phoneEdit = nullptr;
    QCustomLineEdit *m_codeEdit = nullptr;
    int m_authHeight = 0;
    int m_modifyHeight = 0;
    int m_nTick = 0; // The seconds until another code may be asked for.
    QPropertyAnimation *m_countdown = nullptr;
    QWidget *m_voiceRow = nullptr;
    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;
};
