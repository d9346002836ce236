/*
 * Holds the users, clusters and requests in memory and plays the remote side for the engines. An
 * operation enters through take() or change(), which log it, attach any prepared result and answer
 * later from the event loop, or after release() if its name is held. Seeding functions edit the
 * data silently; the change operations edit first and then emit, so that slots find the new state.
 * Records are shared pointers, so an edit is seen by everyone who holds the record. No lock guards
 * the containers.
 */
#include "World.h"

#include "WebService.h"

#include <VyrCoreEngine.h>

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

using namespace VyrEngine;

namespace StandIn {

namespace {
// Not owned. The constructor sets it and the destructor clears it, so current() works only in
// between.
World *currentWorld = nullptr;
}

World::World()
    : saveFolder(QDir::homePath())
{
    Q_ASSERT(!currentWorld);
    currentWorld = this;

    // Queued signals and QVariant need these types registered. The vector of ids is registered
    // under the spelling with quint64, since queued connections look types up by name.
    qRegisterMetaType<ClusterID>();
    qRegisterMetaType<std::vector<ClusterID>>();
    qRegisterMetaType<std::vector<quint64>>("std::vector<quint64>");
    // So that recorded arguments compare by value.
    if (!QMetaType::hasRegisteredComparators<ClusterID>())
        QMetaType::registerEqualsComparator<ClusterID>();
}

World::~World()
{
    // The job may still use this world, and destroying a running std::thread would end the
    // program. The web service follows, as its threads refer to this world too.
    if (m_worker.joinable())
        m_worker.join();
    m_web.reset();
    currentWorld = nullptr;
}

World &World::current()
{
    Q_ASSERT(currentWorld);
    return *currentWorld;
}

// Adding a known uid replaces its UserInfo but keeps the flags, the key and the avatar. The
// reference is good until the hash next changes.
User &World::addUser(quint64 uid, const QString &nickname, const QString &telephone)
{
    User &added = users[uid];
    added.info = std::make_shared<UserInfo>();
    added.info->setUID(uid);
    added.info->setNickname(nickname);
    added.info->setTelephone(telephone);
    return added;
}

// An existing id gets a fresh record without members; whoever holds the old one keeps seeing the
// old data.
World::Cluster &World::addCluster(const ClusterID &id, const QString &name)
{
    Cluster &added = (m_clusters[id] = std::make_shared<ClusterInfo>())->m_data;
    added.id = id;
    added.name = name;
    return added;
}

// The cluster must exist. Adding a member again updates the entry in place, so the list gets no
// duplicate, but it also resets the identity.
World::Member &World::addMember(const ClusterID &id, quint64 uid, LessonIdentity lessonIdentity)
{
    ClusterInfo &group = *m_clusters.value(id);
    // A new uid gives a null entry here, which the next lines fill. The map and the list share the
    // same object.
    ClusterMemberInfoPtr &entry = group.m_memberById[uid];
    if (!entry) {
        entry = std::make_shared<ClusterMemberInfo>();
        group.m_members.push_back(entry);
    }
    // Assistants become admins like teachers, while students and auditors become plain members.
    const bool teaches =
        lessonIdentity == ClusterMemberInfo::LessonTeacher || lessonIdentity == ClusterMemberInfo::LessonAssistant;
    Member &added = entry->m_data;
    added.id = uid;
    added.lessonIdentity = lessonIdentity;
    added.identity = teaches ? ClusterMemberInfo::IdentityAdmin : ClusterMemberInfo::IdentityMember;
    // In a plain group everybody starts out under their own nickname, which is what its search looks at.
    if (const auto info = user(uid); info && id.type() == ClusterTypeGroup)
        added.nickname = info->nickname();
    return added;
}

World::Member &World::addOwner(const ClusterID &id, quint64 uid, LessonIdentity lessonIdentity)
{
    cluster(id)->owner = uid;
    Member &owner = addMember(id, uid, lessonIdentity);
    // Has to come after addMember(), which sets the identity to admin or member.
    owner.identity = ClusterMemberInfo::IdentityOwner;
    return owner;
}

void World::addFriend(quint64 uid)
{
    friends.insert(uid);
    // The chat with a friend has the friend's uid as its id. One that exists is kept, since
    // addCluster() would replace it.
    if (const ClusterID chat(uid, ClusterTypeSingle); !record(chat))
        addCluster(chat, {});
}

void World::eraseMembers(const ClusterID &id, const std::vector<quint64> &uids)
{
    const auto group = record(id);
    if (!group)
        return;
    // The map is cleared first because isGone() asks the group who is still a member. Ids that are
    // not in the group are ignored.
    for (const quint64 uid : uids)
        group->m_memberById.remove(uid);
    auto &members = group->m_members;
    const auto isGone = [&](const ClusterMemberInfoPtr &entry) { return !group->hasMember(entry->id()); };
    members.erase(std::remove_if(members.begin(), members.end(), isGone), members.end());
}

UserInfoPtr World::user(quint64 uid) const
{
    const auto found = users.constFind(uid);
    return found == users.cend() ? nullptr : found->info;
}

UserInfoPtr World::userByTelephone(const QString &telephone) const
{
    const auto found = std::find_if(users.cbegin(), users.cend(), [&](const User &candidate) {
        // An entry made directly through users may have no UserInfo yet.
        return candidate.info && candidate.info->telephone() == telephone;
    });
    return found == users.cend() ? nullptr : found->info;
}

// The pointer leads into the shared record and does not keep it alive, so it must not outlast
// eraseCluster() or a repeated addCluster().
World::Cluster *World::cluster(const ClusterID &id) const
{
    const auto group = record(id);
    return group ? &group->m_data : nullptr;
}

World::Member *World::member(const ClusterID &id, quint64 uid) const
{
    const auto group = record(id);
    const auto entry = group ? group->getMember(uid) : nullptr;
    return entry ? &entry->m_data : nullptr;
}

std::vector<ClusterID> World::clusterIds() const
{
    std::vector<ClusterID> ids(m_clusters.keyBegin(), m_clusters.keyEnd());
    // The hash has no stable order, so the ids are sorted to give the same sequence each time.
    std::sort(ids.begin(), ids.end(), [](const ClusterID &a, const ClusterID &b) {
        return std::pair(a.type(), a.id()) < std::pair(b.type(), b.id());
    });
    return ids;
}

void World::befriend(quint64 uid)
{
    // Unknown users and the signed-in user are ignored without a signal.
    if (!user(uid) || uid == self)
        return;
    addFriend(uid);
    emit ContactsEngine::instance()->signalAddCluster({ClusterID(uid, ClusterTypeSingle)});
}

void World::removeMembers(const ClusterID &id, const std::vector<quint64> &uids)
{
    eraseMembers(id, uids);
    emit ContactsEngine::instance()->deleteClusterMember(id, uids);
    // When the signed-in user is among those removed, the cluster is reported as gone as well,
    // although its record stays in the world.
    if (std::find(uids.begin(), uids.end(), self) != uids.end())
        emit ContactsEngine::instance()->signalDelCluster({id});
}

void World::dissolve(const ClusterID &id)
{
    eraseCluster(id);
    emit ContactsEngine::instance()->signalDelCluster({id});
}

// Changes the members it finds and reports them in one signal. With aliases for 1003 and 1004 in a
// class that has only 1003, one is changed and the result is false, as 1 is not 2. An empty map
// gives true.
bool World::setAliases(const ClusterID &id, const std::map<quint64, QString> &aliases)
{
    std::vector<quint64> changed;
    for (const auto &[uid, alias] : aliases) {
        if (Member *entry = member(id, uid)) {
            entry->nickname = alias;
            changed.push_back(uid);
        }
    }
    if (!changed.empty())
        emit ContactsEngine::instance()->updateClusterMemberNicknames(id, changed);
    return changed.size() == aliases.size();
}

void World::announceOwnChange()
{
    emit CoreEngine::instance()->signalUserInfoUpdate();
    emit ContactsEngine::instance()->updateUserInfo({self});
}

QUrl World::publish(const QPixmap &picture)
{
    // Numbered by the count of pictures: with two present, the next is 3.png.
    QUrl url(QStringLiteral("https://pictures.zentrio.example/%1.png").arg(pictures.size() + 1));
    pictures.insert(url, picture);
    return url;
}

QVector<QVariantList> World::requests(const QString &name) const
{
    QVector<QVariantList> found;
    for (const Request &request : m_requests) {
        if (request.name == name)
            found.append(request.args);
    }
    return found;
}

void World::failNext(const QString &name, const Result &result)
{
    // One result is kept per name, so a second call before the request replaces the first.
    m_nextResults.insert(name, result);
}

void World::release(const QString &name)
{
    // The name goes first, so requests made from now on are not held. The held answers are posted
    // in the order they came.
    m_heldNames.remove(name);
    for (const auto &answer : m_heldAnswers.take(name))
        post(answer);
}

void World::releaseAll()
{
    // values() makes a copy, which the loop needs because release() changes the set.
    for (const QString &name : m_heldNames.values())
        release(name);
}

WebService &World::web()
{
    if (!m_web)
        m_web = std::make_unique<WebService>(*this);
    return *m_web;
}

void World::take(const QString &name, const QVariantList &args, const Answer &answer)
{
    m_requests.append({name, args});
    // The result is fixed when the request arrives, so a held request keeps it and later ones are
    // unaffected. Without a prepared result, take() returns a default one, which is ok().
    const auto deliver = [answer, result = m_nextResults.take(name)] { answer(result); };
    if (m_heldNames.contains(name))
        m_heldAnswers[name].push_back(deliver);
    else
        post(deliver);
}

void World::change(const QString &name, const QVariantList &args, const std::function<void()> &apply)
{
    take(name, args, [apply](const Result &result) {
        if (result.ok())
            apply();
    });
}

void World::runOnAnotherThread(std::function<void()> job)
{
    // Assigning to a thread that has not been joined would end the program. The caller therefore
    // waits for the previous job, and jobs do not overlap.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread(std::move(job));
}

void World::post(const std::function<void()> &answer)
{
    ++m_answersDue;
    const auto deliver = [this, answer] {
        // Counted down before the call, so an answer that asks hasAnswersDue() learns about the
        // others and not about itself.
        --m_answersDue;
        answer();
    };
    // Queued even on the same thread, so the caller returns before its answer runs. With this
    // world as the context, Qt discards the call if the world is gone.
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

QString randomKey()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // Four words of 4 bytes give 32 hexadecimal digits.
    return QByteArray(reinterpret_cast<const char *>(words.data()), sizeof words).toHex();
}

bool isValidAccount(const QString &account)
{
    // Accepts 11 digits starting with 1, or 00 with a country code, a hyphen and 5 to 15 digits,
    // such as "0033-612345678".
    static const QRegularExpression pattern(QStringLiteral("^(1[0-9]{10}|00[0-9]{1,4}-[0-9]{5,15})$"));
    return pattern.match(account).hasMatch();
}

} // namespace StandIn
