// What a member's two identities mean. Every test answers false for a null member.
#pragma once

#include <VyrCommonEngine.h>

inline bool isOwner(const VyrEngine::ClusterMemberInfoPtr &member)
{
    return member && member->identity() == VyrEngine::ClusterMemberInfo::IdentityOwner;
}

inline bool isTeacher(VyrEngine::ClusterMemberInfo::LessonIdentity lesson)
{
    return lesson == VyrEngine::ClusterMemberInfo::LessonTeacher
           || lesson == VyrEngine::ClusterMemberInfo::LessonAssistant;
}

inline bool isTeacher(const VyrEngine::ClusterMemberInfoPtr &member)
{
    return member && isTeacher(member->lessonIdentity());
}

inline bool isStudentOrAuditor(const VyrEngine::ClusterMemberInfoPtr &member)
{
    using Member = VyrEngine::ClusterMemberInfo;
    return member
           && (member->lessonIdentity() == Member::LessonStudent || member->lessonIdentity() == Member::LessonAuditor);
}

// Students and auditors, former ones included.
inline bool isLearner(VyrEngine::ClusterMemberInfo::LessonIdentity lesson)
{
    using Member = VyrEngine::ClusterMemberInfo;
    return lesson == Member::LessonStudent || lesson == Member::LessonAuditor || lesson == Member::LessonFormerStudent
           || lesson == Member::LessonFormerAuditor;
}

inline bool isLearner(const VyrEngine::ClusterMemberInfoPtr &member)
{
    return member && isLearner(member->lessonIdentity());
}

// A teaching class is run by its school's administration, not by its owner.
inline bool isTeachingCourseType(int courseType)
{
    return courseType == 7 || courseType == 8;
}
