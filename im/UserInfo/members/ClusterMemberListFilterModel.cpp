/*
 * Filters and marks rows with one test, matchStart(), so a row that passes a text filter can also
 * report where its match begins. Setting a new text runs the filter again over the source.
 */
#include "ClusterMemberListFilterModel.h"

ClusterMemberListFilterModel::ClusterMemberListFilterModel(QAbstractItemModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
}

void ClusterMemberListFilterModel::setFilterString(QString filterString)
{
    m_filterString = std::move(filterString);
    // Not invalidateFilter(): it takes out each run of rows by itself, which is quadratic for scattered matches.
    invalidate();
}

QVariant ClusterMemberListFilterModel::data(const QModelIndex &index, int role) const
{
    if (role == FilterTextRole)
        return m_filterString;
    if (role != MatchRole)
        return QSortFilterProxyModel::data(index, role);
    // An empty text would match every alias at 0, so it is turned into no match. With the text
    // "nn", the alias "Anna" gives 1.
    const int start = m_filterString.isEmpty() ? -1 : matchStart(index);
    return start < 0 ? QVariant() : start;
}

bool ClusterMemberListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterString.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return matchStart(row) >= 0 && memberAt(row);
}

int ClusterMemberListFilterModel::matchStart(const QModelIndex &row) const
{
    return row.data(AliasRole).toString().indexOf(m_filterString, 0, Qt::CaseInsensitive);
}
