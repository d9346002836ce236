/*
 * Declares a card that combines one form object with two sets of widgets, one for reading and one
 * for editing. The constructor runs init(), which creates the widgets through the create methods,
 * then m_form and the web engine; the slots rely on all of these. User actions lead from the
 * button slots to m_form and on to m_webProxyEngine, and the answers return through the two
 * response slots.
 */
#pragma once

#include "common/PersonInfoBaseWidget.h"

#include <QDate>

class OwnProfileForm;
class QCustomComboBox;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class VyrAvatarButton;
class VyrDateEdit;
class VyrLocationSelector;
class VyrPlainTextEdit;
class VyrScrollArea;
class VyrTextLineEdit;

namespace VyrEngine {
class WebProxyEngine;
}

// The signed-in user's own card in meeting mode: the user's organisations, and the profile to read or edit. A floating
// card fills itself; an embedded one waits for updatePersonDetails() or the core engine.
class USERINFO_EXPORT MeetingUserInfoWidget : public PersonInfoBaseWidget
{
    Q_OBJECT

public:
    explicit MeetingUserInfoWidget(QWidget *parent = nullptr, WidgetDisplayType type = InsetDisplay);
    ~MeetingUserInfoWidget() override;

    void updatePersonDetails() override;
    // Saves the nickname alone; open entries on the edit page are not sent.
    void saveBeforeClose() override;

private slots:
    void updateUserDetails();
    void updateUserAvatar();
    void modifyPasswdSlot();
    void shareBtnSlot();
    void editBtnSlot();
    void saveBtnSlot();
    void cancleBtnSlot();
    void avatarBtnClick();
    void birthDateTimeEditFinish(QDate date);
    void responseUserInfoSetSlot(int networkError, int errorNo);
    void responseHttpUserAvatarSetSlot(const QString &avatarUrl, int networkError, int errorNo,
                                       const QString &errorString);
    void showLocationSelectorPop();
    void hideLocationSelectorPop();
    void onUserAvatarChanged(const std::vector<quint64> &users);

private:
    // The values are the indexes in m_infoStack, so they must follow the order in which
    // createInfoLayout() adds the pages.
    enum Page { ReadOnlyPage = 0, EditPage = 1 };

    void init();
    void initUi();
    QBoxLayout *createTopLayout();
    QBoxLayout *createSetLayout();
    QBoxLayout *createInfoLayout();
    QGridLayout *createNoEditInfoLayout();
    QGridLayout *createEditInfoLayout();
    QGridLayout *createInfoGrid(const QWidgetList &values);
    QWidget *createTitleBar(const QString &title, QLayout *links);
    // Takes a slot without arguments, so the checked flag that clicked() carries is dropped.
    QPushButton *createLink(const char *objectName, const QString &text, void (MeetingUserInfoWidget::*slot)());

    void showPage(Page page);
    // This and saveNickname() return false when the form's check fails, and then nothing has been
    // sent.
    bool saveInfo();
    bool saveNickname();

    // Set before init() runs, since the layout methods read it.
    const bool m_bFloat;
    QWidget *m_scrollWidget = nullptr;
    VyrScrollArea *m_scrollArea = nullptr;
    VyrAvatarButton *m_avatarBtn = nullptr;
    VyrTextLineEdit *m_nicknameEdit = nullptr;
    QLabel *m_mobileLabel = nullptr;
    QPushButton *m_editBtn = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QStackedWidget *m_infoStack = nullptr;
    QLabel *m_genderLabel = nullptr;
    QCustomComboBox *m_genderCombo = nullptr;
    QLabel *m_birthdayLabel = nullptr;
    VyrDateEdit *m_birthdayEdit = nullptr;
    QLabel *m_ageLabel = nullptr;
    QLabel *m_editAgeLabel = nullptr;
    QLabel *m_locationLabel = nullptr;
    VyrLocationSelector *m_locationSelector = nullptr;
    // An editor type in spite of its name, made by createSignView() for the reading page;
    // m_userTipsEdit is its counterpart on the edit page.
    VyrPlainTextEdit *m_userTipsLabel = nullptr;
    VyrPlainTextEdit *m_userTipsEdit = nullptr;
    QVBoxLayout *m_companyLayout = nullptr;

    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;
    OwnProfileForm *m_form = nullptr;
    // Taken when the location list opens and released when it hides.
    Hold m_locationListHold;
};
