#include "common/Dialogs.h"
#include "common/AvatarDialog.h"
#include "common/CourseRecord.h"
#include "common/Text.h"
#include "support/Fixture.h"

#include <VyrWidgets/vyrmessagebox.h>

using Box = ThemeMessageBox<1>;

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
