/*
 * Sends the answer to a friend request through the world object; only an agreed request then makes
 * its source a friend.
 */
#include <VyrNoticeEngine.h>

#include "world/World.h"

using StandIn::world;

namespace VyrEngine {

NoticeEngine *NoticeEngine::instance()
{
    static NoticeEngine engine;
    return &engine;
}

void NoticeEngine::replyFriendRequest(const FriendRequestInfo &request)
{
    const QVariantList args{request.sourceId,    request.targetId, request.date,
                            int(request.status), request.message,  request.unread};
    // The lambda keeps its own copy of request, so it does not need the caller's object.
    world().change("replyFriendRequest", args, [request] {
        if (request.status == FriendRequestInfo::Agreed)
            world().befriend(request.sourceId);
    });
}

} // namespace VyrEngine
