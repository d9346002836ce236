/*
 * Answers what the signed-in user may do with a class or group, and starts the requests that act
 * on it. The checks by id look up the record or the user's own membership on each call, so they
 * reflect the state at that moment. Requests are only started here; PendingAnswers lets a caller
 * match later answers to the group they were sent for.
 */
#include "ClassActions.h"

#include "School.h"
#include "common/Membership.h"
#include "common/UserInfoGlobal.h"

#include <VyrCommon.h>
#include <WebProxyEngine.h>

#include <QDebug>

using namespace VyrEngine;

bool isClassOrGroup(const ClusterID &id)
{
    return id.type() == ClusterTypeCourse || id.type() == ClusterTypeGroup;
}

bool namesCluster(const ClusterID &id)
{
    return id.id() != 0;
}

bool ownsCluster(const ClusterID &id)
{
    const auto cluster = validClusterInfo(id);
    return cluster && cluster->ownerUID() == ownUid();
}

bool leadsClass(const ClusterInfo &cluster)
{
    // Membership is tested first, so an owner who is missing from the member list does not lead
    // the class.
    const auto me = cluster.getMember(ownUid());
    return me && (cluster.ownerUID() == ownUid() || isTeacher(me));
}

ClusterMemberInfoPtr ownMember(const ClusterID &id)
{
    const auto cluster = validClusterInfo(id);
    return cluster ? cluster->getMember(ownUid()) : nullptr;
}

bool chatIsReady(const ClusterID &id)
{
    if (!namesCluster(id))
        return false;
    // An unknown group that is not being synchronised counts as ready too, since there is no sync
    // to wait for.
    if (contactsEngine()->getClusterInfo(id, 0) || !contactsEngine()->isClusterSyncing(id))
        return true;
    qWarning().noquote() << "waiting sync data:" << id.toString();
    return false;
}

void openChat(const ClusterID &id, bool withTempClassroom)
{
    // A copy, for the id may be a member of a panel that an earlier receiver turns or destroys.
    emit ImSignalObject::instance()->chatWith(ClusterID(id), true, false, withTempClassroom);
}

void requestDissolve(WebProxyEngine *engine, const ClusterID &id)
{
    if (id.type() == ClusterTypeCourse)
        engine->requestEndCourse(schoolIdOf(id), id.id());
    else if (id.type() == ClusterTypeGroup)
        contactsEngine()->requestDissolveCluster(id, DissolvedByOwner);
}

bool mayAskToQuit(const ClusterID &id)
{
    const auto me = ownMember(id);
    return id.type() == ClusterTypeCourse && (isStudentOrAuditor(me) || isTeacher(me));
}

void requestQuit(WebProxyEngine *engine, const ClusterID &id)
{
    if (const auto me = ownMember(id); me && id.type() == ClusterTypeCourse)
        engine->requestQuitCluster(uchar(me->lessonIdentity()), id.id());
}

void downloadUploadedAvatar(const ClusterID &id, const QString &avatarUrl)
{
    qInfo().noquote().nospace() << "new avater url: " << avatarUrl; // The label ends in its own blank.
    AvatarManager::instance().downloadClusterAvatar(id, QUrl(avatarUrl), {});
}

void PendingAnswers::expect(const ClusterID &id)
{
    // Once ids differ, m_id stays empty until the count is back at 0: expect(A) keeps A, expect(B)
    // clears it, and another expect(A) leaves it empty, because an empty optional equals no id.
    m_id = m_count == 0 || m_id == id ? std::optional(id) : std::nullopt;
    ++m_count;
}

std::optional<ClusterID> PendingAnswers::take()
{
    if (m_count == 0)
        return std::nullopt;
    --m_count;
    return m_id;
}
