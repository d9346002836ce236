#pragma once

#include "OpenCourseInfo.h"
#include "popup/BasePopupControl.h"

#include <map>

class MembersListModel;
class QLabel;
class QPushButton;
class VyrBriefLabel;
class VyrListView;
class VyrProfilePhotoWidget;
class VyrScrollArea;
class VyrTextLineEdit;

namespace VyrEngine {
class WebProxyEngine;
}

// The card of an open course, floating or embedded. An outsider can join the course from it, a member open its chat.
// The card fetches no course by itself: call requestOpenCourse() first, and show the card when that succeeds.
class USERINFO_EXPORT OpenCourseInfoWidget : public QWidget, public BasePopupControl
{
    Q_OBJECT

public:
    enum Mode { Popup = 0, InnerCard = 1 };

    explicit OpenCourseInfoWidget(Mode mode, QWidget *parent = nullptr);

    // The callback, which may be empty, runs later from the event loop, unless the context dies first.
    static void requestOpenCourse(QObject *context, quint64 courseId,
                                  std::function<void(int networkError, int errorNo)> callback);
    static void popup(quint64 courseId, QPoint pos, QWidget *parent = nullptr); // Always over the main window.
    static OpenCourseInfoWidget *createInnerCard(QWidget *parent = nullptr);

    void setTarget(quint64 courseId); // Changes nothing for a course that is neither the user's own nor fetched.
    void setCourseInfo(std::shared_ptr<OpenCourseInfo> course); // Lists the record's members under the target.
    void getSchoolSettingInfo() override;

    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent *event) override;

signals:
    void signalColse(); // A chat was opened, so the card has done its work.

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onClickOpBtn(bool checked);
    void onAddCourseStudentFinished(int networkError, int errorNo, const QString &errorJsonString);
    void onAddCluster(const std::vector<VyrEngine::ClusterID> &clusters);
    void onClusterAvatarChanged(const std::vector<VyrEngine::ClusterID> &clusters);
    void getSchoolSettingFinished(qulonglong schoolId, int networkError, int errorNo, const QString &errorString);
    void onGetSchoolInfo(const QByteArray &replyJsonData, int networkError, int errorNo, const QString &errorString);
    void onClikShare(bool checked);
    void onClickBrief();

    void onTeacherModelReset();
    void onStudentModelReset();
    void onAuditorModelReset();

private:
    static OpenCourseInfoPtr cachedCourse(quint64 courseId);

    void setupUi();
    QWidget *setupHeader();
    void setupLists();
    void setupBody();
    void setupButton();

    void showTarget(const OpenCourseInfoPtr &course);
    bool viewerIsMember() const;
    void updateDisplay();
    void updateHeaders();
    void updateButton();
    void updateAvatar();
    void join();
    void leaveForChat();

    static std::map<quint64, OpenCourseInfoPtr> m_mapOpenCourse; // By course id.

    VyrProfilePhotoWidget *m_avatarWidget = nullptr;
    VyrTextLineEdit *m_nameEdit = nullptr;
    VyrTextLineEdit *m_schoolNameEdit = nullptr;
    QPushButton *m_shareBtn = nullptr;
    VyrBriefLabel *m_briefLabel = nullptr;
    QLabel *m_membersTitle = nullptr;
    MembersListModel *m_teacherModel = nullptr; // For an outsider, the first few members of any role.
    VyrListView *m_teacherListView = nullptr;
    MembersListModel *m_studentModel = nullptr;
    VyrListView *m_studentListView = nullptr;
    MembersListModel *m_auditorModel = nullptr;
    VyrListView *m_auditorListView = nullptr;
    QLabel *m_teacherHeader = nullptr;
    QLabel *m_studentHeader = nullptr;
    QLabel *m_auditorHeader = nullptr;
    QLabel *m_moreLabel = nullptr;
    QWidget *m_contentWidget = nullptr;
    VyrScrollArea *m_scrollArea = nullptr;
    QPushButton *m_opBtn = nullptr;

    const Mode m_mode;
    OpenCourseInfoPtr m_courseInfo; // Whose members are listed.
    VyrEngine::WebProxyEngine *m_webProxyEngine = nullptr;
    int m_studentLimit = 0;
    int m_auditorLimit = 0;
    OpenCourseInfoPtr m_targetCourse; // What everything else is about.
    QString m_schoolName;
    quint64 m_wantedCourseId = 0; // Ahead of the target while a course record is on its way.
    quint64 m_joinCourseId = 0;   // The course that the user last asked to join.
    int m_unansweredJoins = 0;
};
