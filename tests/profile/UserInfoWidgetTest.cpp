// What only this card does. OwnProfileFormTest has what it shares with the meeting card.
#include "profile/UserInfoWidget.h"
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

#include <QNetworkReply>
#include <QUrlQuery>

class UserInfoWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void aFloatingCardFillsItselfAndAnEmbeddedOneWaits()
    {
        Fixture f;
        const UserInfoWidget floating(nullptr, 0, FloatDisplay);
        QCOMPARE(floating.size(), QSize(380, 481));
        // Only the window bit is masked out and the rest is compared for equality, so an extra
        // window hint fails as well as a lacking one.
        QCOMPARE(floating.windowFlags() & ~Qt::Window, Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        QVERIFY(floating.objectName().isEmpty());
        QCOMPARE(child<QLineEdit>(&floating, "nicknameEdit")->text(), "Helen Carter");

        QCOMPARE(UserInfoWidget(nullptr, 0, InsetDisplay, true).objectName(), "userInfoWidget_inset_wihte");
        auto *embedded = f.embed(new UserInfoWidget);
        QCOMPARE(embedded->objectName(), "userInfoWidget_inset");
        QCOMPARE(child<QLineEdit>(embedded, "nicknameEdit")->text(), "");
        embedded->saveBeforeClose();
        QCOMPARE(f.boxes, QStringList());
    }

    void theEditButtonFollowsTheShareButton()
    {
        Fixture f;
        auto *card = f.embed(new UserInfoWidget(nullptr, 0, InsetDisplay, true));
        for (const QSize size : {QSize(760, 760), QSize(500, 560)}) {
            f.window->resize(size);
            f.settle();
            const QWidget *share = child(card, "shareBtn");
            const QWidget *edit = child(card, "editBtn");
            // topRight() of a QRect is at width - 1. With a share button 24 wide at x 700 that is
            // 723, so the edit button's x plus its width must be 723 too, and its y plus its
            // height must be 10 less than the share button's y.
            QCOMPARE(edit->mapTo(card, QPoint(edit->width(), edit->height() + 10)),
                     share->mapTo(card, share->rect().topRight()));
        }
    }

    void aBirthdayCanBeRemoved()
    {
        Fixture f;
        const auto *card = f.embed(new UserInfoWidget);
        click(child(card, "editBtn"));
        // Emptying the field must clear the age at once, before anything is saved.
        typeInto(child(card, "birthdayEdit"), "");
        QCOMPARE(child<QLabel>(child(card, "birthdayEdit")->parent(), "rightLabel")->text(), ""); // The age.
        click(child(card, "saveBtn"));
        f.settle();
        QCOMPARE(coreEngine()->getBirthday(), "0000-01-01");
    }

    void theQrCodeIsLeftToTheHost()
    {
        Fixture f;
        // A spy records only what is emitted after it is made, so it comes before the click. One
        // emission with the single argument 0 is expected.
        const QSignalSpy asked(ImSignalObject::instance(), &ImSignalObject::signalShowUserQRCodeWidget);
        click(child(f.embed(new UserInfoWidget), "qrCodeBtn"));
        QCOMPARE(QList<QVariantList>(asked), QList<QVariantList>({{0}}));
    }

    void aVirtualAccountCannotChangeItsNumber()
    {
        Fixture f;
        f.world.user(Sample::Owner)->setTelephone("virtual-1001");
        const auto *card = f.embed(new UserInfoWidget);
        QVERIFY(!buttonWithText(card, "Modify")->isVisible());
        QVERIFY(buttonWithText(card, "Modify Password")->isVisible());
    }

    void thePermissionCheckReportsEveryAnswerToTheHost()
    {
        Fixture f;
        const auto *card = f.embed(new UserInfoWidget);
        const QSignalSpy busy(ImSignalObject::instance(), &ImSignalObject::contactMainWidgetWaitStart);
        const QSignalSpy idle(ImSignalObject::instance(), &ImSignalObject::contactMainWidgetWaitStop);
        QSignalSpy answers(ImSignalObject::instance(), &ImSignalObject::checkModifyPermissions);
        // wait() counts only a signal that arrives after the click has returned, and gives false
        // after five seconds. The empty list then fails the comparison, where takeFirst() on an
        // empty spy would assert. Taking the answer out leaves the spy empty for the next call.
        const auto ask = [&] {
            click(buttonWithText(card, "Modify"));
            return answers.wait() ? answers.takeFirst() : QVariantList();
        };

        QCOMPARE(ask(), QVariantList({1, 0}));
        QCOMPARE(busy.first(), QVariantList{"Requesting"});
        const QUrlQuery form(f.world.requests("checkChangeAuth").first().first().toString());
        QCOMPARE(form.queryItems().size(), 3);
        QCOMPARE(form.queryItemValue("UID"), "1001");

        f.world.failNext("checkChangeAuth");
        QCOMPARE(ask(), QVariantList({int(StandIn::NotAllowed), 0}));
        // A refusal by the server arrives as its code with 0, while a failed transfer arrives as
        // -1 with the network error, here the one Qt gives for HTTP status 500.
        f.world.web().replyNext("checkChangeAuth", StandIn::WebReply::httpError(500));
        QCOMPARE(ask(), QVariantList({-1, int(QNetworkReply::InternalServerError)}));
        // Each of the three requests must end the waiting state, the two failed ones included.
        QCOMPARE(idle.size(), 3);
        QCOMPARE(f.boxes, QStringList());
        // filter() keeps the log lines that contain the sign, so an empty result means that none
        // holds it.
        for (const QVariantList &sent : f.world.requests("checkChangeAuth"))
            QCOMPARE(f.log.filter(QUrlQuery(sent.first().toString()).queryItemValue("sign")), QStringList());
    }
};

QTEST_MAIN(UserInfoWidgetTest)
#include "UserInfoWidgetTest.moc"
