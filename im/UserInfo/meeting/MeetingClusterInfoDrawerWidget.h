/*
 * Declares a drawer that outside code can create, alone or inside a host, but that is otherwise
 * driven by signals reaching its private slots. Its state centres on one group id: onChatWith()
 * changes it, onUpdateClusterInfo() compares against it, and the user's actions apply to it.
 * QWidget has to stay the first base class, as moc requires.
 */
#pragma once

#include "popup/BasePopupControl.h"

#include <QModelIndex>

class ClusterInfoDrawerWidget;
class ClusterMemberListFilterModel;
class ClusterMemberListModel;
class MeetingGroupActions;
class MemberCardOpener;
class QPushButton;
class QStackedWidget;
class VyrBriefLabel;
class VyrListView;
class VyrSearchLineEdit;
class VyrTextLineEdit;

// The drawer beside a plain group's chat in meeting mode: name, notice, members, and the way out of the group. It
// follows the chats that the host opens, also while it is hidden.
class USERINFO_EXPORT MeetingClusterInfoDrawerWidget : public QWidget, public BasePopupControl
{
    Q_OBJECT

public:
    explicit MeetingClusterInfoDrawerWidget(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~MeetingClusterInfoDrawerWidget() override;

    static ClusterInfoDrawerWidget *createDrawerWidget(QWidget *parent = nullptr);

private slots:
    // Takes the signal's full argument list, though the id alone decides what happens.
    void onChatWith(VyrEngine::ClusterID id, bool bScroll = true, bool bOpenHomework = false,
                    bool bCreateTempClassroom = false);
    void onNameChanged();
    void onClickNotice();
    void onClickQuit(bool checked);
    void onClickedItem(QModelIndex index);
    void onCustomContextMenu(QPoint pos);
    void onMenuAddFriend();
    void onMenuOutGrade();
    void onMenuShareCard();
    void onClickAdd();
    void onClickSub();
    void onUpdateClusterInfo(const std::vector<VyrEngine::ClusterID> &clusters);

private:
    void initUi();
    void setupMemberList();
    void updateDisplay();
    void search(const QString &text);
    void showMemberPage();
    // Returns a short-lived helper by value; it is not kept between actions.
    MeetingGroupActions groupActions();

    VyrTextLineEdit *m_nameEdit = nullptr;
    VyrBriefLabel *m_noticeLabel = nullptr;
    VyrSearchLineEdit *m_searchEdit = nullptr;
    VyrListView *m_memberListView = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QPushButton *m_quitBtn = nullptr;
    ClusterMemberListModel *m_memberModel = nullptr;
    // Default-constructed until the first plain group's chat is opened.
    VyrEngine::ClusterID m_clusterId;
    MemberCardOpener *m_cardOpener = nullptr;
    // Sits on top of m_memberModel and feeds the view, so its row count is the number of matches,
    // not of members.
    ClusterMemberListFilterModel *m_filterModel = nullptr;
};
