// What the cards of other people do when their buttons are pressed. Each function keeps its card open while a dialog
// is up. Those that answer bool say that the thing was done and the card is still there; after the others, the card
// may be gone. Records are taken by value, because the card can turn to another person under a dialog.
#pragma once

#include <VyrCommonEngine.h>

class AliasEdit;
class PersonInfoBaseWidget;
class QLabel;

void sharePerson(PersonInfoBaseWidget *card, VyrEngine::UserInfoPtr user);
bool requestFriendship(PersonInfoBaseWidget *card, quint64 uid);

// The question holds "%1" for the name, which it gives as the label shows it.
bool deleteFriend(PersonInfoBaseWidget *card, const QString &question, const QLabel *name,
                  VyrEngine::ClusterInfoPtr chat, quint64 uid);

enum class ChatPurpose { Talk, Meeting };
bool openChat(PersonInfoBaseWidget *card, VyrEngine::ClusterID chat, ChatPurpose purpose = ChatPurpose::Talk);
void trackChatFromPersonCard();

void saveFriendAlias(AliasEdit *edit, const QString &stored, const VyrEngine::ClusterInfoPtr &chat, quint64 uid);

// The signed-in user's settings for the chat. Null when there is no chat.
std::shared_ptr<VyrEngine::ClusterUserConfig> chatConfig(const VyrEngine::ClusterInfoPtr &chat);

// Whether an engine's change signal concerns the chat. False when there is no chat.
bool namesChat(const std::vector<VyrEngine::ClusterID> &clusters, const VyrEngine::ClusterInfoPtr &chat);
