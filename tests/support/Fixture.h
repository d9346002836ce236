// What every test starts from: the sample world, a main window, and a scripted user who answers dialogs.
#pragma once

#include <world/Sample.h>
#include <world/WebService.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace Sample = StandIn::Sample;

// Make it the first local of a test, so that the widgets die before their world.
class Fixture : public QObject
{
public:
    explicit Fixture(quint64 signedIn = Sample::Owner, int classSize = Sample::DefaultClassSize);
    ~Fixture() override; // Deletes every window that is left, and fails the test if a scripted step never ran.

    // Makes the widget the main window's content.
    template<typename Widget>
    Widget *embed(Widget *widget)
    {
        window->setCentralWidget(widget);
        widget->show();
        settle();
        return widget;
    }

    void settle() const; // Until the world has answered. A web form is only due once it has arrived: QTRY_ those.

    // Steps for the coming dialogs and menus, in order; each runs once its window is up, and must end it. A window
    // with no step stays open for the test to look at, but fails it after a while, so that nothing hangs.
    void onNextDialog(const std::function<void(QWidget *)> &step) { m_steps.enqueue(step); }
    void answerNextBox(QMessageBox::StandardButton button);
    void pressInNextDialog(const QString &buttonText);
    // An empty text dismisses the menu. meanwhile() runs while the menu is open.
    void pickInNextMenu(const QString &entry, const std::function<void()> &meanwhile = {});
    void closeNextDialog();

    StandIn::World world;
    QPointer<QMainWindow> window; // Shown and active.
    QStringList boxes;            // The texts of the message boxes so far, as the user reads them.
    QStringList notices;          // The same for short notices and tips.
    QStringList lastMenu;         // The entries of the latest menu.
    QStringList log;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQueue<std::function<void(QWidget *)>> m_steps;
};

// The child with that object name; the test ends here when there is none.
template<typename T = QWidget>
T *child(const QObject *parent, const char *name = nullptr)
{
    T *found = parent->findChild<T *>(name ? QString::fromLatin1(name) : QString());
    if (!found)
        qFatal("%s has no %s \"%s\"", parent->metaObject()->className(), T::staticMetaObject.className(),
               name ? name : "");
    return found;
}

// A visible top-level widget of that class, or null.
template<typename T>
T *visibleWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

QAbstractButton *buttonWithText(const QWidget *parent, const QString &text); // A visible one if there is one.
QString plainText(const QString &richText);
int popCount(const QWidget *panel);

void click(QWidget *widget); // Fails the test when the user could not see the widget.
void activate(QWidget *window);
void typeInto(QWidget *editor, const QString &text); // Focuses it and replaces its text, key by key.
