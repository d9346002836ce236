// What the tests of the meeting drawer and the meeting page share.
#pragma once

#include "meeting/MeetingClusterInfoDrawerWidget.h"
#include "meeting/MeetingClusterInfoInnerWidget.h"
#include "members/MemberRoles.h"
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

inline const VyrEngine::ClusterID SecondGroup(6003, VyrEngine::ClusterTypeGroup);

// One recorded request for that group.
inline QVector<QVariantList> one(const VyrEngine::ClusterID &id, const QVariantList &args = {})
{
    // The arguments follow the id, so one(Group, {255}) is a list holding the single request
    // {Group, 255}. Compared with all requests of a name, it also rules out a second one.
    return {QVariantList{QVariant::fromValue(id)} + args};
}

inline void pressOk(QWidget *dialog)
{
    click(child(dialog, "okButton"));
}

// The drawer or the page, showing Group. Owner also owns SecondGroup.
struct Panel : Fixture
{
    // The fixture base is built before the widget, and SecondGroup is complete before the widget
    // is embedded and turned to Group.
    Panel(bool drawer, quint64 signedIn)
        : Fixture(signedIn)
        , isDrawer(drawer)
        , widget(drawer ? static_cast<QWidget *>(new MeetingClusterInfoDrawerWidget)
                        : new MeetingClusterInfoInnerWidget)
    {
        world.addCluster(SecondGroup, "Chess Club").notice = "Tuesdays";
        world.addOwner(SecondGroup, Sample::Owner, VyrEngine::ClusterMemberInfo::LessonNone);
        embed(widget.data());
        turnTo(Sample::Group);
    }

    void turnTo(const VyrEngine::ClusterID &id) const
    {
        // Each widget follows a different signal: the drawer an opened chat, the page a selection.
        if (isDrawer)
            emit ImSignalObject::instance()->chatWith(id, true, false, false);
        else
            emit ImSignalObject::instance()->selectedWith(id);
        settle();
    }

    QLineEdit *name() const { return child<QLineEdit>(widget, "nameEdit"); }
    QLineEdit *search() const { return child<QLineEdit>(widget, "searchEdit"); }
    VyrBriefLabel *notice() const { return child<VyrBriefLabel>(widget); }
    QListView *list() const { return child<QListView>(widget); }
    QPushButton *button(const char *objectName) const { return child<QPushButton>(widget, objectName); }
    // Always false for the page, so checks for a released drawer pass there at once.
    bool isHeldOpen() const { return isDrawer && popCount(widget) > 0; }

    QRect rowOf(quint64 uid) const
    {
        // Past the last row the sibling is invalid, which ends the loop; an unknown uid then gives
        // an empty rectangle.
        QModelIndex row = list()->model()->index(0, 0);
        while (row.isValid() && memberAt(row)->id() != uid)
            row = row.siblingAtRow(row.row() + 1);
        return list()->visualRect(row);
    }

    void clickRow(quint64 uid, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(list()->viewport(), button, {}, rowOf(uid).center());
    }

    void openMenu(quint64 uid) const
    {
        // QTest's click sends no context menu event, so one is sent by hand after the right click.
        // The row is looked up again in case the click moved it.
        clickRow(uid, Qt::RightButton);
        QContextMenuEvent event(QContextMenuEvent::Mouse, rowOf(uid).center());
        QCoreApplication::sendEvent(list()->viewport(), &event);
    }

    void rename(const QString &text) const
    {
        typeInto(name(), text);
        QTest::keyClick(name(), Qt::Key_Return);
    }

    // The drawer has no buttons for these two.
    void press(const char *pageButton, const char *drawerSlot) const
    {
        if (isDrawer)
            QVERIFY(QMetaObject::invokeMethod(widget, drawerSlot));
        else
            click(button(pageButton));
    }
    void addMembers() const { press("btnAdd", "onClickAdd"); }
    void removeMembers() const { press("btnSub", "onClickSub"); }
    // Serves both ways out: whether it dissolves or quits depends on the signed-in user.
    void leave() const { click(button(isDrawer ? "quitBtn" : "btnDissolve")); }

    const bool isDrawer;
    // Becomes null when a test deletes the widget, so a test can check for that; the accessors
    // above need it alive.
    QPointer<QWidget> widget;
};
