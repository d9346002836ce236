/*
 * Renders the class panel as a drawer and as a page, with its management page, search, member menu
 * and invitation tip. Most screens build an OpenDrawer, which returns from its constructor only
 * once the drawer is at rest, and then act on child widgets found by object name.
 */
#include "Screens.h"

#include <VyrCommon.h>
#include <classpanel/ClusterInfoWidget.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace StandIn;

namespace {

constexpr QSize DrawerSize(308, 720);

// The edge of a chat window, with the sample class's drawer slid open.
class OpenDrawer : public QWidget
{
public:
    // Shown before the drawer opens, so that mapToGlobal() works from the window's real place on
    // the screen.
    OpenDrawer()
    {
        setFixedSize(DrawerSize);
        show();
        auto *drawer = ClusterInfoWidget::createDrawerWidget(this);
        drawer->setTargetWidget(this);
        drawer->chatWith(Sample::Class, true);
        drawer->drawer({mapToGlobal(QPoint(0, 0)), DrawerSize}, ClusterInfoDrawerWidget::Overlay);
        // The drawer slides in, and a picture taken on the way would show it half open.
        waitUntil([drawer] { return !drawer->isRuning(); });
        settle();
    }

    void openManagement()
    {
        findChild<QPushButton *>("managementRow")->click();
        // The page slides as well; x reaches 0 when it fills its parent from the left edge.
        waitUntil([page = findChild<QWidget *>("managementPage")] { return page->x() == 0; });
    }
};

QPixmap drawer()
{
    OpenDrawer window;
    return capture(&window);
}

QPixmap page()
{
    ClusterInfoWidget panel(ClusterInfoWidget::Inner);
    panel.resize(480, DrawerSize.height());
    // Emitted once the panel exists, or it would miss the selection.
    emit ImSignalObject::instance()->selectedWith(Sample::Class);
    return capture(&panel);
}

QPixmap management()
{
    OpenDrawer window;
    window.openManagement();
    return capture(&window);
}

QPixmap search()
{
    OpenDrawer window;
    window.findChild<QLineEdit *>("searchEdit")->setText("ma");
    return capture(&window);
}

QPixmap memberMenu()
{
    OpenDrawer window;
    auto *list = window.findChild<QListView *>("studentList");
    list->setCurrentIndex(list->model()->index(0, 0));
    return capturePopup([list] {
        // visualRect() is in viewport coordinates, so the event is sent to the viewport and not to
        // the list itself.
        QContextMenuEvent event(QContextMenuEvent::Mouse, list->visualRect(list->currentIndex()).center());
        QApplication::sendEvent(list->viewport(), &event);
    });
}

QPixmap inviteTip()
{
    OpenDrawer window;
    window.openManagement();
    // Emits the label's own signal in place of a click, which would need the link's position in
    // the text.
    return capturePopup([&window] { emit window.findChild<QLabel *>("inviteNote")->linkActivated("vyr"); });
}

} // namespace

Screens classPanelScreens()
{
    return {
        {"class-drawer-owner", Sample::Owner, drawer}, {"class-drawer-student", Sample::Student, drawer},
        {"class-page", Sample::Teacher, page},         {"class-management", Sample::Owner, management},
        {"class-search", Sample::Owner, search},       {"member-menu", Sample::Owner, memberMenu},
        {"invite-tip", Sample::Owner, inviteTip},
    };
}
