// Waiting for a course record.
#pragma once

#include <VyrCourseEngine.h>

#include <functional>

// Calls next later, on the GUI thread, with the course engine's record, or with null when it delivers none. It is
// dropped with the context. By then the context may show another class: next has to check.
void withCourseInfo(QObject *context, quint64 schoolId, quint64 courseId,
                    const std::function<void(const VyrEngine::CourseInfoPtr &)> &next);
