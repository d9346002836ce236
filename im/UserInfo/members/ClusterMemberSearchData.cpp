/*
 * Loads the hits for a search text page by page from the search database and answers questions
 * about them by member. callbackSearchFunction() starts a search with the count and the first
 * page, and nextSearch() appends further pages to the same root. After each page
 * processSearchResult() prunes the root's children and rebuilds m_hits, from which the lookups by
 * uid are served.
 */
#include "ClusterMemberSearchData.h"

using Hit = ClusterMemberSearchData::Hit;

namespace {

quint64 uidOf(const Hit &hit)
{
    return hit.getKeyValue().value<VyrEngine::ClusterMemberKey>().uid;
}

bool matchedName(const Hit &hit)
{
    return hit.testSearchType(Hit::SearchUserName);
}

bool matchedAlias(const Hit &hit)
{
    return hit.testSearchType(Hit::SearchAliasName);
}

} // namespace

ClusterMemberSearchData::ClusterMemberSearchData(QObject *parent)
    : VyrSearchNormalData(parent)
{
}

void ClusterMemberSearchData::chatWith(VyrEngine::ClusterID id)
{
    // Set before the search is run again, because the queries read m_clusterId.
    m_clusterId = id;
    setSearchUserData(searchText());
}

bool ClusterMemberSearchData::nextSearch()
{
    if (m_offset >= m_hitCount)
        return false;
    // The offset counts database rows, not the nodes that are left. If 5 of the first 20 hits were
    // dropped, the next page still starts at 20.
    m_offset += PageSize;
    processCourseMemberInfos(searchText(), searchRoot(), m_offset);
    processSearchResult(searchRoot());
    return true;
}

QVector<quint64> ClusterMemberSearchData::getKeys() const
{
    // Read from the nodes, so a member with two hits is listed twice, while m_hits holds one of
    // them.
    QVector<quint64> uids;
    if (searchRoot()) {
        for (const auto *node : searchRoot()->getChilds())
            uids.append(uidOf(node->getData()));
    }
    return uids;
}

QString ClusterMemberSearchData::getDisplaySrcString(quint64 uid) const
{
    // An unknown uid yields a default hit, which ends in an empty string when it matches neither
    // type.
    const Hit hit = m_hits.value(uid);
    if (matchedName(hit))
        return hit.getSrcUserName();
    return matchedAlias(hit) ? hit.getSrcAliasName() : QString();
}

QString ClusterMemberSearchData::getPostionString(quint64 uid) const
{
    const Hit hit = m_hits.value(uid);
    if (matchedName(hit))
        return hit.getSearchUserNamePostionString();
    return matchedAlias(hit) ? hit.getSearchAliasNamePostionString() : QString();
}

QString ClusterMemberSearchData::shownPostionString(quint64 uid) const
{
    const Hit hit = m_hits.value(uid);
    // When both names matched, getPostionString() would answer for the user name, so the alias is
    // tried first.
    return matchedAlias(hit) ? hit.getSearchAliasNamePostionString() : getPostionString(uid);
}

void ClusterMemberSearchData::callbackSearchFunction(const QString &key, VyrSearchNode<Hit> *root)
{
    m_hitCount = SearchDataBaseProcess::getInstance()->getClusterMemberInfoCount(key, m_clusterId.id());
    m_offset = 0;
    processCourseMemberInfos(key, root, m_offset);
    processSearchResult(root);
}

void ClusterMemberSearchData::processCourseMemberInfos(const QString &key, VyrSearchNode<Hit> *root, int offset)
{
    QVector<Hit> page;
    SearchDataBaseProcess::getInstance()->searchClusterMemberInfo(key, m_clusterId.id(), page, offset);
    for (const Hit &hit : std::as_const(page))
        root->addNode(new VyrSearchNode<Hit>(hit));
}

void ClusterMemberSearchData::processSearchResult(VyrSearchNode<Hit> *root)
{
    if (!root)
        return;

    // The root holds the hits of all pages loaded so far, so the table is rebuilt from the whole
    // of it.
    m_hits.clear();
    // A copy of the list, since nodes are removed from the root during the loop.
    const auto nodes = root->getChilds();
    for (auto *node : nodes) {
        const Hit &hit = node->getData();
        // With the alias "Bob", a member named "Anna" is dropped from a search for "Ann".
        // Otherwise the first hit of a member stays in the table: a fresh entry matches neither
        // type and is filled, and a later hit finds it taken.
        if (matchedName(hit) && !matchedAlias(hit) && !hit.getSrcAliasName().isEmpty())
            root->removeNode(node);
        else if (Hit &first = m_hits[uidOf(hit)]; !matchedName(first) && !matchedAlias(first))
            first = hit;
    }
}
