#include "common/PersonInfoBaseWidget.h"
#include "common/Dialogs.h"
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

#include <QGridLayout>
#include <QTimer>

namespace {

class Card : public PersonInfoBaseWidget
{
public:
    explicit Card(WidgetDisplayType type)
        : PersonInfoBaseWidget(nullptr, type)
    {
        if (isFloating())
            becomeFloatingWindow(Qt::FramelessWindowHint);
        initWaitingSpinnerWidget();
        show();
    }

    void saveBeforeClose() override { onSave(); }

    using PersonInfoBaseWidget::closeWidget;
    using PersonInfoBaseWidget::createLeftLabel;
    using PersonInfoBaseWidget::getRoleTypeInCluster;
    using PersonInfoBaseWidget::setGridLayoutLineVisible;
    using PersonInfoBaseWidget::showLoading;
    using PersonInfoBaseWidget::stopLoading;

    std::function<void()> onSave = [] {};
};

void deactivate(QWidget *window)
{
    QEvent event(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

class PersonInfoBaseWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void aFloatingCardClosesOnceAndOnlyWhenNothingHoldsIt()
    {
        Fixture f;
        int saves = 0;
        const QPointer card(new Card(FloatDisplay));
        card->onSave = [&] { ++saves; };

        f.world.capturingScreen = true;
        deactivate(card);
        f.world.capturingScreen = false;
        const Hold first = card->keepOpen();
        {
            const Hold second = card->keepOpen();
            first.release();
            first.release();
            deactivate(card);
            QVERIFY(card->isVisible());
        }
        deactivate(card);
        deactivate(card);
        card->closeWidget();
        QCOMPARE(saves, 1);
        QTRY_VERIFY(!card);
    }

    void anEmbeddedCardIgnoresDeactivationAndKickOut()
    {
        Fixture f;
        Card card(InsetDisplay);
        deactivate(&card);
        emit coreEngine()->signalKickout();
        QVERIFY(card.isVisible());
    }

    void aKickOutUnderADialogClosesWithoutSaving()
    {
        Fixture f;
        const QPointer card(new Card(FloatDisplay));
        card->onSave = [] { QFAIL("A kick-out saves nothing"); };
        const Hold hold = card->keepOpen();
        f.onNextDialog([](QWidget *) { emit coreEngine()->signalKickout(); });
        QVERIFY(!warn(card, card, "Something failed"));
        QVERIFY(!card);
    }

    void theDeactivationThatAKickOutCausesSavesNothing()
    {
        Fixture f;
        Card card(FloatDisplay);
        card.onSave = [] { QFAIL("A kick-out saves nothing"); };
        emit coreEngine()->signalKickout();
        deactivate(&card);
        QVERIFY(!card.isVisible());
    }

    void aKickOutUnderTheWarningOfAClosingCard()
    {
        Fixture f;
        const QPointer card(new Card(FloatDisplay));
        card->onSave = [card] { warn(card, card, "Cannot save"); };
        activate(card);
        f.onNextDialog([](QWidget *) { emit coreEngine()->signalKickout(); });
        f.window->activateWindow();
        QTRY_VERIFY(!card);
    }

    void theGuardEndsABusyStateThatNoAnswerEnds()
    {
        Fixture f;
        auto *card = new Card(FloatDisplay);
        auto *guard = child<QTimer>(card, "busyGuard");
        QCOMPARE(guard->interval(), 20000);
        card->showLoading("Modifying");
        const int run = guard->timerId();
        card->showLoading("Modifying");
        QCOMPARE(guard->timerId(), run);
        QVERIFY(child<WaitingSpinnerWidget>(card)->isVisible());

        guard->setInterval(1);
        QTRY_VERIFY(!child<WaitingSpinnerWidget>(card)->isVisible());
        QVERIFY(!guard->isActive());
    }

    void anEmbeddedCardIsBusyThroughTheHost()
    {
        Fixture f;
        Card card(InsetDisplay);
        QSignalSpy started(ImSignalObject::instance(), &ImSignalObject::contactMainWidgetWaitStart);
        QSignalSpy stopped(ImSignalObject::instance(), &ImSignalObject::contactMainWidgetWaitStop);
        card.showLoading("Modifying");
        card.stopLoading();
        QCOMPARE(started.value(0), QVariantList{"Modifying"});
        QCOMPARE(stopped.count(), 1);
        child<QTimer>(&card, "busyGuard")->setInterval(1);
        QTRY_COMPARE(stopped.count(), 2);
    }

    void aGridRowHidesAndShowsAsAWhole()
    {
        Fixture f;
        Card card(InsetDisplay);
        QWidget rows;
        auto *grid = new QGridLayout(&rows);
        QWidgetList cells;
        for (int row = 0; row < 3; ++row) {
            cells << card.createLeftLabel("Caption") << card.createLeftLabel("Value", 90);
            grid->addWidget(cells[2 * row], row, 0);
            grid->addWidget(cells[2 * row + 1], row, 1);
        }
        rows.show();
        const auto shown = [&] {
            QVector<bool> visible;
            for (const QWidget *cell : std::as_const(cells))
                visible << cell->isVisible();
            return visible;
        };
        QCOMPARE(cells[0]->width(), 70);
        QCOMPARE(cells[1]->width(), 90);

        QWidget stranger;
        Card::setGridLayoutLineVisible(grid, &stranger, false);
        QCOMPARE(shown(), QVector<bool>(6, true));
        Card::setGridLayoutLineVisible(grid, cells[5], false);
        QCOMPARE(shown(), QVector<bool>({true, true, true, true, false, false}));
        Card::setGridLayoutLineVisible(grid, cells[4], true);
        QCOMPARE(shown(), QVector<bool>(6, true));
    }

    void roles()
    {
        using Member = VyrEngine::ClusterMemberInfo;
        const std::tuple<int, int, RoleInClusterType> cases[] = {
            {-1, 3, RoleCharger}, {1, -1, RoleCharger},   {0, -63, RoleCharger}, {1, 4, RoleTeacher},
            {0, 2, RoleLearner},  {0, -127, RoleLearner}, {2, 3, RoleOther},     {0, 0, RoleOther},
        };
        for (const auto &[identity, lesson, role] : cases)
            QCOMPARE(Card::getRoleTypeInCluster(Member::Identity(identity), Member::LessonIdentity(lesson)), role);
    }
};

QTEST_MAIN(PersonInfoBaseWidgetTest)
#include "PersonInfoBaseWidgetTest.moc"
