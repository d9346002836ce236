/*
 * Loads one person's record, chat and school entry and shows on the card what the relation allows.
 * The host sets the school and the person, then calls updatePersonDetails(), which reads through
 * getPersonDetails() and paints with updateUiDetails(). After that, signals from the contacts
 * engine and the avatar manager keep the card current: each handler first checks that the news
 * concerns this person or chat, then repaints all or a part. A change of person goes through
 * forgetPerson(), which saves the alias and empties the card.
 */
#include "SchoolPersonInfoWidget.h"

#include "AliasEdit.h"
#include "FriendActions.h"
#include "ProfileRows.h"
#include "common/Dialogs.h"
#include "common/Text.h"
#include "profile/UserQRCodeTabWidget.h"

#include <VyrCommon.h>
#include <VyrUtils.h>

#include <QCheckBox>
#include <QDebug>

using namespace VyrEngine;

SchoolPersonInfoWidget::SchoolPersonInfoWidget(QWidget *parent)
    : PersonInfoBaseWidget(parent, InsetDisplay)
{
    setAttribute(Qt::WA_StyledBackground);
    init();
}

SchoolPersonInfoWidget::~SchoolPersonInfoWidget()
{
    m_aliasEdit->disconnect(this); // It may yet lose the focus in QWidget's destructor.
}

void SchoolPersonInfoWidget::init()
{
    setFocusPolicy(Qt::ClickFocus);
    initUi();

    using Card = SchoolPersonInfoWidget;
    // Queued, so the handler runs from the event loop and not inside the avatar manager's own
    // emit.
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this, &Card::onUserAvatarChanged,
            Qt::QueuedConnection);
    const ContactsEngine *contacts = contactsEngine();
    connect(contacts, &ContactsEngine::updateUserInfo, this, &Card::personDetailsChange);
    connect(contacts, &ContactsEngine::signalAddCluster, this, &Card::addFriendResponse);
    connect(contacts, &ContactsEngine::signalDelCluster, this, &Card::delFriendResponse);
    connect(contacts, &ContactsEngine::updateClusterInformation, this, &Card::targetClusterInfoChange);
    connect(contacts, &ContactsEngine::updateUserPrivacyFlags, this, &Card::userPrivacyFlagsChange);

    initWaitingSpinnerWidget();
    // Puts a new card into the same empty state as a change of person, and needs the widgets that
    // initUi() made.
    forgetPerson();
}

void SchoolPersonInfoWidget::setFromSchoolId(quint64 schoolId)
{
    // The entry belongs to one school. getPersonDetails() looks it up only for a school other than
    // 0, so an old entry would otherwise survive a change to 0.
    if (schoolId != m_fromSchoolId)
        m_employeeInfo.reset();
    m_fromSchoolId = schoolId;
}

void SchoolPersonInfoWidget::setPersonId(quint64 uid)
{
    // Must come before the new id is stored, because saveAlias() passes m_personId on and would
    // otherwise give the old person's alias to the new one.
    if (uid != m_personId)
        forgetPerson();
    m_personId = uid;
}

void SchoolPersonInfoWidget::updatePersonDetails()
{
    getPersonDetails(true);
    updateUiDetails();
}

void SchoolPersonInfoWidget::clearUiPersonDetails()
{
    m_avatarBtn->setAvatarPix({});
    m_nameLabel->clear();
    m_profileRows->clearValues();
}

void SchoolPersonInfoWidget::forgetPerson()
{
    m_aliasEdit->clearFocus();
    saveAlias(); // What was being typed is meant for the person who goes.
    abandonLoading();

    m_relation = RelationStranger;
    m_userInfo.reset();
    // Dropped only after saveAlias(), which passes this chat on.
    m_singleClusterInfo.reset();
    m_employeeInfo.reset();
    updateTargetClusterInfo();

    // The qualified name avoids virtual dispatch, as init() also comes here from the constructor.
    SchoolPersonInfoWidget::clearUiPersonDetails();
    m_profileRows->reset();
    m_settingWidget->hide();
    for (QPushButton *button : {m_shareBtn, m_delBtn, m_sendMsgBtn, m_addFriendBtn})
        button->hide();
}

bool SchoolPersonInfoWidget::getPersonDetails(bool requestUpdate)
{
    // Starts afresh as stranger, friend or self; the colleague bit is added further down. Without
    // a user record the method returns false before that, with the relation and the chat already
    // renewed but the school entry left as it was.
    m_relation = relationTo(m_personId);
    // Read before the record, which may still be on its way: "Send Message" opens this chat meanwhile.
    m_singleClusterInfo = contactsEngine()->getSingleClusterInfo(m_personId);
    m_userInfo = contactsEngine()->getUserInfo(m_personId, requestUpdate);
    if (!m_userInfo) {
        qWarning() << "get person info error";
        return false;
    }

    auto *chart = SchoolChartManager::instance();
    if (m_fromSchoolId != 0) {
        m_employeeInfo = chart->findEmployeeInfo(m_personId, m_fromSchoolId);
        if (!m_employeeInfo)
            qWarning() << "get employee info error";
    }
    if (chart->isSchoolTeacher(m_personId, m_fromSchoolId) || m_bFromAClass)
        m_relation = asColleague(m_relation);
    return true;
}

bool SchoolPersonInfoWidget::isEmployeeCancelled() const
{
    return m_employeeInfo && contactsEngine()->isAccountCancelled(m_employeeInfo->uid);
}

void SchoolPersonInfoWidget::updateUiDetails()
{
    // The user record decides when there is one; until then the school entry stands in for it.
    const bool active = !(m_userInfo ? isCancelled(m_userInfo) : isEmployeeCancelled());
    const bool self = m_relation == RelationSelf;
    const bool known = m_userInfo != nullptr; // Deleting names the person, and sharing sends the record.

    updateName();
    if (m_userInfo) {
        const bool canMute = m_singleClusterInfo && m_relation != RelationStranger;
        m_avatarBtn->setAvatarPix(AvatarManager::instance().getUserAvatar(m_personId));
        m_settingWidget->setVisible(m_employeeInfo ? active : canMute || self);
        setHLayoutLineVisible(m_qrCodeRow, self);
        setHLayoutLineVisible(m_muteRow, canMute);
        setGridLayoutLineVisible(m_aliasGrid, m_aliasEdit, isFriend(m_relation));

        updateUserPrivacyFlags();
        m_profileRows->showMobile(*m_userInfo, m_relation);
        m_profileRows->setMobileVisible(active);
        m_profileRows->showSignature(m_userInfo->sign());
    }
    // Comes after the mute row was set above, because an existing chat config has the last word on
    // that row.
    updateTargetClusterInfo();

    // For an active account with a record, a stranger (0) gets only Add Friend, a friend (1) Send,
    // Delete and Share, a colleague (2) Send, Add Friend and Share, and the signed-in user (4)
    // only Share. A cancelled friend keeps only Delete.
    m_sendMsgBtn->setVisible(active && isFriendOrColleague(m_relation));
    m_addFriendBtn->setVisible(active && !isFriend(m_relation) && !self);
    m_delBtn->setVisible(known && isFriend(m_relation));
    m_shareBtn->setVisible(known && active && (isFriendOrColleague(m_relation) || self));
}

void SchoolPersonInfoWidget::updateName()
{
    QString name;
    // The name in the school entry wins over the display name. With neither record the label keeps
    // its text.
    if (m_employeeInfo)
        name = isEmployeeCancelled() ? VyrUtils::accountCancellationDesc(false, false) : m_employeeInfo->name;
    else if (m_userInfo)
        name = contactsEngine()->getUserDisplayName(m_userInfo->uid(), 0);
    else
        return;
    m_nameLabel->setText(elided(m_nameLabel, name, m_nameLabel->width()));
}

void SchoolPersonInfoWidget::updateTargetClusterInfo()
{
    const auto config = chatConfig(m_singleClusterInfo);
    m_alias = config ? config->alias() : QString();
    m_aliasEdit->showAlias(m_alias);
    m_muteCbox->setChecked(config && config->isMsgFree());
    if (config)
        setHLayoutLineVisible(m_muteRow, !isCancelled(m_userInfo));
}

void SchoolPersonInfoWidget::updateUserPrivacyFlags()
{
    // The signed-in user's own rows are shown whatever the privacy flags say.
    m_profileRows->showPrivateRows(m_userInfo, m_relation != RelationSelf && hidesProfile(m_personId, m_relation));
}

void SchoolPersonInfoWidget::personDetailsChange(const std::vector<quint64> &users)
{
    // Reads without requesting an update, since news answered by a new request could go round in
    // circles.
    if (contains(users, m_personId) && getPersonDetails(false))
        updateUiDetails();
}

void SchoolPersonInfoWidget::targetClusterInfoChange(const std::vector<ClusterID> &clusters)
{
    if (!namesChat(clusters, m_singleClusterInfo))
        return;
    // Ends the wait that muteMsgSlot() began; any change to this chat counts as the answer.
    stopLoading();
    updateTargetClusterInfo();
}

void SchoolPersonInfoWidget::userPrivacyFlagsChange(quint64 uid)
{
    if (uid == m_personId)
        updateUserPrivacyFlags();
}

void SchoolPersonInfoWidget::addFriendResponse(const std::vector<ClusterID> &clusters)
{
    // A new friend's chat may not have existed when the card was filled, and without it the list
    // could not be matched.
    if (!m_singleClusterInfo)
        m_singleClusterInfo = contactsEngine()->getSingleClusterInfo(m_personId);
    if (namesChat(clusters, m_singleClusterInfo))
        updatePersonDetails();
}

void SchoolPersonInfoWidget::delFriendResponse(const std::vector<ClusterID> &clusters)
{
    if (namesChat(clusters, m_singleClusterInfo))
        updatePersonDetails();
}

void SchoolPersonInfoWidget::onUserAvatarChanged(const std::vector<quint64> &users)
{
    if (contains(users, m_personId))
        updatePersonDetails();
}

void SchoolPersonInfoWidget::shareSlot()
{
    sharePerson(this, m_userInfo);
}

void SchoolPersonInfoWidget::delFriendSlot()
{
    deleteFriend(this, tr("Do you want to delete %1 ?"), m_nameLabel, m_singleClusterInfo, m_personId);
}

void SchoolPersonInfoWidget::muteMsgSlot()
{
    if (!m_singleClusterInfo)
        return;
    showLoading(tr("Modifying"));
    contactsEngine()->requestSetClusterMsgFree(m_singleClusterInfo->id(), !m_muteCbox->isChecked());
}

void SchoolPersonInfoWidget::onQrChicked()
{
    emit ImSignalObject::instance()->signalShowUserQRCodeWidget(UserQRCodeTabWidget::QrCodeTab);
}

void SchoolPersonInfoWidget::sendMsgSlot()
{
    trackChatFromPersonCard();
    // While there is no chat, a temporary one is addressed by the person's own id.
    openChat(this, m_singleClusterInfo ? m_singleClusterInfo->id() : ClusterID(m_personId, ClusterTypeTemporary));
}

void SchoolPersonInfoWidget::addFriendSlot()
{
    if (!refusedInYouthMode(this, tr("You are currently in youth mode and cannot use this function")))
        requestFriendship(this, m_personId);
}

void SchoolPersonInfoWidget::saveAlias()
{
    saveFriendAlias(m_aliasEdit, m_alias, m_singleClusterInfo, m_personId);
}
