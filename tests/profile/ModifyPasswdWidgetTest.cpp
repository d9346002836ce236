/*
 * Drives the password panel through its three line edits, its eye buttons and its ok button, first
 * embedded in the main window and at the end inside its own dialog. The edits are addressed by
 * position: old password, new password, repetition. Illegal characters and a 21st character are
 * refused while typing, other faults when ok is pressed, and in both cases exactly one notice and
 * no request may follow. The last test runs a refusal and a success in one dialog and then
 * searches the log for passwords.
 */
#include "profile/modifypasswdwidget.h"
#include "support/Fixture.h"

#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QToolButton>

namespace {

QLineEdit *field(const QWidget *panel, int index)
{
    return panel->findChildren<QLineEdit *>().at(index);
}

// Fills the first texts.size() edits and leaves the rest alone, so a list of one replaces just the
// old password.
void fillIn(const QWidget *panel, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        typeInto(field(panel, i), texts.at(i));
}

} // namespace

class ModifyPasswdWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void okNeedsAllThreeFieldsAndTheSameNewPasswordTwice()
    {
        Fixture f;
        const auto *panel = f.embed(new ModifyPasswdWidget);
        const QWidget *ok = buttonWithText(panel, "ok");
        QVERIFY(!ok->isEnabled());
        for (const QStringList &texts :
             {QStringList{"", "abc123", "abc123"}, {"old", "", ""}, {"old", "abc123", "abc124"}}) {
            fillIn(panel, texts);
            QVERIFY(!ok->isEnabled());
        }
        fillIn(panel, {"old", "abc123", "abc123"});
        QVERIFY(ok->isEnabled());
    }

    void brokenRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // A keystroke is refused at once, the rest by "ok".
        QTest::addColumn<QString>("notice");
        const QString longest = "abcdefghij0123456789";
        QTest::newRow("21 characters") << longest + 'x' << longest << "password length error";
        QTest::newRow("accent") << "abé"
                                << "ab"
                                << "Password cannot contain illegal characters";
        QTest::newRow("Chinese") << "ab密"
                                 << "ab"
                                 << "Password cannot contain Chinese characters";
        // Five characters with a space among them break two rules; the length notice shows that
        // length is tested first.
        QTest::newRow("short") << "a b12"
                               << "a b12"
                               << "new password's length must be 6 to 20 characters";
        QTest::newRow("no digit") << "abcdef"
                                  << "abcdef"
                                  << "Password must contain letters and numbers";
        QTest::newRow("space") << "abc 123"
                               << "abc 123"
                               << "Password cannot contain space";
    }

    void brokenRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, notice);
        Fixture f;
        const auto *panel = f.embed(new ModifyPasswdWidget);
        // The repetition gets what the second edit is expected to keep; typing the bad text twice
        // would raise a second notice.
        fillIn(panel, {"old", typed, kept});
        QCOMPARE(field(panel, 1)->text(), kept);
        if (typed == kept)
            click(buttonWithText(panel, "ok"));
        QCOMPARE(f.notices, QStringList(notice));
        QVERIFY(f.world.requests("requestChangePassword").isEmpty());
    }

    void anEyeSitsInItsFieldAndTogglesOnlyThatOne()
    {
        Fixture f;
        const auto *panel = f.embed(new ModifyPasswdWidget);
        for (int i = 0; i < 3; ++i) {
            QToolButton *eye = panel->findChildren<QToolButton *>().at(i);
            QCOMPARE(eye->geometry().center().y(), field(panel, i)->geometry().center().y());
            // cacheKey identifies the icon's contents, so a different key shows that the eye
            // changed and an equal one that it changed back.
            const qint64 hidden = eye->icon().cacheKey();
            click(eye);
            for (int other = 0; other < 3; ++other)
                QCOMPARE(field(panel, other)->echoMode(), other == i ? QLineEdit::Normal : QLineEdit::Password);
            QVERIFY(eye->icon().cacheKey() != hidden);
            // Input methods stay off even while the password is readable.
            QVERIFY(!field(panel, i)->testAttribute(Qt::WA_InputMethodEnabled));
            click(eye);
            QCOMPARE(field(panel, i)->echoMode(), QLineEdit::Password);
            QCOMPARE(eye->icon().cacheKey(), hidden);
        }
    }

    void aRefusalKeepsThePanelAndSuccessEndsItsDialog()
    {
        Fixture f;
        QPointer<QWidget> host;
        f.onNextDialog([&](QWidget *dialog) {
            host = dialog;
            // Percent-decoding would turn fresh%41 into freshA, so the comparison with
            // world.password below shows that the text arrives unaltered.
            fillIn(dialog, {"wrong111", "fresh%41", "fresh%41"});
            click(buttonWithText(dialog, "ok"));
            f.settle();
            QCOMPARE(field(dialog, 1)->text(), "fresh%41");
            // Only the old password is replaced; the new ones must have survived the refusal.
            fillIn(dialog, {Sample::DefaultPassword});
            QTest::keyClick(field(dialog, 0), Qt::Key_Return);
        });
        f.answerNextBox(QMessageBox::Ok);
        ModifyPasswdWidget::showModifyPasswdWidget(f.window);

        QVERIFY(!host);
        QCOMPARE(f.world.password, "fresh%41");
        QCOMPARE(f.boxes, QStringList(plainText(WebProxyError::convertChangePasswordError(0, StandIn::WrongPassword))));
        QCOMPARE(f.log.filter("ModifyPasswdWidget finish:"),
                 QStringList({QString("ModifyPasswdWidget finish: 0 %1 ").arg(StandIn::WrongPassword),
                              "ModifyPasswdWidget finish: 0 1 "}));
        // Looking for "fresh" alone catches the new password both as typed and decoded.
        for (const QString &secret : {QString("wrong111"), QString("fresh"), Sample::DefaultPassword})
            QCOMPARE(f.log.filter(secret), QStringList());
    }
};

QTEST_MAIN(ModifyPasswdWidgetTest)
#include "ModifyPasswdWidgetTest.moc"
