// Outside text in the module's editors.
#include "common/Text.h"
#include "classcard/ClusterInfoDisplayWidget.h"
#include "classpanel/ClusterInfoWidget.h"
#include "meeting/MeetingClusterInfoDrawerWidget.h"
#include "meeting/MeetingClusterInfoInnerWidget.h"
#include "meeting/MeetingUserInfoWidget.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListSearchFilterModel.h"
#include "members/ClusterMemberListViewItem.h"
#include "members/MemberListView.h"
#include "members/MemberRoles.h"
#include "opencourse/OpenCourseInfoWidget.h"
#include "person/PersonInfoWidget.h"
#include "profile/UserInfoWidget.h"
#include "support/EditorSteps.h"
#include "support/Fixture.h"
#include "support/InputMethod.h"
#include "support/PersonCards.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

using Fill = std::function<QLineEdit *(Fixture &, const QString &stored)>;
using Saved = std::function<QString(const Fixture &)>; // What the editor's text is kept as now.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Saved)

using namespace Sample;

namespace {

void select(const Fixture &f, const VyrEngine::ClusterID &id)
{
    emit ImSignalObject::instance()->selectedWith(id);
    f.settle();
}

QLineEdit *ownNickname(Fixture &f, PersonInfoBaseWidget *card, const QString &stored)
{
    f.world.user(f.world.self)->setNickname(stored);
    card->updatePersonDetails();
    return child<VyrTextLineEdit>(f.embed(card));
}

QLineEdit *classPanelEdit(Fixture &f, const char *name)
{
    auto *panel = f.embed(new ClusterInfoWidget(ClusterInfoWidget::Inner));
    select(f, Class);
    return child<QLineEdit>(panel, name);
}

QLineEdit *memberAliasEditor(Fixture &f, quint64 uid)
{
    auto *model = new ClusterMemberListModel(false, f.window);
    auto *search = new ClusterMemberListSearchFilterModel(model, f.window);
    auto *tooltiper = new AbstractItemViewTooltiper(f.window);
    auto *delegate = new ClusterMemberListViewItem(tooltiper, f.window);
    auto *list = f.embed(createMemberList(search, delegate, tooltiper, nullptr));
    QObject::connect(delegate, &QAbstractItemDelegate::closeEditor, list, [list] { closeAliasEditor(list); });
    model->setClusterId(Class);
    search->chatWith(Class);
    list->setCurrentIndex(search->mapFromSource(model->index(model->rowOfMember(uid))));
    openAliasEditor(list);
    return child<QLineEdit>(list);
}

// What the member's class alias is kept as. A member list shows a new alias at once, before the service has it.
QString memberAlias(const Fixture &f, quint64 uid)
{
    QString stored = f.world.member(Class, uid)->nickname;
    for (const QAbstractItemView *list : f.window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = list->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            QString shown = index.data(AliasRole).toString();
            if (memberAt(index) && memberAt(index)->id() == uid && shown != stored)
                return shown;
        }
    }
    return stored;
}

// Every editor that a stored text can be too long for, with where that text is kept.
void addLengthLimitedEditors()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<Saved>("saved");
    const auto row = [](const char *name, int limit, const Saved &saved, const Fill &fill) {
        QTest::newRow(name) << limit << fill << saved;
    };
    const Saved ownName = [](const Fixture &f) { return f.world.user(f.world.self)->nickname(); };
    const auto name = [](const VyrEngine::ClusterID &id) -> Saved {
        return [id](const Fixture &f) { return f.world.cluster(id)->name; };
    };
    const auto classAlias = [](quint64 uid) -> Saved {
        return [uid](const Fixture &f) { return memberAlias(f, uid); };
    };

    row("own nickname", 24, ownName,
        [](Fixture &f, const QString &stored) { return ownNickname(f, new UserInfoWidget, stored); });
    row("meeting own nickname", 24, ownName,
        [](Fixture &f, const QString &stored) { return ownNickname(f, new MeetingUserInfoWidget, stored); });
    row("class name", 40, name(Class), [](Fixture &f, const QString &stored) {
        f.world.cluster(Class)->name = stored;
        return classPanelEdit(f, "clusterNameEdit");
    });
    row("own alias", 24, classAlias(Owner), [](Fixture &f, const QString &stored) {
        f.world.setAliases(Class, {{Owner, stored}});
        return classPanelEdit(f, "nameEdit");
    });
    row("member alias editor", 24, classAlias(Student), [](Fixture &f, const QString &stored) {
        f.world.setAliases(Class, {{Student, stored}});
        return memberAliasEditor(f, Student);
    });
    row("class card's name", 40, name(Class), [](Fixture &f, const QString &stored) {
        f.world.cluster(Class)->name = stored;
        auto *card = f.embed(ClusterInfoDisplayWidget::createClusterInfoDislayWidget(nullptr));
        select(f, Class);
        return child<QLineEdit>(card, "className");
    });
    row("open course's name", 40, name(OpenCourse), [](Fixture &f, const QString &stored) {
        f.world.cluster(OpenCourse)->name = stored;
        static QDateTime clock = QDateTime::currentDateTime(); // Else the cache answers with an earlier record.
        f.world.frozenTime = clock = clock.addSecs(60);
        bool fetched = false;
        QObject context;
        OpenCourseInfoWidget::requestOpenCourse(&context, OpenCourse.id(), [&](int, int) { fetched = true; });
        if (!QTest::qWaitFor([&] { return fetched; }, 15000))
            return static_cast<QLineEdit *>(nullptr);
        auto *card = f.embed(OpenCourseInfoWidget::createInnerCard(nullptr));
        card->setTarget(OpenCourse.id());
        f.settle();
        return child<QLineEdit>(card, "courseName");
    });
    row("group name", 40, name(Group), [](Fixture &f, const QString &stored) {
        f.world.cluster(Group)->name = stored;
        auto *page = f.embed(new MeetingClusterInfoInnerWidget);
        select(f, Group);
        return child<QLineEdit>(page, "nameEdit");
    });
    row("group name in the drawer", 40, name(Group), [](Fixture &f, const QString &stored) {
        f.world.cluster(Group)->name = stored;
        auto *drawer = f.embed(new MeetingClusterInfoDrawerWidget);
        emit ImSignalObject::instance()->chatWith(Group, true, false, false);
        f.settle();
        return child<QLineEdit>(drawer, "nameEdit");
    });
    const Saved friendAlias = [](const Fixture &f) { return f.world.cluster(chatWith(Friend))->alias; };
    row("friend alias", 24, friendAlias, [](Fixture &f, const QString &stored) {
        f.world.cluster(chatWith(Friend))->alias = stored;
        auto *card = new PersonInfoWidget;
        turnTo(card, Friend);
        return child<QLineEdit>(f.embed(card), "aliasEdit");
    });
    row("class alias on a person's card", 24, classAlias(Student), [](Fixture &f, const QString &stored) {
        f.world.setAliases(Class, {{Student, stored}});
        auto *card = new PersonInfoWidget;
        card->setFromClusterId(Class.id());
        turnTo(card, Student);
        return child<QLineEdit>(f.embed(card), "nicknameInClusterEdit");
    });
}

// Every length-limited editor, also those whose text is kept nowhere.
void addTypedIntoEditors()
{
    addLengthLimitedEditors();
    const auto row = [](const char *name, const Fill &fill) { QTest::newRow(name) << 40 << fill << Saved(); };
    row("class search", [](Fixture &f, const QString &text) {
        QLineEdit *edit = classPanelEdit(f, "searchEdit");
        edit->setText(text);
        return edit;
    });
    row("meeting search", [](Fixture &f, const QString &text) {
        auto *page = f.embed(new MeetingClusterInfoInnerWidget);
        select(f, Group);
        auto *edit = child<QLineEdit>(page, "searchEdit");
        edit->setText(text);
        return edit;
    });
}

// The user clicks into the editor, goes to the end of its text, and presses the keys.
void editAtTheEnd(QLineEdit *edit, const std::function<void()> &keys)
{
    activate(edit->window());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    keys();
}

// With Return, and then by moving on.
void leave(const Fixture &f, const QPointer<QLineEdit> &edit)
{
    QTest::keyClick(edit, Qt::Key_Return);
    if (edit)
        edit->clearFocus();
    f.settle();
}

} // namespace

class TextTest : public QObject
{
    Q_OBJECT

    // With five units of room, the user types a letter, pastes a text that is cut, and types another. Undo and redo
    // then go through what a plain line edit goes through when the text that was taken is pasted into it.
    // A middle click in a read-only field only moves the cursor, to where the click falls in each line edit's look.
    enum class ReadOnly { Compared, Skipped };
    static void cutPasteIsUndoneOnItsOwn(const std::function<EditStep(const QString &)> &paste,
                                         ReadOnly readOnly = ReadOnly::Compared, const EditStep &before = typeALetter)
    {
        QFETCH(int, limit);
        QFETCH(Fill, fill);
        Fixture f;
        QPointer<QLineEdit> edit = fill(f, QString(limit - 5, 'W'));
        QVERIFY(edit);
        if (edit->isReadOnly() && readOnly == ReadOnly::Skipped)
            QSKIP("A read-only field takes no paste.");
        activate(edit->window());
        edit->setFocus();
        const auto plain = plainLike(edit);
        const QStringList expected = statesThrough(plain.get(), bringInAndUndo(before, paste("abc")));
        QVERIFY(edit->isReadOnly() || expected.at(3).startsWith('"' + QString(limit - 5, 'W') + "xabcy\""));
        QCOMPARE(statesThrough(edit, bringInAndUndo(before, paste(QString::fromUtf8("abc\U0001F600")))), expected);
    }

    // The user types a letter and composes, with an input method that answers nothing when it is asked to commit.
    // A click beside the composition then takes it away, and the user goes back to the end, and pastes.
    static void afterACompositionThatAClickEnds(const std::function<EditStep(const QString &)> &paste,
                                                ReadOnly readOnly)
    {
        cutPasteIsUndoneOnItsOwn(paste, readOnly, [](QLineEdit *edit) {
            typeALetter(edit);
            InputMethod::compose(edit, QStringLiteral("ni"), InputMethod::Answer::Ignores);
            clickAwayAndBack(edit);
        });
    }

private slots:
    void aCutEndsBetweenCharactersAsTheUserSeesThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("cut");
        QTest::newRow("short enough") << "abc" << 3 << "abc";
        QTest::newRow("plain") << "abcd" << 3 << "abc";
        QTest::newRow("emoji") << QString::fromUtf8("ab\U0001F600") << 3 << "ab";
        QTest::newRow("accent") << QString::fromUtf8("abe\u0301") << 3 << "ab";
        QTest::newRow("flag") << QString::fromUtf8("a\U0001F1EC\U0001F1E7") << 3 << "a";
    }

    void aCutEndsBetweenCharactersAsTheUserSeesThem()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QTEST(cutToLength(text, length), "cut");
    }

    void aLongStoredTextFillsItsEditorWithWholeCharacters_data() { addLengthLimitedEditors(); }

    void aLongStoredTextFillsItsEditorWithWholeCharacters()
    {
        QFETCH(int, limit);
        QFETCH(Fill, fill);
        Fixture f;
        const QString head(limit - 1, 'W');
        const QString stored = head + QString::fromUtf8("\U0001F600 and more");
        const QLineEdit *edit = fill(f, stored);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), limit);
        QCOMPARE(edit->text(), head);
    }

    void aCutTextEditedBackToItKeepsTheWholeOne_data() { addLengthLimitedEditors(); }

    // The user takes the last letter away and types it again, so that the field shows what it showed, or gives the
    // cut text a blank at either end, which is trimmed from what is sent. Then the user leaves.
    void aCutTextEditedBackToItKeepsTheWholeOne()
    {
        QFETCH(int, limit);
        QFETCH(Fill, fill);
        QFETCH(Saved, saved);
        struct Edit
        {
            QString stored;
            std::function<void(QLineEdit *)> keys;
            std::function<QString(const QString &shown)> typed;
        };
        const QString longText = QString(limit, 'W') + QLatin1String(" and more");
        const QString emojiAcross = QString(limit - 1, 'W') + QString::fromUtf8("\U0001F600 and more");
        const std::vector<Edit> edits = {
            {longText,
             [](QLineEdit *edit) {
                 QTest::keyClick(edit, Qt::Key_Backspace);
                 QTest::keyClicks(edit, QStringLiteral("W"));
             },
             [](const QString &shown) { return shown; }},
            {emojiAcross, [](QLineEdit *edit) { QTest::keyClick(edit, Qt::Key_Space); },
             [](const QString &shown) { return shown + ' '; }},
            {emojiAcross,
             [](QLineEdit *edit) {
                 QTest::keyClick(edit, Qt::Key_Home);
                 QTest::keyClick(edit, Qt::Key_Space);
             },
             [](const QString &shown) { return ' ' + shown; }},
        };
        for (const Edit &each : edits) {
            Fixture f;
            QPointer<QLineEdit> edit = fill(f, each.stored);
            QVERIFY(edit);
            const QString shown = edit->text();
            QCOMPARE(shown.size(), each.stored == longText ? limit : limit - 1);
            editAtTheEnd(edit, [&] { each.keys(edit); });
            if (!edit->isReadOnly())
                QCOMPARE(edit->text(), each.typed(shown));
            leave(f, edit);
            QCOMPARE(saved(f), each.stored);
            if (edit && edit->isVisible()) // A closed alias editor is only waiting to be deleted.
                QCOMPARE(edit->text(), shown);
        }
    }

    void aTypedCharacterIsTakenWholeOrNotAtAll_data() { addTypedIntoEditors(); }

    // One unit of room is left, and an emoji takes two. It is typed, or an input method commits it over a range that
    // the line edit does not replace, as the range reaches past the end. Or an input method has left such a range
    // selected beside the cursor, which the line edit never takes away, and the emoji is typed.
    void aTypedCharacterIsTakenWholeOrNotAtAll()
    {
        QFETCH(int, limit);
        QFETCH(Fill, fill);
        QFETCH(Saved, saved);
        const QString emoji = QString::fromUtf8("\U0001F600");
        const auto commitPastTheEnd = [](QLineEdit *edit, const QString &text) {
            QInputMethodEvent commit;
            commit.setCommitString(text, 0, 2);
            QApplication::sendEvent(edit, &commit);
        };
        const auto type = [&](QLineEdit *edit) { QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, emoji, {}); };
        const std::vector<std::function<void(QLineEdit *)>> ways = {
            type,
            [&](QLineEdit *edit) { commitPastTheEnd(edit, emoji); },
            [&](QLineEdit *edit) {
                QTest::keyClick(edit, Qt::Key_Left);
                commitPastTheEnd(edit, QString());
                type(edit);
            },
        };
        for (const auto &bring : ways) {
            Fixture f;
            const QString stored(limit - 1, 'W');
            QPointer<QLineEdit> edit = fill(f, stored);
            QVERIFY(edit);
            QCOMPARE(edit->maxLength(), limit);
            editAtTheEnd(edit, [&] { bring(edit); });
            QCOMPARE(edit->text(), stored);
            leave(f, edit);
            if (saved)
                QCOMPARE(saved(f), stored);
        }
    }

    void aCutPasteIsUndoneOnItsOwn_data() { addTypedIntoEditors(); }

    void aCutPasteIsUndoneOnItsOwn() { cutPasteIsUndoneOnItsOwn(pasteWithTheKeys); }

    void aCutMiddleButtonPasteIsUndoneOnItsOwn_data() { addTypedIntoEditors(); }

    // Run under X11 as well.
    void aCutMiddleButtonPasteIsUndoneOnItsOwn()
    {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The middle button pastes the selection clipboard, which this platform does not have.");
        cutPasteIsUndoneOnItsOwn(pasteWithTheMiddleButton, ReadOnly::Skipped);
    }

    void aCutPasteAfterAClickThatEndsACompositionIsUndoneOnItsOwn_data() { addTypedIntoEditors(); }

    void aCutPasteAfterAClickThatEndsACompositionIsUndoneOnItsOwn()
    {
        afterACompositionThatAClickEnds(pasteWithTheKeys, ReadOnly::Compared);
    }

    void aCutMiddleButtonPasteAfterAClickThatEndsACompositionIsUndoneOnItsOwn_data() { addTypedIntoEditors(); }

    // Run under X11 as well.
    void aCutMiddleButtonPasteAfterAClickThatEndsACompositionIsUndoneOnItsOwn()
    {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The middle button pastes the selection clipboard, which this platform does not have.");
        afterACompositionThatAClickEnds(pasteWithTheMiddleButton, ReadOnly::Skipped);
    }

    void aCutPasteLeavesACompositionAlone_data() { addTypedIntoEditors(); }

    // With five units of room, the user starts composing and pastes a text that is cut. Nothing asks the input method
    // to commit or reset, and when the user ends the composition, only what fits of it goes in.
    void aCutPasteLeavesACompositionAlone()
    {
        QFETCH(int, limit);
        QFETCH(Fill, fill);
        Fixture f;
        const QString stored(limit - 5, 'W');
        QPointer<QLineEdit> edit = fill(f, stored);
        QVERIFY(edit);
        if (edit->isReadOnly())
            QSKIP("Nothing is composed in a read-only field.");
        const QString emoji = QString::fromUtf8("\U0001F600");
        editAtTheEnd(edit, [&] {
            InputMethod::compose(edit, QStringLiteral("ni"));
            pasteWithTheKeys("ab" + emoji + emoji)(edit);
        });
        QCOMPARE(edit->text(), stored + "ab" + emoji);
        QVERIFY(InputMethod::composing());
        QCOMPARE(InputMethod::asked(), 0);
        InputMethod::finish();
        QCOMPARE(edit->text(), stored + "ab" + emoji + "n");
    }
};

QTEST_MAIN(TextTest)
#include "TextTest.moc"
