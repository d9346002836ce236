// What is known of an open course: the service's account of it for an outsider, the local class for a member.
#pragma once

#include "common/SignedFormRequest.h"

#include <VyrCourseEngine.h>

class QJsonObject;
class QNetworkReply;

struct OpenMemberInfo
{
    quint64 uid = 0;
    QString nickName;
    QString logo;
    int identify = 0; // The standing in the course; the higher comes first.
    VyrEngine::ClusterMemberInfo::LessonIdentity lessonIdentity = VyrEngine::ClusterMemberInfo::LessonNone;
    QString account;
};
using OpenMemberInfoPtr = std::shared_ptr<OpenMemberInfo>;
Q_DECLARE_METATYPE(OpenMemberInfoPtr)

// Shared between the cache, the cards and their lists, so a record is not changed once it is made.
struct OpenCourseInfo
{
    VyrEngine::ClusterID clusterId() const { return {courseId, VyrEngine::ClusterTypeCourse}; }

    qint64 fetchTime = 0; // Seconds since 1970; 0 when the service did not vouch for the record.
    quint64 schoolUid = 0;
    quint64 courseId = 0;
    QString courseName;
    QString courseIntroduce;
    QString courseLogo;
    quint64 studentsNum = 0;
    quint64 teacherCount = 0;
    std::vector<OpenMemberInfoPtr> members;
};
using OpenCourseInfoPtr = std::shared_ptr<OpenCourseInfo>;

// Reads the "data" of the service's reply, and has the members' avatars fetched.
OpenCourseInfoPtr readOpenCourse(const QJsonObject &data, quint64 courseId, quint64 viewer);

// The service's answer to getOpenCourseInfos. A failure may come with a course too.
struct OpenCourseFetchReply
{
    static OpenCourseFetchReply read(QNetworkReply *reply, quint64 courseId, quint64 viewer);

    SignedFormRequest::Reply result;
    OpenCourseInfoPtr course; // Null unless "data" is an object with content.
};

// The course record may be null.
OpenCourseInfoPtr localOpenCourse(const VyrEngine::ClusterInfo &group, quint64 courseId,
                                  const VyrEngine::CourseInfoPtr &course);
