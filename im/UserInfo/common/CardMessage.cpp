/*
 * Copies a user's or a class's data into a plain value, writes it as JSON and hands that to the
 * chat picker. The text is complete before the picker opens, so the card is not read again after
 * it.
 */
#include "CardMessage.h"

#include "UserInfoGlobal.h"

#include <VyrCommon.h>
#include <VyrUtils.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void shareToChats(VyrEngine::ChatMsgType type, const QString &content, QWidget *parent)
{
    ShareToChatTool::instance()->shareNoAttachChatMsg(type, content, {}, {}, {}, parent);
}

} // namespace

PersonCardMessage PersonCardMessage::ofPerson(const VyrEngine::UserInfo &user)
{
    // Only the name differs from a member's card: the nickname, or the telephone number when that
    // is empty.
    PersonCardMessage card = ofMember(user);
    card.name = user.nickname().isEmpty() ? user.telephone() : user.nickname();
    return card;
}

PersonCardMessage PersonCardMessage::ofMember(const VyrEngine::UserInfo &user)
{
    return {user.displayName(), user.telephone(), user.gender(), user.location(), user.sign(), user.uid()};
}

PersonCardMessage PersonCardMessage::ofSignedInUser()
{
    const auto *core = coreEngine();
    const QString mobile = VyrUtils::displayTelephone(core->getTelephone(), true, true);
    return {core->getDisplayName(), mobile,          uchar(core->getGender()),
            core->getLocation(),    core->getSign(), core->getUID()};
}

QString PersonCardMessage::toJson() const
{
    // Qt writes numbers through a double, which rounds an id above 2^53 into another user's. The two keys that sort
    // last are therefore written by hand.
    QString json =
        compact({{"name", name}, {"mobile", mobile}, {"gender", gender}, {"location", location}, {"sign", sign}});
    // Takes off the closing brace, so that {...,"sign":""} goes on as
    // {...,"sign":"","uid":7,"zodiac":0}. The object is never empty, so the comma has a key before
    // it.
    json.chop(1);
    return json + QStringLiteral(R"(,"uid":%1,"zodiac":0})").arg(uid);
}

void PersonCardMessage::share(QWidget *parent) const
{
    shareToChats(VyrEngine::ChatMsgTypePersonCard, toJson(), parent);
}

QString ClassCardMessage::toJson() const
{
    // The ids go out as strings, which keeps every digit above 2^53, so nothing is added by hand
    // here.
    return compact({{"sid", QString::number(schoolId)}, {"courseId", QString::number(courseId)}, {"name", name}});
}

void ClassCardMessage::share(QWidget *parent) const
{
    shareToChats(VyrEngine::ChatMsgTypeClassCard, toJson(), parent);
}
