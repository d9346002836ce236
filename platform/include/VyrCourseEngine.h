// Course records, which arrive later than the groups they belong to.
#pragma once

#include "VyrCommonEngine.h"

#include <QFuture>
#include <QObject>
#include <QSharedPointer>

namespace VyrEngine {

struct CourseInfo
{
    bool everyoneCanJoin() const { return ClusterInfo::everyoneCanJoin(courseAttr); }
    bool disableAddFriendInGroup() const { return ClusterInfo::disableAddFriendInGroup(courseAttr); }

    QString name;
    QString brief;
    int courseType = 0;
    quint32 courseAttr = 0;
};
using CourseInfoPtr = QSharedPointer<CourseInfo>;

class CourseEngine : public QObject
{
    Q_OBJECT

public:
    static CourseEngine *instance();

    QFuture<CourseInfoPtr> getCourseInfo(quint64 schoolId, quint64 courseId); // May deliver a null record.
    quint64 getSchoolId(quint64 courseId) const;
    QString getCourseName(quint64 courseId) const;

signals:
    void signalCoursePixmapChanged(quint64 schoolId, quint64 courseId);
};

} // namespace VyrEngine
