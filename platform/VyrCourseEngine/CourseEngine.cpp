/*
 * Answers questions about a course from the shared world object, either at once or through a
 * future. Both ways look the id up through findCourse, so a course and a group count alike, and an
 * unknown id gives an empty result instead of an error.
 */
#include <VyrCourseEngine.h>

#include "world/World.h"

#include <QFutureInterface>

using StandIn::World;
using StandIn::world;

namespace VyrEngine {

namespace {

const World::Cluster *findCourse(quint64 courseId)
{
    const World::Cluster *course = world().cluster({courseId, ClusterTypeCourse});
    return course ? course : world().cluster({courseId, ClusterTypeGroup});
}

} // namespace

CourseEngine *CourseEngine::instance()
{
    static CourseEngine engine;
    return &engine;
}

QFuture<CourseInfoPtr> CourseEngine::getCourseInfo(quint64 schoolId, quint64 courseId)
{
    QFutureInterface<CourseInfoPtr> promise(QFutureInterfaceBase::Started);
    world().take("getCourseInfo", {schoolId, courseId}, [promise, courseId](const StandIn::Result &result) mutable {
        // Stays null when the call failed or the id is unknown. The future finishes in those cases
        // too, so a caller must test the pointer.
        CourseInfoPtr record;
        if (const World::Cluster *course = result.ok() ? findCourse(courseId) : nullptr)
            record =
                CourseInfoPtr::create(CourseInfo{course->name, course->brief, course->courseType, course->courseAttr});
        promise.reportFinished(&record);
    });
    return promise.future();
}

quint64 CourseEngine::getSchoolId(quint64 courseId) const
{
    const World::Cluster *course = findCourse(courseId);
    return course ? course->schoolId : 0;
}

QString CourseEngine::getCourseName(quint64 courseId) const
{
    const World::Cluster *course = findCourse(courseId);
    return course ? course->name : QString();
}

} // namespace VyrEngine
