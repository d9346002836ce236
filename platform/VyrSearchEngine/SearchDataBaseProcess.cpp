/*
 * Finds the members of a course or group whose names hold a key, and marks which characters
 * matched. Counting and paging both run on forEachHit, so a count and the pages read with the same
 * key agree as long as the members do not change. The pages are made of VyrSearchInfoData records
 * that carry the match positions for both names.
 */
#include <VyrContactsEngine.h>
#include <VyrSearchEngine.h>

#include "world/World.h"

#include <QStringMatcher>

using namespace VyrEngine;
using StandIn::world;

namespace {

constexpr int PageSize = 20;

// Calls visit with each member whose alias or user name holds the key, until it answers false. The user name is the
// name that a member row shows when there is no alias: the friend remark, else the user's display name.
template<typename Visitor>
void forEachHit(const QString &key, quint64 clusterId, Visitor visit)
{
    auto group = world().record({clusterId, ClusterTypeCourse});
    if (!group)
        group = world().record({clusterId, ClusterTypeGroup});
    // An empty key would match at position 0 of any name, so it finds nobody instead of everybody.
    if (!group || key.isEmpty())
        return;

    const QStringMatcher matcher(key, Qt::CaseInsensitive);
    for (const auto &member : group->members()) {
        const QString userName = ContactsEngine::instance()->getUserDisplayName(member->id(), 0);
        if ((matcher.indexIn(userName) >= 0 || matcher.indexIn(member->nickname()) >= 0) && !visit(*member, userName))
            return;
    }
}

// Marks the first occurrence only: for "Anna Lee" and the key "lee" the positions are "5,6,7".
// They stay empty without a match, which testSearchType relies on.
VyrSearchInfoData::Match match(const QString &text, const QString &key)
{
    QStringList positions;
    if (const int start = text.indexOf(key, 0, Qt::CaseInsensitive); start >= 0) {
        for (int i = 0; i < key.size(); ++i)
            positions.append(QString::number(start + i));
    }
    return {text, positions.join(QLatin1Char(','))};
}

} // namespace

QVariant VyrSearchInfoData::getKeyValue() const
{
    return QVariant::fromValue(m_key);
}

bool VyrSearchInfoData::testSearchType(SearchType type) const
{
    return !(type == SearchUserName ? m_userName : m_aliasName).positions.isEmpty();
}

SearchDataBaseProcess *SearchDataBaseProcess::getInstance()
{
    static SearchDataBaseProcess database;
    return &database;
}

int SearchDataBaseProcess::getClusterMemberInfoCount(const QString &key, quint64 clusterId) const
{
    int count = 0;
    forEachHit(key, clusterId, [&](const ClusterMemberInfo &, const QString &) {
        ++count;
        return true;
    });
    return count;
}

void SearchDataBaseProcess::searchClusterMemberInfo(const QString &key, quint64 clusterId,
                                                    QVector<VyrSearchInfoData> &hits, int offset) const
{
    int seen = 0;
    forEachHit(key, clusterId, [&](const ClusterMemberInfo &member, const QString &userName) {
        // With offset 20 the first 20 hits are only counted, hits 21 to 40 are appended, and the
        // 40th answers false to end the walk.
        if (seen++ >= offset)
            hits.append({{member.id(), clusterId}, match(userName, key), match(member.nickname(), key)});
        return seen < offset + PageSize;
    });
}
