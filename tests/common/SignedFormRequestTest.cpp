#include "common/SignedFormRequest.h"
#include "common/Dialogs.h"
#include "support/Fixture.h"

#include <WebProxyEngine.h>

#include <QNetworkReply>

using namespace SignedFormRequest;
using StandIn::WebReply;
using VyrEngine::WebProxyHelper;

Q_DECLARE_METATYPE(WebReply)

namespace {

const QString CheckPassword = "%1/usercenter/user/checkPassword";
const QString OpenCourse = "%1/api/zentrio.api.php?action=getOpenCourseInfos";

} // namespace

class SignedFormRequestTest : public QObject
{
    Q_OBJECT

private slots:
    void aUserCenterFormArrivesAsTypedAndSigned()
    {
        Fixture f;
        f.world.frozenTime = QDateTime::fromSecsSinceEpoch(1700000000);
        f.world.password = "a%41b +&=#\"é%";
        std::optional<Reply> reply;
        postUserCenter(CheckPassword, {{"password", f.world.password}}, f.window,
                       [&](QNetworkReply *r) { reply = readUserCenter(r); });
        QTRY_VERIFY(reply);

        const QString sign =
            WebProxyHelper::getSignKey({{"UID", "1001"}, {"password", f.world.password}, {"timeStamp", "1700000000"}});
        QCOMPARE(f.world.requests("checkPassword").first().first().toByteArray(),
                 "UID=1001&password=a%2541b +%26%3D#%22é%25&timeStamp=1700000000&sign=" + sign.toUtf8());
        QVERIFY(reply->ok());
    }

    void anApiFormCarriesTheClient()
    {
        Fixture f;
        QCoreApplication::setApplicationVersion("4.2");
        std::optional<Reply> reply;
        postApi({OpenCourse, 7, 1700000000, {{"clientCourseId", "5004"}}, {{"login_uid", "7"}}}, f.window,
                [&](QNetworkReply *r) { reply = readApi(r); });
        QTRY_VERIFY(reply);

        QCOMPARE(f.world.requests("getOpenCourseInfos").first().first().toString(),
                 "UID=7&signKey=" + WebProxyHelper::getSignKey(7, 1700000000)
                     + "&timeStamp=1700000000&clientCourseId=5004&source=desktop&version=4.2&login_uid=7");
        QVERIFY(reply->ok());
        QCOMPARE(reply->root["data"].toObject()["courseName"].toString(), "Stargazing for Beginners");
    }

    void replies_data()
    {
        QTest::addColumn<WebReply>("scripted");
        QTest::addColumn<bool>("transferFails");
        QTest::addColumn<int>("userCenterErrorNo");
        QTest::addColumn<int>("apiErrorNo");
        const auto errorInfo = [](const QByteArray &number) { return "{\"error_info\":{\"errno\":" + number + "}}"; };
        QTest::newRow("refusal") << WebReply::withBody(errorInfo("261")) << false << 261 << 261;
        QTest::newRow("number as text") << WebReply::withBody(errorInfo("\"1\"")) << false << 1 << 0;
        QTest::newRow("no JSON") << WebReply::withBody("<html>") << false << 0 << 0;
        QTest::newRow("HTTP error") << WebReply::httpError(500, errorInfo("1")) << true << -1 << -1;
        QTest::newRow("dropped") << WebReply::droppedConnection() << true << -1 << -1;
    }

    void replies()
    {
        QFETCH(WebReply, scripted);
        QFETCH(bool, transferFails);
        Fixture f;
        f.world.web().replyNext("checkPassword", scripted);
        f.world.web().replyNext("getOpenCourseInfos", scripted);
        std::optional<Reply> userCenter;
        std::optional<Reply> api;
        postUserCenter(CheckPassword, {}, f.window, [&](QNetworkReply *r) { userCenter = readUserCenter(r); });
        postApi({OpenCourse, 7, 1, {}}, f.window, [&](QNetworkReply *r) { api = readApi(r); });
        QTRY_VERIFY(userCenter && api);

        QTEST(userCenter->errorNo, "userCenterErrorNo");
        QTEST(api->errorNo, "apiErrorNo");
        QCOMPARE(userCenter->networkError != 0, transferFails);
        api->logFailure();
        QVERIFY(
            f.log.last().startsWith(QString("networkError=%1, errorNo=%2, ").arg(api->networkError).arg(api->errorNo)));
    }

    void theSenderMayDieUnderTheReadersDialog()
    {
        Fixture f;
        auto *sender = new QWidget;
        QPointer<QObject> manager;
        bool read = false;
        f.onNextDialog([&](QWidget *) { delete sender; });
        postUserCenter(CheckPassword, {}, sender, [&](QNetworkReply *reply) {
            manager = reply->manager();
            warn(sender, sender, "Failed");
            read = true;
        });
        QTRY_VERIFY(read && !manager);
    }

    void aSenderThatDiesFirstTakesItsRequestAlong()
    {
        Fixture f;
        f.world.hold("checkPassword"); // For good: the service also has to shut down under it.
        auto sender = std::make_unique<QObject>();
        auto token = std::make_shared<int>();
        postUserCenter(CheckPassword, {}, sender.get(), [token](QNetworkReply *) { QFAIL("The sender is gone"); });
        QTRY_COMPARE(f.world.requests("checkPassword").size(), 1);
        sender.reset();
        QCOMPARE(token.use_count(), 1);
    }
};

QTEST_MAIN(SignedFormRequestTest)
#include "SignedFormRequestTest.moc"
