// How another person stands to the signed-in user, and what follows from that on every card.
#pragma once

#include "common/UserInfoGlobal.h"

// Who counts as a colleague is each card's own business.
enum Relation {
    RelationStranger = 0,
    RelationFriend = 1,
    RelationColleague = 2,
    RelationFriendAndColleague = RelationFriend | RelationColleague,
    RelationSelf = 4,
};

constexpr bool isFriend(Relation relation)
{
    return (relation & RelationFriend) != 0;
}

constexpr bool isFriendOrColleague(Relation relation)
{
    return (relation & RelationFriendAndColleague) != 0;
}

constexpr Relation asColleague(Relation relation)
{
    return relation == RelationSelf ? relation : Relation(relation | RelationColleague);
}

Relation relationTo(quint64 uid); // Stranger, friend or self.

// Whether the person keeps gender, age and location from somebody in that relation.
bool hidesProfile(quint64 uid, Relation relation);

bool isCancelled(const VyrEngine::UserInfoPtr &user); // False without a record.
