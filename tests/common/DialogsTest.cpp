#include "common/Dialogs.h"
#include "common/AvatarDialog.h"
#include "common/CourseRecord.h"
#include "common/Text.h"
#include "person/AddFriendWidget.h"
#include "profile/ModifyPhoneNumberWidget.h"
#include "profile/modifypasswdwidget.h"
#include "support/Fixture.h"

#include <VyrCoreEngine.h>
#include <VyrWidgets/vyrmessagebox.h>

using Box = ThemeMessageBox<1>;

namespace {

// A blocking window of the module, opened on a host's page where no floating card would take it along. open()
// returns once the window has ended; send is the button that would act on what was typed.
struct BlockingWindow
{
    const char *name;
    const char *send;
    std::function<void(Fixture &)> open;
};

const std::vector<BlockingWindow> &blockingWindows()
{
    static const std::vector<BlockingWindow> all{
        {"box", "Yes", [](Fixture &f) { QVERIFY(!confirmed(f.window, f.window, "Dissolve?")); }},
        {"friend request", "Ok",
         [](Fixture &f) {
             QCOMPARE(AddFriendWidget::showAddFriendWidget(Sample::Stranger, f.window), int(QDialog::Rejected));
         }},
        {"password panel", "ok", [](Fixture &f) { ModifyPasswdWidget::showModifyPasswdWidget(f.window); }},
        {"phone number", "Next",
         [](Fixture &f) {
             QCOMPARE(ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(f.window), int(QDialog::Rejected));
         }},
    };
    return all;
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void aBlockingBoxAnswersLogsAndGoes()
    {
        Fixture f;
        f.answerNextBox(Box::No);
        QVERIFY(!confirmed(f.window, f.window, escaped("Tom & <b>Jerry")));
        QCOMPARE(f.boxes, {"Tom & <b>Jerry"});
        QCOMPARE(f.log.filter("Jerry").size(), 3);
        QVERIFY(!f.window->findChild<VyrMessageBox *>());

        f.answerNextBox(Box::Ok);
        QVERIFY(confirmed(f.window, f.window, "Sure?", Question::OkCancel));
    }

    void aYesCountsForNothingOnceTheOwnerIsGone()
    {
        Fixture f;
        auto *owner = new QObject;
        f.onNextDialog([&](QWidget *box) {
            delete owner;
            click(buttonWithText(box, "Yes"));
        });
        QVERIFY(!confirmed(owner, f.window, "Sure?"));
    }

    void aDialogMayDieWithItsParent()
    {
        Fixture f;
        auto *owner = new QWidget;
        f.onNextDialog([&](QWidget *) { delete owner; });
        QVERIFY(!pickAvatar(owner, owner, MakeAvatarWidget::UserAvatar, "Photo"));
    }

    void aCallbackBoxReportsEscapeOrItsFrameOnceAndNeverToADeadContext()
    {
        Fixture f;
        QList<Box::StandardButton> answers;
        const auto record = [&](Box::StandardButton button) { answers.append(button); };

        QPointer box(Box::create(f.window, "Title", "Text", Box::Ok | Box::Cancel, Box::Ok));
        box->open(f.window, record);
        QTest::keyClick(box.data(), Qt::Key_Escape);
        QCOMPARE(answers, {Box::Cancel});
        QTRY_VERIFY(!box);

        QPointer framed(Box::create(f.window, "Title", "Text", Box::Yes | Box::No, Box::Yes));
        framed->open(f.window, record);
        framed->close(); // As the close button of a window manager's frame does.
        QCOMPARE(answers, QList({Box::Cancel, Box::No}));
        QTRY_VERIFY(!framed);

        auto context = std::make_unique<QObject>();
        Box::warning(f.window, "Title", "Late", context.get(), record);
        context.reset();
        click(visibleWindow<VyrMessageBox>()->button(Box::Ok));
        QCOMPARE(answers.size(), 2);
        QCOMPARE(f.log.filter("Late").size(), 2);
        QTRY_VERIFY(!f.window->findChild<VyrMessageBox *>());
    }

    // A kick-out ends the session, and every window of the module with it: nothing is typed into it or sent after.
    void aKickOutEndsTheWindowThatTheUserIsTypingInto_data()
    {
        QTest::addColumn<int>("window");
        for (int index = 0; index < int(blockingWindows().size()); ++index)
            QTest::newRow(blockingWindows().at(index).name) << index;
    }

    void aKickOutEndsTheWindowThatTheUserIsTypingInto()
    {
        QFETCH(int, window);
        const BlockingWindow &tried = blockingWindows().at(window);
        Fixture f;
        bool leftOpen = false;
        f.onNextDialog([&](QWidget *window) {
            const QPointer opened(window);
            for (QLineEdit *edit : opened->findChildren<QLineEdit *>()) {
                if (edit->isVisible())
                    typeInto(edit, "Hello2024");
            }
            emit VyrEngine::CoreEngine::instance()->signalKickout();
            f.settle();
            leftOpen = opened->isVisible();
            if (QAbstractButton *send = leftOpen ? buttonWithText(opened, tried.send) : nullptr) {
                send->click();
                f.settle();
            }
            if (opened && opened->isVisible())
                opened->close();
        });
        tried.open(f);
        f.settle();
        QVERIFY2(!leftOpen, "The window outlived the session");
        QCOMPARE(f.world.requests().size(), 0);
    }

    void aCourseContinuationGetsTheRecordOrNullAndDiesWithItsContext()
    {
        Fixture f;
        QStringList delivered;
        const auto record = [&](const VyrEngine::CourseInfoPtr &course) {
            delivered.append(course ? course->name : "none");
        };
        auto doomed = std::make_unique<QObject>();
        withCourseInfo(doomed.get(), Sample::MainSchool, Sample::TeachingClass.id(), record);
        withCourseInfo(f.window, Sample::MainSchool, Sample::Class.id(), record);
        f.world.failNext("getCourseInfo");
        withCourseInfo(f.window, Sample::MainSchool, Sample::Class.id(), record);
        doomed.reset();
        f.settle();
        QCOMPARE(delivered, QStringList({"Algebra II", "none"}));
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
