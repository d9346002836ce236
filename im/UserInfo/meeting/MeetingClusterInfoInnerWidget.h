/*
 * Declares a page that outside code merely creates; afterwards signals from the host, the contacts
 * engine and its own widgets drive it through private slots. One group of methods builds the
 * widgets once, the other fills them again for each group. Both share the widget pointers and the
 * current group id, so the building has to be finished before any slot runs.
 */
#pragma once

#include "common/UserInfoGlobal.h"

#include <QModelIndex>
#include <QWidget>

class ClusterMemberListFilterModel;
class ClusterMemberListModel;
class MeetingGroupActions;
class MemberCardOpener;
class QLabel;
class QPushButton;
class QStackedWidget;
class VyrAvatarButton;
class VyrBriefLabel;
class VyrListView;
class VyrScrollArea;
class VyrSearchLineEdit;
class VyrTextLineEdit;

// The contact list's page of a plain group in meeting mode: one scrolled column with avatar, name, notice and all the
// members, above the buttons that open the group's chat. It follows the host's selection.
class USERINFO_EXPORT MeetingClusterInfoInnerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MeetingClusterInfoInnerWidget(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~MeetingClusterInfoInnerWidget() override;

private slots:
    void onSelectedWith(VyrEngine::ClusterID id);
    void onNameChanged();
    void onClickAvatar(bool checked);
    void onClikDissolve(bool checked);
    void onClikMsgfree(bool checked);
    void onClickNotice();
    void onClickedItem(QModelIndex index);
    void onCustomContextMenu(QPoint pos);
    void onMenuAddFriend();
    void onMenuOutGrade();
    void onMenuShareCard();
    void onClickAdd(bool checked);
    void onClickSub(bool checked);
    void onClickSendMsg(bool checked);
    void onClickMeetingMsg(bool checked);
    void onSetClusterAvatarFinished(const QString &avatarUrl, int networkError, int errorNo,
                                    const QString &errorString);
    void onUpdateClusterInfo(const std::vector<VyrEngine::ClusterID> &clusters);
    void onUpdateClusterMemberInfo(VyrEngine::ClusterID id, const std::vector<quint64> &members);
    // Brings the member title, the list's height and the visible page into line with the models,
    // after row changes as well as after a new search text.
    void onModelReset();

private:
    void initUi();
    // The create methods return a part of the page for initUi() to place, and set the member
    // pointers of that part on the way.
    QLayout *createHead();
    QLayout *createInformation();
    QLayout *createMemberSection();
    QWidget *createBottomBar();
    // The slot has to take a bool, to match the type of this pointer; that is why several slots
    // have a parameter they ignore.
    QPushButton *createButton(const char *objectName, QSize size, void (MeetingClusterInfoInnerWidget::*slot)(bool));

    void clearDisplay();
    void updateDisplay();
    void uploadAvatar(const VyrEngine::ClusterID &id, const QByteArray &png);
    MeetingGroupActions groupActions();

    VyrAvatarButton *m_avatarBtn = nullptr;
    VyrTextLineEdit *m_nameEdit = nullptr;
    QPushButton *m_dissolveBtn = nullptr;
    QPushButton *m_msgFreeBtn = nullptr;
    QPushButton *m_subBtn = nullptr;
    QPushButton *m_addBtn = nullptr;
    QLabel *m_groupIdLabel = nullptr;
    VyrBriefLabel *m_noticeLabel = nullptr;
    QLabel *m_memberTitleLabel = nullptr;
    QWidget *m_bottomBar = nullptr;
    VyrSearchLineEdit *m_searchEdit = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    // Holds the group's members without regard to the search; the number in the title comes from
    // here.
    ClusterMemberListModel *m_memberModel = nullptr;
    VyrListView *m_memberListView = nullptr;
    QWidget *m_innerWidget = nullptr;
    QWidget *m_scrollContent = nullptr;
    VyrScrollArea *m_scrollArea = nullptr;
    MemberCardOpener *m_cardOpener = nullptr;
    // The searched view of m_memberModel; the list's height and the choice of page depend on its
    // rows.
    ClusterMemberListFilterModel *m_filterModel = nullptr;
    // The selected group. Code that outlives a selection, such as an avatar upload, must keep a
    // copy of its own.
    VyrEngine::ClusterID m_clusterId;
    // The key is a plain QObject pointer because it is looked up with sender(); it is compared but
    // not followed.
    QHash<QObject *, VyrEngine::ClusterID> m_avatarUploads; // The group of each web-proxy engine at work.
    // Translated once in the constructor, with %1 left open for the number of members.
    const QString m_memberTitle;
};
