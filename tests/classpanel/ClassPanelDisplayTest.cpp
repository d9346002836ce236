/*
 * Puts a class panel before a simulated set of classes, schools and members, and compares what its
 * widgets show with what one viewer ought to see. A test changes the data, or holds or fails
 * requests, then selects a class and reads labels, switches, list heights and scroll positions.
 * Changes to the data come before the selection, signal or redraw that makes the panel read them,
 * and held answers arrive when the test releases them. The helpers turn widget states into
 * strings, so that one comparison covers a whole set of controls.
 */
#include "PanelFixture.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTranslator>

using namespace VyrEngine;

namespace {

// isVisible() is also false while a parent is hidden, so a button on a closed page does not count.
// The order of objectNames is kept for comparison with a joined string.
QStringList visibleAmong(const QWidget *panel, const QStringList &objectNames)
{
    QStringList visible;
    for (const QString &name : objectNames) {
        if (child(panel, qPrintable(name))->isVisible())
            visible.append(name);
    }
    return visible;
}

// Takes a getter such as isEnabled or isChecked. Switches that are not on screen are left out, so
// the management page must be open before its switches are listed.
QStringList switches(const QWidget *panel, bool (QCheckBox::*state)() const)
{
    QStringList texts;
    for (const QCheckBox *box : panel->findChildren<QCheckBox *>()) {
        if (box->isVisible() && (box->*state)())
            texts.append(box->text());
    }
    return texts;
}

// "changeable/shown" of the switches on the management page, whether it is open or not.
QString managementSwitches(const QWidget *panel)
{
    const QWidget *page = child(panel, "managementPage");
    int shown = 0;
    int changeable = 0;
    for (const QCheckBox *box : page->findChildren<QCheckBox *>()) {
        // isVisibleTo(page) tells whether the switch would show if the page did, so a closed page
        // gives the same count. A bool adds 0 or 1: five shown switches, none enabled, give "0/5".
        shown += box->isVisibleTo(page);
        changeable += box->isVisibleTo(page) && box->isEnabled();
    }
    return QStringLiteral("%1/%2").arg(changeable).arg(shown);
}

QStringList headers(const QWidget *panel)
{
    QStringList texts;
    // Several labels share this object name. Those that start with font markup count as headers,
    // and sorting makes the result independent of child order.
    for (const QLabel *label : panel->findChildren<QLabel *>("descLabel")) {
        if (label->isVisible() && label->text().startsWith("<font"))
            texts.append(plainText(label->text()));
    }
    texts.sort();
    return texts;
}

const QString LongerTail = QStringLiteral(", as the longer wording of another language has it");

// Makes two switch titles longer than their switches, one on each page.
class LongerTitles : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself as empty, and installing an empty one
    // counts as a failure.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *text, const char *, int) const override
    {
        const QString source = QString::fromUtf8(text);
        if (qstrcmp(context, "ClusterInfoWidget") == 0
            && (source == "Mute Notifications" || source == "Open to join the class"))
            return source + LongerTail;
        // A null string makes Qt go on to the next translator or the source text.
        return {};
    }
};

int textToBoxSpacing(const QCheckBox *box)
{
    const auto found = QRegularExpression(R"(spacing: (-?\d+)px)").match(box->styleSheet());
    // A style sheet with "spacing: 12px" gives 12. The smallest int marks a missing entry, so the
    // caller's check for at least 0 catches that as well.
    return found.hasMatch() ? found.captured(1).toInt() : std::numeric_limits<int>::min();
}

} // namespace

class ClassPanelDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void eachRoleGetsItsControls_data()
    {
        QTest::addColumn<quint64>("viewer");
        QTest::addColumn<ClusterID>("id");
        // Names stand in the order of the list that the test asks about, since the two are
        // compared as joined text.
        QTest::addColumn<QString>("controls");
        QTest::addColumn<bool>("nameEditable");
        QTest::addColumn<bool>("aliasEditable");
        QTest::addColumn<QString>("switches"); // On the management page: changeable/shown.

        QTest::newRow("owner") << Sample::Owner << Sample::Class << "shareBtn dissolveBtn qrRow managementRow addBtn"
                               << true << true << "5/5";
        QTest::newRow("teacher") << Sample::Teacher << Sample::Class
                                 << "shareBtn quitClusterBtn qrRow managementRow addBtn" << false << true << "0/5";
        QTest::newRow("student") << Sample::Student << Sample::Class << "quitClusterBtn" << false << true << "0/1";
        QTest::newRow("teacher of a closed class that nobody may quit")
            << Sample::Teacher << Sample::OtherClass << "shareBtn qrRow managementRow" << false << true << "0/5";
        QTest::newRow("student of that class")
            << Sample::Student << Sample::OtherClass << "" << false << false << "0/1";
        QTest::newRow("student of a teaching class")
            << Sample::Student << Sample::TeachingClass << "" << false << true << "0/1";
        // Changeable means enabled here, not accepted: a teaching class keeps its switches enabled
        // and answers a press with a message box.
        QTest::newRow("owner of a teaching class")
            << Sample::Owner << Sample::TeachingClass << "shareBtn dissolveBtn qrRow managementRow addBtn" << false
            << true << "5/5";
    }

    void eachRoleGetsItsControls()
    {
        QFETCH(quint64, viewer);
        QFETCH(ClusterID, id);
        PanelFixture f(viewer);
        f.select(Sample::Class); // Nothing of it may stay.
        f.select(id);

        const QStringList all{"shareBtn", "dissolveBtn", "quitClusterBtn", "qrRow", "managementRow", "addBtn"};
        QTEST(visibleAmong(f.panel, all).join(' '), "controls");
        QTEST(!f.nameEdit()->isReadOnly(), "nameEditable");
        QTEST(!f.aliasEdit()->isReadOnly(), "aliasEditable");
        QTEST(managementSwitches(f.panel), "switches");
        QCOMPARE(child<VyrProfilePhotoWidget>(f.panel)->isEdit(), viewer == Sample::Owner);
        QCOMPARE(f.box("Mute all Students")->isVisible(), viewer != Sample::Student);
        QCOMPARE(f.box("Allow for adding friends")->isVisible(), viewer == Sample::Student);
        // Filling the fields and switches from a class must not pass for an edit by the user.
        QVERIFY(f.world.requests("requestEditCourse").isEmpty());
    }

    void aSwitchThatTheSchoolForbidsStaysDisabled()
    {
        PanelFixture f;
        auto &settings = f.world.schools[Sample::OtherSchool].settings;
        // These two bans disable two of the five switches. "Open to join the class" needs no
        // change here, because this school refuses it as the sample stands.
        settings.allowAddFriend = settings.allowTeacherAddClass = false;
        f.select(Sample::OtherClass);
        f.openManagement();
        f.redraw(Sample::OtherClass);

        const QWidget *page = child(f.panel, "managementPage");
        QCOMPARE(switches(page, &QCheckBox::isEnabled),
                 QStringList({"Show the class entrance when sharing", "Allow students to modify Class Alias"}));
        QCOMPARE(switches(page, &QCheckBox::isChecked), QStringList());

        // With the answer about the next school held back, its switches must be enabled at once
        // instead of keeping the bans of the previous school.
        f.world.hold("getShoolSettingInfo");
        f.select(Sample::Class);
        QCOMPARE(switches(page, &QCheckBox::isEnabled).size(), 5);
        QCOMPARE(switches(page, &QCheckBox::isChecked),
                 QStringList({"Open to join the class", "Allow teacher to add lessons", "Allow for adding friends",
                              "Allow students to modify Class Alias"}));
    }

    void turningDropsTheEarlierSchoolAndItsLateAnswers()
    {
        PanelFixture f(Sample::Teacher);
        const auto *school = child<QLineEdit>(f.panel, "schoolNameEdit");
        f.select(Sample::Class);
        QCOMPARE(school->text(), "Riverside Academy");
        // The class total is the sum of the groups: 1 auditor, 3 teachers and 24 students make 28.
        QCOMPARE(headers(f.panel),
                 QStringList({"Auditor (1/10)", "Class Members (28)", "Headteacher/Teacher (3)", "Students (24/50)"}));

        // Without answers the limit reads 0, the school name is hidden, and nothing from the first
        // class may fill the gap.
        for (const char *request : {"getShoolSettingInfo", "requestGetSchoolAuthInfo", "getCourseInfo"})
            f.world.hold(request);
        f.select(Sample::OtherClass);
        QVERIFY(!school->isVisible());
        QCOMPARE(headers(f.panel), QStringList({"Class Members (5)", "Headteacher/Teacher (2)", "Students (3/0)"}));
        QCOMPARE(visibleAmong(f.panel, {"quitClusterBtn", "addBtn"}), QStringList());
        QCOMPARE(child<QLabel>(f.panel, "briefLabel")->text(), "The headteacher did not write anything~");

        // The third class has no school, so no answer of its own can replace a wrong one. When the
        // held answers for the earlier class are released, the school name must stay empty and the
        // student limit 0.
        f.world.cluster(Sample::TeachingClass)->schoolId = 0;
        f.select(Sample::TeachingClass);
        f.world.releaseAll();
        f.settle();
        QCOMPARE(school->text(), "");
        QVERIFY(headers(f.panel).contains("Students (6/0)"));
        QVERIFY(f.box("Open to join the class")->isChecked());
    }

    void aClassWithoutARecordShowsNothingOfTheLastUntilItArrives()
    {
        const ClusterID late(5555, ClusterTypeCourse);
        PanelFixture f;
        f.select(Sample::Class);
        f.select(late);
        QCOMPARE(f.nameEdit()->text(), "");
        QCOMPARE(visibleAmong(f.panel, {"shareBtn", "dissolveBtn", "managementRow", "addBtn"}), QStringList());

        f.world.addCluster(late, "<b>Late</b>").schoolId = Sample::MainSchool;
        f.world.addOwner(late, Sample::Owner, ClusterMemberInfo::LessonTeacher);
        emit contactsEngine()->signalAddCluster({late});
        f.settle();
        QCOMPARE(f.nameEdit()->text(), "<b>Late</b>");
        // The tool tip is rich text, so the name must be escaped in it. Unescaped, the tags would
        // act as markup and reading it back would give "Late".
        QCOMPARE(plainText(f.nameEdit()->toolTip()), "<b>Late</b>");
        QCOMPARE(child<QLineEdit>(f.panel, "schoolNameEdit")->text(), "Riverside Academy");
    }

    void failedSchoolRequestsAreRetriedOrReported()
    {
        PanelFixture f;
        // Two requests fail but one message box is expected: the settings request is repeated by a
        // timer, and the student limit stays 0 until it succeeds.
        f.world.failNext("getShoolSettingInfo");
        f.world.failNext("requestGetSchoolAuthInfo");
        f.answerNextBox(QMessageBox::Ok);
        f.select(Sample::Class);
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY(headers(f.panel).contains("Students (24/0)"));

        auto *retry = child<QTimer>(f.panel, "schoolSettingsRetry");
        QCOMPARE(retry->interval(), 2000);
        // Restarting with 0 spares the test the two seconds. It also overwrites the interval,
        // which is therefore compared first.
        retry->start(0);
        QTRY_VERIFY(headers(f.panel).contains("Students (24/50)"));
        f.expectAllReleased();
    }

    void eachModeFollowsItsOwnSignal()
    {
        PanelFixture f;
        ClusterInfoWidget drawer(ClusterInfoWidget::Drawer);
        drawer.show();
        const auto *drawerName = child<QLineEdit>(&drawer, "clusterNameEdit");
        auto *hub = ImSignalObject::instance();

        // The chat signal moves the drawer and leaves the page empty. The single chat that follows
        // is no class, and the drawer must keep the one it has.
        emit hub->chatWith(Sample::Class, true, false, false);
        emit hub->chatWith({Sample::Friend, ClusterTypeSingle}, true, false, false);
        QCOMPARE(f.nameEdit()->text(), "");
        f.select(Sample::TeachingClass);
        QCOMPARE(drawerName->text(), "Algebra II");
        QCOMPARE(f.nameEdit()->text(), "Grade 10, Homeroom B");

        QVERIFY(!child(&drawer, "bottomBar")->isVisible());
        QCOMPARE(child(f.panel, "bottomBar")->geometry().bottom(), f.panel->rect().bottom());
        // Rows are 32 pixels high. The drawer shows three teachers and adds 8, giving 104; the
        // page shows two and adds nothing, giving 64.
        QCOMPARE(child(&drawer, "teacherList")->size(), QSize(262, 3 * 32 + 8));
        QCOMPARE(f.list("teacherList")->size(), QSize(262, 2 * 32));
        QCOMPARE(f.list("auditorList")->height(), 0);
        // Open while the chat changed, it does not wait for the next opening to ask the school.
        QCOMPARE(child<QLineEdit>(&drawer, "schoolNameEdit")->text(), "Riverside Academy");

        // Once the drawer has been given a cluster directly, the shared signal no longer moves it.
        drawer.chatWith(Sample::Group, true);
        emit hub->chatWith(Sample::Class, true, false, false);
        QCOMPARE(drawerName->text(), "Science Fair");
    }

    void searchReplacesTheGroupsAndLoadsMoreAtTheBottom()
    {
        PanelFixture f(Sample::Owner, 300);
        f.select(Sample::Class);
        auto *search = child<QLineEdit>(f.panel, "searchEdit");
        QScrollBar *bar = child<QScrollArea>(f.panel)->verticalScrollBar();
        const QListView *hits = f.list("searchList");
        const int fullRange = bar->maximum();

        typeInto(search, "seat");
        f.select(Sample::Class); // The class that is shown already.
        QVERIFY(hits->isVisible() && !f.list("studentList")->isVisible());
        QCOMPARE(hits->height(), 20 * 32);

        const int bottom = bar->maximum();
        bar->setValue(bottom);
        f.settle();
        QCOMPARE(hits->height(), 40 * 32);
        // The second page of 20 hits makes the list 1280 pixels high. The bar keeps its old value,
        // so the view does not jump while rows are added below.
        QCOMPARE(bar->value(), bottom);

        typeInto(search, "nobody");
        f.settle();
        QVERIFY(child(f.panel, "emptyLabel")->isVisible());
        QCOMPARE(hits->parentWidget()->height(), 80);

        typeInto(search, "");
        f.settle();
        QCOMPARE(bar->maximum(), fullRange);

        typeInto(search, "seat");
        // Another class clears the search text, and the same search there must not bring back hits
        // of the class before.
        f.select(Sample::OtherClass);
        QCOMPARE(search->text(), "");
        typeInto(search, "seat");
        QCOMPARE(hits->model()->rowCount(), 0);
    }

    void everyHitCanBeReachedAtAnyHeight_data()
    {
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<int>("heightBefore"); // While the search is typed.
        QTest::addColumn<int>("heightAfter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pageOfUnshownHits"); // Found by a user name that their alias does not show.

        QTest::newRow("page, tall") << false << 1400 << 1400 << "seat" << false;
        QTest::newRow("page, made taller") << false << 760 << 2000 << "seat" << false;
        QTest::newRow("drawer, tall") << true << 1400 << 1400 << "seat" << false;
        QTest::newRow("drawer, made taller") << true << 700 << 2000 << "seat" << false;
        QTest::newRow("a page that adds nobody under the end") << false << 760 << 760 << "seat" << true;
        QTest::newRow("a search that finds few") << false << 1400 << 1400 << "seat 9" << false;
    }

    // While the hits do not fill the list and more remain, the next page comes, as a scroll to the bottom would bring
    // it: a list that cannot scroll would otherwise never show more than its first page.
    void everyHitCanBeReachedAtAnyHeight()
    {
        QFETCH(bool, drawer);
        QFETCH(int, heightBefore);
        QFETCH(int, heightAfter);
        QFETCH(QString, text);
        QFETCH(bool, pageOfUnshownHits);
        PanelFixture f(Sample::Owner, 300);
        if (pageOfUnshownHits) {
            // After the 96 pupils with a seat: hits 96 to 119 drop out, and the sixth page shows nobody new.
            for (int i = 0; i < 34; ++i) {
                // The last ten, with i from 24 to 33, are hits 120 to 129 and so lie on the
                // seventh page of 20. They can be reached only if the search goes on past the
                // sixth.
                const quint64 uid = 200000 + i;
                f.world.addUser(uid, QStringLiteral("Seatmate %1").arg(i), QString::number(13800000000 + i));
                f.world.addMember(Sample::Class, uid, ClusterMemberInfo::LessonStudent).nickname =
                    i < 24 ? QStringLiteral("Monitor") : QStringLiteral("Helper (seat %1)").arg(i);
            }
        }
        QWidget *panel = f.panel;
        ClusterInfoDrawerWidget *host = nullptr;
        if (drawer) {
            host = ClusterInfoWidget::createDrawerWidget(f.window);
            host->drawer({f.window->mapToGlobal({400, 0}), QSize(308, heightBefore)}, ClusterInfoDrawerWidget::Overlay);
            host->chatWith(Sample::Class, true);
            QTRY_VERIFY(!host->isRuning());
            panel = host->findChild<ClusterInfoWidget *>();
        }
        // The drawer has a height of its own, so it must be resized along with the window.
        const auto setHeight = [&](int height) {
            f.window->resize(760, height);
            if (host)
                host->setFixedHeight(height);
            f.settle();
        };
        setHeight(heightBefore);
        f.select(Sample::Class);

        int found = 0;
        // The expected number comes from the members' aliases, not from the list under test, so
        // hits that the aliases do not show are left out.
        for (const auto &member : f.world.record(Sample::Class)->members())
            found += member->nickname().contains(text);
        typeInto(child(panel, "searchEdit"), text);
        f.settle();
        setHeight(heightAfter);

        QScrollBar *bar = child<QScrollArea>(panel)->verticalScrollBar();
        const QAbstractItemModel *hits = child<QListView>(panel, "searchList")->model();
        QVERIFY2(bar->maximum() > 0 || hits->rowCount() == found, qPrintable(QString::number(hits->rowCount())));
        // Scrolls to the bottom until a round adds no row. A page that adds nobody would end this
        // loop early unless the panel fetches the following one by itself, and the comparison
        // below would then fail.
        for (int shown = 0; shown != hits->rowCount();) {
            shown = hits->rowCount();
            bar->setValue(bar->maximum());
            f.settle();
        }
        QCOMPARE(hits->rowCount(), found);

        // With every hit already shown, more height must not make the panel run the search again.
        const QSignalSpy resets(hits, &QAbstractItemModel::modelReset);
        setHeight(heightAfter + 1000);
        QCOMPARE(resets.count(), 0);
    }

    void aSwitchTitleTooLongForItsSwitchIsElided()
    {
        LongerTitles translator;
        // The titles are looked up while the panel is built, so the translator has to be in place
        // before the fixture and can go right after it.
        QCoreApplication::installTranslator(&translator);
        PanelFixture f;
        QCoreApplication::removeTranslator(&translator);
        f.select(Sample::Class);

        QFont font = f.panel->font();
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        for (const QString title : {"Mute Notifications", "Open to join the class", "Allow teacher to add lessons"}) {
            const bool longer = title != "Allow teacher to add lessons";
            const QString whole = longer ? title + LongerTail : title;
            QCheckBox *box = nullptr;
            for (QCheckBox *candidate : f.panel->findChildren<QCheckBox *>()) {
                // A shortened switch carries its full title in the tool tip, while one that fits
                // has it as its text and no tool tip.
                if (candidate->text() == whole || candidate->toolTip() == whole)
                    box = candidate;
            }
            QVERIFY2(box, qPrintable(title));
            QCOMPARE(box->toolTip(), longer ? whole : QString());
            QCOMPARE(box->text().endsWith(QChar(0x2026)), longer);
            QVERIFY(whole.startsWith(box->text().chopped(longer ? 1 : 0)));
            const int spacing = textToBoxSpacing(box);
            QVERIFY2(spacing >= 0, qPrintable(box->styleSheet()));
            // Text, spacing and 16 pixels must fill the width exactly. In a switch 200 wide, a
            // text of 150 needs a spacing of 34; a text that is too long would need a negative
            // one.
            QCOMPARE(metrics.horizontalAdvance(box->text()) + spacing + 16, box->width());
        }
    }

    void theManagementPageSlidesInAndOut()
    {
        PanelFixture f;
        f.select(Sample::Class);
        const QWidget *page = child(f.panel, "managementPage");
        const QWidget *line = child(f.panel, "headerSeparator");

        emit ImSignalObject::instance()->openClusterManagement();
        // The page slides, so its place is polled until it covers the panel.
        QTRY_COMPARE(page->geometry(), f.panel->rect());
        QVERIFY(page->isVisible() && !line->isVisible());
        f.press("backArrowBtn");
        QTRY_VERIFY(!page->isVisible() && line->isVisible());

        f.openManagement();
        // resetUI() closes the page without a slide, hence a check without waiting.
        f.panel->resetUI();
        QVERIFY(!page->isVisible() && line->isVisible());

        f.openManagement();
        f.select(Sample::UnnamedGroup); // Somebody else's.
        QVERIFY(!page->isVisible());
    }
};

QTEST_MAIN(ClassPanelDisplayTest)
#include "ClassPanelDisplayTest.moc"
