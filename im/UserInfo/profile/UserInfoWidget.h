#pragma once

#include "common/PersonInfoBaseWidget.h"

#include <QDate>

class OwnProfileForm;
class QCustomComboBox;
class QNetworkReply;
class QPushButton;
class QStackedWidget;
class VyrAvatarButton;
class VyrDateEdit;
class VyrLocationSelector;
class VyrPlainTextEdit;
class VyrScrollArea;
class VyrTextLineEdit;

namespace VyrEngine {
class WebProxyEngine;
}

// The signed-in user's own card: it shows and edits the profile, and leads to the QR code, the password and the phone
// number. A floating card fills itself; an embedded one waits for updatePersonDetails() or the core engine.
class USERINFO_EXPORT UserInfoWidget : public PersonInfoBaseWidget
{
    Q_OBJECT

public:
    explicit UserInfoWidget(QWidget *parent = nullptr, quint64 clusterId = 0, WidgetDisplayType type = InsetDisplay,
                            bool white = false);
    ~UserInfoWidget() override;

    void setFromClusterId(quint64 clusterId) override;
    void updatePersonDetails() override;
    void saveBeforeClose() override; // Saves the nickname. The edit page is saved by "Done" alone.

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void updateUserDetails();
    void updateUserAvatar();
    void birthDateTimeEditFinish(QDate date);
    void onUserAvatarChanged(const std::vector<quint64> &users);

    void onQrChicked();
    void modifyPasswdSlot();
    void shareBtnSlot();
    void editBtnSlot();
    void saveBtnSlot();
    void avatarBtnClick();
    void responseUserInfoSetSlot(int networkError, int errorNo);
    void responseHttpUserAvatarSetSlot(const QString &avatarUrl, int networkError, int errorNo,
                                       const QString &errorString);
    void showLocationSelectorPop();
    void hideLocationSelectorPop();
    void onModifyMobilePhoneNumber();
    void onResponseCheckModifyPermissions(QNetworkReply *reply);

private:
    enum Page { ReadOnlyPage = 0, EditPage = 1 };

    void init();
    void initUi();
    QBoxLayout *createTopLayout();
    QBoxLayout *createSetLayout();
    QBoxLayout *createInfoLayout();
    QGridLayout *createNoEditInfoLayout();
    QGridLayout *createEditInfoLayout();
    QGridLayout *createInfoGrid(const QWidgetList &values);
    QCustomComboBox *createGenderCombo();
    QPushButton *createButton(const char *objectName, const QString &text, void (UserInfoWidget::*slot)());
    void adjustBtnWidgetPos();

    void showPage(Page page);
    void onNicknameFocusOut();
    bool saveNickname();
    bool saveInfo();
    void requestCheckModifyPermissions();

    quint64 m_clusterId;
    const bool m_bWhite;

    QWidget *m_scrollWidget = nullptr;
    VyrScrollArea *m_scrollArea = nullptr;
    VyrAvatarButton *m_avatarBtn = nullptr;
    VyrTextLineEdit *m_nicknameEdit = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QLabel *m_mobileLabel = nullptr;
    QStackedWidget *m_btnStack = nullptr;
    QStackedWidget *m_infoStack = nullptr;
    QLabel *m_genderLabel = nullptr;
    QCustomComboBox *m_genderCombo = nullptr;
    QLabel *m_birthdayLabel = nullptr;
    VyrDateEdit *m_birthdayEdit = nullptr;
    QLabel *m_ageLabel = nullptr;
    QLabel *m_editAgeLabel = nullptr;
    QLabel *m_locationLabel = nullptr;
    VyrLocationSelector *m_locationSelector = nullptr;
    VyrPlainTextEdit *m_userTipsLabel = nullptr;
    VyrPlainTextEdit *m_userTipsEdit = nullptr;

    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;
    OwnProfileForm *m_form = nullptr;
    Hold m_locationListHold;
};
