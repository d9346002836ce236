// What the rows of a member list answer.
#pragma once

#include <VyrCommonEngine.h>

#include <QModelIndex>

enum MemberItemRole {
    MemberRole = Qt::UserRole, // VyrEngine::ClusterMemberInfoPtr
    FilterTextRole = 257,      // From the proxies: the text searched for.
    MatchRole = 258,           // From the proxies: where that text lies in the name.
    ItemTypeRole = 513,
    AliasRole = 514,
};

// Null for an invalid index.
inline VyrEngine::ClusterMemberInfoPtr memberAt(const QModelIndex &index)
{
    return index.data(MemberRole).value<VyrEngine::ClusterMemberInfoPtr>();
}
