/*
 * Turns button presses into dialogs, engine requests and signals on behalf of a card. A Hold is
 * taken before a dialog opens, and a QPointer tells afterwards whether the card lived through code
 * that may have deleted it.
 */
#include "FriendActions.h"

#include "AddFriendWidget.h"
#include "AliasEdit.h"
#include "common/CardMessage.h"
#include "common/Dialogs.h"
#include "common/PersonInfoBaseWidget.h"
#include "common/Text.h"

#include <VyrCommon.h>
#include <VyrUtils.h>

#include <QDebug>
#include <QPointer>

using namespace VyrEngine;

void sharePerson(PersonInfoBaseWidget *card, UserInfoPtr user)
{
    const Hold hold = card->keepOpen();
    if (user)
        PersonCardMessage::ofPerson(*user).share(card);
}

bool requestFriendship(PersonInfoBaseWidget *card, quint64 uid)
{
    const QPointer alive(card);
    const Hold hold = card->keepOpen();
    // The guard is tested after the dialog has returned. A request that was sent while the card
    // died therefore answers false, and the caller leaves the card alone.
    return AddFriendWidget::showAddFriendWidget(uid, card) == QDialog::Accepted && alive;
}

bool deleteFriend(PersonInfoBaseWidget *card, const QString &question, const QLabel *name, ClusterInfoPtr chat,
                  quint64 uid)
{
    const Hold hold = card->keepOpen();
    // Without a chat there is no id to send, so even a confirmed question ends in false.
    if (!confirmed(card, card, question.arg(escaped(name->text()))) || !chat)
        return false;
    contactsEngine()->requestDeleteFriend(chat->id(), uid);
    return true;
}

bool openChat(PersonInfoBaseWidget *card, ClusterID chat, ChatPurpose purpose)
{
    const QPointer alive(card); // The host may take the card's page down to make room for the chat.
    emit ImSignalObject::instance()->chatWith(chat, true, false, purpose == ChatPurpose::Meeting);
    // Directly connected slots have run by the time emit returns, so only now can the guard tell.
    return alive;
}

void trackChatFromPersonCard()
{
    VyrTrack::instance()->setEnterChatForwardPage(QStringLiteral("个人详情页面"));
}

// An alias that the user cleared is sent as an empty string; nullopt means that there is nothing
// to save.
void saveFriendAlias(AliasEdit *edit, const QString &stored, const ClusterInfoPtr &chat, quint64 uid)
{
    if (!chat) {
        edit->setText(stored); // An alias is kept with the chat, so this one must not look as if it were saved.
    } else if (const auto alias = edit->takeEdit(stored)) {
        qInfo().noquote().nospace() << "save friend alias " << uid << ' ' << *alias;
        contactsEngine()->requestSetFriendAlias(chat->id(), *alias);
    }
}

std::shared_ptr<ClusterUserConfig> chatConfig(const ClusterInfoPtr &chat)
{
    return chat ? chat->userConfig() : nullptr;
}

bool namesChat(const std::vector<ClusterID> &clusters, const ClusterInfoPtr &chat)
{
    return chat && contains(clusters, chat->id());
}
