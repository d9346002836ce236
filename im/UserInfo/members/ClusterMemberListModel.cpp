/*
 * Lists the members of one class or group, narrowed by role, with an alias for each. A change of
 * id or an engine signal about the group rebuilds everything through resetMembers(), while news
 * about a few users only refreshes their aliases and signals their rows. m_rows holds the members
 * in display order, m_rowIndex finds a row by uid, and m_aliases keeps the names; the index stores
 * row numbers, so it is rebuilt along with m_rows. An edited alias is stored at once, sent to the
 * server, and replaced by a reset if saving fails.
 */
#include "ClusterMemberListModel.h"

#include "common/Membership.h"
#include "common/SignedFormRequest.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

using namespace VyrEngine;

namespace {

// Above this, one reset replaces the single refreshes, each of which asks the engine for one alias
// and signals one row. Ten users are still refreshed singly, eleven cause a reset.
constexpr size_t MostUsersRefreshedSingly = 10;

bool passes(int roleFilter, const ClusterMemberInfo &member)
{
    switch (roleFilter) {
    case ClusterMemberListModel::AllMembers:
        return true;
    case ClusterMemberListModel::Teachers:
        return isTeacher(member.lessonIdentity());
    case ClusterMemberListModel::Students:
        return member.lessonIdentity() == ClusterMemberInfo::LessonStudent;
    case ClusterMemberListModel::Auditors:
        return member.lessonIdentity() == ClusterMemberInfo::LessonAuditor;
    // A filter value not listed above lets nobody through, so the list is empty.
    default:
        return false;
    }
}

QString memberListJson(const std::map<quint64, QString> &aliases)
{
    QJsonArray list;
    // The uid goes out as text, since JSON numbers are commonly read as doubles, which hold every
    // integer exactly only up to 2 to the power of 53.
    for (const auto &[uid, alias] : aliases)
        list.append(QJsonObject{{"nickname", alias}, {"uid", QString::number(uid)}});
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

bool aliasesWereSaved(QNetworkReply *networkReply)
{
    const SignedFormRequest::Reply reply = SignedFormRequest::readApi(networkReply);
    reply.logFailure();
    if (!reply.ok())
        return false;
    // An answer can be ok as a whole and still carry entries in its data, which count as a failure
    // here. A missing data field reads as an empty array and passes.
    if (reply.root.value(QLatin1String("data")).toArray().isEmpty())
        return true;
    qWarning().noquote() << "data error:" << reply.body;
    return false;
}

} // namespace

ClusterMemberListModel::ClusterMemberListModel(bool /*innerPage*/, QObject *parent)
    : QAbstractListModel(parent)
{
    qRegisterMetaType<ItemType>("ClusterMemberListModel::ItemType");
    // The signals in each braced list share one signature, which is what lets a single loop run
    // over them.
    for (const auto signal :
         {&ContactsEngine::updateClusterOwner, &ContactsEngine::signalAddCluster, &ContactsEngine::signalDelCluster})
        connect(contactsEngine(), signal, this, &ClusterMemberListModel::onUpdateClusterOwner);
    for (const auto signal : {&ContactsEngine::updateClusterMemberNicknames, &ContactsEngine::addClusterMember,
                              &ContactsEngine::deleteClusterMember, &ContactsEngine::updateClusterMemberInfo,
                              &ContactsEngine::updateClusterMemberSetting})
        connect(contactsEngine(), signal, this, &ClusterMemberListModel::onResetClusterMembers);
    connect(contactsEngine(), &ContactsEngine::updateUserInfo, this, &ClusterMemberListModel::onUpdateUserInfo);
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this,
            &ClusterMemberListModel::onUpdateUserInfo, Qt::QueuedConnection);
    resetMembers();
}

void ClusterMemberListModel::setClusterId(const ClusterID &id)
{
    // exchange() stores the new id and returns the old one, so setting the same id again leaves
    // the rows and the views alone.
    if (std::exchange(m_clusterId, id) != id)
        resetMembers();
}

void ClusterMemberListModel::resetMembers()
{
    beginResetModel();
    m_rows.clear();
    if (const auto info = validClusterInfo(m_clusterId))
        loadRows(*info);
    // Has to come before endResetModel(), because views and listeners may ask for rows as soon as
    // that signals. It runs for an empty list too, so no old row number survives.
    m_rowIndex.rebuild(m_rows);
    endResetModel();
}

void ClusterMemberListModel::loadRows(const ClusterInfo &info)
{
    // Filtered first, so that the few teachers of a large class do not pay for sorting its students.
    std::vector<ClusterMemberInfoPtr> members = info.vaildMmembers();
    const auto isLeftOut = [this](const ClusterMemberInfoPtr &member) { return !passes(m_roleFilter, *member); };
    members.erase(std::remove_if(members.begin(), members.end(), isLeftOut), members.end());
    ClusterInfo::sortMembers(members, ownUid());

    std::vector<quint64> uids;
    uids.reserve(members.size());
    m_rows.reserve(members.size());
    for (ClusterMemberInfoPtr &member : members) {
        // The id is read first, because the next line moves the pointer away.
        uids.push_back(member->id());
        m_rows.push_back({MemberRowItem, std::move(member)});
    }
    m_aliases = aliasesOf(uids);
}

int ClusterMemberListModel::teacherCount() const
{
    // Counts the loaded rows, so the role filter applies: teachers it left out are not counted.
    return int(
        std::count_if(m_rows.begin(), m_rows.end(), [](const MemberItem &row) { return isTeacher(row.member); }));
}

int ClusterMemberListModel::rowOfMember(quint64 uid) const
{
    // An unknown user gives 0, the same as the first row, so the result does not prove membership.
    return std::max(0, m_rowIndex.find(m_rows, uid));
}

int ClusterMemberListModel::rowCount(const QModelIndex & /*parent*/) const
{
    return int(m_rows.size());
}

QVariant ClusterMemberListModel::data(const QModelIndex &index, int role) const
{
    const MemberItem *item = itemAt(index);
    if (!item)
        return {};

    switch (role) {
    case MemberRole:
        return QVariant::fromValue(item->member);
    case ItemTypeRole:
        return QVariant::fromValue(item->type);
    case AliasRole: {
        const auto alias = m_aliases.find(item->member->id());
        return alias == m_aliases.end() ? QString() : alias->second;
    }
    default:
        return {};
    }
}

bool ClusterMemberListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const MemberItem *item = itemAt(index);
    if (!item || role != Qt::EditRole)
        return false;

    const quint64 uid = item->member->id();
    const QString alias = value.toString();
    // Clearing an alias puts the user's display name in the row, while the request below still
    // sends the empty text. If the user is not known, the row gets the empty text too.
    const auto userWithoutAlias = alias.isEmpty() ? contactsEngine()->getUserInfo(uid, false) : nullptr;
    m_aliases[uid] = userWithoutAlias ? userWithoutAlias->displayName() : alias;
    requestEditClusterMemberNicknames(m_clusterId, {{uid, alias}});
    return false;
}

void ClusterMemberListModel::requestEditClusterMemberNicknames(const ClusterID &classId,
                                                               const std::map<quint64, QString> &aliases)
{
    const auto info = contactsEngine()->getClusterInfo(classId, 0);
    if (!info)
        return;

    // Carries the uid of the group's owner, or the id of its school when the owner's uid is 0.
    const SignedFormRequest::ApiForm form{
        QStringLiteral("%1/api/zentrio.api.php?action=editClusterMemberNicknames"),
        info->ownerUID() != 0 ? info->ownerUID() : info->schoolId(),
        coreEngine()->getTimeStamp(),
        {
            {"clusterId", QString::number(classId.id())},
            {"clusterType", QString::number(classId.type())},
            {"memberList", memberListJson(aliases)},
        },
    };
    // A saved alias comes back through the engine. One that was not must leave the row that already shows it.
    SignedFormRequest::postApi(form, this, [this, classId](QNetworkReply *reply) {
        // The model may have moved on to another group by the time the answer comes, and that
        // group needs no reset.
        if (!aliasesWereSaved(reply) && classId == m_clusterId)
            resetMembers();
    });
}

void ClusterMemberListModel::onUpdateClusterOwner(const std::vector<ClusterID> &clusters)
{
    if (contains(clusters, m_clusterId))
        resetMembers();
}

void ClusterMemberListModel::onResetClusterMembers(const ClusterID &id, const std::vector<quint64> & /*members*/)
{
    if (id == m_clusterId)
        resetMembers();
}

void ClusterMemberListModel::onUpdateUserInfo(const std::vector<quint64> &users)
{
    if (users.size() > MostUsersRefreshedSingly) {
        resetMembers();
        return;
    }
    for (const quint64 uid : users)
        refreshRowOf(uid);
}

void ClusterMemberListModel::refreshRowOf(quint64 uid)
{
    const int row = m_rowIndex.find(m_rows, uid);
    if (row < 0)
        return;

    const auto aliases = aliasesOf({uid});
    // If the lookup returns no entry for the user, the row keeps the alias it has and no change is
    // signalled.
    if (const auto alias = aliases.find(uid); alias != aliases.end()) {
        m_aliases[uid] = alias->second;
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    }
}

void ClusterMemberListModel::RowIndex::rebuild(const std::vector<MemberItem> &rows)
{
    // The index is a hash table with linear probing. Its size is a power of two, at least 8 and
    // about one and a half times the rows: 5 rows need 7 and get 8, 10 rows need 15 and get 16.
    // Some slot therefore stays empty, which is what ends the search in find().
    size_t size = 8;
    while (size < rows.size() + rows.size() / 2)
        size *= 2;
    m_slots.assign(size, -1);
    for (int row = 0; row < int(rows.size()); ++row) {
        // A member listed twice keeps the later row.
        size_t slot = slotOf(rows[row].member->id());
        // Walks past slots taken by other members and stops at a free one or at this member's own.
        while (m_slots[slot] >= 0 && rows[m_slots[slot]].member->id() != rows[row].member->id())
            slot = (slot + 1) % m_slots.size();
        m_slots[slot] = row;
    }
}

int ClusterMemberListModel::RowIndex::find(const std::vector<MemberItem> &rows, quint64 uid) const
{
    if (m_slots.empty())
        return -1;
    // The first free slot proves that the uid is absent. That holds because entries are not
    // removed one by one; the whole table is rebuilt instead. The rows passed in must be those of
    // the last rebuild(), since the slots hold only row numbers.
    for (size_t slot = slotOf(uid); m_slots[slot] >= 0; slot = (slot + 1) % m_slots.size()) {
        if (rows[m_slots[slot]].member->id() == uid)
            return m_slots[slot];
    }
    return -1;
}

size_t ClusterMemberListModel::RowIndex::slotOf(quint64 uid) const
{
    // The mask works as a modulo because the size is a power of two. On an empty table it would be
    // all ones, so find() returns before it gets here.
    return qHash(uid) & (m_slots.size() - 1);
}

const ClusterMemberListModel::MemberItem *ClusterMemberListModel::itemAt(const QModelIndex &index) const
{
    // The pointer leads into m_rows, so it must not be kept beyond the next reset.
    return index.isValid() && index.row() < rowCount() ? &m_rows[index.row()] : nullptr;
}

std::map<quint64, QString> ClusterMemberListModel::aliasesOf(const std::vector<quint64> &uids) const
{
    return contactsEngine()->getClusterMemberNicknames(m_clusterId, uids, {}, 0, 0, 0);
}
