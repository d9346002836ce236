/*
 * Derives names, validity and member lists from the stored user and group records, without
 * changing those records.
 */
#include <VyrCommonEngine.h>
#include <VyrUtils.h>

#include <algorithm>

namespace VyrEngine {

QString ClusterID::toString() const
{
    return QStringLiteral("%1:%2").arg(m_id).arg(m_type);
}

QString UserInfo::displayName() const
{
    return m_nickname.isEmpty() ? VyrUtils::displayTelephone(m_telephone, true, true) : m_nickname;
}

// A single chat is valid for any uid; a group needs the uid to be its owner or a member.
bool ClusterInfo::isValid(quint64 uid) const
{
    return uid == m_data.owner || hasMember(uid) || m_data.id.type() == ClusterTypeSingle;
}

// Null means that the user has no settings for this group, as opposed to settings with default
// values.
std::shared_ptr<ClusterUserConfig> ClusterInfo::userConfig() const
{
    return m_data.hasUserConfig ? std::make_shared<ClusterUserConfig>(m_data.alias, m_data.msgFree) : nullptr;
}

std::vector<ClusterMemberInfoPtr> ClusterInfo::vaildMmembers() const
{
    std::vector<ClusterMemberInfoPtr> valid;
    valid.reserve(m_members.size());
    std::copy_if(m_members.begin(), m_members.end(), std::back_inserter(valid),
                 [](const auto &member) { return member->memberStatus() != ClusterMemberInfo::StatusRemoved; });
    // The pointers are shared with the record, so editing a member through this list edits the
    // group's own member.
    return valid;
}

std::vector<quint64> ClusterInfo::vaildMmembersUID() const
{
    std::vector<quint64> uids;
    for (const auto &member : vaildMmembers())
        uids.push_back(member->id());
    return uids;
}

void ClusterInfo::sortMembers(std::vector<ClusterMemberInfoPtr> &members, quint64 ownUid)
{
    const auto key = [ownUid](const ClusterMemberInfo &member) {
        // False sorts before true, so the owner comes first, then the own user, then the rest by
        // uid. With owner 9, own uid 7 and members 3 and 5, the order is 9, 7, 3, 5.
        return std::tuple(member.identity() != ClusterMemberInfo::IdentityOwner, member.id() != ownUid, member.id());
    };
    std::sort(members.begin(), members.end(), [&](const auto &a, const auto &b) { return key(*a) < key(*b); });
}

} // namespace VyrEngine
