// Times the real widgets, with the stand-in's work and the paint included, against a stock list view in the same run.
#include <VyrCommon.h>
#include <VyrWidgets.h>
#include <world/Look.h>
#include <world/Sample.h>

#include <classcard/ClusterInfoDisplayWidget.h>
#include <classpanel/ClusterInfoWidget.h>
#include <meeting/MeetingClusterInfoInnerWidget.h>
#include <person/PersonInfoWidget.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStringListModel>

#include <array>
#include <cstdio>
#include <malloc.h>

using namespace StandIn;
using namespace VyrEngine;

namespace {

constexpr int Members = 10000;
constexpr int FewMembers = 100;
// Odd, so that the median is one real sample: of 41 sorted times index 20 is taken, with 20 on
// either side.
constexpr int Rounds = 41;
constexpr QSize PanelSize(308, 720);
constexpr QSize PageSize(700, 720);

const std::array Classes{Sample::Class, Sample::TeachingClass};
const std::array Groups{Sample::Group, Sample::UnnamedGroup};
const ClusterID SmallClass = Sample::OtherClass;

using Step = std::function<void(int round)>;

// Until the world has answered and everything is laid out and painted.
void settle()
{
    // Four turns in a row must find no answer due; one that is due sets the count back to 0.
    // Deferred deletes are sent by hand, because processEvents() leaves them waiting while no
    // event loop runs, and main() starts none.
    for (int quietTurns = 0; quietTurns < 4; quietTurns = world().hasAnswersDue() ? 0 : quietTurns + 1) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// In each round prepare() and a first settle() run off the clock, so that leftovers of one round
// are not charged to the next. The second settle() is on the clock, which is how answers, layout
// and painting get into the time.
double medianMsecs(const Step &step, const Step &prepare = {})
{
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        if (prepare)
            prepare(round);
        settle();
        QElapsedTimer timer;
        timer.start();
        step(round);
        settle();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Takes ownership of the widget. It is sized before it is shown, so that the first layout already
// has the measured size.
std::unique_ptr<QWidget> shown(QWidget *widget, QSize size)
{
    widget->resize(size);
    widget->show();
    settle();
    return std::unique_ptr<QWidget>(widget);
}

void select(const ClusterID &id)
{
    emit ImSignalObject::instance()->selectedWith(id);
    settle();
}

// Starts at half the range, to leave room for one step down per round. With nothing to scroll the
// value stays where it started, and the run stops rather than report an idle bar as fast.
double scrollStepMsecs(QAbstractScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int start = bar->value();
    const double msecs = medianMsecs([bar](int) { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
    if (bar->value() == start)
        qFatal("Nothing scrolled");
    return msecs;
}

struct Yardstick
{
    double reload;
    double scrollStep;
};

// Collects the names before the clock starts, so that reload covers just the model reset and the
// view's answer to it.
Yardstick yardstick(QSize size)
{
    QStringList names;
    for (const auto &member : world().record(Sample::Class)->members())
        names.append(member->nickname().isEmpty() ? world().user(member->id())->nickname() : member->nickname());

    // The application's style sheet would slow the stock view down, and so flatter the ratios.
    const QString styleSheet = qApp->styleSheet();
    qApp->setStyleSheet({});
    // Declared before the view, so it runs after the view is gone; both measurements are computed
    // while the style sheet is still off.
    const auto restore = qScopeGuard([&] { qApp->setStyleSheet(styleSheet); });

    QStringListModel model;
    QListView view;
    view.setModel(&model);
    view.resize(size);
    view.show();
    const double reload = medianMsecs([&](int) { model.setStringList(names); });
    return {reload, scrollStepMsecs(&view)};
}

// Stops the run unless the widget's lists hold the members, so that an empty widget cannot pass for a fast one.
void expectRows(const QWidget *widget, int atLeast)
{
    int rows = 0;
    for (const QListView *list : widget->findChildren<QListView *>())
        rows += list->isVisible() ? list->model()->rowCount() : 0;
    if (rows < atLeast)
        qFatal("%s shows %d rows", widget->metaObject()->className(), rows);
}

double switchMsecs(const QWidget *widget, const std::array<ClusterID, 2> &ids)
{
    // Round 0 selects ids[0], so starting from ids[1] makes it a real switch. Round 40, the last,
    // selects ids[0] again, and that is the list whose rows are checked.
    select(ids[1]);
    const double msecs =
        medianMsecs([&](int round) { emit ImSignalObject::instance()->selectedWith(ids.at(round % 2)); });
    expectRows(widget, Members);
    return msecs;
}

double searchKeyMsecs(const QWidget *panel)
{
    auto *search = panel->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
    const auto typeKey = [search](int) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, {}, QStringLiteral("a"));
        QCoreApplication::sendEvent(search, &press);
    };
    // Clearing is preparation, off the clock, so each key is typed into an empty field. The last
    // "a" is still there afterwards, so the row check looks at a search result.
    const double msecs = medianMsecs(typeKey, [search](int) { search->clear(); });
    expectRows(panel, 1);
    search->clear();
    settle();
    return msecs;
}

// Takes the last member, the far end for a search from the front of the list. The card of the
// round before is destroyed off the clock.
double personCardMsecs(const ClusterID &from)
{
    const quint64 lastMember = world().record(from)->members().back()->id();
    std::unique_ptr<QWidget> card;
    const auto build = [&](int) {
        card.reset(PersonInfoWidget::showFloatWidget(lastMember, {600, 300}, PosLeftOfPoint, from.id(), false));
        card->show();
    };
    return medianMsecs(build, [&](int) { card.reset(); });
}

double heapBytes()
{
    // Both counters are needed, because glibc counts large blocks that it maps singly in hblkhd
    // and not in uordblks.
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

// The whole panel, fixed costs included; what the process keeps for good was filled by the panels before it.
double panelBytes()
{
    const double before = heapBytes();
    const auto panel = shown(ClusterInfoWidget::createInnerWidget(nullptr), PanelSize);
    select(Sample::Class);
    expectRows(panel.get(), Members);
    // The panel still lives when this is computed; locals are destroyed after the return value.
    return heapBytes() - before;
}

void print(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication application(argc, argv);
    applyLook();
    World world;
    Sample::populate(world, Sample::Owner, Members);
    for (const ClusterID &id : {Classes[1], Groups[0], Groups[1]})
        Sample::fillWithPupils(world, id, Members);
    Sample::fillWithPupils(world, SmallClass, FewMembers);

    const Yardstick narrow = yardstick(PanelSize);
    const Yardstick wide = yardstick(PageSize);
    print("yardstick_reload_ms", narrow.reload);
    print("yardstick_scroll_ms", narrow.scrollStep);

    auto widget = shown(ClusterInfoWidget::createInnerWidget(nullptr), PanelSize);
    const double panelSwitch = switchMsecs(widget.get(), Classes);
    const double searchKey = searchKeyMsecs(widget.get());
    const double scrollStep = scrollStepMsecs(widget->findChild<VyrScrollArea *>());
    print("panel_switch_ratio", panelSwitch / narrow.reload);

    // The new widget is built and shown before the assignment destroys the old one, so the old one
    // is gone when the timing starts.
    widget = shown(new ClusterInfoDisplayWidget, PageSize);
    print("card_switch_ratio", switchMsecs(widget.get(), Classes) / wide.reload);
    widget = shown(new MeetingClusterInfoInnerWidget, PageSize);
    print("meeting_switch_ratio", switchMsecs(widget.get(), Groups) / wide.reload);
    // selectedWith() reaches whichever widgets listen, so none may be left over when panelBytes()
    // selects a class.
    widget.reset();

    print("search_key_ratio", searchKey / narrow.reload);
    print("scroll_frame_ratio", scrollStep / narrow.scrollStep);
    print("person_card_growth", personCardMsecs(Sample::Class) / personCardMsecs(SmallClass));
    print("panel_bytes_per_member", panelBytes() / Members);
}
