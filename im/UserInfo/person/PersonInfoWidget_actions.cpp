/*
 * Carries out what the card's buttons and alias editors ask for, largely through the functions
 * that cards share. Adding a friend can take a detour: the source class may forbid it, and where
 * the local record is not enough, the course record is fetched before the request dialog opens.
 * Saving an alias goes through takeEdit(), so that several triggers for one edit lead to one
 * request.
 */
#include "PersonInfoWidget.h"

#include "AliasEdit.h"
#include "FriendActions.h"
#include "common/CourseRecord.h"
#include "common/Dialogs.h"
#include "common/Membership.h"

#include <VyrNoticeEngine.h>
#include <WebProxyEngine.h>

#include <QCheckBox>
#include <QDebug>

using namespace VyrEngine;

void PersonInfoWidget::shareSlot()
{
    sharePerson(this, m_userInfo);
}

void PersonInfoWidget::addFriendSlot()
{
    if (refusedInYouthMode(this, tr("You are currently in youth mode and cannot use this function")))
        return;

    const ClusterInfoPtr source =
        m_fromClusterId != 0 ? contactsEngine()->getClusterInfo({m_fromClusterId, ClusterTypeCourse}, 0) : nullptr;
    // Each click takes a new number, so a second click also retires a fetch that is still running
    // for the first.
    const uint attempt = ++m_addFriendAttempt;
    if (!source) {
        openFriendRequest();
    } else if (source->isValid(ownUid()) && source->hasCourseAttr()) {
        addFriendThroughClass(*source, source->disableAddFriendInGroup());
    } else {
        // Somebody outside the class, or a record without course attributes, needs the flag from
        // the fetched course. The hold travels in the callback and keeps the card open while it
        // waits.
        withCourseInfo(this, source->schoolId(), m_fromClusterId,
                       [this, source, attempt, hold = keepOpen()](const CourseInfoPtr &course) {
                           hold.release();
                           // A failed fetch gives a null course and opens nothing, instead of
                           // taking the class to be unrestricted.
                           if (course && attempt == m_addFriendAttempt)
                               addFriendThroughClass(*source, course->disableAddFriendInGroup());
                       });
    }
}

// A class's restriction binds its members, except the owner.
void PersonInfoWidget::addFriendThroughClass(const ClusterInfo &source, bool restricted)
{
    const ClusterMemberInfoPtr self = source.hasMember(ownUid()) ? source.getMember(ownUid()) : nullptr;
    if (restricted && self && !isOwner(self)) {
        const Hold hold = keepOpen();
        inform(this, this, tr("You cannot add friends through the class because of its privacy Settings"));
    } else {
        openFriendRequest();
    }
}

void PersonInfoWidget::openFriendRequest()
{
    // isFloating() is reached only after a true answer, which also says that the card still
    // exists. An embedded card stays open.
    if (requestFriendship(this, m_personId) && isFloating())
        closeWidget();
}

void PersonInfoWidget::delFriendSlot()
{
    if (deleteFriend(this, tr("Do you want to delete %1 ?"), m_nameLabel, m_singleClusterInfo, m_personId)
        && isFloating())
        closeWidget();
}

void PersonInfoWidget::sendMsgSlot()
{
    trackChatFromPersonCard();
    if (m_singleClusterInfo) {
        if (openChat(this, m_singleClusterInfo->id()) && isFloating())
            closeWidget();
    } else if (m_fromClusterInfo) {
        // A temporary chat is addressed by the person's id, as there is no chat record to take one
        // from. The card stays open, so the answer is not needed.
        openChat(this, {m_personId, ClusterTypeTemporary});
    }
}

void PersonInfoWidget::muteMsgSlot()
{
    if (!m_singleClusterInfo) {
        m_muteCbox->setChecked(false); // There is no chat to mute.
        return;
    }
    showLoading(tr("Modifying"));
    contactsEngine()->requestSetClusterMsgFree(m_singleClusterInfo->id(), !m_muteCbox->isChecked());
}

void PersonInfoWidget::handleFriendRequest(bool isAgree)
{
    FriendRequestInfo answer;
    // The request came from the person on the card, who is therefore the source of the answer too,
    // and the signed-in user is its target.
    answer.sourceId = m_personId;
    answer.targetId = ownUid();
    answer.date = coreEngine()->getCurrentDateTime().toSecsSinceEpoch();
    answer.status = isAgree ? FriendRequestInfo::Agreed : FriendRequestInfo::Rejected;
    answer.message = QStringLiteral("");
    answer.unread = false;
    NoticeEngine::instance()->replyFriendRequest(answer);
    closeWidget();
}

void PersonInfoWidget::saveBeforeClose()
{
    // Set first, because clearFocus() fires focusOut, whose handler would otherwise save as well.
    // On a floating card it stays set, so the focus lost on hiding saves nothing more.
    m_bSavedOnClose = true;
    if (m_relation != RelationStranger) {
        m_aliasEdit->clearFocus();
        saveAlias();
    }
    if (!m_nicknameInClusterEdit->isReadOnly()) {
        m_nicknameInClusterEdit->clearFocus();
        saveNicknameInCluster();
    }
    m_bSavedOnClose = isFloating(); // The host goes on using an embedded card.
}

void PersonInfoWidget::saveAlias()
{
    saveFriendAlias(m_aliasEdit, m_alias, m_singleClusterInfo, m_personId);
}

void PersonInfoWidget::saveNicknameInCluster()
{
    // The edit is taken before the class is checked, so it counts as handled even when there is no
    // class to save it in.
    const auto alias = m_nicknameInClusterEdit->takeEdit(m_clusterAlias);
    if (!alias || !m_fromClusterInfo)
        return;
    const quint64 owner = m_fromClusterInfo->ownerUID();
    // A class without an owner is edited in the name of its school: owner 0 and school 50 give 50.
    const quint64 uid = owner != 0 ? owner : m_fromClusterInfo->schoolId();
    qInfo().noquote().nospace() << "save niackname in cluster " << m_personId << ' ' << uid << ' ' << *alias;
    m_pWebProxyEngine->requestEditClusterMemberNicknames(uid, m_fromClusterInfo->id(), {{m_personId, *alias}});
}

void PersonInfoWidget::onEditClusterMemberNicknamesFinished(const QJsonArray & /*jsonDataArray*/, int networkError,
                                                            int errorNo, const QString & /*errorString*/)
{
    if (succeeded(networkError, errorNo))
        return;
    const Hold hold = keepOpen();
    // The editor goes on showing the typed alias after a failure, until the next
    // updateClusterInfo() puts the stored one back.
    warn(this, this, WebProxyError::convertEditClusterMemberNicknamesError(networkError, errorNo));
}
