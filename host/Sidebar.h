#pragma once

#include <VyrCommonEngine.h>

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class VyrAvatarButton;

// Something that the sidebar lists. A person's id is that of the one-to-one chat.
struct Entry
{
    enum Kind { Profile, Search, FriendRequest, Cluster, OpenCourse, Person };

    Kind kind = Profile;
    VyrEngine::ClusterID id = {};

    bool operator==(const Entry &other) const { return kind == other.kind && id == other.id; }
};
Q_DECLARE_METATYPE(Entry)

// The signed-in user, the list of people, classes and groups, and the mode switches. It follows the world.
class Sidebar : public QWidget
{
    Q_OBJECT

public:
    explicit Sidebar(QWidget *parent);

    void setCurrent(const Entry &entry);
    bool isMeetingMode() const;
    static QString title(const Entry &entry);

signals:
    void entryClicked(const Entry &entry);
    void ownAvatarClicked();
    void meetingModeChanged();

private:
    void refill();
    void addSection(const QString &heading, const std::vector<Entry> &entries);

    VyrAvatarButton *m_avatar;
    QLabel *m_name;
    QListWidget *m_list;
    QCheckBox *m_meetingMode;
    Entry m_current;
};
