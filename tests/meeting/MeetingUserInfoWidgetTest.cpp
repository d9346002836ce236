// What only this card does. OwnProfileFormTest has what it shares with the other own card.
#include "meeting/MeetingUserInfoWidget.h"
#include "support/Fixture.h"

#include <VyrWidgets.h>

#include <QScrollBar>

namespace {

// Collects the visible titles from top to bottom: the map sorts them by their height within the
// card, whatever the order in which findChildren returns them. Two titles at the same height would
// count as one.
QStringList titles(const QWidget *card)
{
    QMap<int, QString> byHeight;
    for (const QLabel *title : card->findChildren<QLabel *>("titleLabel")) {
        if (title->isVisible())
            byHeight.insert(title->mapTo(card, QPoint()).y(), title->text());
    }
    return byHeight.values();
}

} // namespace

class MeetingUserInfoWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void organisationsFollowTheChartWhileTheCardIsVisible()
    {
        Fixture f;
        auto *card = f.embed(new MeetingUserInfoWidget);
        card->updatePersonDetails();
        emit OrgChartManager::instance()->allSyncComplete();
        f.settle();
        QCOMPARE(titles(card), QStringList({"Riverside Academy", "明德外国语学校", "Settings", "User Info"}));

        // The sync that arrives while the card is hidden is not applied, so showing the card again
        // still gives four titles. Only the same signal repeated with the card visible removes the
        // school.
        f.world.schools[Sample::MainSchool].staff[Sample::Owner] = {}; // Listed, but without an employee record.
        card->hide();
        emit OrgChartManager::instance()->schoolSyncComplete(Sample::MainSchool);
        card->show();
        QCOMPARE(titles(card).size(), 4);
        emit OrgChartManager::instance()->schoolSyncComplete(Sample::MainSchool);
        f.settle();
        QCOMPARE(titles(card), QStringList({"明德外国语学校", "Settings", "User Info"}));
    }

    void cancelDropsTheEditsAndNoModeSwitchScrolls()
    {
        Fixture f(Sample::Teacher);
        auto *card = new MeetingUserInfoWidget(nullptr, FloatDisplay);
        card->show();
        activate(card);
        QScrollBar *bar = child<QScrollArea>(card, "scrollArea")->verticalScrollBar();
        // A position other than 0, so that a jump to the top on entering or leaving the edit mode
        // would be noticed.
        bar->setValue(30);
        auto *sign = child<QPlainTextEdit>(card, "userTipsEdit");

        click(child(card, "editBtn"));
        f.settle();
        QCOMPARE(bar->value(), 30);
        QVERIFY(!child(card, "editBtn")->isVisible());
        typeInto(sign, "Never mind");
        click(child(card, "cancelBtn"));
        f.settle();
        QCOMPARE(bar->value(), 30);
        QVERIFY(!sign->isVisible() && !child(card, "saveBtn")->isVisible());
        // The typed text has to be replaced by the stored one, not merely hidden, or it would
        // return with the next edit.
        QCOMPARE(sign->toPlainText(), "Geometry, chess and strong tea.");
        QVERIFY(f.world.requests("requestUpdateUserBasicInfo").isEmpty());
    }

    void theNicknameIsShownWhole()
    {
        Fixture f;
        auto *card = f.embed(new MeetingUserInfoWidget);
        card->updatePersonDetails();
        f.settle();
        const auto *nickname = child<QLineEdit>(card, "nicknameEdit");
        // The field must be wider than the text itself, since its frame and margins take some of
        // the width.
        QVERIFY(nickname->width() > nickname->fontMetrics().horizontalAdvance("Helen Carter"));
    }
};

QTEST_MAIN(MeetingUserInfoWidgetTest)
#include "MeetingUserInfoWidgetTest.moc"
