/*
 * Declares a card that shows one school member and follows changes to that person, the chat and
 * the privacy flags. The host drives it through the overridden setters and updatePersonDetails(),
 * while the private slots react to the engine and to the buttons. The widget pointers start as
 * null and are filled by initUi() during construction, so the other methods use them without a
 * test.
 */
#pragma once

#include "Relation.h"
#include "common/PersonInfoBaseWidget.h"

class AliasEdit;
class ProfileRows;
class QCheckBox;
class QPushButton;
class VyrAvatarButton;

// The card of a school's member, the signed-in user included, embedded in the host's school pages. It stays empty
// until the host has set the school and the person and called updatePersonDetails().
class USERINFO_EXPORT SchoolPersonInfoWidget : public PersonInfoBaseWidget
{
    Q_OBJECT

public:
    explicit SchoolPersonInfoWidget(QWidget *parent = nullptr);
    ~SchoolPersonInfoWidget() override;

    void setFromSchoolId(quint64 schoolId) override;
    void setPersonId(quint64 uid) override;
    // Requests a fresh record and paints what is there already; a later personDetailsChange()
    // paints the rest.
    void updatePersonDetails() override;
    void clearUiPersonDetails() override;

private slots:
    void personDetailsChange(const std::vector<quint64> &users);
    void targetClusterInfoChange(const std::vector<VyrEngine::ClusterID> &clusters);
    void userPrivacyFlagsChange(quint64 uid);
    void addFriendResponse(const std::vector<VyrEngine::ClusterID> &clusters);
    void delFriendResponse(const std::vector<VyrEngine::ClusterID> &clusters);
    void onUserAvatarChanged(const std::vector<quint64> &users);

    void shareSlot();
    void delFriendSlot();
    void muteMsgSlot();
    void onQrChicked();
    void sendMsgSlot();
    void addFriendSlot();

private:
    void init();
    // Must run while m_personId still names the person who goes.
    void forgetPerson();
    // False when there is no user record yet.
    bool getPersonDetails(bool requestUpdate);
    bool isEmployeeCancelled() const;
    void updateUiDetails();
    void updateName();
    void updateTargetClusterInfo();
    void updateUserPrivacyFlags();
    void saveAlias();

    // SchoolPersonInfoWidget_layout.cpp
    void initUi();
    QBoxLayout *createTopLayout();
    QBoxLayout *createSetLayout();
    QBoxLayout *createInfoLayout();
    QBoxLayout *createBottomLayout();

    quint64 m_personId = 0;
    // 0 means no school, and then no school entry is looked up.
    quint64 m_fromSchoolId = 0;
    Relation m_relation = RelationStranger;
    // The alias as the chat's config last had it, not the text being typed.
    QString m_alias;
    VyrEngine::UserInfoPtr m_userInfo;
    VyrEngine::ClusterInfoPtr m_singleClusterInfo;
    // Null without a school, or when the person is not found in it.
    std::shared_ptr<SchoolChart::EmployeeInfo> m_employeeInfo;

    VyrAvatarButton *m_avatarBtn = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QPushButton *m_delBtn = nullptr;
    QWidget *m_settingWidget = nullptr;
    QHBoxLayout *m_qrCodeRow = nullptr;
    QHBoxLayout *m_muteRow = nullptr;
    QCheckBox *m_muteCbox = nullptr;
    QGridLayout *m_aliasGrid = nullptr;
    AliasEdit *m_aliasEdit = nullptr;
    ProfileRows *m_profileRows = nullptr;
    QPushButton *m_sendMsgBtn = nullptr;
    QPushButton *m_addFriendBtn = nullptr;
};
