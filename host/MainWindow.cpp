/*
 * Builds a window of sidebar, tab bar and stacked pages, and turns sidebar clicks and hub signals
 * into a change of page. open() calls setEntry(), which stores the entry and rebuilds its tabs,
 * then showTab(), which raises the page and lets fill() hand it the entry. Pages are created once
 * and shared by entries, so showing a tab fills its page anew. Chats travel both ways: fill()
 * announces one with chatWith(), and showChat() follows that signal when it comes from elsewhere.
 */
#include "MainWindow.h"

#include "ChatPage.h"

#include <VyrCommon.h>
#include <VyrUtils.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>
#include <world/Look.h>
#include <world/Sample.h>

#include <classcard/ClusterInfoDisplayWidget.h>
#include <classpanel/ClusterInfoWidget.h>
#include <meeting/MeetingClusterInfoInnerWidget.h>
#include <meeting/MeetingPersonInfoWidget.h>
#include <meeting/MeetingUserInfoWidget.h>
#include <opencourse/OpenCourseInfoWidget.h>
#include <person/PersonInfoWidget.h>
#include <person/SchoolPersonInfoWidget.h>
#include <person/SearchContactsWidget.h>
#include <profile/ModifyPhoneNumberWidget.h>
#include <profile/UserInfoWidget.h>
#include <profile/UserQRCodeTabWidget.h>

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>

using namespace StandIn;
using namespace VyrEngine;

namespace {

ImSignalObject *hub()
{
    return ImSignalObject::instance();
}

// A page that keeps a narrow widget in its middle.
QWidget *centred(QWidget *widget, int verticalMargin)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, verticalMargin, 0, verticalMargin);
    layout->addStretch();
    layout->addWidget(widget);
    layout->addStretch();
    return page;
}

void showNearCursor(QWidget *card)
{
    const QRect screen = VyrUtils::screen(QCursor::pos(), nullptr)->availableGeometry();
    // The size must be final before the position is worked out from it. With a right edge of 1919,
    // a card 400 wide and the cursor at 1800, x becomes 1519.
    card->adjustSize();
    card->move(std::min(QCursor::pos().x(), screen.right() - card->width()),
               std::min(QCursor::pos().y(), screen.bottom() - card->height()));
    card->show();
}

} // namespace

MainWindow::MainWindow()
    : m_sidebar(new Sidebar(this))
    , m_pages(new QStackedWidget(this))
    , m_status(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Zentrio"));
    // The pages must exist before open() below has tabsFor() list them, and the top bar before
    // showTab() touches its button.
    setupPages();

    auto *content = new QVBoxLayout;
    content->addWidget(createTopBar());
    content->addWidget(m_pages);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    layout->addLayout(content);
    setCentralWidget(new QWidget(this));
    centralWidget()->setLayout(layout);

    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The ignored width keeps a long message from widening the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setStyleSheet(QStringLiteral(
        "QStatusBar { background: #F6F7F8; border-top: 1px solid #E6E8EA; } QLabel { color: #666666; padding: 2px 10px; }"));
    statusBar()->addWidget(m_status, 1);
    resize(1040, 780);

    connect(m_sidebar, &Sidebar::entryClicked, this, &MainWindow::open);
    connect(m_sidebar, &Sidebar::ownAvatarClicked, this, [this] { popUpCard(world().self); });
    // The mode decides which tabs an entry has, so the current entry is opened anew, from its
    // first tab.
    connect(m_sidebar, &Sidebar::meetingModeChanged, this, [this] { open(m_entry); });
    connect(&world(), &World::leftTheClient, this, &MainWindow::tell);
    followHub();

    tell(QStringLiteral("Signed in to the sample world. Nothing here is kept."));
    open(world().record(Sample::Class)->isValid(world().self) ? Entry{Entry::Cluster, Sample::Class}
                                                              : Entry{Entry::OpenCourse, Sample::OpenCourse});
}

void MainWindow::open(const Entry &entry)
{
    // A request has no page of its own: the card floats, m_entry stays, and the sidebar's
    // highlight goes back from the clicked row to the entry still shown.
    if (entry.kind == Entry::FriendRequest) {
        m_sidebar->setCurrent(m_entry);
        PersonInfoWidget::showFloatWidget(entry.id.id(), QCursor::pos(), PosNearPoint, 0, true);
        return;
    }
    setEntry(entry);
    showTab(0);
}

void MainWindow::setupPages()
{
    // Pages built here without a parent are owned by m_pages once addWidget() has taken them.
    m_ownCard = new UserInfoWidget;
    m_personCard = new PersonInfoWidget(nullptr, false);
    m_schoolCard = new SchoolPersonInfoWidget;
    m_schoolCard->setFromSchoolId(Sample::MainSchool);
    m_meetingOwnCard = new MeetingUserInfoWidget;
    m_meetingPersonCard = new MeetingPersonInfoWidget;
    m_searchPage = new SearchContactsWidget;
    m_openCourseCard = OpenCourseInfoWidget::createInnerCard(nullptr);
    m_openCoursePage = centred(m_openCourseCard, 50);
    m_classCard = ClusterInfoDisplayWidget::createClusterInfoDislayWidget(nullptr);
    m_classPage = centred(ClusterInfoWidget::createInnerWidget(nullptr), 0);
    m_meetingPage = new MeetingClusterInfoInnerWidget;
    m_chat = new ChatPage(nullptr);

    for (QWidget *page : QWidgetList{m_ownCard, m_personCard, m_schoolCard, m_meetingOwnCard, m_meetingPersonCard,
                                     m_searchPage, m_openCoursePage, m_classCard, m_classPage, m_meetingPage, m_chat})
        m_pages->addWidget(page);
    m_pages->setMinimumSize(700, 560);
}

QWidget *MainWindow::createTopBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setStyleSheet(readResource(QStringLiteral(":/standin/qss/topbar.qss")));
    bar->setFixedHeight(49);

    m_title = new QLabel(bar);
    m_title->setTextFormat(Qt::PlainText);
    m_tabBar = new QTabBar(bar);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_tabBar->setUsesScrollButtons(false);
    // setEntry() and showTab() block the bar's signals while they change it, so this is left with
    // the changes the user makes.
    connect(m_tabBar, &QTabBar::currentChanged, this, &MainWindow::showTab);
    m_button = new QPushButton(bar);
    m_button->setObjectName(QStringLiteral("tabButton"));
    m_button->setFocusPolicy(Qt::ClickFocus);
    connect(m_button, &QPushButton::clicked, this, [this] {
        const auto action = m_tabs.at(m_tabBar->currentIndex()).onButton; // A copy: it may replace the tabs.
        action();
    });

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(20, 0, 16, 1);
    layout->setSpacing(24);
    layout->addWidget(m_title);
    layout->addWidget(m_tabBar);
    layout->addStretch();
    layout->addWidget(m_button);
    return bar;
}

void MainWindow::followHub()
{
    connect(hub(), &ImSignalObject::chatWith, this, [this](const ClusterID &id, bool, bool, bool createClassroom) {
        showChat(id);
        if (createClassroom)
            tell(QStringLiteral("A temporary classroom or meeting would start in this chat."));
    });
    connect(hub(), &ImSignalObject::openClusterJoinWidget, this, [this](const ClusterID &id, int page) {
        // The hub's page number indexes this list, 0 to 2; value() gives an empty string beyond
        // it.
        const QStringList pages{"adding members to", "sharing", "the QR code of"};
        tell(QStringLiteral("The client's window for %1 %2 would open.")
                 .arg(pages.value(page), Sidebar::title({Entry::Cluster, id})));
    });
    connect(hub(), &ImSignalObject::telephoneChanged, this, [this] {
        tell(QStringLiteral("The login number is now %1.").arg(CoreEngine::instance()->getTelephone()));
    });
    // Queued, so that the card that asks has finished before a dialog takes its focus away.
    connect(hub(), &ImSignalObject::signalShowUserQRCodeWidget, this, &MainWindow::showQrCode, Qt::QueuedConnection);
    connect(hub(), &ImSignalObject::checkModifyPermissions, this, &MainWindow::changePhoneNumber, Qt::QueuedConnection);

    auto *spinner = new WaitingSpinnerWidget(m_pages, true, true);
    connect(hub(), &ImSignalObject::contactMainWidgetWaitStart, spinner, [spinner](const QString &text) {
        spinner->setText(text, false);
        spinner->start();
    });
    connect(hub(), &ImSignalObject::contactMainWidgetWaitStop, spinner, &WaitingSpinnerWidget::stop);

    connect(ContactsEngine::instance(), &ContactsEngine::signalDelCluster, this,
            [this](const std::vector<ClusterID> &gone) {
                // Leaves a class or group that has just gone, as the title and tabs would go on
                // naming it. Other deletions do not move the window.
                if (m_entry.kind == Entry::Cluster && contains(gone, m_entry.id))
                    open({Entry::Profile});
            });
    const auto retitle = [this] { m_title->setText(elidedTitle()); };
    connect(ContactsEngine::instance(), &ContactsEngine::updateClusterInfo, this, retitle);
    connect(ContactsEngine::instance(), &ContactsEngine::updateUserInfo, this, retitle);
}

void MainWindow::setEntry(const Entry &entry)
{
    // As in the client, an embedded card saves what is being typed before it is turned away from.
    if (auto *card = qobject_cast<PersonInfoBaseWidget *>(m_pages->currentWidget()); card && isVisible())
        card->saveBeforeClose();

    m_entry = entry;
    m_tabs = tabsFor(entry);
    m_sidebar->setCurrent(entry);
    m_title->setText(elidedTitle());

    // Emptying the bar would emit currentChanged(-1), and showTab() would then ask m_tabs for an
    // index it has not got, which makes at() throw.
    const QSignalBlocker blocker(m_tabBar);
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(0);
    for (const Tab &tab : m_tabs)
        m_tabBar->addTab(tab.text);
    m_tabBar->setVisible(m_tabs.size() > 1);
}

// The order of the tabs matters: the first is what open() shows, and a chat comes last, because
// showChat() picks the last tab. The actions capture this and not the entry, so they work on
// m_entry as it is when the button is pressed.
std::vector<MainWindow::Tab> MainWindow::tabsFor(const Entry &entry)
{
    const bool meeting = m_sidebar->isMeetingMode();
    const QString popUp = QStringLiteral("Pop up");

    switch (entry.kind) {
    case Entry::Profile:
        return {{"Card", meeting ? m_meetingOwnCard : m_ownCard, popUp, [this] { popUpCard(world().self); }},
                {"School card", m_schoolCard}};
    case Entry::Search:
        return {{"Search", m_searchPage, "Open the copied Zen Link", [this] { searchZenLink(); }}};
    case Entry::OpenCourse:
        return {{"Card", m_openCoursePage, popUp, [this] {
                     withOpenCourse([this](quint64 id) { OpenCourseInfoWidget::popup(id, QCursor::pos(), this); });
                 }}};
    case Entry::Cluster:
        // Among clusters, meeting mode changes the tabs of groups alone; a course keeps its class
        // tabs in either mode.
        if (meeting && entry.id.type() == ClusterTypeGroup)
            return {{"Details", m_meetingPage}, {"Chat", m_chat, "Group info", [this] { m_chat->openDrawer(true); }}};
        return {{"Card", m_classCard}, {"Details", m_classPage}, {"Chat", m_chat, "Class info", [this] {
                                                                      m_chat->openDrawer(false);
                                                                  }}};
    default:
        return {{"Card", meeting ? m_meetingPersonCard : m_personCard, popUp, [this] { popUpCard(m_entry.id.id()); }},
                {"School card", m_schoolCard},
                {"Chat", m_chat}};
    }
}

// Also the slot of the tab bar, hence the blocker: setting the index would otherwise call it again
// from within. The page is raised before fill() runs, because showChat() knows the window's own
// announcement by the chat being the current page.
void MainWindow::showTab(int index)
{
    const Tab &tab = m_tabs.at(index);
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->setCurrentIndex(index);
    m_button->setText(tab.buttonText);
    // Tabs listed without an action hold an empty function, which reads as false.
    m_button->setVisible(bool(tab.onButton));
    m_pages->setCurrentWidget(tab.page);
    fill(tab.page);
}

// Hands the current entry to a page. The cast picks out the person cards, whatever their class;
// class and meeting pages are not called but told through selectedWith(), and the chat is
// announced unless the hub has already done so.
void MainWindow::fill(QWidget *page)
{
    if (auto *card = qobject_cast<PersonInfoBaseWidget *>(page)) {
        card->setPersonId(m_entry.kind == Entry::Profile ? world().self : m_entry.id.id());
        card->updatePersonDetails();
    } else if (page == m_searchPage) {
        m_searchPage->reset({});
    } else if (page == m_openCoursePage) {
        withOpenCourse([this](quint64 id) { m_openCourseCard->setTarget(id); });
    } else if (page != m_chat) {
        // Passed as a copy, so that a listener that changes m_entry does not change the id for the
        // listeners after it.
        emit hub()->selectedWith(ClusterID(m_entry.id));
    } else if (!m_followingChat) {
        emit hub()->chatWith(ClusterID(m_entry.id), true, false, false);
    }
}

// A course or group is shown as a cluster, any other id as a person. The early return also ends
// the round trip of fill(), whose chatWith() comes straight back here with the entry and the page
// already set.
void MainWindow::showChat(const ClusterID &id)
{
    const bool group = id.type() == ClusterTypeCourse || id.type() == ClusterTypeGroup;
    const Entry entry = group ? Entry{Entry::Cluster, id} : Entry{Entry::Person, {id.id(), ClusterTypeSingle}};
    if (entry == m_entry && m_pages->currentWidget() == m_chat)
        return;
    // Keeps fill() from announcing the chat a second time to the hub's listeners; the former value
    // returns when this scope ends.
    const QScopedValueRollback following(m_followingChat, true);
    setEntry(entry);
    // For a class the tabs are Card 0, Details 1 and Chat 2, so 3 - 1 gives the chat.
    showTab(int(m_tabs.size()) - 1);
}

void MainWindow::popUpCard(quint64 uid)
{
    if (!m_sidebar->isMeetingMode())
        PersonInfoWidget::showFloatWidget(uid, QCursor::pos(), PosNearPoint, 0, false);
    else if (uid == world().self)
        showNearCursor(new MeetingUserInfoWidget(nullptr, FloatDisplay));
    else
        showNearCursor(new MeetingPersonInfoWidget(uid, nullptr));
}

// The answer may come after the user has moved on, so the lambda keeps its own copies of show and
// of the entry asked for. A late success for another entry is dropped, while an error is told in
// either case.
void MainWindow::withOpenCourse(const std::function<void(quint64)> &show)
{
    OpenCourseInfoWidget::requestOpenCourse(this, m_entry.id.id(),
                                            [this, show, entry = m_entry](int networkError, int errorNo) {
                                                if (!succeeded(networkError, errorNo))
                                                    tell(WebProxyError::convertGeneralError(networkError, errorNo));
                                                else if (entry == m_entry)
                                                    show(entry.id.id());
                                            });
}

void MainWindow::searchZenLink()
{
    // Takes the word characters after "/i/": "/i/Ab12?x=1" gives "Ab12". Without a match
    // captured(1) is empty.
    const QString key =
        QRegularExpression(QStringLiteral("/i/(\\w+)")).match(QApplication::clipboard()->text()).captured(1);
    if (key.isEmpty())
        tell(QStringLiteral("The clipboard holds no Zen Link. \"My Zen Link\" copies one."));
    else
        emit hub()->menuSearchUserBySecretKey(key);
}

void MainWindow::showQrCode(int tab)
{
    auto *dialog = new VyrCustomNormalDialog(this);
    // open() returns at once and no pointer is kept, so closing has to delete the dialog;
    // otherwise each one would stay until the window goes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setCenterWidget(new UserQRCodeTabWidget(tab), true);
    dialog->setTitleText(QStringLiteral("Invite friends"));
    dialog->open();
}

void MainWindow::changePhoneNumber(int errorNo, int networkError)
{
    // Mind the order: this slot receives errorNo first, while succeeded() and the converter take
    // networkError first, and with two ints the compiler would not notice a swap.
    if (succeeded(networkError, errorNo))
        ModifyPhoneNumberWidget::showModifyPhoneNumberWidget(this);
    else
        tell(WebProxyError::convertModifyTelephoneError(networkError, errorNo));
}

QString MainWindow::elidedTitle() const
{
    // Polishing applies the style sheet's font; measuring earlier could cut the text for another
    // font.
    m_title->ensurePolished();
    return m_title->fontMetrics().elidedText(Sidebar::title(m_entry), Qt::ElideRight, 280);
}

void MainWindow::tell(const QString &what)
{
    m_status->setText(what);
}
