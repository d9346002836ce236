/*
 * Drives the class panel as a user would, with keys, mouse, clipboard, drops and an input method,
 * and checks which requests leave it and what the fields show afterwards. Most text tests fill the
 * name field up to a chosen room, bring in a text that does not fit, and expect it to be cut
 * between whole characters. The undo tests run one script on a plain line edit and then on the
 * field, and compare the two lists of states. Others let a request fail, switch classes halfway or
 * press a forbidden control, and check that nothing is saved by mistake.
 */
#include "PanelFixture.h"
#include "support/EditorSteps.h"
#include "support/InputMethod.h"

#include <MakeAvatar.h>

#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>

using namespace VyrEngine;

namespace {

// One request holds school, class, field number and new value, in this order. The outer list has
// one entry, so comparing with it also proves that nothing else was sent.
Requests editOfClass(int field, const QVariant &value)
{
    return {{Sample::MainSchool, Sample::Class.id(), field, value}};
}

void pickFromGallery(QWidget *dialog)
{
    click(child(dialog, "galleryButton"));
    click(child(dialog, "okButton"));
}

// The ways in which text comes into an editor.
enum class Way { Typed, PastedWithKeys, InputMethod, Dropped };
using Range = QPair<int, int>; // What an input method replaces besides the selection: from the cursor, and how much.

// Sends the events of the chosen way to the edit. The range has a meaning for an input method
// alone; the other ways ignore it.
void bring(QLineEdit *edit, Way way, const QString &text, Range range = {})
{
    switch (way) {
    case Way::Typed:
        // The whole text travels in a single key event. QTest::keyClicks would send one event for
        // each unit and split an emoji into halves.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, {});
        break;
    case Way::PastedWithKeys:
        pasteWithTheKeys(text)(edit);
        break;
    case Way::InputMethod: {
        QInputMethodEvent event;
        // The range counts from the cursor: {-1, 1} replaces the letter before it, and {0, 0}
        // replaces nothing besides the selection.
        event.setCommitString(text, range.first, range.second);
        QApplication::sendEvent(edit, &event);
        break;
    }
    case Way::Dropped: {
        QMimeData data;
        data.setText(text);
        const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center(); // At the text cursor.
        // A real drag enters before it drops, so both events are sent, at the same spot.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &drop);
        break;
    }
    }
}

// The class name, focused, holding letters that leave that many units of room.
QLineEdit *nameWithRoom(PanelFixture &f, int room)
{
    // The stored name is set before the class is selected, so the panel loads it as its own. In a
    // field of 40, a room of 3 means 37 letters.
    f.world.cluster(Sample::Class)->name = QString(f.nameEdit()->maxLength() - room, 'W');
    f.select(Sample::Class);
    QLineEdit *edit = f.nameEdit();
    activate(edit->window());
    edit->setFocus();
    return edit;
}

// The default for rows without preparation, so the test can call the step without asking whether
// there is one.
const EditStep noStep = [](QLineEdit *) {};

// Leaves the cursor at the start of the selection: two letters back from the end of 40 select 38
// to 40 with the cursor at 38. Input method ranges depend on that side.
EditStep selectBackwards(int letters)
{
    return [letters](QLineEdit *edit) {
        for (int i = 0; i < letters; ++i)
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    };
}

// Leaves the cursor at the end of the selection.
EditStep selectForwards(int letters)
{
    return [letters](QLineEdit *edit) {
        for (int i = 0; i < letters; ++i)
            QTest::keyClick(edit, Qt::Key_Left);
        for (int i = 0; i < letters; ++i)
            QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    };
}

// An input method commits nothing over a range that reaches past the end. The line edit then keeps that range
// selected, and shows what of it lies in the text as selected, but never takes it away.
const EditStep commitNothingPastTheEnd = [](QLineEdit *edit) { bring(edit, Way::InputMethod, QString(), {0, 2}); };

// A line edit lays out the composition inside its text: the last position of the layout lies past the text by as much
// as the composition that it still shows.
bool showsAComposition(QLineEdit *edit)
{
    // The query asks for the position under a point far to the right. With 35 letters and "ni"
    // still composed it gives 37, which is more than 35.
    return edit->inputMethodQuery(Qt::ImCursorPosition, QPointF(1e6, 1)).toInt() > edit->text().size();
}

EditStep press(Qt::MouseButton button, Where where, Qt::KeyboardModifiers modifiers = {})
{
    // The place is worked out again for the release, because the press may have ended the
    // composition and so moved the layout.
    return [=](QLineEdit *edit) {
        QTest::mousePress(edit, button, modifiers, where(edit));
        QTest::mouseRelease(edit, button, modifiers, where(edit));
    };
}

// As a window system sends it: the second press comes as a double click.
EditStep doubleClick(Qt::MouseButton button, Where where)
{
    return [=](QLineEdit *edit) {
        press(button, where)(edit);
        QTest::mouseDClick(edit, button, {}, where(edit));
        QTest::mouseRelease(edit, button, {}, where(edit));
    };
}

} // namespace

// Lets these types be columns of test data, which are stored as QVariant. It has to stand outside
// the unnamed namespace. Range needs no such line, as Qt handles a pair of ints itself.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(EditStep)
Q_DECLARE_METATYPE(InputMethod::Answer)

class ClassPanelEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void theNameIsSavedSimplifiedAndNeverEmpty()
    {
        PanelFixture f;
        f.select(Sample::Class);
        // Blanks alone simplify to nothing, so the stored name returns. The single request
        // expected further down shows that this attempt sent none.
        f.enter(f.nameEdit(), "  ");
        QCOMPARE(f.nameEdit()->text(), "Algebra II");

        // Together with the keys below, the field holds " Algebra  III ", which is saved as
        // "Algebra III": the ends are trimmed and inner blanks become one.
        typeInto(f.nameEdit(), " Algebra  ");
        f.redraw(Sample::Class); // Must not disturb the typing.
        QTest::keyClicks(f.nameEdit(), "III ");
        QTest::keyClick(f.nameEdit(), Qt::Key_Return);
        f.settle();
        QCOMPARE(f.world.requests("requestEditCourse"), editOfClass(1, "Algebra III"));
        QCOMPARE(f.nameEdit()->text(), "Algebra III");
    }

    void everyWayInTakesWholeCharacters_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<EditStep>("before"); // From the end of the text.
        QTest::addColumn<Range>("range");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("replaced"); // Letters that the taken text replaces.
        const QString emoji = QString::fromUtf8("\U0001F600");
        const QString family = QString::fromUtf8("\U0001F469\u200D\U0001F467"); // One character of five units.
        const auto row = [](const char *name, Way way, const QString &text, int room, const QString &taken,
                            const EditStep &before = noStep, Range range = {}, int replaced = 0) {
            QTest::newRow(name) << way << text << room << before << range << taken << replaced;
        };
        // An emoji is two UTF-16 units. With room for one, taking what fits would leave half a
        // character, so nothing is taken.
        row("typed emoji", Way::Typed, emoji, 1, "");
        // The first two units would fit and form an emoji by themselves, but they belong to a
        // joined character of five.
        row("typed joined emoji", Way::Typed, family, 2, "");
        // Replacing one letter frees one unit, still too little for the emoji. As nothing can be
        // taken, the selected letter must survive, hence no replaced letters.
        row("typed over a selection", Way::Typed, emoji, 0, "", selectBackwards(1));
        // The text ends at the first character that does not fit. The "c" behind the emoji would
        // still fit, yet taking it would leave a hole.
        row("pasted with the keys", Way::PastedWithKeys, "ab" + emoji + "cd", 3, "ab");
        row("pasted over a selection", Way::PastedWithKeys, "a" + emoji, 0, "a", selectBackwards(2), {}, 2);
        // "ab" leaves room for two of the five units of the joined character, so it stays out
        // whole.
        row("from an input method", Way::InputMethod, "ab" + family, 4, "ab");
        // The line edit takes the selection away first, and moves the cursor to where it began.
        row("committed over a selection, the cursor at its start", Way::InputMethod, "a" + emoji + emoji, 0, "a",
            selectBackwards(2), {}, 2);
        row("committed over a selection, the cursor at its end", Way::InputMethod, "a" + emoji + emoji, 0, "a",
            selectForwards(2), {}, 2);
        // Then it replaces a range only where it ends inside the text, counting from where the selection began and
        // never from before the text.
        row("committed over a range past the end", Way::InputMethod, emoji, 1, "", noStep, {0, 2});
        // The selection frees two units, and the range past the end adds none. Counting it as room
        // would wrongly let the first emoji in.
        row("committed over a selection and past the end", Way::InputMethod, "a" + emoji + emoji, 0, "a",
            selectBackwards(2), {0, 2}, 2);
        // Two selected letters and the one before them free three units, exactly enough for "a"
        // and one emoji. The range counts from the start of the selection although the cursor was
        // at its end.
        row("committed over a selection and the letter before it", Way::InputMethod, "a" + emoji + emoji, 0,
            "a" + emoji, selectForwards(2), {-1, 1}, 3);
        // Three letters make way: "ab" fits, while the emoji would need a fourth unit.
        row("committed over the letters before it", Way::InputMethod, "ab" + emoji, 0, "ab", noStep, {-3, 3}, 3);
        const EditStep nearTheStart = [](QLineEdit *edit) {
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::keyClick(edit, Qt::Key_Right);
        };
        // The cursor is after the first letter, so the range would run from -2 to 38 before it is
        // clipped; what the line edit does with it frees nothing, and the room stays 1.
        row("committed over a range from before the text to past its end", Way::InputMethod, emoji, 1, "", nearTheStart,
            {-3, 40});
        // A selection that the line edit keeps is no room.
        const EditStep besidePastTheEnd = [](QLineEdit *edit) {
            // With 39 letters the cursor stands at 38, and the range of two ends at 40, one past
            // the text. The last letter looks selected but is not removed, so counting it as room
            // would let in an emoji that does not fit.
            QTest::keyClick(edit, Qt::Key_Left);
            commitNothingPastTheEnd(edit);
        };
        row("typed beside a selection past the end", Way::Typed, emoji, 1, "", besidePastTheEnd);
        row("pasted beside a selection past the end", Way::PastedWithKeys, emoji, 1, "", besidePastTheEnd);
        row("committed beside a selection past the end", Way::InputMethod, emoji, 1, "", besidePastTheEnd);
        const EditStep grownPastTheEnd = [](QLineEdit *edit) {
            // Here the range begins at the very end and covers no letter. Shift and Left then
            // stretch the selection over the last one, which still gives no room.
            commitNothingPastTheEnd(edit);
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        };
        row("typed into a selection grown past the end", Way::Typed, emoji, 1, "", grownPastTheEnd);
        row("dropped", Way::Dropped, "ab" + emoji, 3, "ab");
        // Exactly full is not too long: four units into a room of four are taken uncut.
        row("what fits", Way::PastedWithKeys, "ab" + emoji, 4, "ab" + emoji);
    }

    void everyWayInTakesWholeCharacters()
    {
        QFETCH(Way, way);
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(EditStep, before);
        QFETCH(Range, range);
        QFETCH(QString, taken);
        QFETCH(int, replaced);
        PanelFixture f;
        QLineEdit *edit = nameWithRoom(f, room);
        const QString stored = edit->text();
        QTest::keyClick(edit, Qt::Key_End);
        before(edit);
        bring(edit, way, text, range);
        f.settle();

        const QString shown = edit->text();
        // The text consists of equal letters, so counting the replaced ones is enough. From 40
        // letters, with two replaced and "a" taken, it becomes 38 letters and "a".
        QCOMPARE(shown, QString(stored.size() - replaced, 'W') + taken);
        QTest::keyClick(edit, Qt::Key_Return);
        f.settle();
        // Where nothing was taken the name is unchanged, and pressing Return must not send it.
        QCOMPARE(f.world.requests("requestEditCourse"), taken.isEmpty() ? Requests() : editOfClass(1, shown));
    }

    void aCutTextIsUndoneAsTheWholeCharactersWouldBe_data()
    {
        QTest::addColumn<EditStep>("before");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taken");
        const QString emoji = QString::fromUtf8("\U0001F600");
        const EditStep selectIt = [=](QLineEdit *edit) {
            // The typed letter uses one of the five units and is then selected, so the paste has
            // five again: "abcd" fits, and the emoji after it would need six.
            typeALetter(edit);
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        };
        const EditStep empty = [](QLineEdit *edit) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
        };
        // These are five units, which would just fit. The letter typed before leaves four, and so
        // the emoji is cut off.
        const QString abc = "abc" + emoji;
        QTest::newRow("typed") << typeALetter << Way::Typed << abc << "abc";
        QTest::newRow("pasted with the keys") << typeALetter << Way::PastedWithKeys << abc << "abc";
        QTest::newRow("pasted over a selection") << selectIt << Way::PastedWithKeys << "abcd" + emoji << "abcd";
        // An emptied field has room for 40: the 39 letters fit, and the emoji would end at 41.
        QTest::newRow("pasted into an emptied field")
            << empty << Way::PastedWithKeys << QString(39, 'a') + emoji << QString(39, 'a');
        QTest::newRow("from an input method") << typeALetter << Way::InputMethod << abc << "abc";
        QTest::newRow("dropped") << typeALetter << Way::Dropped << abc << "abc";
    }

    // Five units of room. The user edits, brings in a text that is cut, types a letter, then undoes and redoes. The
    // field goes through what a plain line edit goes through when it is given the text that was taken.
    void aCutTextIsUndoneAsTheWholeCharactersWouldBe()
    {
        QFETCH(EditStep, before);
        QFETCH(Way, way);
        QFETCH(QString, text);
        QFETCH(QString, taken);
        PanelFixture f;
        QLineEdit *edit = nameWithRoom(f, 5);
        // One script serves both edits and differs only in the text brought in: the plain one gets
        // what should be taken, the field gets the uncut text.
        const auto steps = [&](const QString &brought) {
            return bringInAndUndo(before, [&](QLineEdit *edit) { bring(edit, way, brought); });
        };
        // The plain edit is made and run before the field is touched, so both start from the same
        // text.
        const auto plain = plainLike(edit);
        const QStringList expected = statesThrough(plain.get(), steps(taken));
        // Guards the comparison below: two edits that had both ignored the text would otherwise
        // agree as well.
        QVERIFY(expected.at(2).contains(taken));
        QCOMPARE(statesThrough(edit, steps(text)), expected);
    }

    void aCutPasteLeavesACompositionAlone_data()
    {
        QTest::addColumn<EditStep>("before");
        QTest::addColumn<InputMethod::Answer>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taken");
        const QString emoji = QString::fromUtf8("\U0001F600");
        const EditStep empty = [](QLineEdit *edit) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
        };
        const auto commits = InputMethod::Answer::Commits;
        // The typed letter leaves five of the six units. "ab" and one emoji take four, and a
        // second emoji would need six. The composition is not yet text and uses no room.
        QTest::newRow("asked, it would commit") << typeALetter << commits << "ab" + emoji + emoji << "ab" + emoji;
        QTest::newRow("asked, it would drop")
            << typeALetter << InputMethod::Answer::Drops << "ab" + emoji + emoji << "ab" + emoji;
        QTest::newRow("into an emptied field") << empty << commits << QString(39, 'a') + emoji << QString(39, 'a');
    }

    // Six units of room. The user edits, starts composing, pastes a text that is cut, then ends the composition, of
    // which only what fits goes in, tries to type a letter, and undoes and redoes. Nothing asks the input method to
    // commit or reset while it composes, and the field goes through what a plain line edit goes through when the text
    // that was taken comes in beside the composition as typing does, since the line edit cannot part the undo steps
    // there without ending it.
    void aCutPasteLeavesACompositionAlone()
    {
        QFETCH(EditStep, before);
        QFETCH(InputMethod::Answer, answer);
        QFETCH(QString, text);
        QFETCH(QString, taken);
        PanelFixture f;
        QLineEdit *edit = nameWithRoom(f, 6);
        QStringList composing;
        // The step that is returned runs after this lambda has ended, so it keeps its own copy of
        // bringIn instead of a reference to the parameter.
        const auto steps = [&](const EditStep &bringIn) {
            return bringInAndUndo(
                [&](QLineEdit *edit) {
                    before(edit);
                    InputMethod::compose(edit, QStringLiteral("ni"), answer);
                },
                [&, bringIn](QLineEdit *edit) {
                    bringIn(edit);
                    // Recorded between the paste and the end of the composition, the only moment
                    // at which a disturbance by the paste can be seen.
                    composing << QStringLiteral("composing: %1, asked %2 times")
                                     .arg(InputMethod::composing())
                                     .arg(InputMethod::asked());
                    InputMethod::finish();
                });
        };
        const auto plain = plainLike(edit);
        const QStringList expected = statesThrough(plain.get(), steps([&](QLineEdit *edit) { edit->insert(taken); }));
        // After the letter and four pasted units one unit is left of six, so "ni" goes in as "n".
        // The quote closes the text in the recorded state, which shows that nothing follows it.
        QVERIFY(expected.at(2).contains(taken + "n\""));
        QCOMPARE(statesThrough(edit, steps(pasteWithTheKeys(text))), expected);
        // The first entry comes from the plain edit and the second from the field: both still
        // compose, and neither asked the input method for anything.
        QCOMPARE(composing, QStringList({"composing: 1, asked 0 times", "composing: 1, asked 0 times"}));
    }

    void aCompositionIsForgottenWhereTheLineEditEndsIt_data()
    {
        QTest::addColumn<EditStep>("step");
        QTest::addColumn<bool>("ends"); // Whether the line edit takes the composition away.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taken");
        const QString emoji = QString::fromUtf8("\U0001F600");
        const auto row = [&](const char *name, const EditStep &step, bool ends, const QString &text = {},
                             const QString &taken = {}) {
            // A null string means that the row gave none and takes the default: "ab" and two
            // emoji, six units against a room of five, of which four are taken.
            QTest::newRow(name) << step << ends << (text.isNull() ? "ab" + emoji + emoji : text)
                                << (taken.isNull() ? "ab" + emoji : taken);
        };
        row("left press beside", press(Qt::LeftButton, besideTheComposition), true);
        // A selection of three letters gives more room.
        const QString overThree = "abc" + emoji + emoji;
        // The room of five grows by the three selected letters to eight. "abc" and two emoji take
        // seven units, and a third emoji would need nine.
        row("left press beside with Shift", press(Qt::LeftButton, besideTheComposition, Qt::ShiftModifier), true,
            overThree + emoji, overThree);
        row("middle press beside", press(Qt::MiddleButton, besideTheComposition), true);
        row("back button press beside", press(Qt::BackButton, besideTheComposition), true);
        row("right press beside", press(Qt::RightButton, besideTheComposition), false);
        row("left press on it", press(Qt::LeftButton, atTheCursor), false);
        row("middle press on it", press(Qt::MiddleButton, atTheCursor), false);
        row("left double click on it", doubleClick(Qt::LeftButton, atTheCursor), true);
        row("middle double click on it", doubleClick(Qt::MiddleButton, atTheCursor), false);
        const auto dragFromIt = [](Qt::MouseButton button) -> EditStep {
            return [button](QLineEdit *edit) {
                // Where the composition begins: the line edit takes the press as a position in the text.
                QTest::mousePress(edit, button, {}, atPosition(edit, edit->cursorPosition()));
                // A move has no button of its own, so the held one goes into the argument for the
                // pressed buttons. Without it the line edit would see no drag.
                QMouseEvent move(QEvent::MouseMove, besideTheComposition(edit), Qt::NoButton, button, {});
                QApplication::sendEvent(edit, &move);
                QTest::mouseRelease(edit, button, {}, besideTheComposition(edit));
            };
        };
        row("left drag from it", dragFromIt(Qt::LeftButton), true, overThree + emoji, overThree);
        row("middle drag from it", dragFromIt(Qt::MiddleButton), false);
        const auto focusedWith = [](Qt::FocusReason reason) -> EditStep {
            return [reason](QLineEdit *edit) {
                // The field already has the focus, and setting it again would bring no focus event
                // with the wanted reason. It therefore has to lose it first.
                edit->clearFocus();
                edit->setFocus(reason);
            };
        };
        // Coming in with Tab selects all, which takes a whole text.
        row("focused with Tab", focusedWith(Qt::TabFocusReason), true, QString(39, 'a') + emoji, QString(39, 'a'));
        row("focused with the mouse", focusedWith(Qt::MouseFocusReason), false);
    }

    // Five units of room. The user composes at the end of the text, with an input method that answers nothing when
    // the line edit asks it to commit, and then clicks, drags or comes back into the field. Where that takes the
    // composition away, a cut paste is an undo step of its own, as in a plain line edit that is given the text that
    // was taken; where the composition stays, the paste joins the typing beside it, as before.
    void aCompositionIsForgottenWhereTheLineEditEndsIt()
    {
        QFETCH(EditStep, step);
        QFETCH(bool, ends);
        QFETCH(QString, text);
        QFETCH(QString, taken);
        PanelFixture f;
        QLineEdit *edit = nameWithRoom(f, 5);
        QStringList composing;
        const auto steps = [&](const EditStep &paste) {
            return bringInAndUndo(
                [&](QLineEdit *edit) {
                    InputMethod::compose(edit, QStringLiteral("ni"), InputMethod::Answer::Ignores);
                    step(edit);
                    composing << (showsAComposition(edit) ? "composing" : "ended");
                },
                paste);
        };
        QStringList expected;
        {
            const auto plain = plainLike(edit);
            activate(plain.get());
            // Where the composition ended, a plain paste gives the expected undo step. Where it
            // stays, insert() is used, which leaves the composition running and joins the typing
            // beside it.
            const EditStep pastePlain = ends ? pasteWithTheKeys(taken) : [&](QLineEdit *edit) { edit->insert(taken); };
            expected = statesThrough(plain.get(), steps(pastePlain));
        }
        // Checks the table against the plain line edit first, so a wrong "ends" shows up here and
        // not as a difference in undo steps.
        QCOMPARE(composing, QStringList(ends ? "ended" : "composing"));
        // The plain edit had been activated in the meantime, so the field needs its window and the
        // focus back before the same steps run on it.
        activate(edit->window());
        edit->setFocus();
        QCOMPARE(statesThrough(edit, steps(pasteWithTheKeys(text))), expected);
        QCOMPARE(composing, QStringList({ends ? "ended" : "composing", ends ? "ended" : "composing"}));
    }

    void onlyAFinishedEditIsSaved()
    {
        PanelFixture f;
        // The field cannot show this name whole. Leaving it without a change must not save the
        // shortened text in its place.
        f.world.cluster(Sample::Class)->name = "Two  blanks, and far more than the forty characters of the field";
        f.select(Sample::Class);
        QCOMPARE(f.aliasEdit()->text(), "Helen Carter");
        for (QLineEdit *edit : {f.nameEdit(), f.aliasEdit()}) {
            click(edit);
            QVERIFY(edit->hasFocus());
            edit->clearFocus();
            click(edit);
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
            // The fortieth character of the long name is the "y" of "forty", and the alias ends in
            // "r". Text that was edited but is equal again counts as unchanged.
            QTest::keyClicks(edit, edit == f.nameEdit() ? "y" : "r"); // Put back as it was.
            edit->clearFocus();
        }

        for (QLineEdit *edit : {f.nameEdit(), f.aliasEdit()}) {
            // A half typed text belongs to the class it was typed for. Once another class is
            // selected, losing the focus must save it neither there nor here.
            f.select(Sample::Class);
            typeInto(edit, "Half");
            f.select(Sample::OtherClass);
            edit->clearFocus();
        }
        f.enter(f.aliasEdit(), "Last"); // Whatever was sent before it has arrived by then.
        QTRY_COMPARE(f.world.member(Sample::OtherClass, Sample::Owner)->nickname, "Last");

        typeInto(f.nameEdit(), "Half");
        // Destroying the panel in the middle of typing must not count as finishing the edit.
        delete f.panel;
        QCOMPARE(f.world.requests("requestEditCourse"), Requests());
        // The one alias request is "Last"; the half typed alias and the two visits without a
        // change sent none.
        QCOMPARE(f.world.requests("editClusterMemberNicknames").size(), 1);
    }

    void theOwnAliasIsSavedToTheOwnRow_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("shown");
        QTest::newRow("teacher") << Sample::Teacher << "Mr. O"
                                 << "Mr. O";
        QTest::newRow("auditor") << Sample::Auditor << "Guest"
                                 << "Guest";
        // An empty alias is stored as empty, and the field then shows the user's name in its
        // place.
        QTest::newRow("student who clears it") << Sample::Student << ""
                                               << "Mia Thompson";
    }

    void theOwnAliasIsSavedToTheOwnRow()
    {
        QFETCH(quint64, viewer);
        QFETCH(QString, alias);
        QFETCH(QString, shown);
        PanelFixture f(viewer);
        f.select(Sample::Class);
        f.enter(f.aliasEdit(), alias);
        QTRY_COMPARE(f.world.member(Sample::Class, viewer)->nickname, alias);
        QTRY_COMPARE(f.aliasEdit()->text(), shown);
    }

    void anAliasWithoutARowRenamesNobody()
    {
        PanelFixture f(Sample::Auditor);
        f.select(Sample::Class);
        // The stored identity changes without a signal, so the panel's lists no longer match the
        // record. Saving must not fall back on the first student's row, whose alias is checked
        // below.
        f.world.member(Sample::Class, Sample::Auditor)->lessonIdentity =
            ClusterMemberInfo::LessonStudent; // Unannounced.
        f.enter(f.aliasEdit(), "Guest");
        QCOMPARE(f.list("studentList")->model()->index(0, 0).data(AliasRole).toString(), "Mia T.");
    }

    void theInformationIsSavedOnlyWhenItWasChanged()
    {
        PanelFixture f;
        f.world.cluster(Sample::Class)->brief.clear();
        f.select(Sample::Class);
        f.onNextDialog([&](QWidget *dialog) {
            QCOMPARE(child<QPlainTextEdit>(dialog)->toPlainText(), "");
            // The dialog opened with an empty text and is confirmed unchanged. A request here
            // would overwrite the newer text with nothing.
            f.world.cluster(Sample::Class)->brief = "Written elsewhere meanwhile";
            click(child(dialog, "okButton"));
        });
        f.press("briefRow");
        QCOMPARE(f.world.requests("requestEditCourse"), Requests());

        f.onNextDialog([&](QWidget *dialog) {
            typeInto(child<QPlainTextEdit>(dialog), "Bring a ruler");
            // The panel moves to another class while the dialog is open. The text must still go to
            // the class for which the dialog was opened, and the label must show the new one.
            f.select(Sample::TeachingClass);
            click(child(dialog, "okButton"));
        });
        f.press("briefLabel");
        QCOMPARE(f.world.requests("requestEditCourse"), editOfClass(3, "Bring a ruler"));
        QCOMPARE(child<QLabel>(f.panel, "briefLabel")->text(), "Run by the school office.");
        f.expectAllReleased();
    }

    void othersCanOnlyReadTheInformation()
    {
        PanelFixture f(Sample::Student);
        f.select(Sample::OtherClass);
        f.press("briefRow"); // There is none, and so no dialog.

        f.select(Sample::Class);
        f.onNextDialog([](QWidget *dialog) {
            // Closing comes first because a failing QVERIFY returns from this function at once and
            // would leave the dialog open.
            dialog->close();
            QVERIFY(child<QPlainTextEdit>(dialog)->isReadOnly());
            QCOMPARE(dialog->size(), QSize(400, 180));
        });
        f.press("briefRow");
    }

    void aClassAvatarGoesAsAnAddressOrAsPng()
    {
        PanelFixture f;
        f.select(Sample::Class);
        auto *avatar = child<VyrProfilePhotoWidget>(f.panel);
        f.onNextDialog(pickFromGallery);
        click(avatar);
        f.settle();
        // A gallery picture has an address already, so that is sent, in field 9. A picture of the
        // user's own goes as bytes in field 2 instead.
        QCOMPARE(f.world.requests("requestEditCourse"), editOfClass(9, f.world.pictures.keys().at(0)));
        const QImage saved = avatar->avatar().toImage();

        const QTemporaryDir folder;
        QImage own(8, 8, QImage::Format_RGB32);
        own.fill(Qt::red);
        own.save(folder.filePath("own.png"));
        f.onNextDialog([&](QWidget *dialog) {
            child<MakeAvatarWidget>(dialog)->loadFile(folder.filePath("own.png"));
            click(child(dialog, "okButton"));
        });
        // The second edit is refused and its message box answered, so the panel has to go back to
        // the picture kept in "saved".
        f.world.failNext("requestEditCourse");
        f.answerNextBox(QMessageBox::Ok);
        click(avatar);
        f.settle();
        const QVariantList sent = f.world.requests("requestEditCourse").at(1);
        QCOMPARE(sent.at(2), 2);
        // PNG loses nothing, so the colour can be compared exactly.
        QCOMPARE(QImage::fromData(sent.at(3).toByteArray(), "PNG").pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(avatar->avatar().toImage(), saved); // The refused picture does not stay.
        f.expectAllReleased();
    }

    void aGroupAvatarIsUploadedAndStaysWithItsGroup()
    {
        PanelFixture f;
        f.select(Sample::Group);
        f.world.hold("requestSetClusterAvatar");
        f.onNextDialog(pickFromGallery);
        click(child<VyrProfilePhotoWidget>(f.panel));
        f.select(Sample::Class);
        // Taken while the request is held, so that the addresses added after the release can be
        // told apart by subtracting these.
        const auto published = f.world.pictures.keys();
        f.world.releaseAll();
        f.settle();
        QCOMPARE(f.world.clusterAvatars.keys(), QList<ClusterID>{Sample::Group});
        const auto added = QSet<QUrl>(f.world.pictures.keyBegin(), f.world.pictures.keyEnd())
                               .subtract(QSet<QUrl>(published.begin(), published.end()));
        QCOMPARE(added.size(), 1);
        QCOMPARE(f.log.filter("new avater url:"), QStringList{"new avater url: " + added.begin()->toString()});
    }

    void eachPermissionSendsItsField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("value");
        // The row's name is the text of the switch, which the test looks up by it. The value is
        // what the first click asks for, the opposite of the state in the sample class.
        QTest::newRow("Open to join the class") << 4 << false;
        QTest::newRow("Allow for adding friends") << 5 << false;
        QTest::newRow("Show the class entrance when sharing") << 6 << true;
        QTest::newRow("Allow teacher to add lessons") << 8 << false;
        QTest::newRow("Allow students to modify Class Alias") << 10 << false;
    }

    void eachPermissionSendsItsField()
    {
        QFETCH(int, field);
        QFETCH(bool, value);
        PanelFixture f;
        f.select(Sample::Class);
        f.openManagement();
        QAbstractButton *box = f.box(QTest::currentDataTag());

        // Only the first click fails. The second one, at the end, shows that a refusal leaves the
        // switch usable.
        f.world.failNext("requestEditCourse");
        click(box);
        f.settle();
        QCOMPARE(f.world.requests("requestEditCourse"), editOfClass(field, value));
        QCOMPARE(box->isChecked(), !value); // Taken back while the warning is still open.
        QCOMPARE(popCount(f.panel), 1);
        visibleWindow<VyrMessageBox>()->close();
        f.expectAllReleased();

        click(box);
        f.settle();
        QCOMPARE(box->isChecked(), value);
    }

    void theMuteSwitchesSendTheOppositeAsCancel()
    {
        PanelFixture f;
        f.select(Sample::Class);
        // Both directions are needed: a request with a fixed flag would pass one round and fail
        // the other.
        for (const bool on : {true, false}) {
            click(f.box("Mute Notifications"));
            click(f.box("Mute all Students"));
            f.settle();
            QCOMPARE(f.world.cluster(Sample::Class)->msgFree, on);
            QCOMPARE(f.world.cluster(Sample::Class)->mute, on);
        }
    }

    // A host may show the page, and open its management page, before it names a class.
    void aPageThatShowsNoClassDoesNothing()
    {
        PanelFixture f;
        QSignalSpy joinWindows(ImSignalObject::instance(), &ImSignalObject::openClusterJoinWidget);
        for (const char *name : {"shareBtn", "qrRow", "qrBtn"})
            f.press(name);

        emit ImSignalObject::instance()->openClusterManagement();
        QTRY_COMPARE(child(f.panel, "managementPage")->x(), 0);
        // Drops what was sent up to here, so the count at the end covers the clicks alone.
        f.world.clearRequests();

        QStringList clicked;
        const auto clickWithoutEffect = [&](QAbstractButton *box) {
            const bool before = box->isChecked();
            click(box);
            f.settle();
            QCOMPARE(box->isChecked(), before);
            // The names are kept because the loop skips hidden and disabled switches. Without the
            // list, a loop that clicked nothing would pass too.
            clicked.append(box->text());
        };
        for (QCheckBox *box : child(f.panel, "managementPage")->findChildren<QCheckBox *>()) {
            if (box->isVisible() && box->isEnabled())
                clickWithoutEffect(box);
        }
        f.press("backRow");
        // Closed, the page rests just beyond the right edge of the panel.
        QTRY_COMPARE(child(f.panel, "managementPage")->x(), f.panel->width());
        for (const QString text : {"Mute Notifications", "Mute all Students"})
            clickWithoutEffect(f.box(text));

        QCOMPARE(clicked,
                 QStringList({"Open to join the class", "Show the class entrance when sharing",
                              "Allow teacher to add lessons", "Allow for adding friends",
                              "Allow students to modify Class Alias", "Mute Notifications", "Mute all Students"}));
        QCOMPARE(f.world.requests().size(), 0);
        QCOMPARE(joinWindows.size(), 0);
        QCOMPARE(f.boxes, QStringList());
    }

    void aRefusedPressIsExplainedAndChangesNothing_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<ClusterID>("id");
        QTest::addColumn<QString>("control"); // A switch's text or an edit's object name.
        // The expected message texts. An empty list stands for a press that changes nothing and
        // shows no message.
        QTest::addColumn<QStringList>("boxes");

        const QString join = "Open to join the class";
        const QString entrance = "Show the class entrance when sharing";
        const QStringList closed{"The head teacher has closed the permission to modify the class nickname"};
        QTest::newRow("closed alias") << Sample::Student << Sample::OtherClass << "nameEdit" << closed;
        QTest::newRow("student on the name") << Sample::Student << Sample::Class << "clusterNameEdit" << closed;
        QTest::newRow("student on a switch")
            << Sample::Student << Sample::Class << "Allow for adding friends" << QStringList();
        QTest::newRow("teacher") << Sample::Teacher << Sample::Class << join
                                 << QStringList{"Only the headteacher can modify the class management"};
        QTest::newRow("school") << Sample::Owner << Sample::OtherClass << join
                                << QStringList{"This feature is not available on your school Settings."};
        // The owner may change this switch in general, but it depends on the class being open to
        // join, and this class is closed.
        QTest::newRow("entrance of a closed class")
            << Sample::Owner << Sample::OtherClass << entrance
            << QStringList{"Please enable the \"Open to join the class\" permission to set"};
        QTest::newRow("teaching class, join")
            << Sample::Owner << Sample::TeachingClass << join << QStringList{Unavailable};
        QTest::newRow("teaching class, name")
            << Sample::Owner << Sample::TeachingClass << "clusterNameEdit" << QStringList{Unavailable};
    }

    void aRefusedPressIsExplainedAndChangesNothing()
    {
        QFETCH(quint64, viewer);
        QFETCH(ClusterID, id);
        QFETCH(QString, control);
        QFETCH(QStringList, boxes);
        PanelFixture f(viewer);
        f.select(id);

        // A control that matches the object name of a line edit is clicked as an edit; otherwise
        // the string is the text of a switch.
        if (auto *edit = f.panel->findChild<QLineEdit *>(control)) {
            click(edit);
        } else {
            // A student has no management row to open and finds the switch without it.
            if (viewer != Sample::Student)
                f.openManagement();
            const bool before = f.box(control)->isChecked();
            click(f.box(control));
            QCOMPARE(f.box(control)->isChecked(), before);
        }
        QCOMPARE(f.boxes, boxes);
        // The box is still open at this point, so as many windows as messages must be up: one or
        // none.
        QCOMPARE(popCount(f.panel), boxes.size());
        if (auto *box = visibleWindow<VyrMessageBox>())
            box->close();
        f.expectAllReleased();
        QCOMPARE(f.world.requests("requestEditCourse"), Requests());
    }

    void theKeyboardIsRefusedLikeTheMouse()
    {
        PanelFixture f;
        f.select(Sample::TeachingClass);
        f.openManagement();
        // Space toggles a check box without any mouse event, so a refusal that hangs on the click
        // of a mouse alone would miss it.
        QTest::keyClick(f.box("Open to join the class"), Qt::Key_Space);
        QCOMPARE(f.boxes, QStringList{Unavailable});
        QVERIFY(f.box("Open to join the class")->isChecked());
        QCOMPARE(f.world.requests("requestEditCourse"), Requests());
    }
};

QTEST_MAIN(ClassPanelEditsTest)
#include "ClassPanelEditsTest.moc"
