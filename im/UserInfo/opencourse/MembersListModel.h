#pragma once

#include "OpenCourseInfo.h"

#include <QAbstractListModel>

// The members of one open-course record, in the record's order.
class MembersListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { MemberRole = Qt::UserRole }; // An OpenMemberInfoPtr.

    explicit MembersListModel(QObject *parent = nullptr);

    void setCourseInfo(const OpenCourseInfoPtr &course);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private slots:
    void onUserAvatarChanged(const std::vector<quint64> &users);

private:
    OpenCourseInfoPtr m_course;
};
