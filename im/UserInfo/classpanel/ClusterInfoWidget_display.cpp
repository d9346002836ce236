// Following the class, its school and the engines, and drawing what they say. A redraw never walks the members.
#include "ClusterInfoWidget.h"

#include "common/CourseRecord.h"
#include "common/Membership.h"
#include "common/Text.h"
#include "members/ClusterMemberListModel.h"
#include "members/ClusterMemberListSearchFilterModel.h"
#include "members/GroupHeader.h"
#include "members/School.h"

#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QCheckBox>
#include <QScopedValueRollback>

using namespace VyrEngine;

namespace {

// A redraw leaves alone what the user is typing.
void showUnlessEdited(QLineEdit *edit, const QString &text)
{
    // A read-only field does not count as being edited, so a field that was locked while it held
    // typed text takes the stored text again.
    const bool beingEdited = edit->isModified() && !edit->isReadOnly();
    // The stored text is cut before it is compared, because the field can hold no more than that.
    // Comparing the full text would find a difference at every redraw of a long name and set the
    // field again, which moves the cursor.
    if (const QString shown = cutToLength(text, edit->maxLength()); !beingEdited && edit->text() != shown)
        edit->setText(shown);
}

} // namespace

void ClusterInfoWidget::onChatWith(const ClusterID &id, bool /*bScroll*/, bool /*bOpenHomework*/,
                                   bool /*bCreateTempClassroom*/)
{
    turnTo(id);
}

void ClusterInfoWidget::onSelectedWith(const ClusterID &id)
{
    turnTo(id);
}

void ClusterInfoWidget::turnTo(const ClusterID &id)
{
    // An id of zero means that there is no class yet, so the first call goes through even if the
    // ids compare equal. Later calls for the class already shown change nothing and keep the
    // search and the scroll position.
    if (!isClassOrGroup(id) || (m_clusterId.id() != 0 && m_clusterId == id))
        return;

    m_clusterId = id;
    // The old class's data must go before the new one is drawn, since showClass() reads the school
    // name, settings and limits from the members.
    forgetClass();
    {
        // Clearing the search and switching the models can emit signals. Until all of them have
        // the new id, updateDisplay() returns at once, so nothing is drawn from a mix of two
        // classes.
        const QScopedValueRollback turning(m_turning, true);
        m_searchEdit->clear();
        for (ClusterMemberListModel *model : {m_teacherModel, m_studentModel, m_auditorModel, m_allMemberModel})
            model->setClusterId(id);
        m_searchFilterModel->chatWith(id);
    }
    scrollToTop();

    if (validClusterInfo(id))
        updateDisplay(true);
    else // Until its record comes, the class must not wear the name and the buttons of the one before.
        showClass(ClusterInfo(), true);
    // Runs after showClass() has set the row for the new role. A user who may not see the
    // management of this class must not keep the page open from the last one. isHidden() tells the
    // row's own state, even while the whole panel is not on screen.
    if (m_managementRowBtn->isHidden())
        resetUI();

    // A closed drawer asks when it opens.
    if (m_mode == Inner || !visibleRegion().isEmpty())
        getSchoolSettingInfo();
}

// Brings everything that depends on the class or its school back to the unknown state. setText()
// also resets the modified flag, so takeEdit() and showUnlessEdited() treat both edits as
// untouched.
void ClusterInfoWidget::forgetClass()
{
    // This also drops a half-typed edit, which would otherwise be saved to the next class.
    m_clusterNameEdit->setText({});
    m_aliasEdit->setText({});
    showCourseAttr(ClusterInfo(), std::nullopt);

    m_schoolName.clear();
    m_schoolNameEdit->hide();
    m_schoolSettings.reset();
    m_studentLimit = 0;
    m_auditorLimit = 0;
    m_allowQuitCourse = false;
    m_schoolAwaitsRecord = false;
}

void ClusterInfoWidget::getSchoolSettingInfo()
{
    const auto cluster = validClusterInfo(m_clusterId);
    // Without a record the school is not known. The flag makes onUpdateClusterInfo() call this
    // again when the record arrives; a record with school id 0 ends the waiting without settings.
    m_schoolAwaitsRecord = !cluster;
    const quint64 schoolId = cluster ? getSchoolId(cluster) : 0;
    if (schoolId == 0)
        return;

    m_webProxyEngine->requestGetSchoolAuthInfo(schoolId);
    // If the settings are not at hand yet, getSchoolSettingFinished() runs this function again
    // once they are, and the second pass gets beyond the check below.
    const auto settings = schoolSettings(schoolId, this, &ClusterInfoWidget::getSchoolSettingFinished);
    if (!settings)
        return;

    m_schoolSettings = settings;
    m_studentLimit = settings->getCourseStudentNum();
    m_auditorLimit = settings->getCourseAuditNum();
    m_allowQuitCourse = settings->isAllowQuitCourse();
    m_schoolNameEdit->show();
    // Drawn again because the quit button and the permission switches depend on the members set
    // just above; the first drawing of the class took place without them.
    showRoleControls(*cluster);
    updateHeaders();
}

void ClusterInfoWidget::getSchoolSettingFinished(qulonglong schoolId, int networkError, int errorNo,
                                                 const QString &errorString)
{
    if (schoolSettingsArrived(this, getSchoolId(), schoolId, networkError, errorNo, errorString))
        getSchoolSettingInfo();
}

void ClusterInfoWidget::onGetSchoolInfo(const QByteArray &replyJsonData, int networkError, int errorNo,
                                        const QString & /*errorString*/)
{
    if (const auto name = schoolNameAnswer(this, this, replyJsonData, networkError, errorNo, getSchoolId())) {
        m_schoolName = *name;
        // The member keeps the whole name and only the field gets the cut one. showClass() fills
        // the field from the member at each redraw.
        m_schoolNameEdit->setText(cutToLength(m_schoolName, m_schoolNameEdit->maxLength()));
    }
}

void ClusterInfoWidget::onUpdateClusterInfo(const std::vector<ClusterID> &clusters)
{
    if (!contains(clusters, m_clusterId))
        return;
    // The record is drawn first; the settings then add to it if the class was still waiting for
    // its school.
    updateDisplay(false);
    if (m_schoolAwaitsRecord)
        getSchoolSettingInfo();
}

void ClusterInfoWidget::onUpdateUserInfo(const std::vector<quint64> &users)
{
    // Of the user records, the panel's redraw uses only the signed-in user's, whose display name
    // stands in for a missing alias.
    if (contains(users, ownUid()))
        updateDisplay(false);
}

void ClusterInfoWidget::onUpdateClusterMemberInfo(const ClusterID &id, const std::vector<quint64> & /*members*/)
{
    if (id == m_clusterId)
        updateDisplay(false);
}

void ClusterInfoWidget::onCoursePixmapChanged(quint64 /*schoolId*/, quint64 courseId)
{
    if (courseId == m_clusterId.id())
        updateDisplay(true);
}

void ClusterInfoWidget::updateDisplay(bool updateAvatar)
{
    if (m_turning)
        return;
    // Comes before the record is looked up, so that the add button follows the role even when
    // there is no record to draw.
    adjustBtnPos();
    const auto cluster = validClusterInfo(m_clusterId);
    if (!cluster)
        return;

    showClass(*cluster, updateAvatar);
    // A record that carries the permission mask is enough. Otherwise the mask comes from the
    // course info, and until that answers the switches stay as they were, which after a turn means
    // off.
    if (cluster->hasCourseAttr()) {
        showCourseAttr(*cluster, cluster->courseAttr());
        return;
    }
    withCourseInfo(this, getSchoolId(cluster), m_clusterId.id(), [this, id = m_clusterId](const CourseInfoPtr &course) {
        // The answer may come after the panel has turned, so both the record and the id are
        // checked again before its mask is drawn.
        if (const auto current = validClusterInfo(id); course && current && id == m_clusterId)
            showCourseAttr(*current, course->courseAttr);
    });
}

void ClusterInfoWidget::showClass(const ClusterInfo &cluster, bool updateAvatar)
{
    if (updateAvatar)
        m_avatarWidget->setCurrentPixmap(AvatarManager::instance().getClusterAvatar(m_clusterId, false), false);
    showRoleControls(cluster);

    showUnlessEdited(m_clusterNameEdit, cluster.name());
    m_clusterNameEdit->setToolTip(literalToolTip(cluster.name()));
    m_schoolNameEdit->setText(cutToLength(m_schoolName, m_schoolNameEdit->maxLength()));
    showOwnAlias(cluster);
    showBrief(cluster.brief());

    const auto config = cluster.userConfig();
    m_msgFreeCheck->setChecked(config && config->isMsgFree());
    m_muteAllCheck->setChecked(cluster.isMute());
    updateHeaders();
}

void ClusterInfoWidget::showOwnAlias(const ClusterInfo &cluster)
{
    // Someone who is not in the member list, or has no name to show, leaves the field as it is.
    const auto me = cluster.getMember(ownUid());
    if (const QString alias = me ? shownAlias(*me) : QString(); !alias.isEmpty())
        showUnlessEdited(m_aliasEdit, alias);
}

QString ClusterInfoWidget::shownAlias(const ClusterMemberInfo &me)
{
    // An empty nickname falls back on the display name. onMyNiceNameChanged() compares with the
    // same text, so a display name that was merely shown is not saved as a nickname.
    if (!me.nickname().isEmpty())
        return me.nickname();
    const auto user = contactsEngine()->getUserInfo(ownUid(), false);
    return user ? user->displayName() : QString();
}

void ClusterInfoWidget::showBrief(const QString &brief)
{
    // The member keeps the real text, so the placeholder for an empty brief does not get into the
    // editor that onClickBrief() opens.
    m_briefText = brief;
    m_briefLabel->setText(brief.isEmpty() ? tr("The headteacher did not write anything~") : brief);
}

// What the signed-in user's role and the school allow. A school whose settings are not known forbids no switch.
void ClusterInfoWidget::showRoleControls(const ClusterInfo &cluster)
{
    m_teachingClass = isTeachingCourseType(cluster.courseType());
    const bool owner = cluster.ownerUID() == ownUid();
    const bool leads = leadsClass(cluster);
    const bool seesManagement = owner || leads;

    m_avatarWidget->setEditable(owner);
    m_clusterNameEdit->setReadOnly(!owner || m_teachingClass);
    m_shareBtn->setVisible(leads);
    m_dissolveBtn->setVisible(owner);
    // The school must allow quitting, and m_allowQuitCourse is false until its settings arrive, so
    // the button stays hidden until then.
    m_quitClusterBtn->setVisible(!owner && !m_teachingClass && m_allowQuitCourse);

    // The wrapper from createSpaceWidget() is hidden and not just the row, so that the gap above
    // goes too. The same holds for the mute row.
    m_qrRowBtn->parentWidget()->setVisible(leads);
    m_briefArrowBtn->setVisible(owner || !cluster.brief().isEmpty());
    m_muteAllRow->parentWidget()->setVisible(leads);
    m_managementRowBtn->setVisible(seesManagement);
    // Exactly one of the management row and this switch is visible. Here the switch only shows the
    // setting, which is why it is disabled.
    m_allowFriendMainCheck->setVisible(!seesManagement);
    m_allowFriendMainCheck->setEnabled(false);

    for (QWidget *row : {m_allowJoinRow, m_inviteStateRow, m_teacherAddLessonRow, m_studentAliasRow})
        row->setVisible(seesManagement);
    const auto &school = m_schoolSettings;
    // The owner can press the switch while the settings are unknown or if they allow it. Once they
    // forbid it, the switch is disabled and refusalFor() names the school as the reason.
    m_allowJoinCheck->setEnabled(owner && (!school || school->isAllowAnyoneJoin()));
    m_inviteStateCheck->setEnabled(owner);
    m_allowTeacherAddLessonCheck->setEnabled(owner && (!school || school->isAllowTeacherAddClass()));
    m_allowFriendCheck->setEnabled(owner && (!school || school->isAllowAddFriend()));
    m_allowStudentAliasCheck->setEnabled(owner);
}

// Without a mask, no permission shows as granted.
void ClusterInfoWidget::showCourseAttr(const ClusterInfo &cluster, std::optional<quint32> mask)
{
    // Stored before anything is drawn, because adjustBtnPos() at the end reads it to decide on the
    // add button.
    m_courseAttr = mask;
    // This bit forbids, while the others grant, so it is negated. The check of the mask in front
    // keeps an unknown mask from showing as allowed.
    const bool allowFriend = mask && !ClusterInfo::disableAddFriendInGroup(*mask);
    const bool allowStudentAlias = mask && ClusterInfo::studentCanChangeNickname(*mask);

    m_allowJoinCheck->setChecked(mask && ClusterInfo::everyoneCanJoin(*mask));
    m_inviteStateCheck->setChecked(mask && ClusterInfo::displayJoinEntry(*mask));
    m_allowTeacherAddLessonCheck->setChecked(mask && ClusterInfo::teacherCanAddLesson(*mask));
    m_allowFriendCheck->setChecked(allowFriend);
    m_allowFriendMainCheck->setChecked(allowFriend);
    m_allowStudentAliasCheck->setChecked(allowStudentAlias);
    // The student permission decides for everyone who does not lead the class, auditors included.
    m_aliasEdit->setReadOnly(!leadsClass(cluster) && !allowStudentAlias);
    adjustBtnPos();
}

void ClusterInfoWidget::updateHeaders()
{
    const int teachers = m_teacherModel->rowCount({});
    const int students = m_studentModel->rowCount({});
    const int auditors = m_auditorModel->rowCount({});
    updateGroupHeader(m_teacherHeaderLabel, tr("Headteacher/Teacher"), teachers);
    updateGroupHeader(m_studentHeaderLabel, tr("Students"), students, m_studentLimit);
    updateGroupHeader(m_auditorHeaderLabel, tr("Auditor"), auditors, m_auditorLimit);
    // The total is the sum of the three groups: 2 teachers, 30 students and 1 auditor give 33.
    m_memberHeaderLabel->setText(groupHeaderText(tr("Class Members"), teachers + students + auditors));
}

void ClusterInfoWidget::adjustBtnPos()
{
    const bool openToJoin = m_courseAttr && ClusterInfo::everyoneCanJoin(*m_courseAttr);
    // The owner may add members at any time, a teacher only while the class is known to be open to
    // join, and others not at all. The user must also be a member of the class.
    const bool canAddMember = ownMember(m_clusterId) && (isCharger() || (isTeacher() && openToJoin));
    m_addBtn->setVisible(canAddMember);
}
