#pragma once

#include "Relation.h"
#include "common/PersonInfoBaseWidget.h"

class AliasEdit;
class ProfileRows;
class QCheckBox;
class QJsonArray;
class QPushButton;
class VyrAvatarButton;

namespace VyrEngine {
class WebProxyEngine;
}

// Another user's card, floating beside a point or embedded in a page. Its rows and buttons follow the relation to the
// person and, when it was opened from a class, the roles that the two have there.
class USERINFO_EXPORT PersonInfoWidget : public PersonInfoBaseWidget
{
    Q_OBJECT

public:
    // The embedded card. It stays empty until setPersonId() and updatePersonDetails().
    explicit PersonInfoWidget(QWidget *parent = nullptr, bool white = false);
    ~PersonInfoWidget() override;

    // Opens the floating card, which deletes itself when it closes. The signed-in user gets the own card at once;
    // anybody else's appears a moment later. The point is in screen coordinates, and class 0 is none.
    static QWidget *showFloatWidget(quint64 personId, QPoint pos, PosMode mode, quint64 fromClusterId = 0,
                                    bool showStrangerConfirm = false);

    void setShowStrangerConfirm(bool show); // The card answers a friend request, from its next refresh on.

    void setFromClusterId(quint64 clusterId) override;
    void setPersonId(quint64 uid) override;
    void updatePersonDetails() override;
    void clearUiPersonDetails() override;
    void saveBeforeClose() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void personDetailsChange(const std::vector<quint64> &users);
    void targetClusterInfoChange(const std::vector<VyrEngine::ClusterID> &clusters);
    void clusterInfoChange(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);
    void userPrivacyFlagsChange(quint64 uid);
    void addFriendResponse(const std::vector<VyrEngine::ClusterID> &clusters);
    void delFriendResponse(const std::vector<VyrEngine::ClusterID> &clusters);
    void onUserAvatarChanged(const std::vector<quint64> &users);

    void shareSlot();
    void addFriendSlot();
    void delFriendSlot();
    void sendMsgSlot();
    void muteMsgSlot();
    void handleFriendRequest(bool isAgree);
    void onEditClusterMemberNicknamesFinished(const QJsonArray &jsonDataArray, int networkError, int errorNo,
                                              const QString &errorString);

private:
    PersonInfoWidget(quint64 personId, quint64 fromClusterId, QWidget *parent);

    void init();
    void showSoon();
    void forgetPerson();
    void forgetClass();
    bool getPersonDetails(bool requestUpdate);
    RoleInClusterType roleInSourceClass(quint64 uid) const;
    bool teachesSourceClass() const;
    void updateUiDetails();
    void updateTargetClusterInfo();
    void updateClusterInfo();
    void updateUserPrivacyFlags();
    void updateButtons();

    // PersonInfoWidget_layout.cpp
    void initUi();
    QBoxLayout *createTopLayout();
    QBoxLayout *createSetLayout();
    QBoxLayout *createInfoLayout();
    QBoxLayout *createBottomLayout();
    AliasEdit *addAliasRow(int row, const QString &caption, const QString &hint, const QString &prompt,
                           void (PersonInfoWidget::*save)());

    // PersonInfoWidget_actions.cpp
    void addFriendThroughClass(const VyrEngine::ClusterInfo &source, bool restricted);
    void openFriendRequest();
    void saveAlias();
    void saveNicknameInCluster();

    quint64 m_personId = 0;
    quint64 m_fromClusterId = 0;
    bool m_bWhite = false;
    bool m_bShowStrangerConfirm = false;
    QString m_alias;
    QString m_clusterAlias;
    Relation m_relation = RelationStranger;
    RoleInClusterType m_personRole = RoleOther;
    RoleInClusterType m_ownRole = RoleOther;
    VyrEngine::UserInfoPtr m_userInfo;
    VyrEngine::ClusterInfoPtr m_singleClusterInfo;
    VyrEngine::ClusterInfoPtr m_fromClusterInfo;
    std::vector<std::shared_ptr<Org::SchoolInfo>> m_schools;
    uint m_addFriendAttempt = 0; // Counts up, so that a late course record can tell that nobody waits for it any more.

    VyrAvatarButton *m_avatarBtn = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QPushButton *m_delBtn = nullptr;
    QWidget *m_settingWidget = nullptr;
    QCheckBox *m_muteCbox = nullptr;
    QHBoxLayout *m_muteRow = nullptr;
    QGridLayout *m_aliasGrid = nullptr;
    AliasEdit *m_aliasEdit = nullptr;
    AliasEdit *m_nicknameInClusterEdit = nullptr;
    ProfileRows *m_profileRows = nullptr;
    QPushButton *m_addFriendBtn = nullptr;
    QPushButton *m_sendMsgBtn = nullptr;
    QPushButton *m_agreeBtn = nullptr;
    QPushButton *m_rejectBtn = nullptr;

    QTimer *m_showTimer = nullptr;
    VyrEngine::WebProxyEngine *m_pWebProxyEngine = nullptr;
};
