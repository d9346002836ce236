// The local search database, as far as it finds the members of a group.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace VyrEngine {

struct ClusterMemberKey
{
    quint64 uid = 0;
    quint64 clusterId = 0;
};

class VyrSearchInfoData
{
public:
    enum SearchType { SearchUserName = 8, SearchAliasName = 16 };

    // A text that was searched, and the positions that matched in the form VyrUtils::highlight() reads.
    struct Match
    {
        QString text;
        QString positions;
    };

    VyrSearchInfoData() = default;
    VyrSearchInfoData(ClusterMemberKey key, Match userName, Match aliasName)
        : m_key(key)
        , m_userName(std::move(userName))
        , m_aliasName(std::move(aliasName))
    {
    }

    QVariant getKeyValue() const; // Holds a ClusterMemberKey.
    bool testSearchType(SearchType type) const;
    QString getSrcUserName() const { return m_userName.text; }
    QString getSrcAliasName() const { return m_aliasName.text; }
    QString getSearchUserNamePostionString() const { return m_userName.positions; }
    QString getSearchAliasNamePostionString() const { return m_aliasName.positions; }

private:
    ClusterMemberKey m_key;
    Match m_userName;
    Match m_aliasName;
};

} // namespace VyrEngine

class SearchDataBaseProcess
{
public:
    static SearchDataBaseProcess *getInstance();

    int getClusterMemberInfoCount(const QString &key, quint64 clusterId) const;
    // Appends one page of at most 20 hits.
    void searchClusterMemberInfo(const QString &key, quint64 clusterId, QVector<VyrEngine::VyrSearchInfoData> &hits,
                                 int offset) const;
};

Q_DECLARE_METATYPE(VyrEngine::ClusterMemberKey)
