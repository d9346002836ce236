#pragma once

#include "common/PersonInfoBaseWidget.h"
#include "person/Relation.h"

#include <functional>

class ProfileRows;
class QPushButton;
class QToolButton;
class VyrAvatarButton;
enum class ChatPurpose;

// Another user's card in meeting mode: the person's organisations above the profile, and a way into a chat or a
// meeting, for which it has the one-to-one chat created if there is none yet.
class USERINFO_EXPORT MeetingPersonInfoWidget : public PersonInfoBaseWidget
{
    Q_OBJECT

public:
    // The embedded card. It stays empty until setPersonId() and updatePersonDetails().
    explicit MeetingPersonInfoWidget(QWidget *parent = nullptr);
    // The floating card, which deletes itself when it closes.
    MeetingPersonInfoWidget(quint64 personId, QWidget *parent);

    void setPersonId(quint64 uid) override;
    void updatePersonDetails() override;
    void clearUiPersonDetails() override;

private slots:
    void personDetailsChange(const std::vector<quint64> &users);
    void msgFlagsChange(const std::vector<VyrEngine::ClusterID> &clusters);
    void shareSlot();
    void addFriendSlot();
    void delFriendSlot();
    void sendMsgSlot();
    void startTempClassSlot();
    void muteMsgSlot();
    void addFriendResponse(const std::vector<VyrEngine::ClusterID> &clusters);
    void delFriendResponse(const std::vector<VyrEngine::ClusterID> &clusters);
    void onUserAvatarChanged(const std::vector<quint64> &users);

private:
    void init();
    void forgetPerson();
    bool getPersonDetails(bool requestUpdate);
    void updateUiDetails();
    void updatePrivateRows();
    void updateMuteButton();
    void enterChat(ChatPurpose purpose);
    void withSingleCluster(const std::function<void()> &next);

    // MeetingPersonInfoWidget_layout.cpp
    void initUi();
    QBoxLayout *createTopLayout();
    QBoxLayout *createInfoLayout();
    QBoxLayout *createBottomLayout();

    quint64 m_personId = 0;
    Relation m_relation = RelationStranger;
    VyrEngine::UserInfoPtr m_userInfo;
    VyrEngine::ClusterInfoPtr m_singleCluster;
    std::vector<std::shared_ptr<Org::SchoolInfo>> m_schools;

    VyrAvatarButton *m_avatarBtn = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QToolButton *m_muteBtn = nullptr;
    QPushButton *m_delBtn = nullptr;
    QPushButton *m_addCollFriBtn = nullptr;
    QBoxLayout *m_companyLayout = nullptr;
    QLabel *m_nicknameLabel = nullptr;
    ProfileRows *m_profileRows = nullptr;
    QPushButton *m_addFriendBtn = nullptr;
    QPushButton *m_sendMsgBtn = nullptr;
    QPushButton *m_tempClassBtn = nullptr;
};
