/*
 * Puts the class panel together, ties it to the signals that drive it, and unties it again at the
 * end. The constructor builds the widgets before it connects the engines, so no signal meets a
 * half-built panel. The mode decides which hub signal turns the panel to another class, until a
 * host takes over through chatWith(). The event filter watches presses to explain refused ones,
 * and watches the scroll area to restart the fill timer. The role questions are answered for the
 * class in m_clusterId at the time of the call.
 */
#include "ClusterInfoWidget.h"

#include "common/Membership.h"
#include "members/School.h"

#include <VyrCommon.h>
#include <VyrCourseEngine.h>
#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

using namespace VyrEngine;

namespace {

// By the mouse, or by the key that clicks a switch.
bool isPress(const QObject *watched, const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return event->type() == QEvent::MouseButtonPress;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // A held Space key sends repeats, which would post the same warning again and again, so only
    // the first one counts.
    return key->key() == Qt::Key_Space && !key->isAutoRepeat() && qobject_cast<const QCheckBox *>(watched);
}

bool isResizeOrShow(const QEvent *event)
{
    return event->type() == QEvent::Resize || event->type() == QEvent::Show;
}

} // namespace

ClusterInfoWidget::ClusterInfoWidget(Mode mode, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , BasePopupControl(this)
    , m_mode(mode)
    , m_webProxyEngine(WebProxyEngine::createInstance(this))
{
    initUi();
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);
    setStyleSheet(styleSheetFor(mode));
    connectEngines();
    adjustBtnPos();
}

// findChildren() goes through the whole tree, not just the direct children. Only links to the
// panel are cut; those between its descendants stay.
ClusterInfoWidget::~ClusterInfoWidget()
{
    // ~QWidget() takes the focus from the children and destroys them, which makes them signal a panel that is gone.
    for (const QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

QWidget *ClusterInfoWidget::createInnerWidget(QWidget *parent)
{
    return new ClusterInfoWidget(Inner, parent);
}

ClusterInfoDrawerWidget *ClusterInfoWidget::createDrawerWidget(QWidget *parent)
{
    // Made without a parent; adding it to the layout below hands it to the drawer, which then owns
    // and deletes it.
    auto *panel = new ClusterInfoWidget(Drawer);
    auto *drawer = new ClusterInfoDrawerWidget(panel, parent, Qt::FramelessWindowHint);
    drawer->setAttribute(Qt::WA_TranslucentBackground);

    auto *layout = new QHBoxLayout(drawer);
    layout->setContentsMargins({});
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(panel);
    return drawer;
}

void ClusterInfoWidget::connectEngines()
{
    using Self = ClusterInfoWidget;

    const auto *hub = ImSignalObject::instance();
    // Just one of the two is connected, so opening a chat does not turn the panel in the contact
    // list, and a selection there does not turn the drawer.
    if (m_mode == Drawer)
        connect(hub, &ImSignalObject::chatWith, this, &Self::onChatWith);
    else
        connect(hub, &ImSignalObject::selectedWith, this, &Self::onSelectedWith);
    connect(hub, &ImSignalObject::openClusterManagement, this, &Self::onClassManagementClicked);

    const auto *web = m_webProxyEngine;
    connect(web, &WebProxyEngine::editCourseFinished, this, &Self::onEditCourseFinished);
    connect(web, &WebProxyEngine::delCourseStudentFinished, this, &Self::onDelCourseStudentFinished);
    connect(web, &WebProxyEngine::delCourseAuditFinished, this, &Self::onDelCourseAuditFinished);
    connect(web, &WebProxyEngine::delCourseTeacherFinished, this, &Self::onDelCourseTeacherFinished);
    connect(web, &WebProxyEngine::endCourseFinished, this, &Self::onEndCourseFinished);
    connect(web, &WebProxyEngine::setClusterAvatarFinished, this, &Self::onSetClusterAvatarFinished);
    connect(web, &WebProxyEngine::endGetQuitClusterStatusFinished, this, &Self::onGetQuitClusterStatusFinished);
    connect(web, &WebProxyEngine::endQuitClusterFinished, this, &Self::onQuitClusterFinished);
    connect(web, &WebProxyEngine::endStudentBecomeTeacherFinished, this, &Self::onStudentBecomeTeacherFinished);
    connect(web, &WebProxyEngine::endTeacherBecomeStudentFinished, this, &Self::onTeacherBecomeStudentFinished);
    connect(web, &WebProxyEngine::getSchoolAuthInfoFinished, this, &Self::onGetSchoolInfo);

    connect(CourseEngine::instance(), &CourseEngine::signalCoursePixmapChanged, this, &Self::onCoursePixmapChanged);

    const auto *contacts = contactsEngine();
    // Four contact signals end in one slot, so a new class and a changed record, setting or
    // information take the same path.
    connect(contacts, &ContactsEngine::signalAddCluster, this, &Self::onUpdateClusterInfo);
    connect(contacts, &ContactsEngine::updateClusterInfo, this, &Self::onUpdateClusterInfo);
    connect(contacts, &ContactsEngine::updateClusterSetting, this, &Self::onUpdateClusterInfo);
    connect(contacts, &ContactsEngine::updateClusterInformation, this, &Self::onUpdateClusterInfo);
    connect(contacts, &ContactsEngine::updateUserInfo, this, &Self::onUpdateUserInfo);
    connect(contacts, &ContactsEngine::updateClusterMemberInfo, this, &Self::onUpdateClusterMemberInfo);
}

void ClusterInfoWidget::chatWith(const ClusterID &id, bool hostDriven)
{
    // Must name the same signal and slot as connectEngines(). Where no such link exists, as in
    // Inner mode or on a second call, this does nothing.
    if (hostDriven)
        disconnect(ImSignalObject::instance(), &ImSignalObject::chatWith, this, &ClusterInfoWidget::onChatWith);
    onChatWith(id);
}

bool ClusterInfoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (isResizeOrShow(event) && (watched == m_scrollArea->viewport() || watched == m_scrollContent)) {
        // Starting a running timer begins its wait anew, so a burst of resizes puts the filling
        // off instead of repeating it.
        m_fillTimer->start();
    } else if (watched == m_inviteTipWidget) {
        // A Hide event comes however the tip goes away, so the hold is not left behind.
        if (event->type() == QEvent::Hide)
            m_inviteTipHold.release();
    } else if (isPress(watched, event)) {
        // The box must not block: the press goes on to its widget, which could die under a blocking one.
        if (const QString refusal = refusalFor(qobject_cast<QWidget *>(watched)); !refusal.isEmpty())
            postWarning(refusal, refusal == teachingClassRefusal() ? targetWidget() : this);
    }
    // A refused press is not swallowed here, so the pressed widget still handles it and its own
    // slot has to deal with the refusal.
    return QWidget::eventFilter(watched, event);
}

void ClusterInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The page is sized by hand, and only while it is shown.
    if (m_managementShown)
        m_managementPage->setFixedSize(size());
    adjustBtnPos();
}

bool ClusterInfoWidget::isCharger() const
{
    return ownsCluster(m_clusterId);
}

bool ClusterInfoWidget::isStudent() const
{
    return isStudentOrAuditor(ownMember(m_clusterId));
}

bool ClusterInfoWidget::isTeacher() const
{
    // The leading colons reach the free function. Without them the name would find this method,
    // which takes no argument, and the call would not compile.
    return ::isTeacher(ownMember(m_clusterId));
}

quint64 ClusterInfoWidget::getSchoolId(const ClusterInfoPtr &cluster) const
{
    // The record is optional: when the caller has none, null is passed on and the lookup has only
    // m_clusterId to go by.
    return schoolIdOf(m_clusterId, cluster);
}
