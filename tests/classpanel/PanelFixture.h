// The class panel as a page of the main window, and the user's hands on it.
#pragma once

#include "classpanel/ClusterInfoWidget.h"
#include "members/MemberRoles.h"
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QPropertyAnimation>
#include <QTimer>

using Requests = QVector<QVariantList>;

inline const QString Unavailable =
    QStringLiteral("This function is currently unavailable. Please contact school administrator to operate.");

class PanelFixture : public Fixture
{
public:
    explicit PanelFixture(quint64 signedIn = Sample::Owner, int classSize = Sample::DefaultClassSize)
        : Fixture(signedIn, classSize)
        , panel(embed(new ClusterInfoWidget(ClusterInfoWidget::Inner)))
    {
        child<QTimer>(panel, "popReleaseTimer")->setInterval(0);
        child<QPropertyAnimation>(panel)->setDuration(1);
    }

    void select(const VyrEngine::ClusterID &id) const
    {
        emit ImSignalObject::instance()->selectedWith(id);
        settle();
    }

    void redraw(const VyrEngine::ClusterID &id) const
    {
        emit contactsEngine()->updateClusterInfo({id});
        settle();
    }

    void press(const char *objectName) const
    {
        click(child(panel, objectName));
        settle();
    }

    void openManagement() const
    {
        press("managementRow");
        QTRY_COMPARE(child(panel, "managementPage")->x(), 0);
    }

    // The one on the management page while that is open.
    QAbstractButton *box(const QString &text) const { return buttonWithText(panel, text); }
    QLineEdit *nameEdit() const { return child<QLineEdit>(panel, "clusterNameEdit"); }
    QLineEdit *aliasEdit() const { return child<QLineEdit>(panel, "nameEdit"); }
    QListView *list(const char *objectName) const { return child<QListView>(panel, objectName); }

    void enter(QLineEdit *edit, const QString &text) const
    {
        typeInto(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        edit->clearFocus();
        settle();
    }

    // Right-clicks the member's row. The menu and what follows it have to be scripted first.
    void openMenuOn(quint64 uid) const
    {
        const auto [view, point] = rowOf(panel, uid);
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, point);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point);
        QApplication::sendEvent(view->viewport(), &event);
        settle();
    }

    static std::pair<QListView *, QPoint> rowOf(const QWidget *panel, quint64 uid)
    {
        for (QListView *view : panel->findChildren<QListView *>()) {
            for (int row = 0; view->isVisible() && row < view->model()->rowCount(); ++row) {
                if (const QModelIndex index = view->model()->index(row, 0); memberAt(index)->id() == uid)
                    return {view, view->visualRect(index).center()};
            }
        }
        qFatal("No list shows member %llu", uid);
    }

    // Waits for the boxes that do not block, and for the dialog count that they hold.
    void expectAllReleased() const { QTRY_COMPARE(popCount(panel), 0); }

    QPointer<ClusterInfoWidget> panel;
};
