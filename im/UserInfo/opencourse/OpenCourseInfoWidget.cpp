/*
 * Shows a card for one open course, with the school, the brief, the members and a button that
 * joins the class or opens its chat. A target goes through showTarget() and setCourseInfo() into
 * three list models, and the school's name and limits follow when their answers arrive. Answers
 * come back later and the target may have changed by then, so the slots compare them with the
 * current target. Whether the viewer is a member is asked afresh each time, and decides between
 * full lists and a short preview.
 */
#include "OpenCourseInfoWidget.h"

#include "MembersListModel.h"
#include "common/CardMessage.h"
#include "common/CourseRecord.h"
#include "common/Dialogs.h"
#include "common/Membership.h"
#include "common/Text.h"
#include "members/ClassActions.h"
#include "members/GroupHeader.h"
#include "members/School.h"

#include <VyrWidgets.h>
#include <WebProxyEngine.h>

using namespace VyrEngine;

namespace {

constexpr size_t MembersShownToOutsiders = 6;

OpenCourseInfoPtr withFirstMembers(const OpenCourseInfo &course, size_t count)
{
    // The record is shared with others, so a copy is cut down. The copy still points to the same
    // members.
    auto part = std::make_shared<OpenCourseInfo>(course);
    // The minimum keeps resize() from adding null members: with 4 members and a count of 6, 4
    // remain.
    part->members.resize(std::min(count, part->members.size()));
    return part;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
OpenCourseInfoPtr withMembers(const OpenCourseInfo &course, bool (*wanted)(ClusterMemberInfo::LessonIdentity))
{
    auto part = std::make_shared<OpenCourseInfo>(course);
    auto &members = part->members;
    const auto unwanted = [wanted](const auto &member) { return !member || !wanted(member->lessonIdentity); };
    members.erase(std::remove_if(members.begin(), members.end(), unwanted), members.end());
    return part;
}

} // namespace

OpenCourseInfoWidget::OpenCourseInfoWidget(Mode mode, QWidget *parent)
    : QWidget(parent)
    , BasePopupControl(this)
    , m_mode(mode)
    , m_webProxyEngine(WebProxyEngine::createInstance(this))
{
    // The widgets have to exist before a slot connected below can write to them.
    setupUi();

    connect(m_webProxyEngine, &WebProxyEngine::addCourseStudentFinished, this,
            &OpenCourseInfoWidget::onAddCourseStudentFinished);
    connect(m_webProxyEngine, &WebProxyEngine::getSchoolAuthInfoFinished, this, &OpenCourseInfoWidget::onGetSchoolInfo);
    connect(&AvatarManager::instance(), &AvatarManager::clusterAvatarChanged, this,
            &OpenCourseInfoWidget::onClusterAvatarChanged, Qt::QueuedConnection);
}

OpenCourseInfoWidget *OpenCourseInfoWidget::createInnerCard(QWidget *parent)
{
    return new OpenCourseInfoWidget(InnerCard, parent);
}

void OpenCourseInfoWidget::setTarget(quint64 courseId)
{
    // A member's record is built from the local group, an outsider's has to be in the cache
    // already. With neither, the card keeps what it shows.
    if (const auto group = validClusterInfo({courseId, ClusterTypeCourse})) {
        m_wantedCourseId = courseId;
        withCourseInfo(this, group->schoolId(), courseId, [this, group, courseId](const CourseInfoPtr &course) {
            // The course record may come late. If the target goes from 5 to 8 meanwhile, the
            // answer for 5 finds 8 wanted and is dropped.
            if (courseId == m_wantedCourseId)
                showTarget(localOpenCourse(*group, courseId, course));
        });
    } else if (const auto cached = cachedCourse(courseId)) {
        m_wantedCourseId = courseId;
        showTarget(cached);
    }
}

void OpenCourseInfoWidget::showTarget(const OpenCourseInfoPtr &course)
{
    // Name and limits belong to the school, so they survive a change between two of its courses.
    // They are cleared before setCourseInfo(), which may read the new limits at once; clearing
    // afterwards would wipe them.
    if (m_targetCourse && m_targetCourse->schoolUid != course->schoolUid) {
        m_schoolName.clear();
        m_studentLimit = 0;
        m_auditorLimit = 0;
    }
    m_targetCourse = course;
    setCourseInfo(course);
    updateDisplay();
}

void OpenCourseInfoWidget::setCourseInfo(std::shared_ptr<OpenCourseInfo> course)
{
    if (!m_targetCourse)
        return;
    // Null becomes an empty record, because updateHeaders() reads m_courseInfo without a test. It
    // is set before getSchoolSettingInfo(), which may lead straight to updateDisplay().
    m_courseInfo = course ? std::move(course) : std::make_shared<OpenCourseInfo>();

    if (viewerIsMember()) {
        // Each list gets the members of its own lesson identity. A member who fits none of the
        // three tests appears in no list.
        m_teacherModel->setCourseInfo(withMembers(*m_courseInfo, isTeacher));
        m_studentModel->setCourseInfo(
            withMembers(*m_courseInfo, [](auto lesson) { return lesson == ClusterMemberInfo::LessonStudent; }));
        m_auditorModel->setCourseInfo(
            withMembers(*m_courseInfo, [](auto lesson) { return lesson == ClusterMemberInfo::LessonAuditor; }));
    } else {
        // Records read from the service carry no lesson identity, so they cannot be split. An
        // outsider sees the first members of all kinds in the teachers' list.
        m_teacherModel->setCourseInfo(withFirstMembers(*m_courseInfo, MembersShownToOutsiders));
        m_studentModel->setCourseInfo(nullptr);
        m_auditorModel->setCourseInfo(nullptr);
    }
    updateHeaders();
    getSchoolSettingInfo();
}

bool OpenCourseInfoWidget::viewerIsMember() const
{
    // Needs a target. The answer turns true as soon as the class is among the local groups,
    // without a new call to setTarget().
    return validClusterInfo(m_targetCourse->clusterId()) != nullptr;
}

void OpenCourseInfoWidget::updateDisplay()
{
    // Needs both m_targetCourse and m_courseInfo. It asks for no school data, so the school slots
    // can call it without starting another round.
    const bool member = viewerIsMember();
    m_shareBtn->setVisible(member && m_mode == InnerCard);
    m_studentListView->setVisible(member);
    m_auditorListView->setVisible(member);
    updateHeaders();
    updateButton();

    AvatarManager::instance().downloadClusterAvatar(m_targetCourse->clusterId(), QUrl(m_targetCourse->courseLogo), {});
    // Shows the picture at hand now. One that is downloaded later comes in through
    // onClusterAvatarChanged().
    updateAvatar();
    m_nameEdit->setText(cutToLength(m_targetCourse->courseName, m_nameEdit->maxLength()));
    // The tool tip is made from the whole name, since the field may hold a cut one.
    m_nameEdit->setToolTip(literalToolTip(m_targetCourse->courseName));
    m_schoolNameEdit->setText(m_schoolName);

    const QString &brief = m_targetCourse->courseIntroduce;
    m_briefLabel->setText(brief.isEmpty() ? m_briefLabel->placeholderText() : brief);
}

void OpenCourseInfoWidget::updateHeaders()
{
    const bool member = viewerIsMember();
    // An outsider's preview sits in the teachers' model, so its rows must not be counted as
    // teachers.
    const auto rowsOf = [member](const MembersListModel *model) { return member ? model->rowCount() : 0; };
    updateGroupHeader(m_teacherHeader, tr("Headteacher/Teacher"), rowsOf(m_teacherModel));
    updateGroupHeader(m_studentHeader, tr("Students"), rowsOf(m_studentModel), m_studentLimit);
    updateGroupHeader(m_auditorHeader, tr("Auditor"), rowsOf(m_auditorModel), m_auditorLimit);

    // Local records leave both counts at 0, which does not show because members do not see this
    // title.
    m_membersTitle->setText(
        groupHeaderText(tr("Class Members"), qint64(m_courseInfo->studentsNum + m_courseInfo->teacherCount)));
    m_membersTitle->setVisible(!member);
    // Compares the whole record, not the preview: 7 members show 6 rows and the label, 6 members
    // show no label.
    m_moreLabel->setVisible(!member && m_courseInfo->members.size() > MembersShownToOutsiders);
}

void OpenCourseInfoWidget::updateButton()
{
    // Only the course being joined has its button disabled. While a join of 5 is unanswered, a
    // card turned to 8 can still be used.
    const bool joining = m_unansweredJoins > 0 && m_joinCourseId == m_targetCourse->courseId;
    m_opBtn->setText(viewerIsMember() ? tr("Messages") : tr("Join Class"));
    m_opBtn->setEnabled(!joining);
}

void OpenCourseInfoWidget::updateAvatar()
{
    m_avatarWidget->setCurrentPixmap(AvatarManager::instance().getClusterAvatar(m_targetCourse->clusterId(), false),
                                     false);
}

void OpenCourseInfoWidget::onClusterAvatarChanged(const std::vector<ClusterID> &clusters)
{
    // Not updateDisplay(): its download would announce the next change.
    if (m_targetCourse && contains(clusters, m_targetCourse->clusterId()))
        updateAvatar();
}

void OpenCourseInfoWidget::getSchoolSettingInfo()
{
    if (!m_targetCourse)
        return;
    const quint64 schoolId = m_targetCourse->schoolUid;
    m_webProxyEngine->requestGetSchoolAuthInfo(schoolId);
    // Null while the settings are still loading. The limits are then read when
    // getSchoolSettingFinished() calls this method again.
    if (const auto settings = schoolSettings(schoolId, this, &OpenCourseInfoWidget::getSchoolSettingFinished)) {
        m_studentLimit = settings->getCourseStudentNum();
        m_auditorLimit = settings->getCourseAuditNum();
        updateDisplay();
    }
}

void OpenCourseInfoWidget::getSchoolSettingFinished(qulonglong schoolId, int networkError, int errorNo,
                                                    const QString &errorString)
{
    if (!m_targetCourse)
        return;
    // A record without a school id falls back on the course engine, so the load that has ended is
    // compared with a real school where one is known.
    const quint64 ownSchoolId = m_targetCourse->schoolUid != 0
                                    ? m_targetCourse->schoolUid
                                    : CourseEngine::instance()->getSchoolId(m_targetCourse->courseId);
    if (schoolSettingsArrived(this, ownSchoolId, schoolId, networkError, errorNo, errorString))
        getSchoolSettingInfo();
}

void OpenCourseInfoWidget::onGetSchoolInfo(const QByteArray &replyJsonData, int networkError, int errorNo,
                                           const QString & /*errorString*/)
{
    // Asked for by the target, whose school an answer must name; a popup stays open under the box.
    const quint64 schoolId = m_targetCourse ? m_targetCourse->schoolUid : 0;
    const auto name = schoolNameAnswer(this, this, replyJsonData, networkError, errorNo, schoolId);
    // No value means a failed request or another school's answer, and the name shown stays as it
    // is.
    if (name && m_targetCourse) {
        m_schoolName = *name;
        updateDisplay();
    }
}

void OpenCourseInfoWidget::onClickOpBtn(bool /*checked*/)
{
    if (!m_targetCourse)
        return;
    if (viewerIsMember())
        leaveForChat();
    else
        join();
}

void OpenCourseInfoWidget::join()
{
    // The request carries the viewer's nickname and telephone, so nothing is sent while they are
    // unknown.
    const auto me = contactsEngine()->getUserInfo(ownUid(), false);
    if (!me)
        return;
    // Set with the counter before updateButton(), which compares both to disable the button.
    m_joinCourseId = m_targetCourse->courseId;
    ++m_unansweredJoins;
    updateButton();

    // The chat can only be opened once the class itself has arrived.
    connect(contactsEngine(), &ContactsEngine::signalAddCluster, this, &OpenCourseInfoWidget::onAddCluster,
            Qt::UniqueConnection);
    m_webProxyEngine->requestAddCourseStudent(m_targetCourse->schoolUid, m_joinCourseId,
                                              {{me->nickname(), me->telephone()}});
}

void OpenCourseInfoWidget::onAddCourseStudentFinished(int networkError, int errorNo, const QString &errorJsonString)
{
    // An answer does not say which course it is for, so joins are only counted. After two requests
    // the first answer leaves 1, and the button of the course joined last stays disabled until the
    // second. The test keeps the count from falling below zero.
    if (m_unansweredJoins > 0) {
        --m_unansweredJoins;
        updateButton();
    }

    const bool joined = succeeded(networkError, errorNo);
    // Plain success needs no message, as onAddCluster() opens the chat. Success that comes with a
    // text is shown as information, a failure as a warning.
    if (joined && errorJsonString.isEmpty())
        return;
    const Hold hold = holdPop();
    const QString text = WebProxyError::convertAddCourseStudentError(networkError, errorNo, errorJsonString);
    if (joined)
        inform(this, this, text);
    else
        warn(this, this, text);
}

void OpenCourseInfoWidget::onAddCluster(const std::vector<ClusterID> &clusters)
{
    // The connection outlasts the join, so other classes are reported here as well. If the card
    // has since turned to another course, no chat opens.
    if (m_targetCourse && m_targetCourse->courseId == m_joinCourseId && contains(clusters, m_targetCourse->clusterId()))
        leaveForChat();
}

void OpenCourseInfoWidget::leaveForChat()
{
    const QPointer alive(this); // The host may replace the card with the chat.
    openChat(m_targetCourse->clusterId());
    // The signal is sent through this object, so it may only be emitted while the card still
    // exists.
    if (alive)
        emit signalColse();
}

void OpenCourseInfoWidget::onClikShare(bool /*checked*/)
{
    if (!m_targetCourse)
        return;
    // Held until share() has returned.
    const Hold hold = holdPop();
    ClassCardMessage{m_targetCourse->schoolUid, m_targetCourse->courseId, m_targetCourse->courseName}.share(
        mainWindow());
}

void OpenCourseInfoWidget::onClickBrief()
{
    // Takes the label's text, so an empty brief appears as its placeholder. Nothing is written
    // back to the label or the record here.
    auto *editor = new PopEditWidget(m_briefLabel->text(), nullptr);
    editor->setMaxLength(MaxBriefLength);
    editor->setReadOnly(m_briefLabel->isReadOnly());

    auto *dialog = new VyrCustomNormalDialog(VyrCustomNormalDialog::Compact, this);
    dialog->setTitleText(tr("Info"));
    dialog->setCenterWidget(editor, true);
    dialog->setCurrentFixSize(400, 210);
    connect(editor, &PopEditWidget::ok, dialog, &QDialog::accept);

    const Hold hold = holdPop();
    runDialog(this, dialog);
}
