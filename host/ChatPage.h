#pragma once

#include <QWidget>

class ClusterInfoDrawerWidget;

// Where the chat would be. It holds the two drawers, which follow the hub's chatWith() by themselves.
class ChatPage : public QWidget
{
    Q_OBJECT

public:
    explicit ChatPage(QWidget *parent);

    void openDrawer(bool meeting);

protected:
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void closeDrawers();

    ClusterInfoDrawerWidget *m_classDrawer;
    ClusterInfoDrawerWidget *m_meetingDrawer;
};
