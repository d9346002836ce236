#include "MainWindow.h"

#include <world/World.h>

#include <QStatusBar>

MainWindow::MainWindow()
{
    resize(1000, 720);
    connect(&StandIn::world(), &StandIn::World::leftTheClient, this,
            [this](const QString &what) { statusBar()->showMessage(what); });
}
