#pragma once

#include "MemberRoles.h"

#include <QAbstractListModel>

#include <map>

// The members of one group that pass one role filter, in the engine's order. It follows the engines by itself, and
// saves a class alias that is edited in a row.
class ClusterMemberListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ItemType { AddMembersItem = 0, DeleteMembersItem = 1, MemberRowItem = 2 };
    enum RoleFilter { AllMembers = 0, Teachers = 1, Students = 2, Auditors = 3 };

    struct MemberItem
    {
        ItemType type;
        VyrEngine::ClusterMemberInfoPtr member;
    };

    ClusterMemberListModel(bool innerPage, QObject *parent);

    void setRoleFilter(int filter) { m_roleFilter = filter; } // Takes effect with the next reload.
    void setClusterId(const VyrEngine::ClusterID &id);
    void resetMembers();

    int teacherCount() const;
    int rowOfMember(quint64 uid) const; // Also 0 when no row holds the member.

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Sends an alias off, and answers false all the same: it is not saved until the service says so.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void requestEditClusterMemberNicknames(const VyrEngine::ClusterID &classId,
                                           const std::map<quint64, QString> &aliases);

private slots:
    void onUpdateClusterOwner(const std::vector<VyrEngine::ClusterID> &clusters);
    void onResetClusterMembers(const VyrEngine::ClusterID &id, const std::vector<quint64> &members);
    void onUpdateUserInfo(const std::vector<quint64> &users);

private:
    // The rows by member. Every avatar that arrives is a notice, so finding its row must not walk the list. A table
    // of row numbers costs a list of 10,000 members 64 KB, a tenth of what a hash node for each would.
    class RowIndex
    {
    public:
        void rebuild(const std::vector<MemberItem> &rows);
        int find(const std::vector<MemberItem> &rows, quint64 uid) const; // -1 when no row holds the member.

    private:
        size_t slotOf(quint64 uid) const;

        std::vector<int> m_slots; // Row numbers; -1 for a free slot. A third of them at least is free.
    };

    void loadRows(const VyrEngine::ClusterInfo &info);
    void refreshRowOf(quint64 uid);
    const MemberItem *itemAt(const QModelIndex &index) const;
    std::map<quint64, QString> aliasesOf(const std::vector<quint64> &uids) const;

    VyrEngine::ClusterID m_clusterId;
    std::vector<MemberItem> m_rows;
    RowIndex m_rowIndex;
    std::map<quint64, QString> m_aliases;
    int m_roleFilter = AllMembers;
};

Q_DECLARE_METATYPE(ClusterMemberListModel::ItemType)
