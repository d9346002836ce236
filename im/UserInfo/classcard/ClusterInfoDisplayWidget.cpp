/*
 * Follows the class or group announced by the signal hub and fills the card in stages. turnTo()
 * clears what belonged to the last class, shows what the local record offers, then asks for the
 * school's settings and reloads the three member lists. Each list's reset leads through
 * followReload() to updateDisplay(), which also asks for the course record. Answers can come after
 * the user has moved on, so m_clusterId, set first, is what they are checked against.
 */
#include "ClusterInfoDisplayWidget.h"

#include "common/CourseRecord.h"
#include "common/Dialogs.h"
#include "common/Membership.h"
#include "common/Text.h"
#include "members/ClusterMemberListModel.h"
#include "members/GroupHeader.h"
#include "members/MemberCardOpener.h"
#include "members/MemberListView.h"
#include "members/School.h"

#include <VyrCommon.h>
#include <WebProxyEngine.h>

#include <QScrollBar>

using namespace VyrEngine;

namespace {

constexpr QPoint PersonCardOffset(-24, 16);
constexpr int ListWidth = 380;
constexpr int BriefTextWidth = 900; // Of all its lines together.

} // namespace

ClusterInfoDisplayWidget::ClusterInfoDisplayWidget(QWidget *parent)
    : QWidget(parent)
    , m_webProxyEngine(WebProxyEngine::createInstance(this))
    , m_cardOpener(new MemberCardOpener(PersonCardOffset, nullptr, this))
{
    initUi();

    using Card = ClusterInfoDisplayWidget;
    connect(ImSignalObject::instance(), &ImSignalObject::selectedWith, this, &Card::onSelectedWith);
    connect(ImSignalObject::instance(), &ImSignalObject::chatWith, this, &Card::onChatWith);
    connect(m_webProxyEngine, &WebProxyEngine::getSchoolAuthInfoFinished, this, &Card::onGetSchoolInfo);
    connect(m_webProxyEngine, &WebProxyEngine::endGetQuitClusterStatusFinished, this,
            &Card::onGetQuitClusterStatusFinished);
    connect(m_webProxyEngine, &WebProxyEngine::endQuitClusterFinished, this, &Card::onQuitClusterFinished);
    connect(m_webProxyEngine, &WebProxyEngine::endCourseFinished, this, &Card::onEndCourseFinished);
    connect(m_webProxyEngine, &WebProxyEngine::endStudentBecomeTeacherFinished, this,
            &Card::onStudentBecomeTeacherFinished);
    connect(m_webProxyEngine, &WebProxyEngine::endTeacherBecomeStudentFinished, this,
            &Card::onTeacherBecomeStudentFinished);
}

QWidget *ClusterInfoDisplayWidget::createClusterInfoDislayWidget(QWidget *parent)
{
    return new ClusterInfoDisplayWidget(parent);
}

// Selecting the shown class again does nothing, and an id that is neither class nor group leaves
// the card as it is.
void ClusterInfoDisplayWidget::onSelectedWith(const ClusterID &id)
{
    if (isClassOrGroup(id) && id != m_clusterId)
        turnTo(id);
}

// Opening the chat of the class already shown only refreshes the school's settings; another id is
// treated as a selection.
void ClusterInfoDisplayWidget::onChatWith(const ClusterID &id, bool /*bScroll*/, bool /*bOpenHomework*/,
                                          bool /*bCreateTempClassroom*/)
{
    if (id == m_clusterId)
        getSchoolSettingInfo();
    else
        onSelectedWith(id);
}

void ClusterInfoDisplayWidget::turnTo(const ClusterID &id)
{
    // Set before the rest, because the helpers called below read the id from here.
    m_clusterId = id;
    m_schoolName.clear();
    m_schoolNameEdit->clear();
    m_schoolNameEdit->hide();
    m_studentLimit = 0;
    m_auditorLimit = 0;
    m_allowQuit = false;

    // The group's own record stands in until the course record comes, so nothing of the last class lingers.
    if (const auto info = validClusterInfo(id)) {
        m_brief = info->brief();
        m_isTeachingClass = isTeachingCourseType(info->courseType());
        updateBrief();
        updateButtons();
    }

    getSchoolSettingInfo();
    for (ClusterMemberListModel *model : {m_teacherModel, m_studentModel, m_auditorModel})
        model->setClusterId(id); // Each reload redraws the card.
}

void ClusterInfoDisplayWidget::onTeacherModelReset()
{
    followReload(m_teacherListView);
}

void ClusterInfoDisplayWidget::onStudentModelReset()
{
    followReload(m_studentListView);
}

void ClusterInfoDisplayWidget::onAuditorModelReset()
{
    followReload(m_auditorListView);
}

// Gives the list the height of its rows for the new count and returns the page to the top. The
// caller names the list, so one routine serves the three roles.
void ClusterInfoDisplayWidget::followReload(QAbstractItemView *list)
{
    m_scrollArea->verticalScrollBar()->setValue(0);
    setMemberListSize(list, ListWidth, memberListHeight(list->model()->rowCount()));
    updateDisplay(true);
}

void ClusterInfoDisplayWidget::updateDisplay(bool updateAvatar)
{
    const auto info = validClusterInfo(m_clusterId);
    if (!info)
        return;

    if (updateAvatar)
        m_avatarWidget->setCurrentPixmap(AvatarManager::instance().getClusterAvatar(m_clusterId, false), false);
    // The field holds only what fits its maximum length, while the tooltip keeps the full name.
    m_nameEdit->setText(cutToLength(info->name(), m_nameEdit->maxLength()));
    m_nameEdit->setToolTip(literalToolTip(info->name()));
    updateHeaders();

    // The id is captured by value to recognise a late answer: if A was asked about and B is now
    // shown, A's record is dropped and cannot overwrite B's brief or buttons.
    withCourseInfo(this, getSchoolId(info), m_clusterId.id(), [this, id = m_clusterId](const CourseInfoPtr &course) {
        if (id != m_clusterId)
            return;
        if (course) {
            m_brief = course->brief;
            m_isTeachingClass = isTeachingCourseType(course->courseType);
            updateBrief();
        }
        // Runs without a course record too, so the buttons then follow what is already known.
        updateButtons();
    });
}

// Called for new rows and for new limits, as the two arrive separately. Teachers have no limit to
// show.
void ClusterInfoDisplayWidget::updateHeaders()
{
    updateGroupHeader(m_teacherHeader, tr("Headteacher/Teacher"), m_teacherModel->rowCount());
    updateGroupHeader(m_studentHeader, tr("Students"), m_studentModel->rowCount(), m_studentLimit);
    updateGroupHeader(m_auditorHeader, tr("Auditor"), m_auditorModel->rowCount(), m_auditorLimit);
}

void ClusterInfoDisplayWidget::updateBrief()
{
    m_briefLabel->setText(m_brief.isEmpty() ? tr("The headteacher did not write anything~")
                                            : elided(m_briefLabel, m_brief, BriefTextWidth));
}

// An owner gets the dissolve button and never the quit button. Others may quit only if this is not
// a teaching class and the school allows it; m_allowQuit starts as false, so the button stays
// hidden until the settings say otherwise.
void ClusterInfoDisplayWidget::updateButtons()
{
    const auto info = validClusterInfo(m_clusterId);
    if (!info)
        return;

    const bool canShare = leadsClass(*info);
    const bool owner = info->ownerUID() == ownUid();
    m_shareBtn->setVisible(canShare);
    m_dissolveBtn->setVisible(owner);
    m_quitClusterBtn->setVisible(!owner && !isTeachingClass() && m_allowQuit);

    // The names give up 15 pixels when the share button is shown.
    const int nameWidth = canShare ? 175 : 190;
    m_nameEdit->setMaximumWidth(nameWidth);
    m_schoolNameEdit->setMaximumWidth(nameWidth);
}

quint64 ClusterInfoDisplayWidget::getSchoolId(const ClusterInfoPtr &info) const
{
    return schoolIdOf(m_clusterId, info);
}

// May take two passes. If the settings are not at hand, this returns and
// getSchoolSettingFinished() calls it again once they have arrived; the second pass then fills in
// the limits and the right to quit.
void ClusterInfoDisplayWidget::getSchoolSettingInfo()
{
    const auto info = validClusterInfo(m_clusterId);
    const quint64 schoolId = info ? getSchoolId(info) : 0;
    if (schoolId == 0)
        return;
    const auto settings = schoolSettings(schoolId, this, &ClusterInfoDisplayWidget::getSchoolSettingFinished);
    if (!settings)
        return;

    // Asked for after the early return, so a pass that finds no settings does not request the
    // school's name as well.
    m_webProxyEngine->requestGetSchoolAuthInfo(schoolId);
    // Shown before the name is known; onGetSchoolInfo() puts in the text.
    m_schoolNameEdit->show();
    m_studentLimit = settings->getCourseStudentNum();
    m_auditorLimit = settings->getCourseAuditNum();
    m_allowQuit = settings->isAllowQuitCourse();
    m_isTeachingClass = isTeachingCourseType(info->courseType());
    updateHeaders();
    updateButtons();
}

void ClusterInfoDisplayWidget::getSchoolSettingFinished(qulonglong schoolId, int networkError, int errorNo,
                                                        const QString &errorString)
{
    if (schoolSettingsArrived(this, getSchoolId(), schoolId, networkError, errorNo, errorString))
        getSchoolSettingInfo();
}

void ClusterInfoDisplayWidget::onGetSchoolInfo(const QByteArray &replyJsonData, int networkError, int errorNo,
                                               const QString & /*errorString*/)
{
    // Without a usable name the field keeps its present text.
    if (const auto name = schoolNameAnswer(this, nullptr, replyJsonData, networkError, errorNo, getSchoolId())) {
        m_schoolName = *name;
        m_schoolNameEdit->setText(m_schoolName);
    }
}
