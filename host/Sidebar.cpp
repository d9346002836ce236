/*
 * Shows the signed-in user, a list of entries to open and two mode switches. refill() reads the
 * world and rebuilds the whole list when a cluster, a user or an avatar changes, so nothing may be
 * kept in the rows alone: each entry's row holds a copy of its Entry, and the selection is
 * restored from m_current. A click on an entry is only passed on with entryClicked(); the receiver
 * decides what becomes current and says so through setCurrent().
 */
#include "Sidebar.h"

#include <VyrCoreEngine.h>
#include <VyrUtils.h>
#include <VyrWidgets.h>
#include <world/Look.h>
#include <world/Sample.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QListWidget>
#include <QScrollBar>

using namespace StandIn;
using namespace VyrEngine;

namespace {

// Section headings hold nothing under this role, which is how they are told from entries.
constexpr int EntryRole = Qt::UserRole;
constexpr int NameWidth = 150;

QPixmap picture(const Entry &entry)
{
    switch (entry.kind) {
    case Entry::Profile:
        return AvatarManager::instance().getUserAvatar(world().self);
    case Entry::Search:
        return defaultAvatar(0, QStringLiteral("+"));
    case Entry::Cluster:
    case Entry::OpenCourse:
        return AvatarManager::instance().getClusterAvatar(entry.id, false);
    default:
        return AvatarManager::instance().getUserAvatar(entry.id.id());
    }
}

QCheckBox *createSwitch(const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    GlobalStyle::getInstance()->applyCurrentStyle(box, QStringLiteral("QCheckBox_Normal"), false);
    return box;
}

} // namespace

Sidebar::Sidebar(QWidget *parent)
    : QWidget(parent)
    , m_avatar(new VyrAvatarButton(this, false))
    , m_name(new QLabel(this))
    , m_list(new QListWidget(this))
    , m_meetingMode(createSwitch(QStringLiteral("Meeting mode"), this))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(readResource(QStringLiteral(":/standin/qss/sidebar.qss")));
    setFixedWidth(240);

    m_avatar->setFixedSize(40, 40);
    m_avatar->setCursor(Qt::PointingHandCursor);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setObjectName(QStringLiteral("signedInName"));
    m_list->setIconSize({22, 22});
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFocusPolicy(Qt::ClickFocus);
    QCheckBox *youthMode = createSwitch(QStringLiteral("Youth mode"), this);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 14, 16, 4);
    header->setSpacing(10);
    header->addWidget(m_avatar);
    header->addWidget(m_name, 1);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 12, 12);
    footer->addWidget(m_meetingMode);
    footer->addStretch();
    footer->addWidget(youthMode);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 1, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_list);
    layout->addLayout(footer);

    connect(m_avatar, &QPushButton::clicked, this, &Sidebar::ownAvatarClicked);
    connect(m_meetingMode, &QCheckBox::toggled, this, &Sidebar::meetingModeChanged);
    connect(youthMode, &QCheckBox::toggled, this, [](bool on) { world().youthMode = on; });
    connect(m_list, &QListWidget::itemClicked, this, [this](const QListWidgetItem *item) {
        if (item->data(EntryRole).isValid())
            emit entryClicked(item->data(EntryRole).value<Entry>());
    });

    const auto *contacts = ContactsEngine::instance();
    // The braces deduce a single pointer type, so a signal with other parameters needs a connect()
    // of its own.
    for (const auto changed :
         {&ContactsEngine::signalAddCluster, &ContactsEngine::signalDelCluster, &ContactsEngine::updateClusterInfo})
        connect(contacts, changed, this, &Sidebar::refill);
    connect(contacts, &ContactsEngine::updateUserInfo, this, &Sidebar::refill);
    connect(&AvatarManager::instance(), &AvatarManager::userAvatarChanged, this, &Sidebar::refill);
    connect(&AvatarManager::instance(), &AvatarManager::clusterAvatarChanged, this, &Sidebar::refill);
    refill();
}

// Selects the row whose Entry equals the given one and deselects the others. An entry that is not
// listed leaves nothing selected, but is remembered for the next refill().
void Sidebar::setCurrent(const Entry &entry)
{
    m_current = entry;
    for (int row = 0; row < m_list->count(); ++row) {
        const QVariant listed = m_list->item(row)->data(EntryRole);
        m_list->item(row)->setSelected(listed.isValid() && listed.value<Entry>() == entry);
    }
}

bool Sidebar::isMeetingMode() const
{
    return m_meetingMode->isChecked();
}

QString Sidebar::title(const Entry &entry)
{
    switch (entry.kind) {
    case Entry::Profile:
        return QStringLiteral("My profile");
    case Entry::Search:
        return QStringLiteral("Find a friend");
    case Entry::Cluster:
    case Entry::OpenCourse:
        return ContactsEngine::instance()->getClusterDisplayName(entry.id, QFontMetrics(QApplication::font()), 400);
    default:
        return ContactsEngine::instance()->getUserDisplayName(entry.id.id(), 0);
    }
}

void Sidebar::refill()
{
    m_avatar->setAvatarPix(picture({Entry::Profile}));
    // Polishing applies the style sheet's font, which the elision has to measure.
    m_name->ensurePolished();
    m_name->setText(
        m_name->fontMetrics().elidedText(CoreEngine::instance()->getDisplayName(), Qt::ElideRight, NameWidth));

    std::vector<Entry> classes, groups, openCourses, requests, people;
    for (const ClusterID &id : world().clusterIds()) {
        if (id.type() == ClusterTypeSingle)
            continue;
        const bool joined = world().record(id)->isValid(world().self);
        // Any joined cluster that is not a course goes among the groups.
        if (joined)
            (id.type() == ClusterTypeCourse ? classes : groups).push_back({Entry::Cluster, id});
        // Sample::OpenCourse is listed here even when joined, so it can have two rows, one for
        // each kind of entry. Others come here only while they are not joined and open to
        // everyone.
        if (id == Sample::OpenCourse || (!joined && world().record(id)->everyoneCanJoin()))
            openCourses.push_back({Entry::OpenCourse, id});
    }
    // Walks the ids from the first constant to the last, both included, so there must be a user
    // for each number between. The requester moves from the requests to the people once among the
    // friends, and the signed-in user is kept out of the people.
    for (quint64 uid = Sample::Owner; uid <= Sample::FriendlyColleague; ++uid) {
        if (uid == Sample::Requester && !world().friends.contains(uid))
            requests.push_back({Entry::FriendRequest, {uid, ClusterTypeSingle}});
        else if (uid != world().self)
            people.push_back({Entry::Person, {uid, ClusterTypeSingle}});
    }

    // clear() loses the scroll position, so it is read first and set again at the end.
    const int scrolled = m_list->verticalScrollBar()->value();
    m_list->clear();
    addSection(QStringLiteral("Me"), {{Entry::Profile}, {Entry::Search}});
    addSection(QStringLiteral("Classes"), classes);
    addSection(QStringLiteral("Groups"), groups);
    addSection(QStringLiteral("Open courses"), openCourses);
    addSection(QStringLiteral("Friend requests"), requests);
    addSection(QStringLiteral("People"), people);
    // The rows are new, so the selection has to be made again.
    setCurrent(m_current);
    // Lays the rows out at once. Otherwise the scroll bar could still have the range of an empty
    // list, and the value set next would be cut down to it.
    m_list->doItemsLayout();
    m_list->verticalScrollBar()->setValue(scrolled);
}

void Sidebar::addSection(const QString &heading, const std::vector<Entry> &entries)
{
    // An empty section gets no heading either.
    if (entries.empty())
        return;
    auto *headingItem = new QListWidgetItem(heading, m_list);
    // Without flags a heading cannot be selected.
    headingItem->setFlags(Qt::NoItemFlags);
    headingItem->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
    for (const Entry &entry : entries) {
        // The size is asked for in device pixels: 22 by 22 at a ratio of 2 is 44 by 44.
        const QPixmap round = ImageOp::magicAvatarSvg(picture(entry), m_list->iconSize() * devicePixelRatioF());
        QIcon icon(round);
        // Without a Selected pixmap of its own the icon could be tinted by the style in the
        // selected row.
        icon.addPixmap(round, QIcon::Selected);
        (new QListWidgetItem(icon, title(entry), m_list))->setData(EntryRole, QVariant::fromValue(entry));
    }
}
