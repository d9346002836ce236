// The people, schools and groups that the host shows and the tests start from.
#pragma once

#include "World.h"

namespace StandIn::Sample {

// Who can sign in. The first three belong to every group but the open course; the outsider to none.
constexpr quint64 Owner = 1001;   // Owns the three classes and Group. On the staff of both schools.
constexpr quint64 Teacher = 1002; // On the staff of MainSchool.
constexpr quint64 Student = 1003; // Has a class alias.
constexpr quint64 Outsider = 1004;

// Further members of Class. Whoever signs in has the same friends.
constexpr quint64 Auditor = 1005;
constexpr quint64 Friend = 1006;    // A student, also in OtherClass and both groups.
constexpr quint64 Stranger = 1007;  // A student, also in OtherClass and Group.
constexpr quint64 Colleague = 1008; // A teacher on the staff of MainSchool, no friend and without a chat.
constexpr quint64 LongName = 1009;  // A muted student and friend with an over-long name and alias.
constexpr quint64 Reserved = 1010;  // A student who hides the profile from strangers and the number from searches.
constexpr quint64 Cancelled = 1011; // A student whose account is cancelled.

// In no class.
constexpr quint64 Requester = 1012;         // Waits for the answer to a friend request.
constexpr quint64 PenFriend = 1013;         // A friend abroad with an empty profile.
constexpr quint64 FriendlyColleague = 1014; // A friend on the staff of both schools.

constexpr quint64 FirstPupil = 100000; // The generated students count up from here.

constexpr quint64 MainSchool = 9001;
constexpr quint64 OtherSchool = 9002; // Has lower limits, and lets nobody quit or open a class to all.

inline const VyrEngine::ClusterID Class{5001, VyrEngine::ClusterTypeCourse};
// At OtherSchool. Its attributes come only with the course record: closed to joining and to adding friends.
inline const VyrEngine::ClusterID OtherClass{5002, VyrEngine::ClusterTypeCourse};
inline const VyrEngine::ClusterID TeachingClass{5003, VyrEngine::ClusterTypeCourse};
inline const VyrEngine::ClusterID OpenCourse{5004, VyrEngine::ClusterTypeCourse}; // Owned by Colleague.
inline const VyrEngine::ClusterID Group{6001, VyrEngine::ClusterTypeGroup};
inline const VyrEngine::ClusterID UnnamedGroup{6002, VyrEngine::ClusterTypeGroup}; // Owned by Friend.

constexpr int MinimumClassSize = 3;
constexpr int DefaultClassSize = 28;
inline const QString DefaultPassword = QStringLiteral("zentrio2024");

void populate(World &world, quint64 signedIn, int classSize = DefaultClassSize);

// Adds generated students, every third with an alias, until the group has that many members.
void fillWithPupils(World &world, const VyrEngine::ClusterID &id, int size);

} // namespace StandIn::Sample
