// Renders every screen of the module to a picture, through its exported classes and as a user would reach it.
#pragma once

#include <world/Sample.h>

#include <QPixmap>
#include <QWidget>

#include <functional>

struct Screen
{
    const char *name;
    quint64 viewer; // Each screen gets a fresh sample world with this user signed in.
    std::function<QPixmap()> render;
};
using Screens = std::vector<Screen>;

Screens personScreens();
Screens profileScreens();
Screens accountScreens();
Screens classPanelScreens();
Screens classCardScreens();
Screens openCourseScreens();
Screens meetingGroupScreens();
Screens meetingCardScreens();

bool renderScreens(const QString &folder, int classSize); // False when one could not be rendered or written.

bool waitUntil(const std::function<bool()> &condition); // Gives up after some seconds.
void settle();                                          // Until the world has answered and the layouts are done.

// Shows the widget, lets it settle, and paints it on a grey ground that lets its edges and shadow be seen.
QPixmap capture(QWidget *widget);

// Runs open(), which brings up a dialog, a menu or a popup and may block in it; captures that window after
// prepare(), and closes it.
QPixmap capturePopup(const std::function<void()> &open, const std::function<void(QWidget *)> &prepare = {});
