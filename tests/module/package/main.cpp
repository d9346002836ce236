// Makes each exported widget from the installed package.
#include <classcard/ClusterInfoDisplayWidget.h>
#include <classpanel/ClusterInfoWidget.h>
#include <meeting/MeetingClusterInfoDrawerWidget.h>
#include <meeting/MeetingClusterInfoInnerWidget.h>
#include <meeting/MeetingPersonInfoWidget.h>
#include <meeting/MeetingUserInfoWidget.h>
#include <members/ClusterMemberSearchData.h>
#include <opencourse/OpenCourseInfoWidget.h>
#include <person/AddFriendWidget.h>
#include <person/PersonInfoWidget.h>
#include <person/SchoolPersonInfoWidget.h>
#include <person/SearchContactsWidget.h>
#include <popup/ClusterInfoPopupWidget.h>
#include <profile/ModifyPhoneNumberWidget.h>
#include <profile/UserInfoWidget.h>
#include <profile/UserQRCodeTabWidget.h>
#include <world/Sample.h>

#include <QApplication>
#include <QTimer>

// From the README.
QWidget *makePersonPage(quint64 uid, QWidget *parent);
// Declared by hand, since no included header is named for it; the linker matches it to the library
// by its exact signature.
void slideOpenClassInfo(const VyrEngine::ClusterID &id, QWidget *chat);

// The exit status is what the friend dialog returns. A dialog that is closed instead of confirmed
// returns 0, so a run that gets through all the constructors ends as a success.
int main(int argc, char **argv)
{
    namespace Sample = StandIn::Sample;
    // Comes first, because Qt allows no widget before the application object exists. Locals die in
    // reverse order, so window goes first, then world, then this.
    QApplication application(argc, argv);
    StandIn::World world;
    Sample::populate(world, Sample::Owner);

    QWidget window;
    makePersonPage(Sample::Friend, &window);
    slideOpenClassInfo(Sample::Class, &window);
    new SchoolPersonInfoWidget(&window);
    new SearchContactsWidget(&window);
    new UserInfoWidget(&window);
    new UserQRCodeTabWidget(0, &window);
    new ModifyPhoneNumberWidget(&window);
    new ClusterInfoDisplayWidget(&window);
    new ClusterInfoPopupWidget(new OpenCourseInfoWidget(OpenCourseInfoWidget::Popup, &window), &window);
    new ClusterMemberSearchData(&window);
    new MeetingClusterInfoDrawerWidget(&window);
    new MeetingClusterInfoInnerWidget(&window);
    new MeetingPersonInfoWidget(&window);
    new MeetingUserInfoWidget(&window);
    window.show();

    // Queued before the blocking call below. The dialog's own event loop runs it, when the dialog
    // is already the active modal widget; without it the program would wait for a user.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    return AddFriendWidget::showAddFriendWidget(Sample::Stranger, &window);
}
