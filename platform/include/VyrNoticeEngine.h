// Takes the answers to friend requests.
#pragma once

#include "VyrCommonEngine.h"

namespace VyrEngine {

class NoticeEngine
{
public:
    static NoticeEngine *instance();

    void replyFriendRequest(const FriendRequestInfo &request);
};

} // namespace VyrEngine
