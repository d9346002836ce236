#pragma once

#include "common/Hold.h"
#include "common/UserInfoGlobal.h"

#include <QPointer>
#include <QWidget>

class QTimer;

// The second base of a panel that lives in a drawer or a popup. It counts the panel's open dialogs, so that the host
// does not close under them, and names the parent for those dialogs.
class USERINFO_EXPORT BasePopupControl
{
public:
    explicit BasePopupControl(QObject *owner);
    virtual ~BasePopupControl();

    virtual void getSchoolSettingInfo(); // The drawer opens.
    virtual void resetUI();              // The drawer starts to close.
    virtual void chatWith(const VyrEngine::ClusterID &id, bool hostDriven);

    // addPop() now, and delayRemovePop() when the hold ends.
    Hold holdPop();

    void initPopTimer(QObject *owner);
    void addPop();
    void removePop();
    void delayRemovePop(); // Outlasts the click or focus change that ended the dialog.
    bool hasPop() const;
    void resetPop();

    static QWidget *mainWindow();
    QWidget *targetWidget() const;
    void setTargetWidget(QWidget *widget);

private:
    Q_DISABLE_COPY_MOVE(BasePopupControl)

    int popCount() const;
    void setPopCount(int count);

    QTimer *m_releaseTimer = nullptr; // Also carries the count, as its property "hasPop".
    QPointer<QWidget> m_targetWidget;
    Hold::Anchor m_holds;
};
