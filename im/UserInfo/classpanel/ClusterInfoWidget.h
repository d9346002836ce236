#pragma once

#include "members/ClassActions.h"
#include "members/MemberActions.h"
#include "popup/ClusterInfoDrawerWidget.h"

class ClusterMemberListFilterModel;
class ClusterMemberListModel;
class ClusterMemberListSearchFilterModel;
class MemberCardOpener;
class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class VyrBriefLabel;
class VyrListView;
class VyrProfilePhotoWidget;
class VyrScrollArea;
class VyrSearchLineEdit;
class VyrTextLineEdit;

// The information panel of a class or plain group: its details, switches and members, and what the signed-in user may
// do to them. It lives in a drawer beside the chat or as a page of the contact list, and turns from one class to the
// next in place. Each group of members below names the source file that holds it.
class USERINFO_EXPORT ClusterInfoWidget : public QWidget, public BasePopupControl
{
    Q_OBJECT

public:
    enum Mode {
        Drawer = 0, // Follows the chat that is opened.
        Inner = 1,  // Follows the selection in the contact list.
    };

    explicit ClusterInfoWidget(Mode mode, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ClusterInfoWidget() override;

    static QWidget *createInnerWidget(QWidget *parent = nullptr);
    static ClusterInfoDrawerWidget *createDrawerWidget(QWidget *parent = nullptr);

    // Once the host drives the panel, it no longer follows the hub.
    void chatWith(const VyrEngine::ClusterID &id, bool hostDriven) override;
    void resetUI() override;

public slots:
    void onCustomContextMenu(const QPoint &pos); // For the member list that sent the signal.
    void onViewListScrollValueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void getSchoolSettingInfo() override;

private slots:
    // _layout.cpp
    QWidget *createSpaceWidget(QWidget *widget, int space);

    // _display.cpp
    void onChatWith(const VyrEngine::ClusterID &id, bool bScroll = false, bool bOpenHomework = false,
                    bool bCreateTempClassroom = false);
    void onSelectedWith(const VyrEngine::ClusterID &id);
    void getSchoolSettingFinished(qulonglong schoolId, int networkError, int errorNo, const QString &errorString);
    void onGetSchoolInfo(const QByteArray &replyJsonData, int networkError, int errorNo, const QString &errorString);
    void onUpdateClusterInfo(const std::vector<VyrEngine::ClusterID> &clusters);
    void onUpdateUserInfo(const std::vector<quint64> &users);
    void onUpdateClusterMemberInfo(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);
    void onCoursePixmapChanged(quint64 schoolId, quint64 courseId);

    // _edits.cpp
    void onNameChanged();
    void onMyNiceNameChanged();
    void onClickAvatar();
    void onClickBrief();
    void onMsgFreeToggled(bool checked);
    void onMuteToggled(bool checked);
    void onAllowJoinToggled(bool checked);
    void onAllowFriendlyToggled(bool checked);
    void onInviteStateToggled(bool checked);
    void onAllowTempClassroomToggled(bool checked);
    void onAllowTeacherAddLessonToggled(bool checked);
    void onAllowStudentModifyClassNicknameToggled(bool checked);

    // _actions.cpp
    void onClassManagementClicked();
    void onbackBtnClicked(bool checked);
    void onClikShare(bool checked);
    void onQrChicked(bool checked);
    void onClickAdd(bool checked);
    void onClikDissolve(bool checked);
    void onClikQuitCluster(bool checked);
    void onClickSendMsg(bool checked);
    void onClickTempMsg(bool checked);
    void onLinkActivated(const QString &link);

    // _members.cpp
    void onModelReset();
    void onSrcListModelReset();
    void onTeacherModelReset();
    void onStudentModelReset();
    void onAuditorModelReset();
    void onTeacherClickedItem(const QModelIndex &index);
    void onStudentClickedItem(const QModelIndex &index);
    void onAuditorClickedItem(const QModelIndex &index);
    void onClickedItem(const QModelIndex &index);
    void onMenuSetTeacher();
    void onMenuCancelTeacher();
    void onMenuAddFriend();
    void onMenuOutGrade();
    void onMenuShareCard();
    void onMenuSetNickname();
    void onMenuUnMute();
    void onMenuMute();

    // _results.cpp
    void onEditCourseFinished(int networkError, int errorNo, const QString &errorString);
    void onDelCourseStudentFinished(int networkError, int errorNo, const QString &errorString);
    void onDelCourseAuditFinished(int networkError, int errorNo, const QString &errorString);
    void onDelCourseTeacherFinished(int networkError, int errorNo, const QString &errorString);
    void onEndCourseFinished(int networkError, int errorNo, const QString &errorString);
    void onGetQuitClusterStatusFinished(int status, int networkError, int errorNo, const QString &errorString);
    void onQuitClusterFinished(int networkError, int errorNo, const QString &errorString);
    void onStudentBecomeTeacherFinished(int networkError, int errorNo, const QString &errorString);
    void onTeacherBecomeStudentFinished(int networkError, int errorNo, const QString &errorString);
    void onSetClusterAvatarFinished(const QString &avatarUrl, int networkError, int errorNo,
                                    const QString &errorString);

private:
    enum CourseEditField : int;
    enum JoinPage : int;

    void connectEngines();
    bool isCharger() const;
    bool isStudent() const; // Auditors too.
    bool isTeacher() const;
    bool isTeachingClass() const { return m_teachingClass; }
    quint64 getSchoolId(const VyrEngine::ClusterInfoPtr &cluster = nullptr) const;

    // _style.cpp
    static QString styleSheetFor(Mode mode);

    // _layout.cpp
    void initUi();
    QWidget *createHeader();
    void setupScrollArea();
    QLayout *createInfoColumn();
    void setupQrRow();
    QWidget *createBriefRow();
    QLayout *createAliasRow();
    void setupMainSwitches();
    void setupManagementRow();
    QLayout *createSearchRow();
    void setupMemberStack();
    void setupManagementPage();
    QWidget *createBackRow();
    QWidget *createPermissionList();
    void setupBottomBar();

    // _display.cpp
    void turnTo(const VyrEngine::ClusterID &id);
    void forgetClass();
    void updateDisplay(bool updateAvatar);
    void showClass(const VyrEngine::ClusterInfo &cluster, bool updateAvatar);
    void showOwnAlias(const VyrEngine::ClusterInfo &cluster);
    static QString shownAlias(const VyrEngine::ClusterMemberInfo &me); // Or the display name standing in for it.
    void showBrief(const QString &brief);
    void showRoleControls(const VyrEngine::ClusterInfo &cluster);
    void showCourseAttr(const VyrEngine::ClusterInfo &cluster, std::optional<quint32> mask);
    void updateHeaders();
    void adjustBtnPos();

    // _edits.cpp
    void editCourse(const VyrEngine::ClusterID &id, CourseEditField field, const QVariant &value);
    void setPermission(QCheckBox *box, CourseEditField field, bool granted);
    [[nodiscard]] bool takeSwitch(QCheckBox *box, bool checked); // Else the click is taken back.
    ClusterMemberListModel *roleModelOf(const VyrEngine::ClusterMemberInfoPtr &member) const;
    QString refusalFor(const QWidget *pressed) const;

    // _actions.cpp
    static QString teachingClassRefusal();
    [[nodiscard]] bool refuseTeachingClass(); // After true the panel may be gone.
    void slideManagementPage(bool in);
    void openJoinWindow(JoinPage page);
    void refuseSharing();
    void showInviteTip();

    // _members.cpp
    void setupModels();
    void onSearchTextChanged(const QString &text);
    void fillSearchList(); // Loads pages while the end of the hits is in view.
    void loadMoreHits(float scrollRatio);
    void scrollToTop();
    int fitList(VyrListView *list, int rows); // Answers the height.
    void onRoleListReset(VyrListView *list);
    std::optional<MemberTarget> menuTarget() const;
    MemberMenuEntry menuEntry(MemberAction action);

    // _results.cpp: boxes that do not block, and count as a dialog until they are answered.
    void postWarning(const QString &text, QWidget *parent = nullptr);
    void reportRemoval(const RequestResult &result, const QString &text);

    const Mode m_mode;
    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;
    PendingAnswers m_quitStatusAnswers;
    PendingAnswers m_avatarAnswers;

    // The class shown, and what is held for it until the panel turns to another.
    VyrEngine::ClusterID m_clusterId;
    QString m_briefText;
    std::optional<quint32> m_courseAttr; // Empty until the class's record or its course record has told.
    bool m_teachingClass = false;
    QString m_schoolName;
    std::shared_ptr<Org::SchoolSettingInfo> m_schoolSettings;
    int m_studentLimit = 0;
    int m_auditorLimit = 0;
    bool m_allowQuitCourse = false;
    bool m_schoolAwaitsRecord = false; // The school was asked for before the class's record had come.
    bool m_turning = false;            // The models are reloading; one redraw follows them all.

    // Header
    VyrProfilePhotoWidget *m_avatarWidget = nullptr;
    VyrTextLineEdit *m_clusterNameEdit = nullptr;
    VyrTextLineEdit *m_schoolNameEdit = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QPushButton *m_dissolveBtn = nullptr;
    QPushButton *m_quitClusterBtn = nullptr;
    QWidget *m_headerSeparator = nullptr;

    // Information column
    VyrScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollContent = nullptr;
    QPushButton *m_qrRowBtn = nullptr;
    QPushButton *m_qrBtn = nullptr;
    QPushButton *m_qrArrowBtn = nullptr;
    QPushButton *m_briefArrowBtn = nullptr;
    VyrBriefLabel *m_briefLabel = nullptr;
    QLabel *m_aliasTitleLabel = nullptr;
    VyrTextLineEdit *m_aliasEdit = nullptr;
    QCheckBox *m_msgFreeCheck = nullptr;
    QCheckBox *m_muteAllCheck = nullptr;
    QWidget *m_muteAllRow = nullptr;
    QPushButton *m_managementRowBtn = nullptr;
    QCheckBox *m_allowFriendMainCheck = nullptr;

    // Members
    QLabel *m_memberHeaderLabel = nullptr;
    VyrSearchLineEdit *m_searchEdit = nullptr;
    QPushButton *m_addBtn = nullptr;
    QStackedWidget *m_memberStack = nullptr;
    QWidget *m_innerWidget = nullptr;
    QLabel *m_teacherHeaderLabel = nullptr;
    QLabel *m_studentHeaderLabel = nullptr;
    QLabel *m_auditorHeaderLabel = nullptr;
    VyrListView *m_teacherListView = nullptr;
    VyrListView *m_studentListView = nullptr;
    VyrListView *m_auditorListView = nullptr;
    VyrListView *m_searchListView = nullptr;
    QAbstractItemView *m_menuListView = nullptr; // The list whose menu opened last.
    MemberCardOpener *m_cardOpener = nullptr;
    ClusterMemberListModel *m_allMemberModel = nullptr;
    ClusterMemberListModel *m_teacherModel = nullptr;
    ClusterMemberListModel *m_studentModel = nullptr;
    ClusterMemberListModel *m_auditorModel = nullptr;
    ClusterMemberListSearchFilterModel *m_searchFilterModel = nullptr;
    ClusterMemberListFilterModel *m_teacherFilterModel = nullptr;
    ClusterMemberListFilterModel *m_studentFilterModel = nullptr;
    ClusterMemberListFilterModel *m_auditorFilterModel = nullptr;
    int m_savedStackMinHeight = 0;
    int m_savedStackMaxHeight = QWIDGETSIZE_MAX;
    bool m_searchTextEmpty = true;
    bool m_scrollTopOnReset = true;
    QTimer *m_fillTimer = nullptr;

    // Management page
    QWidget *m_managementPage = nullptr;
    QPropertyAnimation *m_managementSlide = nullptr;
    bool m_managementShown = false;
    QPushButton *m_backArrowBtn = nullptr;
    QCheckBox *m_allowJoinCheck = nullptr;
    QCheckBox *m_inviteStateCheck = nullptr;
    QCheckBox *m_allowTeacherAddLessonCheck = nullptr;
    QCheckBox *m_allowFriendCheck = nullptr;
    QCheckBox *m_allowStudentAliasCheck = nullptr;
    QCheckBox *m_allowTempClassroomCheck = nullptr;
    QWidget *m_allowJoinRow = nullptr;
    QWidget *m_inviteStateRow = nullptr;
    QWidget *m_teacherAddLessonRow = nullptr;
    QWidget *m_allowFriendRow = nullptr;
    QWidget *m_studentAliasRow = nullptr;
    QTimer *m_linkTimer = nullptr;
    QPointer<QWidget> m_inviteTipWidget;
    Hold m_inviteTipHold;

    // Bottom bar
    QWidget *m_bottomBar = nullptr;
    QPushButton *m_sendMsgBtn = nullptr;
    QPushButton *m_tempClassroomBtn = nullptr;
};
