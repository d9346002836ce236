#pragma once

#include "Hold.h"
#include "UserInfoGlobal.h"

#include <QWidget>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QTimer;
class WaitingSpinnerWidget;

// The base of every widget that shows one person, as a floating card or as a page embedded in the host. It brings the
// floating frame, the busy state, a close that saves first, and the makings of a card's rows.
class USERINFO_EXPORT PersonInfoBaseWidget : public QWidget
{
    Q_OBJECT

public:
    PersonInfoBaseWidget(QWidget *parent, WidgetDisplayType type);

    virtual void setFromSchoolId(quint64 schoolId);
    virtual void setFromClusterId(quint64 clusterId);
    virtual void setPersonId(quint64 uid);
    virtual void setIsFromAClass(bool fromAClass);
    virtual void updatePersonDetails();
    virtual void clearUiPersonDetails();
    virtual void saveBeforeClose();

    // While a hold is out, a floating card survives the deactivation that its own dialogs cause.
    Hold keepOpen();

signals:
    void signalClose();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    bool isFloating() const { return m_displayType == FloatDisplay; }
    void becomeFloatingWindow(Qt::WindowFlags flags); // Translucent, dragged by its top band, deleted on close.
    void closeWidget();

    void initWaitingSpinnerWidget();
    void showLoading(const QString &text);
    void stopLoading();
    void requestTimeout();
    void abandonLoading(); // For a card that turns away from what it is waiting for.

    static RoleInClusterType getRoleTypeInCluster(VyrEngine::ClusterMemberInfo::Identity identity,
                                                  VyrEngine::ClusterMemberInfo::LessonIdentity lessonIdentity);

    QLabel *createTitleLabel(const QString &text);
    QLabel *createLeftLabel(const QString &text, int width = -1);
    QLabel *createRightLabel();
    QBoxLayout *createCompanyItemLayout(const QString &title, const QString &nickname, const QString &mobile);
    // Replaces the layout's content by a block for each of the schools that has an employee record of the person.
    void fillCompanyLayout(QBoxLayout *layout, const std::vector<std::shared_ptr<Org::SchoolInfo>> &schools,
                           quint64 uid);
    static QGridLayout *createRowGrid(const QMargins &margins = {}); // For captions and values.
    static void deleteLayoutAllItem(QLayout *layout);
    static void setGridLayoutLineVisible(QGridLayout *grid, QWidget *widget, bool visible);
    static void setHLayoutLineVisible(QHBoxLayout *layout, bool visible);

    const WidgetDisplayType m_displayType;
    WaitingSpinnerWidget *m_pSpinner = nullptr;
    QTimer *m_pRequestTimer = nullptr;
    bool m_bFromAClass = false;
    bool m_bClosing = false;
    bool m_bKeepOpen = false; // Written by keepOpen() alone.
    bool m_bSavedOnClose = false;

private:
    friend class ProfileRows; // Builds a part of its card with the card's own means.

    void onKickout();

    int m_holdCount = 0;
    Hold::Anchor m_holds;
};
