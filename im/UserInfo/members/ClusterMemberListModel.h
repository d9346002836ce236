#pragma once

#include "MemberRoles.h"

#include <QAbstractListModel>
#include <QHash>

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
    void loadRows(const VyrEngine::ClusterInfo &info);
    void refreshRowOf(quint64 uid);
    const MemberItem *itemAt(const QModelIndex &index) const;
    std::map<quint64, QString> aliasesOf(const std::vector<quint64> &uids) const;

    VyrEngine::ClusterID m_clusterId;
    std::vector<MemberItem> m_rows;
    QHash<quint64, int> m_rowOfUid; // So that a notice finds its row without a walk. A member is listed once.
    std::map<quint64, QString> m_aliases;
    int m_roleFilter = AllMembers;
};

Q_DECLARE_METATYPE(ClusterMemberListModel::ItemType)
