/*
 * Offers the members of a shared course record as rows and has a row repainted when its user's
 * avatar changes. A new record replaces the old one by a model reset, and the rows carry no
 * picture, so dataChanged is enough to make a view paint afresh.
 */
#include "MembersListModel.h"

#include <VyrCoreEngine.h>

#include <QSet>

MembersListModel::MembersListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this, &MembersListModel::onUserAvatarChanged,
            Qt::QueuedConnection);
}

void MembersListModel::setCourseInfo(const OpenCourseInfoPtr &course)
{
    // A null record is allowed and leaves no rows.
    beginResetModel();
    m_course = course;
    endResetModel();
}

int MembersListModel::rowCount(const QModelIndex & /*parent*/) const
{
    return m_course ? int(m_course->members.size()) : 0;
}

QVariant MembersListModel::data(const QModelIndex &index, int role) const
{
    // With no record rowCount() is 0, so this test also guards the access below.
    if (role != MemberRole || index.row() < 0 || index.row() >= rowCount())
        return {};
    return QVariant::fromValue(m_course->members[index.row()]);
}

void MembersListModel::onUserAvatarChanged(const std::vector<quint64> &users)
{
    // The connection is queued, so the rows are those of the record held when the call arrives. A
    // user who has several rows gets each of them refreshed.
    const QSet<quint64> changed(users.begin(), users.end());
    for (int row = 0; row < rowCount(); ++row) {
        if (const auto &member = m_course->members[row]; member && changed.contains(member->uid))
            emit dataChanged(index(row), index(row));
    }
}
