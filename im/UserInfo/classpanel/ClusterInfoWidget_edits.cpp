// The edits and switches: what each sends, and when a press on one is refused.
#include "ClusterInfoWidget.h"

#include "common/AvatarDialog.h"
#include "common/Dialogs.h"
#include "common/Membership.h"
#include "common/Text.h"
#include "members/ClassActions.h"
#include "members/ClusterMemberListModel.h"
#include "members/MemberListView.h"
#include "members/School.h"

#include <VyrWidgets.h>
#include <WebProxyEngine.h>

#include <QCheckBox>

using namespace VyrEngine;

// These numbers go out as the field of requestEditCourse(). They are written out so that sorting
// or inserting entries does not change what is sent.
enum ClusterInfoWidget::CourseEditField : int {
    CourseEditName = 1,
    CourseEditAvatar = 2,
    CourseEditBrief = 3,
    CourseEditEveryoneCanJoin = 4,
    CourseEditAllowAddFriend = 5,
    CourseEditDisplayJoinEntry = 6,
    CourseEditAllowTempClassroom = 7,
    CourseEditTeacherCanAddLesson = 8,
    CourseEditAvatarUrl = 9,
    CourseEditStudentCanChangeNickname = 10,
};

namespace {

// Ends an edit, and answers its text if the user changed what the field showed. That may be cut to the field's length,
// hold doubled blanks, or stand in for an empty value, and is saved only when it was changed: also a field that was
// typed in and then put back as it was sends nothing.
std::optional<QString> takeEdit(QLineEdit *edit, const QString &shown)
{
    // Read before the flag is reset below. Resetting it in every case means that a second loss of
    // focus without new typing sends nothing.
    const bool edited = edit->isModified() && !edit->isReadOnly();
    edit->setModified(false);
    if (!edited)
        return std::nullopt;
    if (showsStored(edit, shown)) {
        edit->setText(cutToLength(shown, edit->maxLength()));
        return std::nullopt;
    }
    // Blanks at both ends go and runs of blanks become one: "  Class   7 " is saved as "Class 7".
    // The result may be empty, and the callers decide what that means.
    return edit->text().simplified();
}

} // namespace

void ClusterInfoWidget::editCourse(const ClusterID &id, CourseEditField field, const QVariant &value)
{
    m_webProxyEngine->requestEditCourse(schoolIdOf(id), id.id(), field, value);
}

void ClusterInfoWidget::onNameChanged()
{
    // The stored name is what the field was filled from. Without a record nothing can be compared
    // or sent, but the edit is still ended.
    const auto cluster = contactsEngine()->getClusterInfo(m_clusterId, 0);
    const auto name = takeEdit(m_clusterNameEdit, cluster ? cluster->name() : QString());
    if (!name || !cluster)
        return;
    // A class must keep a name, so an emptied field gets the stored one back. The same happens
    // when only blanks differed, which clears them from the field.
    if (name->isEmpty() || *name == cluster->name())
        m_clusterNameEdit->setText(cutToLength(cluster->name(), m_clusterNameEdit->maxLength()));
    else
        m_webProxyEngine->requestEditCourse(cluster->schoolId(), m_clusterId.id(), CourseEditName, *name);
}

void ClusterInfoWidget::onMyNiceNameChanged()
{
    const auto cluster = contactsEngine()->getClusterInfo(m_clusterId, 0);
    const auto me = cluster ? cluster->getMember(ownUid()) : nullptr;
    const auto alias = takeEdit(m_aliasEdit, me ? shownAlias(*me) : QString());
    if (!alias || !me)
        return;

    showOwnAlias(*cluster); // The new alias shows once the service has taken it.
    // The member is changed through the model of its role, and setData() below carries the new
    // alias. A role without a model has no way to save one.
    ClusterMemberListModel *model = roleModelOf(me);
    // An empty alias gets past this check if a nickname is stored, so it clears the nickname. The
    // class name, in contrast, is put back when it is emptied.
    if (!model || *alias == me->nickname())
        return;

    // rowOfMember() answers the first row for a member that the model lacks.
    const QModelIndex row = model->index(model->rowOfMember(me->id()));
    // The id is compared so that an alias for a member missing from the model does not go to
    // whoever stands in the first row.
    if (const auto member = memberAt(row); member && member->id() == me->id())
        model->setData(row, *alias, Qt::EditRole);
}

ClusterMemberListModel *ClusterInfoWidget::roleModelOf(const ClusterMemberInfoPtr &member) const
{
    switch (member->lessonIdentity()) {
    case ClusterMemberInfo::LessonTeacher:
    case ClusterMemberInfo::LessonAssistant:
        return m_teacherModel;
    case ClusterMemberInfo::LessonStudent:
        return m_studentModel;
    case ClusterMemberInfo::LessonAuditor:
        return m_auditorModel;
    default:
        return nullptr;
    }
}

void ClusterInfoWidget::onClickAvatar()
{
    // The class may change while the dialog is open. The picture is still sent for the class it
    // was chosen for, but drawn only if that class is still shown.
    const ClusterID id = m_clusterId;
    const Hold hold = holdPop();
    const auto picked = pickAvatar(this, targetWidget(), MakeAvatarWidget::ClassAvatar, tr("Set Profile Photo"));
    if (!picked || picked->pixmap.isNull())
        return;

    if (id == m_clusterId)
        m_avatarWidget->setCurrentPixmap(picked->pixmap, false);
    // A group takes the picture as PNG data through its own request, whose answer is expected
    // first. A class takes either the PNG data or, if the choice came with an address, just that
    // address.
    if (id.type() == ClusterTypeGroup) {
        m_avatarAnswers.expect(id);
        m_webProxyEngine->requestSetClusterAvatar(id, picked->png());
    } else if (picked->url.isEmpty()) {
        editCourse(id, CourseEditAvatar, picked->png());
    } else {
        editCourse(id, CourseEditAvatarUrl, picked->url);
    }
}

void ClusterInfoWidget::onClickBrief()
{
    const bool owner = isCharger();
    // Someone who cannot edit gets the dialog for reading, and an empty brief leaves nothing to
    // read.
    if (!owner && m_briefText.isEmpty())
        return;

    auto *editor = new PopEditWidget(m_briefText, nullptr);
    editor->setMaxLength(MaxBriefLength);
    editor->setReadOnly(!owner);
    auto *dialog = new VyrCustomNormalDialog(VyrCustomNormalDialog::Compact, this);
    dialog->setTitleText(owner ? tr("Set Info") : tr("Info"));
    dialog->setCenterWidget(editor, true);
    dialog->setCurrentFixSize(400, owner ? 210 : 180);
    connect(editor, &PopEditWidget::ok, dialog, &QDialog::accept);

    const ClusterID id = m_clusterId;
    // Taken from the editor after the length limit is set, so that a change made by the editor
    // itself, such as cutting a long brief, does not count as the user's edit.
    const QString untouched = editor->text();
    QString brief;
    const Hold hold = holdPop();
    if (!runDialog(this, dialog, [&] { brief = editor->text(); }) || brief == untouched)
        return;

    // Looked up by the id kept from before the dialog, not by the class shown now, and compared
    // again because the stored brief may have changed while the dialog was open.
    const auto cluster = contactsEngine()->getClusterInfo(id, 0);
    if (!cluster || brief == cluster->brief())
        return;
    if (id == m_clusterId)
        showBrief(brief);
    editCourse(id, CourseEditBrief, brief);
}

void ClusterInfoWidget::onMsgFreeToggled(bool checked)
{
    if (takeSwitch(m_msgFreeCheck, checked))
        contactsEngine()->requestSetClusterMsgFree(m_clusterId, !checked);
}

void ClusterInfoWidget::onMuteToggled(bool checked)
{
    if (takeSwitch(m_muteAllCheck, checked))
        contactsEngine()->requestSetClusterMute(m_clusterId, !checked);
}

void ClusterInfoWidget::onAllowJoinToggled(bool checked)
{
    setPermission(m_allowJoinCheck, CourseEditEveryoneCanJoin, checked);
}

void ClusterInfoWidget::onAllowFriendlyToggled(bool checked)
{
    setPermission(m_allowFriendCheck, CourseEditAllowAddFriend, checked);
}

void ClusterInfoWidget::onInviteStateToggled(bool checked)
{
    setPermission(m_inviteStateCheck, CourseEditDisplayJoinEntry, checked);
}

void ClusterInfoWidget::onAllowTempClassroomToggled(bool checked)
{
    setPermission(m_allowTempClassroomCheck, CourseEditAllowTempClassroom, checked);
}

void ClusterInfoWidget::onAllowTeacherAddLessonToggled(bool checked)
{
    setPermission(m_allowTeacherAddLessonCheck, CourseEditTeacherCanAddLesson, checked);
}

void ClusterInfoWidget::onAllowStudentModifyClassNicknameToggled(bool checked)
{
    setPermission(m_allowStudentAliasCheck, CourseEditStudentCanChangeNickname, checked);
}

// The click has already changed the box, so granted is its new state and setting the opposite puts
// it back. setChecked() does not emit clicked(), so this does not call the slot again.
void ClusterInfoWidget::setPermission(QCheckBox *box, CourseEditField field, bool granted)
{
    if (!refusalFor(box).isEmpty()) // The press was refused, but still reached the switch and became a click.
        box->setChecked(!granted);
    else if (takeSwitch(box, granted))
        editCourse(m_clusterId, field, granted);
}

// The page shows its switches before its first class, when there is nothing to switch.
bool ClusterInfoWidget::takeSwitch(QCheckBox *box, bool checked)
{
    if (namesCluster(m_clusterId))
        return true;
    box->setChecked(!checked);
    return false;
}

// Why the signed-in user cannot use the edit or switch; empty when there is nothing to say.
QString ClusterInfoWidget::refusalFor(const QWidget *pressed) const
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(pressed)) {
        // Comes before the check for a teaching class, so that a student is told about the closed
        // permission first.
        if (isStudent() && edit->isReadOnly())
            return tr("The head teacher has closed the permission to modify the class nickname");
        return edit == m_clusterNameEdit && isTeachingClass() ? teachingClassRefusal() : QString();
    }
    if (isStudent() || !qobject_cast<const QCheckBox *>(pressed))
        return {};
    if (!isCharger()) {
        // Outside the permission switches a teacher has switches of their own, such as muting
        // notifications. Those are enabled, so they get no refusal.
        const bool readOnlyForTeacher = isTeacher() && !pressed->isEnabled();
        return readOnlyForTeacher ? tr("Only the headteacher can modify the class management") : QString();
    }

    // For the owner of a teaching class the two joining switches are refused even when they are
    // enabled; the others go through without a message.
    if (isTeachingClass())
        return pressed == m_allowJoinCheck || pressed == m_inviteStateCheck ? teachingClassRefusal() : QString();
    // The signed-in user is the owner here, and showRoleControls() disables an owner's switch only
    // when the school's settings forbid it, so the reason is certain.
    if (!pressed->isEnabled())
        return tr("This feature is not available on your school Settings.");
    // The entrance depends on joining. This switch stays enabled while the class is closed, so the
    // refusal and the undoing in setPermission() are what enforce the order.
    if (pressed == m_inviteStateCheck && !m_allowJoinCheck->isChecked())
        return tr("Please enable the \"Open to join the class\" permission to set");
    return {};
}
