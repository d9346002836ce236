/*
 * Declares a card that is driven from outside by little more than a class id. Signals from the hub
 * choose the class, three models supply its members by role, and a web proxy brings the school and
 * course answers back to private slots. The fields at the end hold what is known of the shown
 * class and are reset or replaced when it changes, so a slot that handles a late answer must make
 * sure that it still concerns that class.
 */
#pragma once

#include "common/UserInfoGlobal.h"
#include "members/ClassActions.h"
#include "members/MemberActions.h"

#include <QWidget>

class ClusterMemberListModel;
class MemberCardOpener;
class QLabel;
class QPushButton;
class VyrBriefLabel;
class VyrListView;
class VyrProfilePhotoWidget;
class VyrScrollArea;
class VyrTextLineEdit;

// The page beside the contact list that shows the selected class or group: its members by role, and the actions that
// fit the viewer. It follows the signal hub by itself, and edits nothing of the class.
class USERINFO_EXPORT ClusterInfoDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ClusterInfoDisplayWidget(QWidget *parent = nullptr);

    // Hands the card out as a plain QWidget. Without a parent, the caller has to delete it.
    static QWidget *createClusterInfoDislayWidget(QWidget *parent = nullptr);

    void paintEvent(QPaintEvent *event) override;

public slots:
    // Can be called directly as well as through the hub; both ways pass the same check for a
    // repeated or unsuitable id.
    void onSelectedWith(const VyrEngine::ClusterID &id);
    void onCustomContextMenu(const QPoint &pos);

protected:
    bool isTeachingClass() const { return m_isTeachingClass; }
    // Safe to repeat for the same class: it reads the settings afresh and updates the headers and
    // buttons from them.
    void getSchoolSettingInfo();

private slots:
    // Following the class
    void onChatWith(const VyrEngine::ClusterID &id, bool bScroll, bool bOpenHomework, bool bCreateTempClassroom);
    // The three differ only in the list that they pass to followReload().
    void onTeacherModelReset();
    void onStudentModelReset();
    void onAuditorModelReset();
    // Carries the school's id, so the answer can be compared with the school of the class now
    // shown.
    void getSchoolSettingFinished(qulonglong schoolId, int networkError, int errorNo, const QString &errorString);
    void onGetSchoolInfo(const QByteArray &replyJsonData, int networkError, int errorNo, const QString &errorString);

    // Actions on the class
    void onClikShare(bool checked);
    void onClikDissolve(bool checked);
    void onClikQuitCluster(bool checked);
    void onClickSendMsg(bool checked);
    void onEndCourseFinished(int networkError, int errorNo, const QString &errorString);
    void onGetQuitClusterStatusFinished(int status, int networkError, int errorNo, const QString &errorString);
    void onQuitClusterFinished(int networkError, int errorNo, const QString &errorString);

    // Actions on a member
    void onTeacherClickedItem(const QModelIndex &index);
    void onStudentClickedItem(const QModelIndex &index);
    void onAuditorClickedItem(const QModelIndex &index);
    void onMenuShareCard();
    void onMenuAddFriend();
    void onMenuMute();
    void onMenuUnMute();
    void onMenuSetNickname();
    void onMenuOutGrade();
    void onMenuSetTeacher();
    void onMenuCancelTeacher();
    void onStudentBecomeTeacherFinished(int networkError, int errorNo, const QString &errorString);
    void onTeacherBecomeStudentFinished(int networkError, int errorNo, const QString &errorString);

private:
    void initUi();
    QWidget *setupHeader();
    void setupLists();
    void setupBody();
    void setupSendButton();

    void turnTo(const VyrEngine::ClusterID &id);
    void followReload(QAbstractItemView *list);
    // Reads the local record at once and the course record when it comes; without a valid local
    // record it changes nothing.
    void updateDisplay(bool updateAvatar);
    void updateHeaders();
    void updateBrief();
    // Has to run after each change to m_allowQuit or m_isTeachingClass, since the buttons do not
    // follow those fields by themselves.
    void updateButtons();
    // The record is optional: callers that already hold it pass it on, and the answer slots call
    // this without one.
    quint64 getSchoolId(const VyrEngine::ClusterInfoPtr &info = nullptr) const;

    void unlessRunBySchool(const std::function<void(const VyrEngine::ClusterID &)> &action);
    bool refuseTeachingClass();
    void warnUnavailable();

    MemberMenuEntry menuEntry(MemberAction action);
    void tryAddFriend(const MemberTarget &target); // Unless the class's privacy forbids it.
    // Empty when there is no target, so callers have to check before they act.
    std::optional<MemberTarget> menuTarget() const;

    VyrProfilePhotoWidget *m_avatarWidget = nullptr;
    VyrTextLineEdit *m_nameEdit = nullptr;
    VyrTextLineEdit *m_schoolNameEdit = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QPushButton *m_dissolveBtn = nullptr;
    QPushButton *m_quitClusterBtn = nullptr;
    VyrBriefLabel *m_briefLabel = nullptr;
    // turnTo() uses the three models without a null check, so they must exist before the
    // constructor connects the hub's signals.
    ClusterMemberListModel *m_teacherModel = nullptr;
    ClusterMemberListModel *m_studentModel = nullptr;
    ClusterMemberListModel *m_auditorModel = nullptr;
    VyrListView *m_teacherListView = nullptr;
    VyrListView *m_studentListView = nullptr;
    VyrListView *m_auditorListView = nullptr;
    QLabel *m_teacherHeader = nullptr;
    QLabel *m_studentHeader = nullptr;
    QLabel *m_auditorHeader = nullptr;
    QWidget *m_innerWidget = nullptr;
    VyrScrollArea *m_scrollArea = nullptr;
    QPushButton *m_sendMsgBtn = nullptr;

    // Created in the constructor's initialiser list with the card as parent, so it is there for
    // the connections and goes with the card.
    VyrEngine::WebProxyEngine *const m_webProxyEngine;
    MemberCardOpener *const m_cardOpener;
    PendingAnswers m_quitStatusAnswers;
    QAbstractItemView *m_menuListView = nullptr; // The list whose menu opened last.

    // What is known of the class shown.
    VyrEngine::ClusterID m_clusterId;
    // Empty from the change of class until the school's answer is accepted.
    QString m_schoolName;
    // The full text; the label shows a shortened form, so read the brief from here.
    QString m_brief;
    // Both limits are 0 from the change of class until the school's settings are read.
    int m_studentLimit = 0;
    int m_auditorLimit = 0;
    // False until the settings are read, which keeps the quit button hidden in the meantime.
    bool m_allowQuit = false;
    // Worked out from the course type, first of the local record and later of the course record,
    // so it can change while the same class is shown.
    bool m_isTeachingClass = false;
};
