#include "common/CardMessage.h"
#include "support/Fixture.h"

class CardMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void aPersonCardKeepsEveryDigitOfTheId()
    {
        VyrEngine::UserInfo user;
        user.setUID(9007199254740993);
        user.setTelephone("13800000000");
        user.setSign("100%1 \"sure\"");
        QCOMPARE(PersonCardMessage::ofPerson(user).toJson(),
                 "{\"gender\":255,\"location\":\"\",\"mobile\":\"13800000000\",\"name\":\"13800000000\","
                 "\"sign\":\"100%1 \\\"sure\\\"\",\"uid\":9007199254740993,\"zodiac\":0}");
    }

    void theOwnCardMasksTheNumber()
    {
        Fixture f(Sample::Outsider);
        QCOMPARE(PersonCardMessage::ofSignedInUser().toJson(),
                 "{\"gender\":255,\"location\":\"\",\"mobile\":\"138****1004\",\"name\":\"Noah Lindqvist\","
                 "\"sign\":\"\",\"uid\":1004,\"zodiac\":0}");
    }
};

QTEST_MAIN(CardMessageTest)
#include "CardMessageTest.moc"
