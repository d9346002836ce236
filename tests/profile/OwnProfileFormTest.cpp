// What the two own cards have in common. Every test runs on both.
#include "meeting/MeetingUserInfoWidget.h"
#include "profile/UserInfoWidget.h"
#include "support/Fixture.h"

#include <MakeAvatar.h>
#include <VyrCommon.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QNetworkReply>
#include <QTemporaryDir>

using StandIn::Result;
using Action = std::function<void(Fixture &, QWidget *)>;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Result)

namespace {

const QString Save = QStringLiteral("requestUpdateUserBasicInfo");

bool isMeeting()
{
    QFETCH_GLOBAL(bool, meeting);
    return meeting;
}

PersonInfoBaseWidget *openCard(Fixture &f, WidgetDisplayType type = InsetDisplay)
{
    // Fixes today as 2021-01-10 before the card is built. Expected ages are differences of
    // calendar years: born 1990-12-31 gives 2021 - 1990 = 31, born 2009-03-14 gives 12.
    f.world.frozenTime = QDateTime(QDate(2021, 1, 10), QTime(12, 0));
    PersonInfoBaseWidget *card = nullptr;
    if (isMeeting())
        card = new MeetingUserInfoWidget(nullptr, type);
    else
        card = new UserInfoWidget(nullptr, 0, type);
    // An embedded card is filled by hand and put into the main window. A floating one is a window
    // of its own and has to be active first, because tests close it by taking the activation away.
    if (type == InsetDisplay) {
        card->updatePersonDetails();
        return f.embed(card);
    }
    card->show();
    activate(card);
    return card;
}

QLineEdit *nickname(const QWidget *card)
{
    return child<VyrTextLineEdit>(card);
}

// Types the name and leaves the field, which is what triggers the save, then lets the answers
// arrive. Where a warning is to come, its answer must be queued beforehand.
void rename(Fixture &f, const QWidget *card, const QString &name)
{
    typeInto(nickname(card), name);
    nickname(card)->clearFocus();
    f.settle();
}

// The values on the page that holds that signature widget, from the top.
QStringList page(const QWidget *card, const char *signature = "userTipsLabel")
{
    // The show page and the edit page both name their labels rightLabel; searching only below the
    // parent of the given signature widget keeps them apart.
    const auto *sign = child<QPlainTextEdit>(card, signature);
    QStringList values;
    for (const QLabel *label : sign->parentWidget()->findChildren<QLabel *>("rightLabel"))
        values.append(label->text());
    return values << sign->toPlainText();
}

bool isEditing(const QWidget *card)
{
    return child(card, "userTipsEdit")->isVisible();
}

// Each request's arguments, joined by bars.
QStringList saves(const Fixture &f)
{
    // The order is name, signature, gender, birthday, age, location and a last number, which is 1
    // when a nickname was saved and 2 when the edit page was. An unset profile reads 255,
    // 0000-01-01, 0 and an empty location.
    QStringList all;
    for (const QVariantList &args : f.world.requests(Save))
        all.append(QVariant(args).toStringList().join('|'));
    return all;
}

// Prepares the picture dialog, so it has to be called before the click that opens it. The size is
// captured by value because the handler runs after this method has returned.
void pickPicture(Fixture &f, QSize size)
{
    f.onNextDialog([size](QWidget *dialog) {
        const QTemporaryDir folder;
        QPixmap picture(size);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder.filePath("me.png")));
        child<MakeAvatarWidget>(dialog)->loadFile(folder.filePath("me.png"));
        click(child(dialog, "okButton"));
    });
}

} // namespace

class OwnProfileFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each test function once per row of this global table, which is how one body
    // covers both cards.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("meeting");
        QTest::newRow("own card") << false;
        QTest::newRow("meeting card") << true;
    }

    void showsTheRecordAndFollowsIt()
    {
        Fixture f(Sample::Teacher);
        const auto *card = openCard(f);
        QCOMPARE(nickname(card)->text(), "David Okafor");
        QCOMPARE(page(card), QStringList({"Male", "1990-12-31", "31    Capricorn", "United Kingdom, London",
                                          "Geometry, chess and strong tea."}));

        f.world.user(Sample::Teacher)->setLocation("GB-LLA");
        emit coreEngine()->signalUserInfoGet();
        // A place name too long for the label is cut with an ellipsis (U+2026), while the selector
        // keeps the full code.
        QVERIFY(page(card).at(3).endsWith(QChar(0x2026)));
        QCOMPARE(child<VyrLocationSelector>(card)->getCurrentLocationCode(), "GB-LLA");

        *f.world.user(Sample::Teacher) = *f.world.user(Sample::Outsider);
        emit coreEngine()->signalUserInfoUpdate();
        // The outsider's record has no details. The show page says Not Set, but the editors must
        // be empty, with no gender chosen and an invalid date, so that saving has nothing invented
        // to send.
        QCOMPARE(page(card), QStringList({"Not Set", "Not Set", "Not Set", "Not Set", "Not Set"}));
        QCOMPARE(page(card, "userTipsEdit"), QStringList({"", ""}));
        QCOMPARE(child<QComboBox>(card, "genderCBox")->currentIndex(), -1);
        QVERIFY(!child<VyrDateEdit>(card)->date().isValid());
    }

    void aNewNicknameIsSentSimplifiedWithTheStoredProfile()
    {
        Fixture f(Sample::Student);
        const auto *card = openCard(f);
        const QSignalSpy busy(ImSignalObject::instance(), &ImSignalObject::contactMainWidgetWaitStart);
        // Differs from the stored name by a trailing blank only, so after simplifying there is
        // nothing to send.
        rename(f, card, "Mia Thompson ");
        QCOMPARE(saves(f), QStringList());

        rename(f, card, "  Mia   T ");
        // Outer blanks go and inner runs shrink to one. The other profile values come from the
        // stored record.
        QCOMPARE(saves(f), QStringList("Mia T|Pi day is my birthday.|1|2009-03-14|12|US-CA|1"));
        QCOMPARE(nickname(card)->text(), "Mia T");
        // Only the meeting card announces the wait through this signal, and each card refreshes
        // through a request of its own.
        QCOMPARE(busy.size(), isMeeting() ? 1 : 0);
        QCOMPARE(f.world.requests(isMeeting() ? "refreshUserInfo" : "refreshUserBasicInfo").size(), 1);
    }

    void aNicknameEndsAt24Characters()
    {
        Fixture f;
        const auto *card = openCard(f);
        const QString name = "Anastasia Beatrix Constance Delacroix"; // 37 characters
        // The field stops at 24 characters, cutting the name inside its third word, and the
        // shortened name is what gets saved.
        rename(f, card, name);
        QCOMPARE(nickname(card)->text(), "Anastasia Beatrix Consta");
        QCOMPARE(saves(f).size(), 1);
        QCOMPARE(coreEngine()->getNickname(), "Anastasia Beatrix Consta");
    }

    void aNicknameSurvivesAClickOnEditThatOvertakesItsSave()
    {
        Fixture f;
        const auto *card = openCard(f);
        typeInto(nickname(card), "Nell");
        // Clicked without settling first, so the page switches before the save has been answered;
        // showing the record again must not bring back the old name.
        click(child(card, "editBtn"));
        f.settle();
        QCOMPARE(coreEngine()->getNickname(), "Nell");
    }

    void anEmptyNicknameIsRefusedAndStaysUntilTheNextFilling()
    {
        Fixture f;
        auto *card = openCard(f);
        f.answerNextBox(QMessageBox::Ok);
        rename(f, card, "   ");
        QCOMPARE(f.boxes, QStringList("nickName is empty"));
        QCOMPARE(card->focusWidget(), nickname(card));
        QCOMPARE(nickname(card)->text(), "   ");
        QCOMPARE(saves(f), QStringList());
        card->updatePersonDetails();
        QCOMPARE(nickname(card)->text(), "Helen Carter");
    }

    void whatTheEditorsCannotHoldIsNotSavedUntouched()
    {
        Fixture f(Sample::LongName);
        const auto self = f.world.user(Sample::LongName);
        // QPlainTextEdit gives a no-break space back as a plain one, so the editor's text differs
        // from the record though nobody typed. The name and the gender are likewise beyond what
        // their editors hold, and comparing editors with the record would save false changes.
        self->setSign(QStringLiteral("no\u00A0break"));
        self->setGender(2);
        auto *card = openCard(f);
        click(nickname(card));
        click(child(card, "editBtn"));
        click(child(card, "saveBtn"));
        card->saveBeforeClose();
        f.settle();
        QVERIFY(!isEditing(card));
        QCOMPARE(saves(f), QStringList());

        // One real change, to the birthday, sends the profile with name, signature and gender as
        // stored and not as the editors show them.
        click(child(card, "editBtn"));
        typeInto(child(card, "birthdayEdit"), "2000-08-01");
        click(child(card, "saveBtn"));
        QCOMPARE(saves(f), QStringList(self->nickname() + '|' + self->sign() + "|2|2000-08-01|21|GB-LLA|2"));
    }

    void closingSendsTheNicknameOnceAndNothingOfTheEditPage_data()
    {
        QTest::addColumn<bool>("leftBefore");
        QTest::newRow("while typing") << false;
        QTest::newRow("while the save is under way") << true;
    }

    void closingSendsTheNicknameOnceAndNothingOfTheEditPage()
    {
        QFETCH(bool, leftBefore);
        Fixture f(Sample::Outsider);
        // Keeps the first save unanswered, so in the second row the card closes while it is still
        // under way.
        f.world.hold(Save);
        const QPointer card(openCard(f, FloatDisplay));
        click(child(card, "editBtn"));
        typeInto(child(card, "birthdayEdit"), "2000-08-01");
        typeInto(nickname(card), "Noah");
        if (leftBefore) {
            QTest::keyClick(nickname(card), Qt::Key_Return);
            QTRY_COMPARE(saves(f).size(), 1);
        }
        activate(f.window);
        QTRY_VERIFY(!card);
        // Both rows end with one request: the name is sent on closing or was sent already, but not
        // twice. The typed birthday is dropped, since saveBtn was not pressed, and goes out unset
        // as 0000-01-01.
        QCOMPARE(saves(f), QStringList("Noah||255|0000-01-01|0||1"));
    }

    void closingWithAnEmptyNicknameWarnsOnce()
    {
        Fixture f;
        const QPointer card(openCard(f, FloatDisplay));
        typeInto(nickname(card), "");
        f.answerNextBox(QMessageBox::Ok);
        f.window->activateWindow();
        QTRY_VERIFY(!card);
        QCOMPARE(f.boxes, QStringList("nickName is empty"));
    }

    void anEmbeddedCardSavesAgainAfterSaveBeforeClose()
    {
        Fixture f;
        auto *card = openCard(f);
        typeInto(nickname(card), "First");
        // Must not leave the card marked as finished: an embedded card lives on, and its next
        // nickname has to be sent too.
        card->saveBeforeClose();
        f.settle();
        QCOMPARE(saves(f).size(), 1);
        rename(f, card, "Second");
        QCOMPARE(saves(f).size(), 2);
        QCOMPARE(coreEngine()->getNickname(), "Second");
    }

    void theEditPageIsSavedAsAWhole()
    {
        Fixture f(Sample::Outsider);
        const auto *card = openCard(f, FloatDisplay);
        click(child(card, "editBtn"));
        // From no choice, one step down selects the first entry, Male, which is sent as 0.
        QTest::keyClick(child(card, "genderCBox"), Qt::Key_Down);
        typeInto(child(card, "birthdayEdit"), "1990-08-01");
        QTest::keyClick(child<VyrLocationSelector>(card), Qt::Key_Down);
        // The leading blank and the tags must come through as typed, neither trimmed nor read as
        // markup.
        typeInto(child(card, "userTipsEdit"), " <b>Hi</b>");
        QCOMPARE(page(card, "userTipsEdit").first(), "31    Leo");

        click(child(card, "saveBtn"));
        // Checked before settling: the request leaves with the click, and the page has already
        // switched back while the spinner covers the wait.
        QCOMPARE(saves(f), QStringList("Noah Lindqvist| <b>Hi</b>|0|1990-08-01|31|CN-BJ|2"));
        QVERIFY(!isEditing(card));
        const auto *spinner = child<WaitingSpinnerWidget>(card);
        QVERIFY(spinner->isVisible());
        QCOMPARE(spinner->text(), "Modifying");

        f.settle();
        QVERIFY(!spinner->isVisible());
        QCOMPARE(page(card), QStringList({"Male", "1990-08-01", "31    Leo", "China, Beijing", " <b>Hi</b>"}));
        QCOMPARE(f.log.filter("<b>Hi</b>"), QStringList()); // The signature is the user's own business.
    }

    void theSignatureEndsAt100CharactersAndNoBirthdayIsInvented()
    {
        Fixture f(Sample::Outsider);
        const auto *card = openCard(f);
        auto *sign = child(card, "userTipsEdit");
        click(child(card, "editBtn"));
        typeInto(sign, QString(101, 'x'));
        f.answerNextBox(QMessageBox::Ok);
        click(child(card, "saveBtn"));
        QCOMPARE(f.boxes, QStringList("signature's length is more than 100"));
        QVERIFY(isEditing(card));
        QCOMPARE(card->focusWidget(), sign);

        // Takes the text from 101 to 100 characters, the longest that is accepted.
        QTest::keyClick(sign, Qt::Key_Backspace);
        click(child(card, "saveBtn"));
        // A birthday that was not entered goes out as 0000-01-01 with age 0, not as some default
        // date of the editor.
        QCOMPARE(saves(f), QStringList("Noah Lindqvist|" + QString(100, 'x') + "|255|0000-01-01|0||2"));
    }

    void aFailedSaveWarnsAndShowsTheRecordAgain()
    {
        Fixture f;
        const auto *card = openCard(f);
        f.world.failNext(Save);
        f.answerNextBox(QMessageBox::Ok);
        rename(f, card, "Nell");
        QCOMPARE(f.boxes, QStringList(plainText(WebProxyError::convertSetUserInfoError(0, StandIn::NotAllowed))));
        QCOMPARE(nickname(card)->text(), "Helen Carter");
    }

    void aNicknameWhoseSaveFailedIsSentAgain_data()
    {
        QTest::addColumn<Result>("failure");
        QTest::addColumn<Action>("again");
        const auto rows = [](const char *failure, const Result &result) {
            const auto row = [&](const char *again, const Action &action) {
                QTest::addRow("%s, %s", failure, again) << result << action;
            };
            row("leaving the field", [](Fixture &f, QWidget *card) {
                click(nickname(card));
                nickname(card)->clearFocus();
                f.settle();
            });
            row("typing it again", [](Fixture &f, QWidget *card) { rename(f, card, "Nell"); });
            row("closing the card", [](Fixture &f, QWidget *card) {
                const QPointer alive(card);
                activate(f.window);
                QTRY_VERIFY(!alive);
                f.settle();
            });
        };
        rows("refused", {0, StandIn::NotAllowed, {}});
        rows("network down", {QNetworkReply::HostNotFoundError, 0, {}});
    }

    void aNicknameWhoseSaveFailedIsSentAgain()
    {
        QFETCH(Result, failure);
        QFETCH(Action, again);
        Fixture f;
        auto *card = openCard(f, FloatDisplay);
        f.world.failNext(Save, failure);
        f.world.failNext(isMeeting() ? "refreshUserInfo" : "refreshUserBasicInfo"); // No record comes back either.
        f.answerNextBox(QMessageBox::Ok);
        rename(f, card, "Nell");
        QCOMPARE(f.boxes.size(), 1);
        // Without a fresh record the typed name stays, though the engine still has the old one;
        // the card must remember that it is unsaved.
        QCOMPARE(nickname(card)->text(), "Nell");
        QCOMPARE(coreEngine()->getNickname(), "Helen Carter");

        activate(card); // Back from the warning.
        again(f, card);
        QCOMPARE(saves(f).size(), 2);
        QCOMPARE(saves(f).last().section('|', 0, 0), "Nell");
        QCOMPARE(coreEngine()->getNickname(), "Nell");
    }

    void theFailureWarningTakesTheFocusWithoutSendingAgain()
    {
        Fixture f;
        auto *card = openCard(f, FloatDisplay);
        f.world.failNext(Save);
        f.world.failNext(isMeeting() ? "refreshUserInfo" : "refreshUserBasicInfo");
        // Holds the answer until the focus is back in the nickname field. The warning then takes
        // it away while the name is unsaved, which is the moment when a second request could slip
        // out.
        f.world.hold(Save);
        rename(f, card, "Nell");
        click(nickname(card));
        // Stays -1 if the handler does not run, which the comparison with 0 would reveal.
        int sentUnderTheWarning = -1;
        f.onNextDialog([&](QWidget *box) {
            // Settles first so that a wrongly sent request would be counted; the failed save
            // itself is subtracted.
            f.settle();
            sentUnderTheWarning = saves(f).size() - 1;
            click(qobject_cast<VyrMessageBox *>(box)->button(QMessageBox::Ok));
        });
        f.world.release(Save);
        QTRY_COMPARE(f.boxes.size(), 1);
        QCOMPARE(sentUnderTheWarning, 0);

        activate(card);
        nickname(card)->clearFocus();
        f.settle();
        QCOMPARE(saves(f).size(), 2);
    }

    // A picture is too large only if both sides exceed 900: 2000 x 900 and 900 x 901 pass, 901 x
    // 901 does not.
    void avatarSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("wide") << QSize(2000, 900) << false;
        QTest::newRow("tall") << QSize(900, 901) << false;
        QTest::newRow("both") << QSize(901, 901) << true;
    }

    void avatarSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tooLarge);
        Fixture f;
        auto *avatar = child<VyrAvatarButton>(openCard(f), "avatarBtn");
        // Only the own card has this limit, and it refuses before any upload; the meeting card
        // uploads all three sizes.
        const bool refused = tooLarge && !isMeeting();
        pickPicture(f, size);
        if (refused)
            f.answerNextBox(QMessageBox::Ok);
        click(avatar);
        f.settle();
        if (refused) {
            QCOMPARE(f.boxes, QStringList(plainText(WebProxyError::convertSetUserAvatarError(0, 364))));
            QVERIFY(f.world.requests("uploadAvatar").isEmpty());
        } else {
            QCOMPARE(f.notices, QStringList("set avatar success!"));
            QCOMPARE(avatar->avatar().size(), size);
        }
    }

    void noPictureOrAFailedUploadLeavesTheAvatar()
    {
        Fixture f;
        auto *avatar = child(openCard(f), "avatarBtn");
        f.pressInNextDialog("Ok");
        click(avatar);
        QVERIFY(f.world.requests("uploadAvatar").isEmpty());

        f.world.failNext("uploadAvatar");
        pickPicture(f, {64, 64});
        f.answerNextBox(QMessageBox::Ok);
        click(avatar);
        f.settle();
        QCOMPARE(f.boxes, QStringList(plainText(WebProxyError::convertSetUserAvatarError(0, StandIn::NotAllowed))));
        QVERIFY(f.world.requests("setAvatarUrl").isEmpty());
    }

    void sharesTheOwnCard()
    {
        Fixture f(Sample::Outsider);
        const auto *card = openCard(f);
        f.closeNextDialog();
        click(child(card, "shareBtn"));
        // The mobile number goes out with its middle digits starred, and unset details as 255, 0
        // or empty text.
        const QString json = R"({"gender":255,"location":"","mobile":"138****1004","name":"Noah Lindqvist",)"
                             R"("sign":"","uid":1004,"zodiac":0})";
        QCOMPARE(f.world.requests("shareNoAttachChatMsg"), QVector<QVariantList>({{3, json}}));
    }

    void theLocationListHoldsAFloatingCardOpen()
    {
        Fixture f;
        const QPointer card(openCard(f, FloatDisplay));
        click(child(card, "editBtn"));
        auto *selector = child<VyrLocationSelector>(card);
        selector->showPopup();
        QEvent deactivation(QEvent::WindowDeactivate);
        // Sent directly, so the card has handled it when isVisible is read. With the list open it
        // must stay; the same event after hidePopup closes it.
        QCoreApplication::sendEvent(card, &deactivation);
        QVERIFY(card->isVisible());
        selector->hidePopup();
        QCoreApplication::sendEvent(card, &deactivation);
        QTRY_VERIFY(!card);
    }

    void aDialogHoldsAFloatingCardButAKickOutEndsBoth_data()
    {
        QTest::addColumn<Action>("open");
        const auto row = [](const char *name, const Action &open) { QTest::newRow(name) << open; };
        row("avatar", [](Fixture &, QWidget *card) { click(child(card, "avatarBtn")); });
        row("share", [](Fixture &, QWidget *card) { click(child(card, "shareBtn")); });
        row("password", [](Fixture &, QWidget *card) { click(buttonWithText(card, "Modify Password")); });
        row("empty nickname", [](Fixture &f, QWidget *card) { rename(f, card, ""); });
        row("failed save", [](Fixture &f, QWidget *card) {
            f.world.failNext(Save);
            rename(f, card, "Nell");
        });
        row("long signature", [](Fixture &, QWidget *card) {
            click(child(card, "editBtn"));
            typeInto(child(card, "userTipsEdit"), QString(101, 'x'));
            click(child(card, "saveBtn"));
        });
    }

    void aDialogHoldsAFloatingCardButAKickOutEndsBoth()
    {
        QFETCH(Action, open);
        Fixture f;
        const QPointer card(openCard(f, FloatDisplay));
        f.onNextDialog([&](QWidget *dialog) {
            // Takes the activation from the card, which would close it if no dialog were open. The
            // kick-out then has to end the dialog as well, or the call of open below would not
            // return.
            activate(dialog);
            QVERIFY(card && card->isVisible());
            emit coreEngine()->signalKickout();
        });
        open(f, card);
        QTRY_VERIFY(!card);
    }

    void aKickOutSavesNoHalfTypedNickname()
    {
        Fixture f;
        const QPointer card(openCard(f, FloatDisplay));
        typeInto(nickname(card), "Hel");
        // Losing the activation would save the typed text, but a kick-out must not: Hel may be
        // half a name.
        emit coreEngine()->signalKickout();
        QTRY_VERIFY(!card);
        QCOMPARE(saves(f), QStringList());
    }
};

QTEST_MAIN(OwnProfileFormTest)
#include "OwnProfileFormTest.moc"
