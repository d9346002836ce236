/*
 * Checks the test support itself and a few shared widgets: when simulated requests are answered,
 * whether a share reaches the picked chat, which dates an editor accepts, and how popups and
 * dialogs behave when their owner goes away. A test builds its Fixture first, then acts on the
 * engine or widget and reads the outcome from recorded requests, signal spies or the widget
 * itself. Handlers for modal dialogs are registered before the call that opens them, because that
 * call does not return until the dialog has ended.
 */
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QAbstractItemView>
#include <QListWidget>

using namespace VyrEngine;

class StandInTest : public QObject
{
    Q_OBJECT

private slots:
    void requestsAreAnsweredLaterAndCanBeHeldOrFailed()
    {
        Fixture f;
        auto *engine = WebProxyEngine::createInstance(f.window);
        QSignalSpy finished(engine, &WebProxyEngine::editCourseFinished);
        const auto rename = [&](const QString &name) {
            engine->requestEditCourse(Sample::MainSchool, Sample::Class.id(), 1, name);
        };

        f.world.hold("requestEditCourse");
        rename("Held");
        f.settle();
        QCOMPARE(finished.count(), 0);
        f.world.release("requestEditCourse");
        f.world.failNext("requestEditCourse", {0, 77});
        rename("Refused");
        // Nothing has turned the event loop since the release, so neither answer may be in yet: a
        // request must not emit its signal from inside the call.
        QCOMPARE(finished.count(), 0);
        f.settle();

        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished[1][1], 77);
        QCOMPARE(f.world.record(Sample::Class)->name(), "Held");
        QCOMPARE(f.world.requests("requestEditCourse").last(),
                 QVariantList({Sample::MainSchool, Sample::Class.id(), 1, "Refused"}));
    }

    void theSharePickerSendsToThePickedChat()
    {
        Fixture f;
        f.onNextDialog([](QWidget *dialog) {
            auto *list = child<QListWidget>(dialog);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            click(buttonWithText(dialog, "Ok"));
        });
        ShareToChatTool::instance()->shareNoAttachChatMsg(ChatMsgTypePersonCard, "{}", {}, {}, {}, f.window);
        QCOMPARE(f.world.requests("sendCard"), QVector<QVariantList>({{QVariant::fromValue(Sample::Class), 3, "{}"}}));
    }

    void theDateEditorHoldsOnlyWholeDatesInRangeOrNone()
    {
        Fixture f;
        auto *edit = f.embed(new VyrDateEdit);
        edit->setNullable(true);
        edit->setMaximumDate({2020, 1, 1});
        QVERIFY(!edit->date().isValid());
        typeInto(edit, "1990-08-01");
        QCOMPARE(edit->date(), QDate(1990, 8, 1));
        // A whole date, but past the maximum of 2020-01-01, so the editor reports none instead of
        // clamping it or keeping 1990-08-01.
        typeInto(edit, "2021-08-01");
        QVERIFY(!edit->date().isValid());
        edit->clearFocus();
        QCOMPARE(edit->text(), "");
    }

    void aLocationPickerSaysNothingToTheWindowThatDiesUnderIt()
    {
        Fixture f;
        struct Card : QWidget
        {
            explicit Card(bool &dying)
                : dying(dying)
            {
            }
            // QWidget deletes its children after this body has run, so the flag is already true
            // when the selector is destroyed.
            ~Card() override { dying = true; }
            bool &dying;
        };
        bool dying = false;
        int closings = 0;
        auto *card = new Card(dying);
        auto *selector = new VyrLocationSelector(card);
        // Weighs a signal during destruction as 100, so one such call would turn the expected 1
        // into 101.
        connect(selector, &VyrLocationSelector::signalHidePop, card, [&] { closings += dying ? 100 : 1; });
        card->show();

        click(selector);
        QTRY_VERIFY(selector->view()->isVisible());
        QTest::keyClick(selector->view(), Qt::Key_Escape);
        QCOMPARE(closings, 1);
        click(selector);
        QTRY_VERIFY(selector->view()->isVisible());
        delete card;
        QCOMPARE(closings, 1);
    }

    void aDialogHostEndsWhenItsCentreCloses()
    {
        Fixture f;
        auto *centre = new QWidget;
        centre->setAttribute(Qt::WA_DeleteOnClose);
        VyrDialog dialog(centre, "Title", false, true, f.window);
        f.onNextDialog([centre](QWidget *) { centre->close(); });
        QCOMPARE(dialog.exec(), QDialog::Rejected);
    }
};

QTEST_MAIN(StandInTest)
#include "StandInTest.moc"
