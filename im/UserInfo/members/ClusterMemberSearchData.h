#pragma once

#include "userinfo_export.h"

#include <VyrCommon.h>

// Searches one class's members in the client's search database, a page at a time, and tells who was hit and where.
// A member who has a class alias is found only through that alias.
class USERINFO_EXPORT ClusterMemberSearchData : public VyrSearchNormalData
{
    Q_OBJECT

public:
    using Hit = VyrEngine::VyrSearchInfoData;
    static constexpr int PageSize = 20;

    explicit ClusterMemberSearchData(QObject *parent = nullptr);

    void chatWith(VyrEngine::ClusterID id); // Runs the current search again in that class.
    bool nextSearch();                      // Adds a page; false when there is none left.

    QVector<quint64> getKeys() const;
    bool hasKey(quint64 uid) const { return m_hits.contains(uid); }
    // Of the user name when that matched, else of the alias.
    QString getDisplaySrcString(quint64 uid) const;
    QString getPostionString(quint64 uid) const;
    // The positions in the name that the member's row shows, which is the alias when there is one.
    QString shownPostionString(quint64 uid) const;

protected:
    void callbackSearchFunction(const QString &key, VyrSearchNode<Hit> *root) override;
    void processCourseMemberInfos(const QString &key, VyrSearchNode<Hit> *root, int offset);
    void processSearchResult(VyrSearchNode<Hit> *root);

private:
    VyrEngine::ClusterID m_clusterId;
    int m_hitCount = 0;
    int m_offset = 0;
    QHash<quint64, Hit> m_hits; // The root's children by member, since every row asks.
};
