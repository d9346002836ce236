#pragma once

#include "Sidebar.h"

#include <QMainWindow>

#include <functional>

class ChatPage;
class OpenCourseInfoWidget;
class PersonInfoBaseWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class SearchContactsWidget;

// Stands in for the client's main window: it lets every widget of the module be reached by mouse, and answers the
// hub as the client would. What leads outside the module is only told in the status line.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();

    void open(const Entry &entry);

private:
    // One way to look at the current entry, with the button that goes with it.
    struct Tab
    {
        QString text;
        QWidget *page;
        QString buttonText = {};
        std::function<void()> onButton = {};
    };

    void setupPages();
    QWidget *createTopBar();
    void followHub();

    void setEntry(const Entry &entry);
    std::vector<Tab> tabsFor(const Entry &entry);
    void showTab(int index);
    void fill(QWidget *page);
    void showChat(const VyrEngine::ClusterID &id);
    void popUpCard(quint64 uid);
    void withOpenCourse(const std::function<void(quint64)> &show);
    void searchZenLink();
    void showQrCode(int tab);
    void changePhoneNumber(int errorNo, int networkError);
    QString elidedTitle() const;
    void tell(const QString &what);

    Sidebar *m_sidebar;
    QStackedWidget *m_pages;
    QLabel *m_title = nullptr;
    QTabBar *m_tabBar = nullptr;
    QPushButton *m_button = nullptr;
    QLabel *m_status;

    PersonInfoBaseWidget *m_ownCard = nullptr;
    PersonInfoBaseWidget *m_personCard = nullptr;
    PersonInfoBaseWidget *m_schoolCard = nullptr;
    PersonInfoBaseWidget *m_meetingOwnCard = nullptr;
    PersonInfoBaseWidget *m_meetingPersonCard = nullptr;
    SearchContactsWidget *m_searchPage = nullptr;
    OpenCourseInfoWidget *m_openCourseCard = nullptr;
    QWidget *m_openCoursePage = nullptr;
    QWidget *m_classCard = nullptr;
    QWidget *m_classPage = nullptr;
    QWidget *m_meetingPage = nullptr;
    ChatPage *m_chat = nullptr;

    Entry m_entry;
    std::vector<Tab> m_tabs;
    bool m_followingChat = false; // The hub has announced the chat that is being shown.
};
