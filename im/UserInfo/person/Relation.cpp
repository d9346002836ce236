/*
 * Answers from the contacts engine how a person stands to the signed-in user and whether the
 * profile is hidden.
 */
#include "Relation.h"

#include <VyrUtils.h>

Relation relationTo(quint64 uid)
{
    if (uid == ownUid())
        return RelationSelf;
    return contactsEngine()->isFriend(uid) ? RelationFriend : RelationStranger;
}

bool hidesProfile(quint64 uid, Relation relation)
{
    constexpr int Profile = VyrEngine::ContactsEngine::PrivacyProfile;
    // A colleague, friend or not, is held back only by the first setting.
    return contactsEngine()->isHideInfoToAll(uid, Profile)
           || (relation == RelationStranger && contactsEngine()->isHideInfoToStranger(uid, Profile));
}

bool isCancelled(const VyrEngine::UserInfoPtr &user)
{
    return user && VyrUtils::isAccountCancellation(user->telephone());
}
