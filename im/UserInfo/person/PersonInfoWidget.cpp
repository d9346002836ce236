/*
 * Keeps the card of another user in step with the engines. getPersonDetails() reads the records
 * into members and updateUiDetails() draws rows and buttons from them; the engines' change signals
 * enter the same path or redraw just the part concerned. An embedded card is reused: setPersonId()
 * and setFromClusterId() save pending edits and drop the old state, and updatePersonDetails() has
 * to follow to fill the card again. A floating card loads itself in its constructor, and
 * showFloatWidget() places it and lets it appear.
 */
#include "PersonInfoWidget.h"

#include "AliasEdit.h"
#include "FriendActions.h"
#include "Placement.h"
#include "ProfileRows.h"
#include "common/Membership.h"
#include "common/Text.h"
#include "profile/UserInfoWidget.h"

#include <VyrUtils.h>
#include <WebProxyEngine.h>

#include <QCheckBox>
#include <QDebug>
#include <QScreen>
#include <QTimer>

using namespace VyrEngine;

namespace {

constexpr QSize FloatingContentSize(340, 412);
constexpr int ShowDelayMsecs = 250;
constexpr int TeacherMessagingCourseType = 7; // Its teachers may write to members who are strangers to them.

// RoleCharger may edit anybody with a role in the class, RoleTeacher just a RoleLearner. A teacher
// who looks at another teacher gets false.
bool mayEditClassAlias(RoleInClusterType editor, RoleInClusterType person)
{
    return (editor == RoleCharger && person != RoleOther) || (editor == RoleTeacher && person == RoleLearner);
}

} // namespace

PersonInfoWidget::PersonInfoWidget(QWidget *parent, bool white)
    : PersonInfoBaseWidget(parent, InsetDisplay)
    , m_bWhite(white)
{
    setObjectName(white ? QStringLiteral("personInfoWidget_inset_wihte") : QStringLiteral("personInfoWidget_inset"));
    init();
}

PersonInfoWidget::PersonInfoWidget(quint64 personId, quint64 fromClusterId, QWidget *parent)
    : PersonInfoBaseWidget(parent, FloatDisplay)
    , m_personId(personId)
    , m_fromClusterId(fromClusterId)
{
    becomeFloatingWindow(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setFixedSize(FloatingContentSize.grownBy(ShadowMargins));
    init();
    // During construction a virtual call cannot reach a subclass, and the qualified name makes
    // that plain.
    PersonInfoWidget::updatePersonDetails();
}

PersonInfoWidget::~PersonInfoWidget()
{
    // QWidget's destructor hides the window, and the focus-out that this causes would reach a card that is no more.
    m_aliasEdit->disconnect(this);
    m_nicknameInClusterEdit->disconnect(this);
}

QWidget *PersonInfoWidget::showFloatWidget(quint64 personId, QPoint pos, PosMode mode, quint64 fromClusterId,
                                           bool showStrangerConfirm)
{
    // Has to run before the card is shown, or the card would appear elsewhere first and then jump.
    const auto place = [&](QWidget *card) {
        VyrUtils::handleShadowClick(card, ShadowMargins);
        card->move(cardPosition(pos, mode, card->size(), VyrUtils::screen(pos, nullptr)->availableGeometry()));
    };

    if (personId == ownUid()) {
        auto *ownCard = new UserInfoWidget(nullptr, fromClusterId, FloatDisplay, false);
        place(ownCard);
        ownCard->show();
        ownCard->raise();
        return ownCard;
    }

    auto *card = new PersonInfoWidget(personId, fromClusterId, nullptr);
    card->setShowStrangerConfirm(showStrangerConfirm);
    // The constructor has already set the buttons, with m_bShowStrangerConfirm still false, so the
    // choice between adding and answering is made again here.
    card->updateButtons();
    place(card);
    card->showSoon();
    return card;
}

void PersonInfoWidget::init()
{
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);
    initUi();

    // Queued, so the slot does not run inside the emitter's call. updateUiDetails() asks the same
    // manager for an avatar and might otherwise be entered again halfway through.
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this, &PersonInfoWidget::onUserAvatarChanged,
            Qt::QueuedConnection);
    const ContactsEngine *contacts = contactsEngine();
    connect(contacts, &ContactsEngine::updateUserInfo, this, &PersonInfoWidget::personDetailsChange);
    connect(contacts, &ContactsEngine::signalAddCluster, this, &PersonInfoWidget::addFriendResponse);
    connect(contacts, &ContactsEngine::signalDelCluster, this, &PersonInfoWidget::delFriendResponse);
    connect(contacts, &ContactsEngine::updateClusterInformation, this, &PersonInfoWidget::targetClusterInfoChange);
    connect(contacts, &ContactsEngine::updateClusterMemberNicknames, this, &PersonInfoWidget::clusterInfoChange);
    connect(contacts, &ContactsEngine::updateUserPrivacyFlags, this, &PersonInfoWidget::userPrivacyFlagsChange);

    m_pWebProxyEngine = WebProxyEngine::createInstance(this);
    connect(m_pWebProxyEngine, &WebProxyEngine::editClusterMemberNicknamesFinished, this,
            &PersonInfoWidget::onEditClusterMemberNicknamesFinished);

    initWaitingSpinnerWidget();
    // Brings a new card into the empty state by the same way as a change of person. It touches the
    // editors, rows and buttons, so initUi() must have run.
    forgetPerson();
}

// The timer is a child of the card, so a card that is deleted within the delay does not appear.
void PersonInfoWidget::showSoon()
{
    m_showTimer = new QTimer(this);
    m_showTimer->setObjectName(QStringLiteral("showTimer"));
    m_showTimer->setSingleShot(true);
    connect(m_showTimer, &QTimer::timeout, this, [this] {
        show();
        raise();
    });
    m_showTimer->start(ShowDelayMsecs);
}

void PersonInfoWidget::closeEvent(QCloseEvent *event)
{
    // A closed card outlives any dialog that opens before the event loop is reached again, as on a kick-out.
    if (m_showTimer)
        m_showTimer->stop();
    PersonInfoBaseWidget::closeEvent(event);
}

void PersonInfoWidget::setShowStrangerConfirm(bool show)
{
    m_bShowStrangerConfirm = show;
}

void PersonInfoWidget::setFromClusterId(quint64 clusterId)
{
    // Naming the same class again keeps a running edit. Nothing is read for a new class until
    // updatePersonDetails().
    if (clusterId != m_fromClusterId)
        forgetClass();
    m_fromClusterId = clusterId;
}

void PersonInfoWidget::setPersonId(quint64 uid)
{
    // The old person has to be forgotten before m_personId changes, because the saves in
    // forgetPerson() use it to say whose alias was edited.
    if (uid != m_personId)
        forgetPerson();
    m_personId = uid;
}

void PersonInfoWidget::updatePersonDetails()
{
    // The answer is not needed: without a record, updateUiDetails() still refreshes the chat
    // settings and the buttons, which can work from the chat alone.
    getPersonDetails(true);
    updateUiDetails();
}

void PersonInfoWidget::clearUiPersonDetails()
{
    m_avatarBtn->setAvatarPix({});
    m_nameLabel->clear();
    m_profileRows->clearValues();
}

void PersonInfoWidget::forgetPerson()
{
    // Leaving a focused editor already saves through its focusOut handler. The explicit save
    // covers an edit without focus, and takeEdit() keeps the two from sending the same alias
    // twice. Both need the chat and m_alias, so they come before the resets.
    m_aliasEdit->clearFocus();
    saveAlias(); // What was being typed is meant for the person who goes.
    forgetClass();
    abandonLoading();

    m_relation = RelationStranger;
    m_userInfo.reset();
    m_singleClusterInfo.reset();
    m_schools.clear();
    // With the chat gone, this empties m_alias and the editor and unticks the mute box.
    updateTargetClusterInfo();

    PersonInfoWidget::clearUiPersonDetails();
    m_profileRows->reset();
    m_settingWidget->hide();
    for (QPushButton *button : {m_shareBtn, m_delBtn, m_addFriendBtn, m_sendMsgBtn, m_agreeBtn, m_rejectBtn})
        button->hide();
}

void PersonInfoWidget::forgetClass()
{
    m_nicknameInClusterEdit->clearFocus();
    saveNicknameInCluster();
    // The callback in addFriendSlot() compares this number with its own copy. One that started
    // with 3 finds 4 after this line and opens no request.
    ++m_addFriendAttempt;

    m_fromClusterInfo.reset();
    m_personRole = RoleOther;
    m_ownRole = RoleOther;
    // Without a record and with both roles at RoleOther, this empties the class alias and hides
    // its row.
    updateClusterInfo();
}

// Answers false when the person's record is not there. The relation and the chat are new by then,
// while class, roles and schools keep what they held before.
bool PersonInfoWidget::getPersonDetails(bool requestUpdate)
{
    m_relation = relationTo(m_personId);
    // Read before the record, which may still be on its way: "Send Message" opens this chat meanwhile.
    m_singleClusterInfo = contactsEngine()->getSingleClusterInfo(m_personId);
    m_userInfo = contactsEngine()->getUserInfo(m_personId, requestUpdate);
    if (!m_userInfo) {
        qWarning() << "PersonInfoWidget::getPersonDetails"
                   << "get person info error";
        return false;
    }

    // Has to precede the two role lookups, which read this member.
    m_fromClusterInfo = contactsEngine()->getClusterInfo({m_fromClusterId, ClusterTypeCourse}, 0);
    m_personRole = roleInSourceClass(m_personId);
    m_ownRole = roleInSourceClass(ownUid());
    m_schools = OrgChartManager::instance()->findOwnerSchoolInfo(m_personId);
    if (!m_schools.empty())
        m_relation = asColleague(m_relation);
    return true;
}

// Nobody has a role in a class that the shown person is no part of.
RoleInClusterType PersonInfoWidget::roleInSourceClass(quint64 uid) const
{
    if (!m_fromClusterInfo || !m_fromClusterInfo->isValid(m_personId))
        return RoleOther;
    const ClusterMemberInfoPtr member = m_fromClusterInfo->getMember(uid);
    // A removed member can still be found in the class record, so the status is checked as well.
    if (!member || member->memberStatus() == ClusterMemberInfo::StatusRemoved)
        return RoleOther;
    return getRoleTypeInCluster(member->identity(), member->lessonIdentity());
}

bool PersonInfoWidget::teachesSourceClass() const
{
    // True implies that m_fromClusterInfo is set; updateButtons() relies on this when it reads the
    // course type.
    return m_fromClusterId != 0 && m_fromClusterInfo
           && (m_fromClusterInfo->ownerUID() == ownUid() || isTeacher(m_fromClusterInfo->getMember(ownUid())));
}

void PersonInfoWidget::updateUiDetails()
{
    if (m_userInfo) {
        const bool cancelled = isCancelled(m_userInfo);
        m_avatarBtn->setAvatarPix(AvatarManager::instance().getUserAvatar(m_personId));
        const QString name = cancelled ? VyrUtils::accountCancellationDesc(false, false) : m_userInfo->nickname();
        // The label holds the shortened name, and delFriendSlot() quotes it in that form.
        m_nameLabel->setText(elided(m_nameLabel, name, m_nameLabel->width()));

        setHLayoutLineVisible(m_muteRow, m_relation != RelationStranger);
        setGridLayoutLineVisible(m_aliasGrid, m_aliasEdit, m_relation != RelationStranger);
        m_profileRows->showMobile(*m_userInfo, m_relation);
        m_profileRows->setMobileVisible(!cancelled);
        updateUserPrivacyFlags();
        m_profileRows->showSignature(m_userInfo->sign());
    }
    updateTargetClusterInfo();
    updateClusterInfo();
    updateButtons();
}

void PersonInfoWidget::updateTargetClusterInfo()
{
    const auto config = chatConfig(m_singleClusterInfo);
    // The stored alias is taken over even while the user is typing, so that takeEdit() later
    // compares the edit with the newest value.
    m_alias = config ? config->alias() : QString();
    m_aliasEdit->showAlias(m_alias);
    m_muteCbox->setChecked(config && config->isMsgFree());
    // Overrides what updateUiDetails() set from the relation just before. Without settings for the
    // chat, that earlier choice stands.
    if (config)
        setHLayoutLineVisible(m_muteRow, !isCancelled(m_userInfo));
}

void PersonInfoWidget::updateClusterInfo()
{
    const auto member = m_fromClusterInfo ? m_fromClusterInfo->getMember(m_personId) : nullptr;
    m_clusterAlias = member ? member->nickname() : QString();
    m_nicknameInClusterEdit->showAlias(m_clusterAlias);

    const bool hasRole = m_personRole != RoleOther;
    const bool editable = mayEditClassAlias(m_ownRole, m_personRole);
    // Somebody who may not edit sees the class alias read-only, and only if there is one. For a
    // teacher looking at another teacher, an empty alias hides the row.
    const bool showsClassAlias = editable || (hasRole && !m_clusterAlias.isEmpty());
    // On a card opened from a class, a friend who has no role there gets no chat settings. With
    // class 0 the relation alone decides.
    const bool showsChatSettings = m_relation != RelationStranger && (m_fromClusterId == 0 || hasRole);
    m_nicknameInClusterEdit->setReadOnly(!editable);
    setGridLayoutLineVisible(m_aliasGrid, m_nicknameInClusterEdit, showsClassAlias);
    // Without a record the settings stay as they are, which after forgetPerson() means hidden.
    if (m_userInfo)
        m_settingWidget->setVisible(showsClassAlias || showsChatSettings);
}

void PersonInfoWidget::updateUserPrivacyFlags()
{
    m_profileRows->showPrivateRows(m_userInfo, hidesProfile(m_personId, m_relation));
}

void PersonInfoWidget::updateButtons()
{
    const bool active = !isCancelled(m_userInfo);
    const bool known = m_userInfo != nullptr; // Deleting names the person, and sharing sends the record.
    // Without the record the source class is not read, so there is no temporary chat to fall back on.
    const bool canMessage = known || m_singleClusterInfo;
    const bool stranger = m_relation == RelationStranger;
    const bool classTeacher = teachesSourceClass() && m_fromClusterInfo->courseType() == TeacherMessagingCourseType;

    m_sendMsgBtn->setVisible(active && canMessage && (isFriendOrColleague(m_relation) || classTeacher));
    // m_bShowStrangerConfirm swaps this button for the pair below, so a stranger is offered either
    // a request or an answer, not both.
    m_addFriendBtn->setVisible(active && stranger && !m_bShowStrangerConfirm);
    m_agreeBtn->setVisible(active && stranger && m_bShowStrangerConfirm);
    m_rejectBtn->setVisible(active && stranger && m_bShowStrangerConfirm);
    // Does not ask for an active account, so a friend whose account was cancelled can still be
    // deleted.
    m_delBtn->setVisible(known && isFriend(m_relation));
    m_shareBtn->setVisible(known && active && isFriendOrColleague(m_relation));
}

void PersonInfoWidget::personDetailsChange(const std::vector<quint64> &users)
{
    // Passes false, since asking for an update in reply to an update signal could go round in
    // circles.
    if (contains(users, m_personId) && getPersonDetails(false))
        updateUiDetails();
}

void PersonInfoWidget::targetClusterInfoChange(const std::vector<ClusterID> &clusters)
{
    if (!namesChat(clusters, m_singleClusterInfo))
        return;
    // Ends the loading state that muteMsgSlot() began. Any change to this chat counts as the
    // reply.
    stopLoading();
    updateTargetClusterInfo();
}

void PersonInfoWidget::clusterInfoChange(const ClusterID &id, const std::vector<quint64> & /*members*/)
{
    if (m_fromClusterInfo && m_fromClusterInfo->id() == id)
        updateClusterInfo();
}

void PersonInfoWidget::userPrivacyFlagsChange(quint64 uid)
{
    if (uid == m_personId)
        updateUserPrivacyFlags();
}

void PersonInfoWidget::addFriendResponse(const std::vector<ClusterID> &clusters)
{
    // A person who was a stranger when the card was loaded may have had no chat then. It is looked
    // up now, so that namesChat() has an id to compare.
    if (!m_singleClusterInfo)
        m_singleClusterInfo = contactsEngine()->getSingleClusterInfo(m_personId);
    if (namesChat(clusters, m_singleClusterInfo))
        updatePersonDetails();
}

void PersonInfoWidget::delFriendResponse(const std::vector<ClusterID> &clusters)
{
    // The member still holds the chat that was deleted, which is what makes the match possible.
    // The refresh then reads the relation and the chat anew.
    if (namesChat(clusters, m_singleClusterInfo))
        updatePersonDetails();
}

void PersonInfoWidget::onUserAvatarChanged(const std::vector<quint64> &users)
{
    if (contains(users, m_personId))
        updatePersonDetails();
}
