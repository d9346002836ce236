#pragma once

#include "MemberRoles.h"

#include <QSortFilterProxyModel>

// Narrows a member list to the rows whose alias holds a text, in any case. Its MatchRole is the start of the match.
class ClusterMemberListFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ClusterMemberListFilterModel(QAbstractItemModel *source, QObject *parent);

    QString filterString() const { return m_filterString; }
    QVariant data(const QModelIndex &index, int role) const override;

public slots:
    void setFilterString(QString filterString);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int matchStart(const QModelIndex &row) const;

    QString m_filterString;
};
