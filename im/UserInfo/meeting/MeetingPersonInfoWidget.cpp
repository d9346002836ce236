#include "MeetingPersonInfoWidget.h"

#include "common/Dialogs.h"
#include "common/Text.h"
#include "person/FriendActions.h"
#include "person/ProfileRows.h"

#include <VyrWidgets.h>

#include <QDebug>
#include <QFutureWatcher>
#include <QLayout>
#include <QToolButton>

using namespace VyrEngine;

namespace {

UserInfoPtr ownRecord()
{
    const CoreEngine *core = coreEngine();
    auto record = std::make_shared<UserInfo>();
    record->setUID(core->getUID());
    record->setNickname(core->getNickname());
    record->setTelephone(core->getTelephone());
    record->setGender(core->getGender());
    record->setBirthday(core->getBirthday());
    record->setSign(core->getSign());
    record->setLocation(core->getLocation());
    return record;
}

// Tells whether the chat was created. The engine may answer on any thread, even while the card that asked is being
// destroyed, so all it is given is a promise.
QFuture<bool> createChat(const ClusterID &chat)
{
    QFutureInterface<bool> promise(QFutureInterfaceBase::Started);
    qInfo() << "createSingleCluster";
    contactsEngine()->createSingleCluster({chat}, [promise, chat](const std::vector<ClusterID> &chats) mutable {
        const bool created = contains(chats, chat);
        promise.reportFinished(&created);
    });
    return promise.future();
}

} // namespace

MeetingPersonInfoWidget::MeetingPersonInfoWidget(QWidget *parent)
    : PersonInfoBaseWidget(parent, InsetDisplay)
{
    setObjectName(QStringLiteral("personInfoWidget_inset"));
    init();
}

MeetingPersonInfoWidget::MeetingPersonInfoWidget(quint64 personId, QWidget *parent)
    : PersonInfoBaseWidget(parent, FloatDisplay)
    , m_personId(personId)
{
    becomeFloatingWindow(Qt::FramelessWindowHint);
    init();
    MeetingPersonInfoWidget::updatePersonDetails();
    layout()->activate(); // The host places the card by its size before it shows it.
}

void MeetingPersonInfoWidget::init()
{
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);
    initUi();

    using Card = MeetingPersonInfoWidget;
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this, &Card::onUserAvatarChanged,
            Qt::QueuedConnection);
    const ContactsEngine *contacts = contactsEngine();
    connect(contacts, &ContactsEngine::updateUserInfo, this, &Card::personDetailsChange);
    connect(contacts, &ContactsEngine::signalAddCluster, this, &Card::addFriendResponse);
    connect(contacts, &ContactsEngine::signalDelCluster, this, &Card::delFriendResponse);
    connect(contacts, &ContactsEngine::updateClusterInformation, this, &Card::msgFlagsChange);
    connect(contacts, &ContactsEngine::updateUserPrivacyFlags, this, [this](quint64 uid) {
        if (uid == m_personId)
            updatePrivateRows();
    });

    const auto refreshIfVisible = [this] {
        if (isVisible())
            updatePersonDetails();
    };
    connect(OrgChartManager::instance(), &OrgChartManager::allSyncComplete, this, refreshIfVisible);
    connect(OrgChartManager::instance(), &OrgChartManager::schoolSyncComplete, this, refreshIfVisible);

    initWaitingSpinnerWidget();
    forgetPerson();
}

void MeetingPersonInfoWidget::setPersonId(quint64 uid)
{
    if (uid != m_personId)
        forgetPerson();
    m_personId = uid;
}

void MeetingPersonInfoWidget::updatePersonDetails()
{
    getPersonDetails(true);
    updateUiDetails();
}

void MeetingPersonInfoWidget::clearUiPersonDetails()
{
    m_avatarBtn->setAvatarPix({});
    m_nameLabel->clear();
    m_profileRows->clearValues();
}

void MeetingPersonInfoWidget::forgetPerson()
{
    abandonLoading();
    m_relation = RelationStranger;
    m_userInfo.reset();
    m_singleCluster.reset();
    m_schools.clear();

    MeetingPersonInfoWidget::clearUiPersonDetails();
    m_nicknameLabel->clear();
    m_profileRows->reset();
    deleteLayoutAllItem(m_companyLayout);
    m_muteBtn->hide();
    for (QPushButton *button : {m_shareBtn, m_delBtn, m_addCollFriBtn, m_addFriendBtn, m_sendMsgBtn, m_tempClassBtn})
        button->hide();
}

bool MeetingPersonInfoWidget::getPersonDetails(bool requestUpdate)
{
    m_relation = relationTo(m_personId);
    m_userInfo = m_relation == RelationSelf ? ownRecord() : contactsEngine()->getUserInfo(m_personId, requestUpdate);
    if (!m_userInfo) {
        qWarning() << "MeetingPersonInfoWidget::getPersonDetails"
                   << "get person info error";
        return false;
    }

    m_singleCluster = contactsEngine()->getSingleClusterInfo(m_personId);
    m_schools = OrgChartManager::instance()->findOwnerSchoolInfo(m_personId);
    if (!m_schools.empty())
        m_relation = asColleague(m_relation);
    return true;
}

void MeetingPersonInfoWidget::updateUiDetails()
{
    if (!m_userInfo) {
        qInfo() << "will request";
        return;
    }

    m_avatarBtn->setAvatarPix(AvatarManager::instance().getUserAvatar(m_personId));
    const QString name = contactsEngine()->getUserDisplayName(m_personId, 0);
    for (QLabel *label : {m_nameLabel, m_nicknameLabel})
        label->setText(elided(label, name, label->width()));
    m_profileRows->showMobile(*m_userInfo, m_relation);
    updatePrivateRows();
    m_profileRows->showSignature(m_userInfo->sign());
    updateMuteButton();
    fillCompanyLayout(m_companyLayout, m_schools, m_personId);

    const bool reachable = isFriendOrColleague(m_relation);
    m_shareBtn->setVisible(reachable);
    m_muteBtn->setVisible(reachable);
    m_delBtn->setVisible(isFriend(m_relation));
    m_addCollFriBtn->setVisible(m_relation == RelationColleague);
    m_addFriendBtn->setVisible(m_relation == RelationStranger);
    m_sendMsgBtn->setVisible(reachable);
    m_tempClassBtn->setVisible(reachable);
}

void MeetingPersonInfoWidget::updatePrivateRows()
{
    m_profileRows->showPrivateRows(m_userInfo, m_relation != RelationSelf && hidesProfile(m_personId, m_relation));
}

void MeetingPersonInfoWidget::updateMuteButton()
{
    const auto config = chatConfig(contactsEngine()->getSingleClusterInfo(m_personId));
    m_muteBtn->setChecked(config && config->isMsgFree());
    if (config)
        m_muteBtn->setToolTip(config->isMsgFree() ? tr("unmessage free") : tr("message free"));
    else
        m_muteBtn->setToolTip({});
}

void MeetingPersonInfoWidget::personDetailsChange(const std::vector<quint64> &users)
{
    if (contains(users, m_personId) && getPersonDetails(false))
        updateUiDetails();
}

void MeetingPersonInfoWidget::msgFlagsChange(const std::vector<ClusterID> &clusters)
{
    if (!namesChat(clusters, m_singleCluster))
        return;
    stopLoading();
    updateUiDetails();
}

void MeetingPersonInfoWidget::addFriendResponse(const std::vector<ClusterID> &clusters)
{
    if (!m_singleCluster)
        m_singleCluster = contactsEngine()->getSingleClusterInfo(m_personId);
    if (namesChat(clusters, m_singleCluster))
        updatePersonDetails();
}

void MeetingPersonInfoWidget::delFriendResponse(const std::vector<ClusterID> &clusters)
{
    if (namesChat(clusters, m_singleCluster))
        updatePersonDetails();
}

void MeetingPersonInfoWidget::onUserAvatarChanged(const std::vector<quint64> &users)
{
    if (contains(users, m_personId))
        updatePersonDetails();
}

void MeetingPersonInfoWidget::shareSlot()
{
    sharePerson(this, m_userInfo);
}

void MeetingPersonInfoWidget::addFriendSlot()
{
    if (refusedInYouthMode(this, tr("You are currently in youth mode and cannot use this function")))
        return;
    if (requestFriendship(this, m_personId) && isFloating())
        closeWidget();
}

void MeetingPersonInfoWidget::delFriendSlot()
{
    if (deleteFriend(this, tr("Do you want to delete %1 ?"), m_nameLabel, m_singleCluster, m_personId) && isFloating())
        closeWidget();
}

void MeetingPersonInfoWidget::sendMsgSlot()
{
    enterChat(ChatPurpose::Talk);
}

void MeetingPersonInfoWidget::startTempClassSlot()
{
    enterChat(ChatPurpose::Meeting);
}

void MeetingPersonInfoWidget::enterChat(ChatPurpose purpose)
{
    withSingleCluster([this, purpose] {
        if (openChat(this, m_singleCluster->id(), purpose) && isFloating())
            closeWidget();
    });
}

void MeetingPersonInfoWidget::muteMsgSlot()
{
    // Read now: the news of a freshly created chat redraws the switch before the request can go out.
    withSingleCluster([this, mute = m_muteBtn->isChecked()] {
        m_muteBtn->setChecked(mute);
        showLoading(tr("Modifying"));
        contactsEngine()->requestSetClusterMsgFree(m_singleCluster->id(), !mute);
    });
}

// Runs next as soon as m_singleCluster is there, unless the chat cannot be created or the card has turned away.
void MeetingPersonInfoWidget::withSingleCluster(const std::function<void()> &next)
{
    if (m_singleCluster) {
        next();
        return;
    }

    auto *creation = new QFutureWatcher<bool>(this);
    connect(creation, &QFutureWatcherBase::finished, this, [this, creation, next, uid = m_personId, hold = keepOpen()] {
        hold.release();
        creation->deleteLater();
        if (uid != m_personId)
            return;
        const bool created = creation->result();
        if (created)
            m_singleCluster = contactsEngine()->getSingleClusterInfo(uid);
        if (created && m_singleCluster)
            next();
        else
            updateMuteButton(); // Takes back a click on the switch.
    });
    creation->setFuture(createChat({m_personId, ClusterTypeSingle}));
}
