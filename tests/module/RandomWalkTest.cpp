// A random user in a hostile world. WALK_SEED and WALK_STEPS in the environment choose the walk.
//
// The walk is a row of episodes. In each, the user works on one widget that shows one class and one person. Then the
// widget turns to others, and the user only finishes what is still open. So whatever the episode changes must concern
// the first class and person.
#include "ExportedWidgets.h"
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

using namespace VyrEngine;
using StandIn::WebReply;

namespace {

// Drives the module's widgets with random clicks, typing, failing answers and changing records,
// then checks which changes were requested. A Walk owns one fixture and one event loop; a zero
// timer calls step(), which moves through the phases Starting, Working, Finishing and Closing and
// back. The phase, the current class and the current person are shared by all steps, also by those
// that run inside a dialog's nested loop. RandomWalkTest repeats walks with one random generator
// until enough steps are taken, and adds up the names of the changes to see that the walk still
// reaches something.
constexpr int DefaultSteps = 4000;
// The number of closing steps in a row that must find nothing open or due before an episode counts
// as over.
constexpr int QuietSteps = 12;
// Measured from the start of the closing phase, because enter() restarts the clock.
constexpr int ClosingPatienceMsecs = 30000;
// Under the sanitizers a step takes a few milliseconds; QTest's watchdog, five minutes a function by default, would end
// a long walk that is still well.
constexpr int WatchdogMsecs = 300000;
// With the default of 4000 steps the limit becomes 300000 + 20 * 4000 = 380000 milliseconds.
constexpr int WatchdogMsecsPerStep = 20;

int walkSteps()
{
    // A value that is not a number gives 0. Then no walk runs, and the test fails on its count of
    // changes instead of passing idly.
    return qEnvironmentVariable("WALK_STEPS", QString::number(DefaultSteps)).toInt();
}

// The two plain groups must stay last: startEpisode() takes the end of this list for the panels
// that show groups only.
const std::vector<ClusterID> Clusters{Sample::Class,      Sample::OtherClass, Sample::TeachingClass,
                                      Sample::OpenCourse, Sample::Group,      Sample::UnnamedGroup};
// Repeated entries are weights: the owner is drawn in three of six cases.
const std::vector<quint64> Viewers{Sample::Owner,   Sample::Owner,   Sample::Owner,
                                   Sample::Teacher, Sample::Student, Sample::Outsider};
const std::vector<quint64> People{Sample::Friend,    Sample::Stranger,  Sample::Colleague,        Sample::LongName,
                                  Sample::Cancelled, Sample::PenFriend, Sample::FriendlyColleague};
// Texts that break careless handling: markup, placeholders of QString::arg, path characters,
// joined emoji, blanks, nothing at all, and two texts of about ten thousand characters.
const std::vector<QString> Names{"<b>bold</b> & <img src=x>",
                                 "%1 %2 %41",
                                 "../..\\up:*?",
                                 "😀👩‍👩‍👧 emoji",
                                 "  ",
                                 "",
                                 "ia",
                                 "13800001006",
                                 Sample::DefaultPassword,
                                 QString(10000, 'W'),
                                 QString("长名 ").repeated(3334)};
const std::vector<QString> Forms{"checkPassword", "changeTelephone", "checkChangeAuth", "editClusterMemberNicknames",
                                 "getOpenCourseInfos"};
// Names of requests to fail or hold. A name that stands twice is drawn twice as often.
const std::vector<QString> Requests{"getCourseInfo",
                                    "getCourseInfo",
                                    "getShoolSettingInfo",
                                    "requestGetSchoolAuthInfo",
                                    "requestEditCourse",
                                    "requestEndCourse",
                                    "requestGetQuitClusterStatus",
                                    "requestQuitCluster",
                                    "requestSetClusterAvatar",
                                    "requestAddCourseStudent",
                                    "requestDelCourseStudent",
                                    "requestStudentBecomeTeacher",
                                    "requestEditClusterMemberNicknames",
                                    "requestUpdateUserBasicInfo",
                                    "uploadAvatar",
                                    "createSingleCluster",
                                    "requestSetClusterMsgFree",
                                    "requestSearchUser",
                                    "requestSendProv",
                                    "requestChangePassword",
                                    "requestGetUserQrocdeAndSecretKey",
                                    "checkPassword",
                                    "checkChangeAuth",
                                    "editClusterMemberNicknames",
                                    "getOpenCourseInfos"};
// A lost connection, an error status, a body that is not JSON, and JSON whose values have the
// wrong types.
const std::vector<WebReply> GarbledReplies{
    WebReply::droppedConnection(), WebReply::httpError(500), WebReply::withBody("<html>"),
    WebReply::withBody(R"({"error_info":[],"data":7})"),
    WebReply::withBody(
        R"({"error_info":{"errno":1},"data":{"teachers":[1,{"teacherUid":{}}],"students":"x","schoolUid":-1}})")};

// Turns the arguments of a request into one line of text, in which checkRequests() looks for ids.
QString flatten(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<ClusterID>())
        return QString::number(value.value<ClusterID>().id());
    // Just the keys of a map are kept, so what stands in its values is not searched for ids.
    if (value.userType() == QMetaType::QVariantMap)
        return value.toMap().keys().join(' ');
    // The first byte of a PNG is not valid UTF-8 and turns into the replacement character. Image
    // data is dropped, as digits in it could pass for an id.
    if (value.userType() != QMetaType::QVariantList)
        return value.toString().startsWith("\uFFFDPNG") ? QString() : value.toString();
    QStringList parts;
    for (const QVariant &part : value.toList())
        parts.append(flatten(part));
    return parts.join(' ');
}

// Top-level windows beside the main window: dialogs, menus, floating cards and popups.
QWidgetList sideWindows(const QWidget *mainWindow)
{
    QWidgetList windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A person card that nobody has shown or hidden yet counts too. Without this, a card still
        // waiting for its data would be overlooked, and an episode could end before it appears.
        const bool waitsToBeShown =
            !window->testAttribute(Qt::WA_WState_ExplicitShowHide) && qobject_cast<PersonInfoBaseWidget *>(window);
        if (window != mainWindow && (window->isVisible() || waitsToBeShown) && window->windowType() != Qt::ToolTip)
            windows.append(window);
    }
    return windows;
}

QWidget *blockingWindow()
{
    // The popup goes first, because an open menu or list takes the input even above a modal
    // dialog.
    return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
}

// Tells whether a panel still counts a dialog as open. close() waits for this to end, so a count
// that is never taken back shows up as an episode that does not end.
bool anyDialogCounted()
{
    const QWidgetList all = QApplication::allWidgets();
    return std::any_of(all.begin(), all.end(), [](const QWidget *widget) {
        const auto *panel = dynamic_cast<const BasePopupControl *>(widget);
        return panel && panel->hasPop();
    });
}

// The press may destroy the widget.
void pressAndRelease(const QPointer<QWidget> &widget, Qt::MouseButton button, QPoint point)
{
    QTest::mousePress(widget.data(), button, {}, point);
    if (widget)
        QTest::mouseRelease(widget.data(), button, {}, point);
}

// Six episodes in one world. Steps come from a timer, so they go on inside the event loop of every dialog.
class Walk : public QObject
{
public:
    // The order of the members matters here: pick() already uses m_random while m_fixture is being
    // made, so the generator must be declared before it. The folder also comes before the fixture
    // and so outlives the world that saves into it.
    Walk(QRandomGenerator &random, QMap<QString, int> &changes)
        : m_random(random)
        , m_changes(changes)
        , m_fixture(pick(Viewers), 14)
    {
        world().saveFolder = m_folder.path();
    }

    // Returns the number of actions taken; closing steps do not count. An episode has 4 to 53
    // actions while working and 9 while finishing, so six full episodes give between 78 and 372.
    int run()
    {
        // The level inside m_loop, taken before the loop starts. If it is 1, a dialog that runs
        // its own loop raises the level to 2, and close() knows that a call has yet to return.
        m_outerLevel = QThread::currentThread()->loopLevel() + 1;
        scheduleStep();
        m_loop.exec();
        return m_steps;
    }

private:
    // Working acts on the widget and its windows, Finishing on open windows alone, and Closing
    // shuts what is left.
    enum Phase { Starting, Working, Finishing, Closing };

    // Draws one element; the list must not be empty.
    template<typename List>
    typename List::value_type pick(const List &list)
    {
        return list.at(m_random.bounded(int(list.size())));
    }

    bool oneIn(int chances) { return m_random.bounded(chances) == 0; }
    StandIn::World &world() { return m_fixture.world; }
    // The timer is bound to this object, so a step still pending when the walk is destroyed never
    // runs.
    void scheduleStep() { QTimer::singleShot(0, this, &Walk::step); }

    // For Working and Finishing, steps is a countdown of actions; for Closing, it is the number of
    // quiet rounds still needed.
    void enter(Phase phase, int steps)
    {
        m_phase = phase;
        m_phaseSteps = steps;
        m_patience.setRemainingTime(ClosingPatienceMsecs);
    }

    void step()
    {
        // The next step is queued before this one acts. An action may open a dialog and not return
        // until that is closed, and then only a step already queued can go on inside the dialog's
        // loop.
        scheduleStep();
        switch (m_phase) {
        case Starting:
            // The phase changes before the episode is set up, because the callbacks made there
            // compare against it.
            enter(Working, 5 + m_random.bounded(50));
            startEpisode();
            break;
        case Working:
            // The countdown is lowered first, so a phase entered with 10 acts nine times and moves
            // on at the tenth step.
            if (--m_phaseSteps > 0) {
                act();
            } else {
                // Finishing is entered before the widget turns, so that turnTo() captures the new
                // phase, and useSomething() no longer starts work on the widget itself.
                enter(Finishing, 10);
                turnTo(pick(m_clusters), pick(People));
            }
            break;
        case Finishing:
            if (--m_phaseSteps > 0)
                act();
            else
                enter(Closing, QuietSteps);
            break;
        case Closing:
            close();
            break;
        }
    }

    // Sets the stage for one class and one person: forgets old requests, moves the clock, keeps or
    // replaces the widget, and points it at its targets.
    void startEpisode()
    {
        world().clearRequests();
        // Each episode has its own second, ten apart: the third one, with m_episodes at 2, runs at
        // 1800000020. checkRequests() tells by this stamp whether a form belongs to an earlier
        // episode.
        world().frozenTime = QDateTime::fromSecsSinceEpoch(1800000000 + 10 * m_episodes);
        // An embedded widget is reused half of the time, so that what one episode leaves in it can
        // show in the next. A widget that died meanwhile has left m_widget null and is not kept.
        const bool keepsWidget =
            m_widget && !m_widget->isWindow() && !m_widget->inherits("OpenCourseInfoWidget") && oneIn(2);
        if (!keepsWidget) {
            delete m_widget;
            // In one of five cases no embedded widget is made. The deletion has set m_widget to
            // null, and that leads to a floating one below.
            if (!oneIn(5)) {
                m_widget = pick(EmbeddableWidgets)(m_fixture.window);
                m_widget->resize(m_fixture.window->size());
                m_widget->show();
            }
        }
        const bool showsOnlyGroups = m_widget
                                     && (m_widget->inherits("MeetingClusterInfoInnerWidget")
                                         || m_widget->findChild<MeetingClusterInfoDrawerWidget *>());
        // A panel for plain groups draws from the last two entries of Clusters, anything else from
        // the whole list.
        m_clusters.assign(showsOnlyGroups ? Clusters.end() - 2 : Clusters.begin(), Clusters.end());
        m_cluster = pick(m_clusters);
        m_person = pick(People);

        if (!m_widget)
            openFloatingWidget();
        else
            turnTo(m_cluster, m_person);
        // Decides whether checkRequests() also compares user ids; a class panel has many members
        // and is tied to no single person.
        m_showsPerson = qobject_cast<PersonInfoBaseWidget *>(m_widget);
        openDrawer();
    }

    // Opens a widget as a window of its own. It gets its class and person here, since turnTo()
    // leaves floating cards alone.
    void openFloatingWidget()
    {
        switch (m_random.bounded(5)) {
        case 0:
            m_widget = PersonInfoWidget::showFloatWidget(m_person, {300, 100}, PosNearPoint, m_cluster.id(), oneIn(3));
            break;
        case 1:
            m_widget = PersonInfoWidget::showFloatWidget(world().self, {300, 100}, PosNearPoint, 0, false);
            break;
        case 2:
            m_widget = new MeetingPersonInfoWidget(m_person, nullptr);
            break;
        case 3:
            m_widget = new MeetingUserInfoWidget(nullptr, FloatDisplay);
            break;
        default:
            // The answer may come late, so the popup opens only if the same episode is still at
            // work. m_widget stays null in this case; the popup is found through sideWindows().
            OpenCourseInfoWidget::requestOpenCourse(this, m_cluster.id(), [this, episode = m_episodes](int, int) {
                if (episode == m_episodes && m_phase == Working)
                    OpenCourseInfoWidget::popup(m_cluster.id(), {200, 50}, nullptr);
            });
            return;
        }
        m_widget->show();
    }

    // Opens the drawer if it has no width, and does nothing for other widgets. useSomething()
    // calls it again, so a drawer that the user has shut comes back.
    void openDrawer()
    {
        if (auto *drawer = qobject_cast<ClusterInfoDrawerWidget *>(m_widget); drawer && drawer->getWidth() == 0) {
            drawer->drawer({m_fixture.window->mapToGlobal({400, 0}), QSize(308, 700)},
                           ClusterInfoDrawerWidget::Overlay);
            // Jumps to the end of the slide, so that clicks need not wait for a moving panel.
            if (auto *slide = drawer->findChild<QAbstractAnimation *>({}, Qt::FindDirectChildrenOnly);
                drawer->isRuning())
                slide->setCurrentTime(slide->duration());
        }
    }

    // Points the widget at another class and person as a host would. The two signals go out
    // whatever the widget is, for the panels that follow the current chat.
    void turnTo(const ClusterID &cluster, quint64 person)
    {
        if (auto *card = qobject_cast<PersonInfoBaseWidget *>(m_widget); card && !card->isWindow()) {
            card->setFromSchoolId(Sample::MainSchool);
            card->setFromClusterId(cluster.id());
            card->setPersonId(person);
            // The ids are set first; this call then brings the details for all of them at once.
            card->updatePersonDetails();
            card->show();
        } else if (auto *course = qobject_cast<OpenCourseInfoWidget *>(m_widget)) {
            course->setTarget(cluster.id());
            // The target is set a second time once the course has been fetched, unless the phase
            // has moved on and the widget has been turned again.
            OpenCourseInfoWidget::requestOpenCourse(course, cluster.id(),
                                                    [this, course, cluster, phase = m_phase](int, int) {
                                                        if (phase == m_phase)
                                                            course->setTarget(cluster.id());
                                                    });
        }
        emit ImSignalObject::instance()->selectedWith(cluster);
        emit ImSignalObject::instance()->chatWith(cluster, true, false, false);
    }

    // Takes one random action. Out of 100 rolls, 68 use a control, 12 hurry timers, 10 disturb
    // answers, 7 change records, one kicks the user out, and two destroy the widget under an open
    // dialog or, with none open, take the focus away.
    void act()
    {
        ++m_steps;
        const int roll = m_random.bounded(100);
        if (roll < 68)
            useSomething();
        else if (roll < 80)
            hurryTimers();
        else if (roll < 90)
            tamperWithAnswers();
        else if (roll < 97)
            changeRecords();
        else if (roll < 98)
            emit coreEngine()->signalKickout();
        else if (blockingWindow())
            delete m_widget;
        else if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
    }

    void useSomething()
    {
        // A blocking window must be used first, as it keeps input from the others. Otherwise a
        // side window is preferred in three of four cases.
        QWidget *scope = blockingWindow();
        const QWidgetList windows = sideWindows(m_fixture.window);
        if (!scope && !windows.isEmpty() && !oneIn(4))
            scope = pick(windows);
        // The widget itself is used only while working. After the turn, a click in it would be new
        // work on another class, which the check would take for a stray change.
        if (!scope && m_phase == Working) {
            openDrawer();
            scope = m_widget;
        }
        if (!scope)
            return;
        // A file dialog is closed at once, other blocking windows in one of twelve cases, which is
        // how dialogs also get cancelled.
        if (qobject_cast<QFileDialog *>(scope) || (scope == blockingWindow() && oneIn(12))) {
            // A menu whose first entry has no text is not handled here; it falls through to the
            // search for controls inside it.
            scope->close();
        } else if (auto *menu = qobject_cast<QMenu *>(scope); menu && !menu->actions().first()->text().isEmpty()) {
            menu->setActiveAction(pick(menu->actions()));
            QTest::keyPress(menu, Qt::Key_Return);
        } else if (!scope->isVisible() && scope->isWindow()) {
            scope->show();
        } else if (const QWidgetList controls = controlsOf(scope); !controls.isEmpty()) {
            scope->activateWindow();
            use(pick(controls));
        }
    }

    // Lists what can be clicked in the same window as scope. Kinds are matched by class name,
    // which also covers classes whose headers are not included. Children without a size are left
    // out, because use() draws a point inside the control.
    static QWidgetList controlsOf(const QWidget *scope)
    {
        QWidgetList controls;
        for (QWidget *widget : scope->findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->window() != scope->window() || widget->size().isEmpty())
                continue;
            for (const char *kind : {"QAbstractButton", "QLineEdit", "QPlainTextEdit", "QComboBox", "VyrBriefLabel",
                                     "SvgLabel", "QAbstractItemView"}) {
                if (widget->inherits(kind))
                    controls.append(widget);
            }
            if (widget->inherits("VyrListView")) // Member rows have the most behind them.
                controls << widget << widget;
        }
        return controls;
    }

    // Works one control. The pointer is guarded because the click may open a dialog, run many
    // further steps in it, and come back after the control is gone.
    void use(const QPointer<QWidget> &control)
    {
        const QPoint anywhere(m_random.bounded(control->width()), m_random.bounded(control->height()));
        if (const auto *view = qobject_cast<QAbstractItemView *>(control)) {
            // An item view receives its mouse events on the viewport, so the click has to go
            // there.
            const QPointer viewport(view->viewport());
            const bool wantsMenu = view->inherits("VyrListView") && !oneIn(3);
            pressAndRelease(viewport, wantsMenu ? Qt::RightButton : Qt::LeftButton, anywhere);
            // Posted rather than sent, so the menu opens from the event loop after this step, not
            // inside it. The queue takes over the event.
            if (wantsMenu && viewport)
                QCoreApplication::postEvent(viewport, new QContextMenuEvent(QContextMenuEvent::Mouse, anywhere));
        } else if (auto *label = qobject_cast<SvgLabel *>(control)) {
            // The signal is emitted directly, since a random point would seldom hit a link.
            emit label->linkActivated({});
        } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
            // Aims at the box rather than at the empty space beside it: 6 pixels from the left or,
            // in a right-to-left layout 200 wide, at 194.
            pressAndRelease(box, Qt::LeftButton, {box->isRightToLeft() ? box->width() - 6 : 6, box->height() / 2});
        } else {
            pressAndRelease(control, Qt::LeftButton, anywhere);
            // The press may have run a dialog's loop until the episode was closing. Typing then
            // would bring a new change when everything should come to rest.
            if (control && m_phase != Closing
                && (control->inherits("QLineEdit") || control->inherits("QPlainTextEdit")))
                type(control);
        }
    }

    void type(const QPointer<QWidget> &editor)
    {
        // Behind a dialog that the click opened, or once the widget has turned, the keys would be a new action.
        if (!editor->hasFocus() || (m_phase != Working && !editor->window()->isModal()))
            return;
        // Selecting everything first makes the new text replace the old one.
        QTest::keyPress(editor.data(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyRelease(editor.data(), Qt::Key_A, Qt::ControlModifier);
        const QString text = pick(Names);
        // The whole text goes in as one key event, so ten thousand characters cost a single step.
        // For the empty text, Backspace deletes the selection instead.
        QTest::sendKeyEvent(QTest::Press, editor, text.isEmpty() ? Qt::Key_Backspace : Qt::Key_unknown, text, {});
        // Half of the time the edit is confirmed or, more rarely, given up. Otherwise it stays
        // pending, to be settled by a loss of focus or the death of the widget.
        if (editor && oneIn(2))
            QTest::keyPress(editor.data(), oneIn(4) ? Qt::Key_Escape : Qt::Key_Return);
    }

    // Makes waiting single-shot timers below the top-level windows fire on the next pass of the
    // event loop. Repeating timers keep their pace, and the walk's own step timer is not among
    // them.
    static void hurryTimers()
    {
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            for (QTimer *timer : window->findChildren<QTimer *>()) {
                if (timer->isActive() && timer->isSingleShot())
                    timer->start(0);
            }
        }
    }

    // Disturbs the service: a coming request fails, a web form gets a garbled reply, held answers
    // are let go, or answers to a request are held back. Holding has two of five chances, so that
    // late answers pile up.
    void tamperWithAnswers()
    {
        switch (m_random.bounded(5)) {
        case 0:
            world().failNext(pick(Requests),
                             pick(std::vector<StandIn::Result>{{3, -1}, {0, 134}, {0, 999}, {0, 1, pick(Names)}}));
            break;
        case 1:
            world().web().replyNext(pick(Forms), pick(GarbledReplies));
            break;
        case 2:
            world().releaseAll();
            break;
        default:
            world().hold(pick(Requests));
            break;
        }
    }

    // Changes the world behind the module's back, as other users would. Changes last for the rest
    // of the walk, so a later episode may meet a removed user or a dissolved class.
    void changeRecords()
    {
        // The user himself, the person shown and anyone from the list have a chance of one third
        // each.
        const quint64 uid = oneIn(3) ? world().self : oneIn(2) ? m_person : pick(People);
        const ClusterID id = m_cluster;
        const auto user = world().user(uid);
        StandIn::World::Cluster *cluster = world().cluster(id);
        const int roll = m_random.bounded(20);
        // If the user is already gone, the roll falls through to renaming the class, and without a
        // class to setting an alias.
        if (roll < 6 && user) {
            user->setNickname(pick(Names));
            user->setSign(pick(Names));
            emit contactsEngine()->updateUserInfo({uid});
            emit coreEngine()->signalUserInfoUpdate();
        } else if (roll < 12 && cluster) {
            cluster->name = pick(Names);
            cluster->brief = cluster->notice = pick(Names);
            emit contactsEngine()->updateClusterInfo({id});
        } else if (roll < 16) {
            world().setAliases(id, {{uid, pick(Names)}});
        } else if (roll < 17) {
            world().youthMode = !world().youthMode;
        } else if (roll < 18) {
            world().removeMembers(id, {uid});
        } else if (roll < 19) {
            // The record vanishes first and the update is announced after it, so the module looks
            // up somebody who no longer exists.
            world().users.remove(uid);
            emit contactsEngine()->updateUserInfo({uid});
        } else {
            world().dissolve(oneIn(2) ? id : ClusterID(uid, ClusterTypeSingle));
        }
    }

    // Ends everything that is open, until nothing new has come up for a while.
    void close()
    {
        // An editor saves on leaving it. Left in focus, it would save what this episode typed in the next one.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        // Held answers and waiting timers are let loose in every round, as either may open one
        // more window.
        world().releaseAll();
        hurryTimers();
        const QWidgetList windows = sideWindows(m_fixture.window);
        // A nested loop also counts as busy: the check and the quit below must happen in the outer
        // loop, after every dialog call has returned.
        const bool busy = !windows.isEmpty() || world().hasAnswersDue() || anyDialogCounted()
                          || QThread::currentThread()->loopLevel() > m_outerLevel;
        // Anything new starts the count again. From 12, it takes twelve quiet rounds in a row to
        // reach 0.
        m_phaseSteps = busy ? QuietSteps : m_phaseSteps - 1;

        if (m_patience.hasExpired())
            qFatal("The episode does not end: a dialog count stays above zero, or a window keeps coming back");
        // One window is closed per step, the blocking one first, so that a question it raises can
        // be dealt with in the next round.
        if (!windows.isEmpty()) {
            (blockingWindow() ? blockingWindow() : windows.first())->close();
        } else if (m_phaseSteps == 0) {
            // The requests are checked while m_cluster and m_person still belong to this episode;
            // the next one overwrites them.
            checkRequests();
            m_phase = Starting;
            if (++m_episodes == 6 || QTest::currentTestFailed())
                m_loop.quit();
        }
    }

    // Fails if a change names another class or, for a person's card, another person. The first
    // failed check leaves the function, and close() then ends the walk.
    void checkRequests()
    {
        static const QRegularExpression onlyReads("^(get|download|refresh|requestGet|requestSearch|sendCard)");
        static const QRegularExpression classId(R"(\b[56]00\d\b)");
        // Matches 1000 to 1019 where no digit or asterisk comes before. So the typed number
        // 13800001006 is not taken for user 1006.
        static const QRegularExpression userId(R"((?<![\d*])10[01]\d\b)");
        const QString thisEpisode = "timeStamp=" + QString::number(world().now().toSecsSinceEpoch());

        for (const StandIn::Request &request : world().requests()) {
            const QString args = flatten(request.args);
            // A form stamped in an earlier episode concerned the class and person of that time, so
            // it is not judged by the present ones.
            const bool lateForm = args.contains("timeStamp=") && !args.contains(thisEpisode);
            if (request.name.contains(onlyReads) || lateForm)
                continue;
            ++m_changes[request.name];
            // The arguments are cut to 200 characters, since a typed name alone can have ten
            // thousand.
            const QByteArray what = QString("%1(%2) while on %3 and %4")
                                        .arg(request.name, args.left(200), m_cluster.toString())
                                        .arg(m_person)
                                        .toUtf8();
            for (auto ids = classId.globalMatch(args); ids.hasNext();)
                QVERIFY2(ids.next().captured().toULongLong() == m_cluster.id(), what);
            for (auto ids = userId.globalMatch(args); m_showsPerson && ids.hasNext();) {
                // A class alias is saved in the name of the class's owner.
                const quint64 uid = ids.next().captured().toULongLong();
                // For a request on nicknames, an id with another behind it is let through. With
                // 1001 and 1005 in the arguments, 1001 may be anyone, but 1005 must be the person
                // shown or the user.
                QVERIFY2(uid == m_person || uid == world().self
                             || (request.name.endsWith("Nicknames") && ids.hasNext()),
                         what);
            }
        }
    }

    QRandomGenerator &m_random;
    QMap<QString, int> &m_changes;
    QTemporaryDir m_folder;
    Fixture m_fixture;
    QEventLoop m_loop;
    int m_outerLevel = 0;

    Phase m_phase = Starting;
    int m_phaseSteps = 0;
    int m_steps = 0;
    int m_episodes = 0;
    QDeadlineTimer m_patience;

    // Becomes null by itself when the widget is destroyed, be it by a kick-out, by its own closing
    // or by act().
    QPointer<QWidget> m_widget;
    std::vector<ClusterID> m_clusters; // Those that the widget can show.
    ClusterID m_cluster;
    quint64 m_person = 0;
    bool m_showsPerson = false;
};

} // namespace

// Runs walks until their actions add up to the wanted number. The last walk is finished even if it
// goes beyond that, and a failure stops the series. One generator serves all walks, so each goes
// on in the random sequence where the one before stopped.
class RandomWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void walk()
    {
        const quint32 seed = qEnvironmentVariable("WALK_SEED", "1").toUInt();
        const int steps = walkSteps();
        qInfo("WALK_SEED=%u WALK_STEPS=%d", seed, steps); // First, so that a crash shows it too.

        QRandomGenerator random(seed);
        QMap<QString, int> changes;
        for (int taken = 0; taken < steps && !QTest::currentTestFailed();)
            taken += Walk(random, changes).run();
        qInfo() << "Changes requested:" << changes;
        // Counts different request names, not requests. It guards against a walk that passes
        // because its clicks no longer achieve anything.
        QVERIFY2(changes.size() >= 10, "The walk no longer gets through to the widgets");
    }
};

// Written out instead of QTEST_MAIN, because the watchdog's limit must be in the environment
// before the test run starts. A limit that is already set there is left as it is.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(WatchdogMsecs + qint64(WatchdogMsecsPerStep) * walkSteps()));
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    RandomWalkTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "RandomWalkTest.moc"
