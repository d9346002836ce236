#include "ClusterMemberListSearchFilterModel.h"

#include "ClusterMemberSearchData.h"

namespace {
constexpr double NextPageRatio = 0.9;
}

ClusterMemberListSearchFilterModel::ClusterMemberListSearchFilterModel(QAbstractItemModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_searchData(new ClusterMemberSearchData(this))
{
    setSourceModel(source);
}

void ClusterMemberListSearchFilterModel::chatWith(VyrEngine::ClusterID id)
{
    m_searchData->chatWith(id);
    if (!m_filterString.isEmpty())
        showFirstHits();
}

void ClusterMemberListSearchFilterModel::setFilterString(QString filterString)
{
    m_filterString = std::move(filterString);
    m_searchData->setSearchUserData(m_filterString);
    showFirstHits();
}

void ClusterMemberListSearchFilterModel::onScrollFilter(float index)
{
    if (double(index) >= NextPageRatio && m_searchData->nextSearch())
        showHits();
}

void ClusterMemberListSearchFilterModel::onSrcModelReset()
{
    setFilterString(m_filterString);
}

QVariant ClusterMemberListSearchFilterModel::data(const QModelIndex &index, int role) const
{
    if (role == FilterTextRole)
        return m_filterString;
    if (role != MatchRole)
        return QSortFilterProxyModel::data(index, role);
    const auto member = memberAt(index);
    return member && m_searchData->hasKey(member->id()) ? m_searchData->shownPostionString(member->id()) : QVariant();
}

bool ClusterMemberListSearchFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterString.isEmpty())
        return true;
    const auto member = memberAt(sourceModel()->index(sourceRow, 0, sourceParent));
    return member && m_searchData->hasKey(member->id());
}

// Members who go by an alias drop out of a page. Too few rows could not be scrolled, and so never reach the next one.
void ClusterMemberListSearchFilterModel::showFirstHits()
{
    while (m_searchData->getKeys().size() < ClusterMemberSearchData::PageSize) {
        if (!m_searchData->nextSearch())
            break;
    }
    showHits();
}

// A reset makes the proxy forget its rows and filter them anew, in one pass, when they are next asked for.
void ClusterMemberListSearchFilterModel::showHits()
{
    beginResetModel();
    endResetModel();
}
