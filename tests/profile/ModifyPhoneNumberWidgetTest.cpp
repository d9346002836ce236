/*
 * Tests changing the phone number in a panel of two pages: the current password is checked on the
 * first, and the second takes zone, number and verification code. PhoneFixture finds the parts by
 * object name and types and presses as a user would, while the simulated service answers once the
 * event loop turns. Its destructor searches the log for passwords, codes and signatures at the end
 * of a test. Tests of the second page get there through openNumberPage, and askForCode must have
 * run before sentCode holds an issued code.
 */
#include "profile/ModifyPhoneNumberWidget.h"
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QNetworkReply>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QTimer>

using StandIn::Result;

Q_DECLARE_METATYPE(Result)

namespace {

// Holds characters with a meaning in a form, and %41, which would read A if it were decoded on the
// way.
const QString Password = "a%41b+&=9z";
const QString OldNumber = "13800001001";
const QString NewNumber = "13912345678";
const QString BadFormat = "The phone number is not in the right format";
const Result DeadConnection{QNetworkReply::RemoteHostClosedError, -1};

struct PhoneFixture : Fixture
{
    PhoneFixture() { world.password = Password; }

    // Runs before the Fixture part is destroyed, so world and log can still be read. Gathers the
    // issued codes, the password, the code used by the test and whatever follows &sign= in the
    // recorded forms, then fails the test if one of them occurs in the log.
    ~PhoneFixture() override
    {
        QStringList secrets = world.verificationCodes.values() << Password << sentCode;
        for (const auto &form : world.requests("checkPassword") + world.requests("changeTelephone"))
            secrets << form.first().toString().section("&sign=", 1);
        for (const QString &secret : std::as_const(secrets)) {
            // Every string contains the empty one, so a test that sent no code would fail without
            // the first condition.
            if (!secret.isEmpty() && log.join('\n').contains(secret))
                QTest::qFail("A secret was logged", __FILE__, __LINE__);
        }
    }

    void open() { dialog = embed(new ModifyPhoneNumberWidget); }

    void openNumberPage()
    {
        open();
        type("customLineEdit", Password);
        press("nextStepBtn");
        QTRY_VERIFY(part("accountLineEdit")->isVisible());
    }

    // Asks for a code and lets the answer arrive. sentCode becomes the first code the world holds,
    // or empty if there is none; with codes for two numbers it need not be the latest.
    void askForCode(const QString &zone, const QString &number)
    {
        type("zoneLineEdit", zone);
        type("accountLineEdit", number);
        press("getCodeBtn");
        settle();
        sentCode = world.verificationCodes.values().value(0);
    }

    // Jumps to the end of the animation that drives the countdown instead of waiting the 60
    // seconds.
    void finishCountdown() const
    {
        auto *countdown = child<QPropertyAnimation>(dialog);
        countdown->setCurrentTime(countdown->duration());
    }

    QWidget *part(const char *name) const { return child(dialog, name); }
    void press(const char *name) const { click(part(name)); }
    void type(const char *name, const QString &text) const { typeInto(part(name), text); }
    QString text(const char *name) const { return part(name)->property("text").toString(); }
    QString numberLook() const
    {
        return part("accountLineEdit")->parent()->property("PropertyStyle_Zentrio").toString();
    }
    // Counts the spinners that exist, hidden or not, so zero means more than out of sight.
    int spinners() const { return dialog->findChildren<WaitingSpinnerWidget *>().size(); }
    QString telephone() const { return world.user(world.self)->telephone(); }

    QPointer<QWidget> dialog;
    QString sentCode;
};

} // namespace

class ModifyPhoneNumberWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void theWholeChange()
    {
        PhoneFixture f;
        QSignalSpy changed(ImSignalObject::instance(), &ImSignalObject::telephoneChanged);
        f.onNextDialog([&](QWidget *frame) {
            f.dialog = frame;
            // A failed check returns from this handler only, and the dialog would then stay open
            // and block the run; the guard closes the frame.
            const auto endIfFailed = qScopeGuard([frame] {
                if (QTest::currentTestFailed())
                    frame->close();
            });
            QTRY_VERIFY(f.part("customLineEdit")->hasFocus());
            QCOMPARE(frame->windowTitle(), "Authentication");
            QCOMPARE(plainText(f.text("phoneNumberLabel")), "Current mobile number: +86 " + OldNumber);
            // Keys go to whatever has the focus, so the test also proves that the focus moves from
            // password to number to code without a click on the edits.
            QTest::keyClicks(QApplication::focusWidget(), Password);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

            QTRY_COMPARE(frame->windowTitle(), "Enter a new phone number");
            QVERIFY(!f.part("hideShowPwdBtn")->isVisible());
            QTest::keyClicks(QApplication::focusWidget(), NewNumber);
            f.press("getCodeBtn");
            f.settle();
            f.sentCode = f.world.verificationCodes.value(NewNumber);
            QTest::keyClicks(QApplication::focusWidget(), f.sentCode);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(f.window), QDialog::Accepted);

        QCOMPARE(f.telephone(), NewNumber);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!f.dialog);
        const QString form = f.world.requests("changeTelephone").first().first().toString();
        // The form is compared only up to the time stamp. In the password %41 becomes %2541 and &=
        // becomes %26%3D, so it cannot split the form into extra fields.
        QCOMPARE(form.section("&timeStamp=", 0, 0),
                 "UID=1001&password=a%2541b+%26%3D9z&newTelephone=" + NewNumber + "&code=" + f.sentCode);
    }

    void closingTheFrameOrLosingItsParentChangesNothing()
    {
        PhoneFixture f;
        QSignalSpy changed(ImSignalObject::instance(), &ImSignalObject::telephoneChanged);
        f.closeNextDialog();
        QCOMPARE(ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(f.window), QDialog::Rejected);
        QVERIFY(!f.window->findChild<ModifyPhoneNumberWidget *>());

        // The refusal opens a warning on top of the frame, so the two handlers below run in turn:
        // the first submits the password, the second deletes the main window while both dialogs
        // are open.
        f.world.failNext("checkPassword");
        f.onNextDialog([&](QWidget *frame) {
            f.dialog = frame;
            f.type("customLineEdit", Password);
            f.press("nextStepBtn");
        });
        f.onNextDialog([&](QWidget *) { delete f.window; }); // Under the warning.
        QCOMPARE(ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(f.window), QDialog::Rejected);
        QCOMPARE(changed.size(), 0);
    }

    void thePasswordEdit()
    {
        PhoneFixture f;
        f.open();
        f.type("customLineEdit", " é雨");
        QVERIFY(!f.part("nextStepBtn")->isEnabled());
        f.type("customLineEdit", "a");
        QVERIFY(f.part("nextStepBtn")->isEnabled());
        f.type("customLineEdit", QString(21, '~'));
        QCOMPARE(f.text("customLineEdit"), QString(20, '~'));

        const auto *edit = child<QLineEdit>(f.dialog, "customLineEdit");
        // childAt gives the topmost widget at a point, so the eye must lie over the edit there and
        // receive the click.
        QCOMPARE(f.dialog->childAt(edit->mapTo(f.dialog, QPoint(276, 20))), f.part("hideShowPwdBtn"));
        f.press("hideShowPwdBtn");
        QCOMPARE(edit->displayText(), edit->text());
        QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
        f.press("hideShowPwdBtn");
        QVERIFY(!edit->displayText().contains('~'));
    }

    void aFailedPasswordCheckStaysOnTheFirstPage()
    {
        PhoneFixture f;
        f.open();
        f.type("customLineEdit", Password + "x");
        f.press("nextStepBtn");
        QTRY_COMPARE(f.notices, QStringList{"Password error, please try again"});
        QCOMPARE(f.text("customLineEdit"), Password + "x");
        QCOMPARE(f.log.filter("networkError=0, errorNo=261,").size(), 1);

        f.world.failNext("checkPassword", DeadConnection);
        f.answerNextBox(QMessageBox::Ok);
        f.press("nextStepBtn");
        QTRY_COMPARE(f.boxes, QStringList{WebProxyError::convertModifyTelephoneError(DeadConnection.networkError, -1)});
        QVERIFY(f.part("customLineEdit")->isVisible());
        QTRY_COMPARE(f.spinners(), 0);
    }

    void oneBusyStateEndsByItsGuardAndALateReplyCounts()
    {
        PhoneFixture f;
        f.open();
        f.world.hold("checkPassword");
        f.type("customLineEdit", Password);
        f.press("nextStepBtn");
        // Two presses send two requests but must share one spinner and one guard timer.
        f.press("nextStepBtn");
        QTRY_COMPARE(f.world.requests("checkPassword").size(), 2);
        f.settle();
        QCOMPARE(f.spinners(), 1);
        QVERIFY(child<WaitingSpinnerWidget>(f.dialog)->isVisible());
        const auto guards = f.dialog->findChildren<QTimer *>("loadingGuard");
        QCOMPARE(guards.size(), 1);
        QCOMPARE(guards.first()->interval(), 300000);

        // Setting the interval of a running timer restarts it, so the guard of 300000 ms, five
        // minutes, fires after 1 ms.
        guards.first()->setInterval(1);
        QTRY_COMPARE(f.spinners(), 0);
        // The busy state is over, but the late reply still leads to the number page.
        f.world.release("checkPassword");
        QTRY_VERIFY(f.part("accountLineEdit")->isVisible());
    }

    // The account column is the first argument of the recorded request, and stays empty when the
    // input is turned down before anything is sent. Home numbers go plain; others get 00, the zone
    // and a hyphen, so +44 gives 0044-770090012345. The last row is sent as 001-123 and refused by
    // the service, hence both an account and a refusal.
    void codeRequests_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("refusal");
        const auto row = [](const char *name, const QString &zone, const QString &number, const QString &account,
                            const QString &refusal) { QTest::newRow(name) << zone << number << account << refusal; };
        row("home zone with a zero", "086", NewNumber, NewNumber, "");
        row("abroad, and long", "+44", "770090012345", "0044-770090012345", "");
        row("too long at home", "+86", NewNumber + "9", "", "max length is 11");
        row("leading zero", "+44", "07700900123", "", "cannot start with 0");
        row("refused by the service", "+1", "123", "001-123", BadFormat);
    }

    void codeRequests()
    {
        QFETCH(QString, zone);
        QFETCH(QString, number);
        QFETCH(QString, refusal);
        PhoneFixture f;
        f.openNumberPage();
        f.askForCode(zone, number);
        QTEST(f.world.requests("requestSendProv").value(0).value(0).toString(), "account");
        QCOMPARE(f.notices.join('|'), refusal);
        QCOMPARE(f.numberLook() == "QWidget_Input_Error", !refusal.isEmpty());
        // After a refusal the user may try again at once; after a success the countdown keeps the
        // button off.
        QCOMPARE(f.part("getCodeBtn")->isEnabled(), !refusal.isEmpty());
    }

    void theButtonsFollowTheInput()
    {
        PhoneFixture f;
        f.openNumberPage();
        const auto enabled = [&] {
            return qMakePair(f.part("getCodeBtn")->isEnabled(), f.part("completeBtn")->isEnabled());
        };
        f.type("accountLineEdit", "abc");
        QCOMPARE(enabled(), qMakePair(false, false));
        f.type("accountLineEdit", NewNumber);
        QCOMPARE(enabled(), qMakePair(true, false));
        f.type("verificationLineEdit", "1");
        QCOMPARE(enabled(), qMakePair(true, true));
        f.type("zoneLineEdit", "+");
        QCOMPARE(enabled(), qMakePair(false, false));

        // Held and due to fail: the first check sees the request under way, the second sees its
        // failure.
        f.world.hold("requestSendProv");
        f.world.failNext("requestSendProv", DeadConnection);
        f.askForCode("+86", NewNumber);
        QCOMPARE(enabled(), qMakePair(false, true));
        f.world.release("requestSendProv");
        QTRY_COMPARE(f.notices, QStringList{WebProxyError::convertSendProvError(DeadConnection.networkError, -1)});
        QCOMPARE(enabled(), qMakePair(true, true));
    }

    void theCountdownEndsInAVoiceCallOnlyAtHome()
    {
        PhoneFixture f;
        f.openNumberPage();
        f.askForCode("+44", "7700900123");
        auto *countdown = child<QPropertyAnimation>(f.dialog);
        QCOMPARE(countdown->duration(), 60000);
        // Half of 60000 ms has passed, so 30 seconds remain on the button.
        countdown->setCurrentTime(30000);
        QCOMPARE(f.text("getCodeBtn"), "Repeat(30s)");
        f.type("accountLineEdit", "7700900124");
        QVERIFY(!f.part("getCodeBtn")->isEnabled());
        f.finishCountdown();
        QCOMPARE(f.text("getCodeBtn"), "Code");
        QVERIFY(!f.part("getVoiceBtn")->isVisible());

        f.askForCode("+86", NewNumber);
        f.finishCountdown();
        f.press("getVoiceBtn");
        QTRY_COMPARE(f.notices, QStringList{"We are calling you with the code."});
        f.type("accountLineEdit", "123");
        f.press("getVoiceBtn");
        QTRY_COMPARE(f.notices.last(), BadFormat);

        f.type("zoneLineEdit", "+44");
        f.press("getVoiceBtn");
        f.type("zoneLineEdit", "");
        f.press("getVoiceBtn");
        QCOMPARE(f.notices.last(), "not null");
        // Four presses but two requests: those with zone +44 and with no zone stop before the
        // service.
        QCOMPARE(f.world.requests("requestSendVoiceProv"), QVector<QVariantList>({{NewNumber, true}, {"123", true}}));
    }

    // Rows with a notice get their error from the service's own rules; the last two, without one,
    // have the result forced in refusedChanges. The same invented code goes with the bad and the
    // taken number too, so the service must judge the number before the code.
    void refusedChanges_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("notice"); // Without one, a warning box.
        QTest::newRow("format") << "123" << Result{0, 134} << BadFormat;
        QTest::newRow("code") << NewNumber << Result{0, 20306} << "The verification code is incorrect";
        QTest::newRow("taken") << "13800001002" << Result{0, 20341} << "This mobile phone number already exists";
        QTest::newRow("other") << NewNumber << Result{0, 261} << "";
        QTest::newRow("dead connection") << NewNumber << DeadConnection << "";
    }

    void refusedChanges()
    {
        QFETCH(QString, number);
        QFETCH(Result, result);
        QFETCH(QString, notice);
        PhoneFixture f;
        f.openNumberPage();
        // The string form is needed because dialog is known here only as a QWidget, which has no
        // such signal.
        QSignalSpy closed(f.dialog, SIGNAL(closeWidget()));
        QString warning;
        if (notice.isEmpty()) {
            warning = WebProxyError::convertModifyTelephoneError(result.networkError, result.errorNo);
            f.world.failNext("changeTelephone", result);
            f.answerNextBox(QMessageBox::Ok);
        }
        // Stored in sentCode so that the destructor also looks for this invented code in the log.
        f.sentCode = "97531086";
        f.type("accountLineEdit", number);
        f.type("verificationLineEdit", f.sentCode);
        f.press("completeBtn");
        QCOMPARE(f.spinners(), 1);
        QTRY_COMPARE(f.spinners(), 0);

        QCOMPARE(f.notices.join('|'), notice);
        QCOMPARE(f.boxes.join('|'), warning);
        QCOMPARE(f.log.filter(QString("errorNo=%1,").arg(result.errorNo)).size(), 1);
        QCOMPARE(closed.size(), 0);
        QCOMPARE(f.telephone(), OldNumber);
        if (notice == BadFormat)
            QTRY_VERIFY_WITH_TIMEOUT(f.part("accountLineEdit")->hasFocus(), 15000);
    }
};

QTEST_MAIN(ModifyPhoneNumberWidgetTest)
#include "ModifyPhoneNumberWidgetTest.moc"
