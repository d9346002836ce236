#include "person/AddFriendWidget.h"
#include "support/EditorSteps.h"
#include "support/InputMethod.h"
#include "support/PersonCards.h"

class AddFriendWidgetTest : public QObject
{
    Q_OBJECT

    // With five units of room, the user types a letter, pastes a text that is cut, and types another. Undo and redo
    // then go through what a plain line edit goes through when the text that was taken is pasted into it.
    static void cutPasteIsUndoneOnItsOwn(const std::function<EditStep(const QString &)> &paste,
                                         const EditStep &before = typeALetter)
    {
        Fixture f;
        f.world.user(f.world.self)->setNickname(QString(32, 'W')); // The greeting leaves five units of room.
        QStringList states;
        QStringList plainStates;
        f.onNextDialog([&](QWidget *dialog) {
            auto *edit = child<QLineEdit>(dialog, "msgEdit");
            const auto plain = plainLike(edit);
            plainStates = statesThrough(plain.get(), bringInAndUndo(before, paste("abc")));
            states = statesThrough(edit, bringInAndUndo(before, paste(QString::fromUtf8("abc\U0001F600"))));
            dialog->close();
        });
        AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window);
        QVERIFY(plainStates.at(3).startsWith("\"Hello,I am " + QString(32, 'W') + "xabcy\""));
        QCOMPARE(states, plainStates);
    }

    // The user types a letter and composes, with an input method that answers nothing when it is asked to commit.
    // A click beside the composition then takes it away, and the user goes back to the end, and pastes.
    static void afterACompositionThatAClickEnds(const std::function<EditStep(const QString &)> &paste)
    {
        cutPasteIsUndoneOnItsOwn(paste, [](QLineEdit *edit) {
            typeALetter(edit);
            InputMethod::compose(edit, QStringLiteral("ni"), InputMethod::Answer::Ignores);
            clickAwayAndBack(edit);
        });
    }

private slots:
    void onlyOkSendsAndTheGreetingGoesAsItStands()
    {
        Fixture f;
        f.closeNextDialog();
        QCOMPARE(AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window), 0);
        QVERIFY(f.world.requests().isEmpty());

        f.onNextDialog([](QWidget *dialog) {
            QCOMPARE(child<QLabel>(dialog, "telphoneLabel")->text(), "Mobile: +86 138****1007");
            QCOMPARE(child<QLineEdit>(dialog, "msgEdit")->text(), "Hello,I am Helen Carter");
            typeInto(child(dialog, "msgEdit"), " hi " + QString(60, '!'));
            click(child(dialog, "okBtn"));
        });
        QCOMPARE(AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window), 1);
        QCOMPARE(f.world.requests("requestAddFriend"), Requests({{Sample::Stranger, " hi " + QString(44, '!')}}));
    }

    void theGreetingTakesAnEmojiWholeOrNotAtAll()
    {
        Fixture f;
        const QString emoji = QString::fromUtf8("\U0001F600");
        f.onNextDialog([&](QWidget *dialog) {
            QWidget *edit = child(dialog, "msgEdit");
            typeInto(edit, QString(45, '!') + emoji + emoji);
            const auto commitPastTheEnd = [edit](const QString &text, int range) {
                QInputMethodEvent commit; // Over a range that reaches past the end, and so replaces nothing.
                commit.setCommitString(text, 0, range);
                QApplication::sendEvent(edit, &commit);
            };
            commitPastTheEnd(emoji, 2);
            // That leaves the range selected beside the cursor, and the line edit never takes it away.
            QTest::keyClick(edit, Qt::Key_Left);
            commitPastTheEnd(QString(), 3);
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, emoji, {});
            click(child(dialog, "okBtn"));
        });
        QCOMPARE(AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window), 1);
        QCOMPARE(f.world.requests("requestAddFriend"), Requests({{Sample::Stranger, QString(45, '!') + emoji}}));
    }

    void aCutPasteIsUndoneOnItsOwn() { cutPasteIsUndoneOnItsOwn(pasteWithTheKeys); }

    // Run under X11 as well.
    void aCutMiddleButtonPasteIsUndoneOnItsOwn()
    {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The middle button pastes the selection clipboard, which this platform does not have.");
        cutPasteIsUndoneOnItsOwn(pasteWithTheMiddleButton);
    }

    void aCutPasteAfterAClickThatEndsACompositionIsUndoneOnItsOwn()
    {
        afterACompositionThatAClickEnds(pasteWithTheKeys);
    }

    // Run under X11 as well.
    void aCutMiddleButtonPasteAfterAClickThatEndsACompositionIsUndoneOnItsOwn()
    {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The middle button pastes the selection clipboard, which this platform does not have.");
        afterACompositionThatAClickEnds(pasteWithTheMiddleButton);
    }

    void aCutPasteLeavesACompositionAlone()
    {
        Fixture f;
        f.world.user(f.world.self)->setNickname(QString(32, 'W')); // The greeting leaves five units of room.
        const QString greeting = "Hello,I am " + QString(32, 'W');
        const QString emoji = QString::fromUtf8("\U0001F600");
        QString pasted;
        bool composing = false;
        f.onNextDialog([&](QWidget *dialog) {
            auto *edit = child<QLineEdit>(dialog, "msgEdit");
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            InputMethod::compose(edit, QStringLiteral("ni"));
            pasteWithTheKeys("ab" + emoji + emoji)(edit);
            pasted = edit->text();
            composing = InputMethod::composing() && InputMethod::asked() == 0;
            InputMethod::finish();
            click(child(dialog, "okBtn"));
        });
        QCOMPARE(AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window), 1);
        QCOMPARE(pasted, greeting + "ab" + emoji);
        QVERIFY(composing);
        QCOMPARE(f.world.requests("requestAddFriend"), Requests({{Sample::Stranger, greeting + "ab" + emoji + "n"}}));
    }

    // The name was stored elsewhere, and the greeting that holds it is longer than the field.
    void aLongOwnNameStartsTheGreetingWithWholeCharacters()
    {
        Fixture f;
        const QString head(36, 'W');
        f.world.user(f.world.self)->setNickname(head + QString::fromUtf8("\U0001F600 and more"));
        f.onNextDialog([](QWidget *dialog) { click(child(dialog, "okBtn")); });
        QCOMPARE(AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window), 1);
        QCOMPARE(f.world.requests("requestAddFriend"), Requests({{Sample::Stranger, "Hello,I am " + head}}));
    }

    void anUnknownUserCanStillBeAsked()
    {
        Fixture f;
        f.pressInNextDialog("Ok");
        QCOMPARE(AddFriendWidget::showAddFriendWidget(77, nullptr), 1);
        QCOMPARE(f.world.requests("requestAddFriend"), Requests({{77, ""}}));
    }

    void theNameIsElidedAsPlainText()
    {
        Fixture f;
        f.world.user(Sample::Stranger)->setNickname("<b>R&D</b> " + QString(80, '&'));
        f.onNextDialog([](QWidget *dialog) {
            const auto *name = child<QLabel>(dialog, "nameLabel");
            QCOMPARE(name->textFormat(), Qt::PlainText);
            QVERIFY(name->text().startsWith("<b>R&D</b> &&"));
            QVERIFY(name->text().endsWith("&…"));
            dialog->close();
        });
        AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window);
    }
};

QTEST_MAIN(AddFriendWidgetTest)
#include "AddFriendWidgetTest.moc"
