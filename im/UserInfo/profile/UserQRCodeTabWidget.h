#pragma once

#include "userinfo_export.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class QFileDialog;
class QJsonObject;
class QTimer;
class Ui_UserQRCodeTabWidget;
class WaitingSpinnerWidget;

namespace VyrEngine {
class WebProxyEngine;
}

// The invitation with which others add the signed-in user as a friend: a QR code on one tab and a link on the other,
// to copy, save or reset.
class USERINFO_EXPORT UserQRCodeTabWidget : public QWidget
{
    Q_OBJECT

public:
    enum Tab { QrCodeTab = 0, ZenLinkTab = 1 };

    explicit UserQRCodeTabWidget(int tab, QWidget *parent = nullptr);
    ~UserQRCodeTabWidget() override;

protected slots:
    void onCurrentChanged(int index);

private:
    void setupTabs();
    void setupButtons();
    void showTab(int tab);

    void updateAvatar();
    void updateUserInfo();
    void updateZenLink();
    void updateQrCode(QString url);

    void resetBtnClick();
    void onGetUserQrcodeAndSecretKey(const QJsonObject &data, int networkError, int errorNo,
                                     const QString &errorString);
    void onResetUserQrcodeAndSecretKey(const QJsonObject &data, int networkError, int errorNo,
                                       const QString &errorString);
    bool takeInvitation(const QJsonObject &data, int networkError, int errorNo);

    void copyZenLink();
    void copyQrCode();
    void saveQrCode();
    QString askSavePath();
    QPixmap getQRCodePix();

    void initWaitingSpinnerWidget();
    void showLoading(QString text);
    void stopLoading();
    void requestTimeout();

    std::unique_ptr<Ui_UserQRCodeTabWidget> m_ui;
    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;
    WaitingSpinnerWidget *m_spinner = nullptr;
    QTimer *m_requestTimer = nullptr;
    QPixmap m_qrCode;
    QString m_pageUrl; // Whoever has it can ask to be the user's friend, so it is never logged.
    QString m_linkHead;
    QString m_linkTail;
    bool m_copyPending = false; // The link's tab was shown before the address arrived.
    QPointer<QFileDialog> m_saveDialog;
};
