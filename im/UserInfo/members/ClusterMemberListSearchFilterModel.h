#pragma once

#include "MemberRoles.h"

#include <QSortFilterProxyModel>

class ClusterMemberSearchData;

// Narrows a member list to those whom the search database finds for a text, and fetches more of them as the list is
// scrolled. Its MatchRole is the database's position text. Every change of the hits is one model reset.
class ClusterMemberListSearchFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ClusterMemberListSearchFilterModel(QAbstractItemModel *source, QObject *parent);

    void chatWith(VyrEngine::ClusterID id);
    QString filterString() const { return m_filterString; }
    QVariant data(const QModelIndex &index, int role) const override;

public slots:
    void setFilterString(QString filterString);
    void onScrollFilter(float index); // The scroll position, from 0 to 1.
    void onSrcModelReset();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void showFirstHits();
    void showHits();

    QString m_filterString;
    ClusterMemberSearchData *m_searchData;
};
