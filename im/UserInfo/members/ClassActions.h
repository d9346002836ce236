// What the panels and cards do to a class or group as a whole. Each takes the id that the action was started for.
#pragma once

#include <VyrCommonEngine.h>

#include <optional>

namespace VyrEngine {
class WebProxyEngine;
}

bool isClassOrGroup(const VyrEngine::ClusterID &id);
// False for the empty id of a panel that is shown before its first group: its buttons and switches act on nothing.
bool namesCluster(const VyrEngine::ClusterID &id);
bool ownsCluster(const VyrEngine::ClusterID &id);       // The signed-in user does, by a valid record.
bool leadsClass(const VyrEngine::ClusterInfo &cluster); // The signed-in user is a member, and its owner or a teacher.
VyrEngine::ClusterMemberInfoPtr ownMember(const VyrEngine::ClusterID &id); // Null without a valid record.

// False before any group is shown (namesCluster), and, with a line in the log, while the group is unknown and still
// being synchronised.
bool chatIsReady(const VyrEngine::ClusterID &id);
void openChat(const VyrEngine::ClusterID &id, bool withTempClassroom = false);

// A class ends through the engine, whose endCourseFinished() answers; a plain group through the contacts engine.
void requestDissolve(VyrEngine::WebProxyEngine *engine, const VyrEngine::ClusterID &id);

// Quitting a class takes two requests: the status, and after the user's confirmation the quit itself.
enum QuitStatus { QuitAllowed = 0, QuitForbidden = 1, QuitNeedsApproval = 2 };
bool mayAskToQuit(const VyrEngine::ClusterID &id); // As a student, auditor or teacher of a class.
void requestQuit(VyrEngine::WebProxyEngine *engine, const VyrEngine::ClusterID &id);

void downloadUploadedAvatar(const VyrEngine::ClusterID &id, const QString &avatarUrl);

// Remembers the group behind requests whose answers do not name it: expect() with each request, take() with each
// answer, failed ones too.
class PendingAnswers
{
public:
    void expect(const VyrEngine::ClusterID &id);

    // Empty when requests for different groups overlapped, since answers can overtake each other.
    std::optional<VyrEngine::ClusterID> take();

private:
    std::optional<VyrEngine::ClusterID> m_id;
    int m_count = 0;
};
