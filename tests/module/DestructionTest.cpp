// Every exported widget, destroyed while the user is in the middle of something: an editor focused and typed into, a
// list or calendar open. QWidget's destructor hides the window and takes the focus back before it destroys the
// children, so their signals come while the widget's own part is already gone. The sanitizers show a slot that is
// still reached; the world shows a save that was sent on the way out.
#include "ExportedWidgets.h"
#include "support/Fixture.h"

#include <common/UserInfoGlobal.h>
#include <members/MemberRoles.h>
#include <popup/ClusterInfoPopupWidget.h>

#include <VyrCommon.h>
#include <VyrWidgets.h>

#include <QAbstractAnimation>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace VyrEngine;

namespace {

using Factory = std::function<QWidget *(Fixture &)>;

// What a host does when the module asks through the hub: it opens the phone-number dialog once the service allows a
// change, and shows the QR code panel as a window of its own. Both come after the widget that asked is done.
class Host : public QObject
{
public:
    Host()
    {
        ImSignalObject *hub = ImSignalObject::instance();
        connect(
            hub, &ImSignalObject::checkModifyPermissions, this,
            [](int errorNo, int networkError) {
                if (succeeded(networkError, errorNo))
                    ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(nullptr);
            },
            Qt::QueuedConnection);
        connect(
            hub, &ImSignalObject::signalShowUserQRCodeWidget, this,
            [this](int tab) {
                m_window = new UserQRCodeTabWidget(tab);
                m_window->setAttribute(Qt::WA_DeleteOnClose);
                m_window->show();
            },
            Qt::QueuedConnection);
        connect(hub, &ImSignalObject::contactMainWidgetWaitStart, this, [this] { m_pageBusy = true; });
        connect(hub, &ImSignalObject::contactMainWidgetWaitStop, this, [this] { m_pageBusy = false; });
    }

    // A window that the host shows for the module and that blocks nothing.
    QWidget *window() const { return m_window && m_window->isVisible() ? m_window.data() : nullptr; }

    // Whether a widget of the module waits for an answer, after which the host may be asked to open something.
    bool waitsForTheModule() const
    {
        if (m_pageBusy)
            return true;
        const QWidgetList all = QApplication::allWidgets();
        return std::any_of(all.begin(), all.end(), [](const QWidget *widget) {
            return widget->isVisible() && widget->inherits("WaitingSpinnerWidget");
        });
    }

private:
    QPointer<QWidget> m_window;
    bool m_pageBusy = false;
};

// The meeting panels follow plain groups, the other panels classes.
bool followsGroups(const QWidget *widget)
{
    return qobject_cast<const MeetingClusterInfoInnerWidget *>(widget)
           || widget->findChild<MeetingClusterInfoDrawerWidget *>();
}

// The windows that a kick-out has left: anything the user could still type into or press. The fixture's window is
// the host's; tool tips and short notices go by themselves.
QStringList windowsLeft(const Fixture &f)
{
    QStringList left;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != f.window && window->windowType() != Qt::ToolTip
            && !window->inherits("SimpleMessagePopup"))
            left.append(window->metaObject()->className());
    }
    return left;
}

// The widget shows the class or group and its owner's friend, like a host that has just turned to them.
QWidget *embedded(Fixture &f, WidgetFactory make)
{
    QWidget *widget = make(f.window);
    widget->resize(f.window->size());
    widget->show();
    if (auto *card = qobject_cast<PersonInfoBaseWidget *>(widget)) {
        card->setFromSchoolId(Sample::MainSchool);
        card->setFromClusterId(Sample::Class.id());
        card->setPersonId(Sample::Friend);
        card->updatePersonDetails();
    } else if (auto *course = qobject_cast<OpenCourseInfoWidget *>(widget)) {
        course->setTarget(Sample::OpenCourse.id());
    }
    if (auto *drawer = qobject_cast<ClusterInfoDrawerWidget *>(widget)) {
        drawer->drawer({f.window->mapToGlobal({400, 0}), QSize(308, 700)}, ClusterInfoDrawerWidget::Overlay);
        if (auto *slide = drawer->findChild<QAbstractAnimation *>({}, Qt::FindDirectChildrenOnly))
            slide->setCurrentTime(slide->duration());
    }
    const ClusterID shownId = followsGroups(widget) ? Sample::Group : Sample::Class;
    emit ImSignalObject::instance()->selectedWith(shownId);
    emit ImSignalObject::instance()->chatWith(shownId, true, false, false);
    return widget;
}

std::vector<Factory> widgets()
{
    std::vector<Factory> all;
    all.reserve(EmbeddableWidgets.size() + 5);
    for (const WidgetFactory make : EmbeddableWidgets)
        all.emplace_back([make](Fixture &f) { return embedded(f, make); });
    all.emplace_back([](Fixture &) {
        return PersonInfoWidget::showFloatWidget(Sample::Friend, {300, 100}, PosNearPoint, Sample::Class.id(), false);
    });
    all.emplace_back([](Fixture &f) {
        return PersonInfoWidget::showFloatWidget(f.world.self, {300, 100}, PosNearPoint, 0, false);
    });
    all.emplace_back([](Fixture &) -> QWidget * { return new MeetingPersonInfoWidget(Sample::Friend, nullptr); });
    all.emplace_back([](Fixture &) -> QWidget * { return new MeetingUserInfoWidget(nullptr, FloatDisplay); });
    all.emplace_back([](Fixture &f) -> QWidget * {
        bool fetched = false;
        OpenCourseInfoWidget::requestOpenCourse(&f, Sample::OpenCourse.id(), [&](int, int) { fetched = true; });
        if (!QTest::qWaitFor([&] { return fetched; }))
            return nullptr;
        OpenCourseInfoWidget::popup(Sample::OpenCourse.id(), {200, 50});
        return visibleWindow<ClusterInfoPopupWidget>();
    });
    return all;
}

QByteArray nameOf(const QWidget *widget)
{
    QByteArray name = widget->isWindow() ? "floating " : "";
    name += widget->metaObject()->className();
    if (qobject_cast<const ClusterInfoDrawerWidget *>(widget))
        name +=
            "/" + QByteArray(widget->findChild<QWidget *>({}, Qt::FindDirectChildrenOnly)->metaObject()->className());
    return name;
}

// What the user can be doing with a control when the widget dies: typing into an editor, or with a list, calendar
// or drop-down open. Answers false when the control could not be used.
bool use(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        click(combo);
        if (!combo->view()->isVisible())
            combo->showPopup();
        return combo->view()->isVisible();
    }
    if (qobject_cast<VyrCompleteLineEdit *>(control) || qobject_cast<VyrDateEdit *>(control)) {
        control->setFocus();
        auto *arrow = control->findChild<QToolButton *>();
        if (arrow && arrow->isVisible())
            click(arrow);
        else if (!control->actions().isEmpty())
            control->actions().first()->trigger();
        if (QApplication::activePopupWidget())
            return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control); edit && edit->isReadOnly())
        return false;
    click(control);
    if (!control->hasFocus())
        return false;
    QTest::keyClick(control, Qt::Key_End);
    QTest::keyClicks(control, "7");
    return true;
}

QWidgetList controlsOf(const QWidget *widget)
{
    QWidgetList controls;
    if (qobject_cast<const QFileDialog *>(widget))
        return controls;
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (child->isVisible() && !child->size().isEmpty() && child->window() == widget->window()
            && (child->inherits("QLineEdit") || child->inherits("QPlainTextEdit") || child->inherits("QComboBox")))
            controls.append(child);
    }
    return controls;
}

QList<QPointer<QAbstractButton>> buttonsOf(const QWidget *widget)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled() && !button->size().isEmpty()
            && button->window() == widget->window())
            buttons.append(button);
    }
    return buttons;
}

QWidget *blockingWindow(const Host &host)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : host.window();
}

// Clicks, and runs meanwhile() inside the dialog, box, menu or window that the click opens, also one that the host
// opens once the module's request is answered. Answers whether one came.
bool clickAndMeanwhile(const Fixture &f, const Host &host, const QPointer<QAbstractButton> &button,
                       const std::function<void(QWidget *)> &meanwhile)
{
    bool came = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *window = blockingWindow(host)) {
            poll.stop();
            came = true;
            meanwhile(window);
        }
    });
    poll.start();
    const QPoint centre = button->rect().center();
    QTest::mousePress(button.data(), Qt::LeftButton, {}, centre);
    if (button)
        QTest::mouseRelease(button.data(), Qt::LeftButton, {}, centre);
    if (!came) {
        if (!QTest::qWaitFor([&] { return came || !host.waitsForTheModule(); }))
            QTest::qFail("The module waits for an answer that never comes", __FILE__, __LINE__);
        f.settle(); // The host's answer is queued.
    }
    return came;
}

// Requests that change something; reads do no harm on the way out.
QStringList changesAsked(const StandIn::World &world)
{
    static const QRegularExpression onlyReads("^(get|download|refresh|requestGet|requestSearch|sendCard)");
    QStringList changes;
    for (const StandIn::Request &request : world.requests()) {
        if (!request.name.contains(onlyReads))
            changes.append(request.name);
    }
    return changes;
}

QString flatten(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<ClusterID>())
        return QString::number(value.value<ClusterID>().id());
    if (value.userType() == QMetaType::QVariantMap)
        return value.toMap().keys().join(' ');
    if (value.userType() != QMetaType::QVariantList)
        return value.toString();
    QStringList parts;
    for (const QVariant &part : value.toList())
        parts.append(flatten(part));
    return parts.join(' ');
}

// The changes asked for that name the class or the person.
QStringList changesAbout(const StandIn::World &world, quint64 clusterId, quint64 uid)
{
    const QRegularExpression ids(QString(R"(\b(%1|%2)\b)").arg(clusterId).arg(uid));
    QStringList changes;
    static const QRegularExpression onlyReads("^(get|download|refresh|requestGet|requestSearch|sendCard)");
    for (const StandIn::Request &request : world.requests()) {
        if (!request.name.contains(onlyReads) && flatten(request.args).contains(ids))
            changes.append(request.name);
    }
    return changes;
}

// The list and the place where the member's row shows, or none.
std::pair<QListView *, QPoint> rowOf(const QWidget *widget, quint64 uid)
{
    for (QListView *view : widget->findChildren<QListView *>()) {
        for (int row = 0; view->isVisible() && view->model() && row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (const auto member = memberAt(index); member && member->id() == uid)
                return {view, view->visualRect(index).center()};
        }
    }
    return {};
}

// Deletes the widget, or kicks the user out first, which ends a floating card from inside whatever is open, and
// every window of the module with it. Answers the windows that the kick-out left.
QStringList kill(Fixture &f, const QPointer<QWidget> &shown, bool kickOut)
{
    QStringList left;
    if (kickOut) {
        emit coreEngine()->signalKickout();
        f.settle();
        left = windowsLeft(f);
    }
    delete shown;
    return left;
}

// A fresh widget, in edit where it has that mode.
QPointer<QWidget> show(Fixture &f, int widget, bool editing)
{
    QPointer<QWidget> shown = widgets().at(widget)(f);
    shown->show();
    f.settle();
    if (editing)
        click(child<QAbstractButton>(shown, "editBtn"));
    activate(shown->window());
    return shown;
}

} // namespace

class DestructionTest : public QObject
{
    Q_OBJECT

private slots:
    void aWidgetDiesInTheMiddleOfAnEdit_data() { widgetTable(); }

    void aWidgetDiesInTheMiddleOfAnEdit()
    {
        QFETCH(int, widget);
        QFETCH(bool, editing);
        QFETCH(bool, kickOut);
        for (int index = -1;; ++index) { // First with nothing in use.
            Fixture f;
            QPointer<QWidget> shown = show(f, widget, editing);
            const QWidgetList controls = controlsOf(shown);
            if (index >= controls.size())
                break;
            QWidget *control = controls.value(index);
            const QString what =
                control ? QString("%1 \"%2\"").arg(control->metaObject()->className(), control->objectName())
                        : QString("nothing");
            if (control && !use(control))
                continue;
            const QStringList before = changesAsked(f.world);
            const QStringList left = kill(f, shown, kickOut);
            QVERIFY2(left.isEmpty(), qPrintable(what + ": a kick-out left " + left.join(", ")));
            f.settle();
            QVERIFY2(changesAsked(f.world) == before, qPrintable(what + " sent on the way out"));
        }
    }

    // Also while a dialog of the widget is open, or a box or a menu; and in that, the user may be typing or choosing.
    void aWidgetDiesUnderItsDialogInTheMiddleOfAnEdit_data() { widgetTable(); }

    void aWidgetDiesUnderItsDialogInTheMiddleOfAnEdit()
    {
        QFETCH(int, widget);
        QFETCH(bool, editing);
        QFETCH(bool, kickOut);
        for (int button = 0;; ++button) {
            for (int index = -1;; ++index) {
                Fixture f;
                const Host host;
                QPointer<QWidget> shown = show(f, widget, editing);
                const auto buttons = buttonsOf(shown);
                if (button >= buttons.size())
                    return;
                QString what;
                bool usedAll = false;
                QStringList before;
                QStringList left;
                const bool opened = clickAndMeanwhile(f, host, buttons.at(button), [&](QWidget *window) {
                    const QPointer alive(window);
                    const QWidgetList controls = controlsOf(window);
                    usedAll = index + 1 >= controls.size();
                    what = QString("nothing in %1").arg(window->metaObject()->className());
                    if (index >= 0 && index < controls.size()) {
                        what = QString("%1 \"%2\" in %3")
                                   .arg(controls.at(index)->metaObject()->className(), controls.at(index)->objectName(),
                                        window->metaObject()->className());
                        use(controls.at(index));
                    }
                    before = changesAsked(f.world);
                    left = kill(f, shown, kickOut);
                    if (alive && alive->isVisible())
                        alive->close();
                });
                if (!opened)
                    break;
                QVERIFY2(left.isEmpty(), qPrintable(what + ": a kick-out left " + left.join(", ")));
                f.settle();
                QVERIFY2(changesAsked(f.world) == before, qPrintable(what + " sent on the way out"));
                if (usedAll)
                    break;
            }
        }
    }

    // The host turns an embedded widget to another class and person while an edit is under way.
    void aWidgetThatTurnsAwayKeepsWhatWasTypedToItself_data() { widgetTable(); }

    void aWidgetThatTurnsAwayKeepsWhatWasTypedToItself()
    {
        QFETCH(int, widget);
        QFETCH(bool, editing);
        QFETCH(bool, kickOut);
        if (kickOut)
            QSKIP("Only for a widget that the host turns");
        for (int index = 0;; ++index) {
            Fixture f;
            QPointer<QWidget> shown = show(f, widget, editing);
            if (shown->isWindow())
                QSKIP("A floating widget shows one class and person");
            const QWidgetList controls = controlsOf(shown);
            if (index >= controls.size())
                break;
            QPointer<QWidget> control = controls.at(index);
            const QString what = QString("%1 \"%2\"").arg(control->metaObject()->className(), control->objectName());
            if (!use(control))
                continue;
            const ClusterID other = followsGroups(shown) ? Sample::UnnamedGroup : Sample::OtherClass;
            if (auto *card = qobject_cast<PersonInfoBaseWidget *>(shown.data())) {
                card->setFromClusterId(other.id());
                card->setPersonId(Sample::Stranger);
                card->updatePersonDetails();
            }
            emit ImSignalObject::instance()->selectedWith(other);
            emit ImSignalObject::instance()->chatWith(other, true, false, false);
            f.settle();
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            if (control)
                control->clearFocus();
            f.settle();
            QVERIFY2(changesAbout(f.world, other.id(), Sample::Stranger).isEmpty(),
                     qPrintable(what + " went to the class or person turned to"));
        }
    }

    // A member's alias, typed into the row's own editor.
    void aGroupPanelDiesInTheMiddleOfAnAlias_data()
    {
        QTest::addColumn<int>("widget");
        Fixture f;
        const std::vector<Factory> all = widgets();
        for (int index = 0; index < int(all.size()); ++index) {
            const std::unique_ptr<QWidget> widget(all.at(index)(f));
            f.settle();
            if (rowOf(widget.get(), Sample::Friend).first
                && !followsGroups(widget.get())) // Groups have no class alias.
                QTest::addRow("%s", nameOf(widget.get()).constData()) << index;
        }
    }

    void aGroupPanelDiesInTheMiddleOfAnAlias()
    {
        QFETCH(int, widget);
        Fixture f;
        QPointer<QWidget> shown = show(f, widget, false);
        const auto [view, point] = rowOf(shown, Sample::Friend);
        f.pickInNextMenu("Set Class Alias");
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, point);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point);
        QApplication::sendEvent(view->viewport(), &event);
        f.settle();
        auto *editor = view->findChild<QLineEdit *>();
        QVERIFY(editor);
        typeInto(editor, "Luke");

        delete shown;
        f.settle();
        QCOMPARE(changesAsked(f.world), QStringList());
    }

private:
    static void widgetTable()
    {
        QTest::addColumn<int>("widget");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("kickOut");
        Fixture f;
        const std::vector<Factory> all = widgets();
        for (int index = 0; index < int(all.size()); ++index) {
            const std::unique_ptr<QWidget> widget(all.at(index)(f));
            const QByteArray name = nameOf(widget.get());
            const bool mayEdit = widget->findChild<QAbstractButton *>("editBtn");
            for (const bool kickOut : {false, true}) {
                if (kickOut && !widget->isWindow()) // Only a floating card answers a kick-out.
                    continue;
                const char *death = kickOut ? ", kicked out" : "";
                QTest::addRow("%s%s", name.constData(), death) << index << false << kickOut;
                if (mayEdit)
                    QTest::addRow("%s in edit%s", name.constData(), death) << index << true << kickOut;
            }
        }
    }
};

QTEST_MAIN(DestructionTest)
#include "DestructionTest.moc"
