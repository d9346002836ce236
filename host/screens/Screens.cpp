/*
 * Runs the list of screens, each in its own sample world, and holds the tools that the screens use
 * to wait and take pictures. Waiting means turning the event loop by hand until a condition holds
 * or the time is up. capture() shows and settles a widget before painting it, and capturePopup()
 * does the same from a timer for windows that may block their opener.
 */
#include "Screens.h"

#include "MainWindow.h"

#include <VyrUtils.h>
#include <VyrWidgets/vyrmessagebox.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>

using namespace StandIn;

namespace {

constexpr int PatienceMsecs = 10000;
constexpr int GroundMargin = 12;

QPixmap hostWindow()
{
    MainWindow window;
    return capture(&window);
}

QPixmap messageBox()
{
    return capturePopup([] {
        using Box = ThemeMessageBox<1>;
        Box::question(nullptr, VyrUtils::getMessageBoxTitle(QMessageBox::Question),
                      "Do you want to delete Lucas Meyer ?", Box::Yes | Box::No, Box::Yes);
    });
}

Screens allScreens()
{
    Screens all{{"host", Sample::Owner, hostWindow}, {"message-box", Sample::Owner, messageBox}};
    for (const Screens &more : {personScreens(), profileScreens(), accountScreens(), classPanelScreens(),
                                classCardScreens(), openCourseScreens(), meetingGroupScreens(), meetingCardScreens()})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}

void processEvents()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests pending when no event loop is running, so they
    // are delivered here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool renderScreens(const QString &folder, int classSize)
{
    if (!QDir().mkpath(folder)) {
        qWarning().noquote() << "Cannot create" << folder;
        return false;
    }
    bool complete = true;
    for (const Screen &screen : allScreens()) {
        World world;
        Sample::populate(world, screen.viewer, classSize);
        // A screen that failed returns a null picture, and saving that gives false. The loop goes
        // on, so one failure does not cost the other pictures.
        if (!screen.render().save(QDir(folder).filePath(screen.name + QStringLiteral(".png")))) {
            qWarning() << "Cannot render" << screen.name;
            complete = false;
        }
        processEvents(); // What the screen closed goes before its world does.
    }
    return complete;
}

bool waitUntil(const std::function<bool()> &condition)
{
    // The condition is tested before the deadline, so one that already holds returns true without
    // processing events. The sleep keeps the loop from spinning.
    for (const QDeadlineTimer deadline(PatienceMsecs); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired())
            return false;
        processEvents();
    }
    return true;
}

void settle()
{
    // An answer can lead to a queued step that asks again, so one quiet turn proves nothing.
    int quietTurns = 0;
    waitUntil([&] {
        // Only an unbroken run counts: an answer due after eight quiet turns sets the count back
        // to 0, and eleven more are needed.
        quietTurns = world().hasAnswersDue() ? 0 : quietTurns + 1;
        return quietTurns > 10;
    });
}

QPixmap capture(QWidget *widget)
{
    // The widget may be closed and deleted while it settles. A null argument ends in the same
    // empty picture.
    const QPointer alive(widget);
    if (widget)
        widget->show();
    settle();
    if (!alive)
        return {};

    // The margin is added on all four sides: a 560 by 720 widget at ratio 2 gives 584 by 744, so
    // 1168 by 1488 pixels.
    QPixmap picture(widget->size().grownBy(QMargins() + GroundMargin) * widget->devicePixelRatioF());
    picture.setDevicePixelRatio(widget->devicePixelRatioF());
    picture.fill(QColor(0xE9ECEF));
    QPainter(&picture).drawPixmap(GroundMargin, GroundMargin, widget->grab());
    return picture;
}

QPixmap capturePopup(const std::function<void()> &open, const std::function<void(QWidget *)> &prepare)
{
    std::optional<QPixmap> picture;
    QTimer poll;
    // open() may sit in a nested event loop, where only something like a timer can still run. A
    // popup goes before a modal window, so a menu over a dialog is the one captured.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QPointer window(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                : QApplication::activeModalWidget());
        if (!window)
            return;
        // Stopped first, because prepare() and capture() process events and would let the timer
        // enter this function again.
        poll.stop();
        if (prepare)
            prepare(window);
        picture = capture(window);
        if (window)
            window->close();
    });
    poll.start(5);
    open();
    // For an open() that returns at once, before the timer has seen the window.
    waitUntil([&] { return picture.has_value(); });
    return picture.value_or(QPixmap());
}
