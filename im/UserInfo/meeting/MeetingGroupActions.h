#pragma once

#include "common/Hold.h"
#include "members/MemberActions.h"

class QLineEdit;
class VyrBriefLabel;

// What the meeting drawer and the meeting page do to their group. Make one on the stack for each action: it keeps the
// group that the action was started for, and outlives a panel that dies under a dialog. Whatever changes the group for
// everybody, other than adding members, is the owner's alone.
class MeetingGroupActions
{
public:
    struct MenuEntries
    {
        MemberMenuEntry addFriend;
        MemberMenuEntry remove;
        MemberMenuEntry shareCard;
    };

    // shownId is the panel's own member, which tells whether it has turned to another group under a dialog. With a
    // control, each dialog is counted there.
    MeetingGroupActions(QWidget *panel, BasePopupControl *control, const VyrEngine::ClusterID &shownId,
                        QAbstractItemView *memberList);

    void rename(QLineEdit *nameEdit) const;
    void editNotice(VyrBriefLabel *label, const QString &title) const;
    void dissolveOrQuit(const QString &dissolveQuestion, const QString &quitQuestion) const; // Both are rich text.
    void addMembers(const QString &title) const;
    void removeMembers(const QString &title) const;

    // These act on the member of the list's current row.
    void showMemberMenu(QPoint pos, const MenuEntries &entries) const;
    void addFriend(const QString &youthModeNotice) const;
    void removeMember(const QString &questionPattern) const;
    void shareCard() const;

private:
    Hold holdOpen() const;

    QWidget *const m_panel;
    BasePopupControl *const m_control;
    const VyrEngine::ClusterID &m_shownId;
    const VyrEngine::ClusterID m_id;
    QAbstractItemView *const m_memberList;
};
