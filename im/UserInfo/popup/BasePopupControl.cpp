#include "BasePopupControl.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

constexpr int ReleaseDelayMsecs = 250;
constexpr char CountProperty[] = "hasPop";

QPointer<QWidget> cachedMainWindow;

} // namespace

BasePopupControl::BasePopupControl(QObject *owner)
{
    initPopTimer(owner);
}

BasePopupControl::~BasePopupControl()
{
    cachedMainWindow.clear();
}

void BasePopupControl::getSchoolSettingInfo() {}

void BasePopupControl::resetUI() {}

void BasePopupControl::chatWith(const VyrEngine::ClusterID & /*id*/, bool /*hostDriven*/) {}

Hold BasePopupControl::holdPop()
{
    addPop();
    return m_holds.issue([this] { delayRemovePop(); });
}

void BasePopupControl::initPopTimer(QObject *owner)
{
    if (m_releaseTimer)
        return;
    m_releaseTimer = new QTimer(owner);
    m_releaseTimer->setObjectName(QStringLiteral("popReleaseTimer"));
    m_releaseTimer->setInterval(ReleaseDelayMsecs);
    m_releaseTimer->setSingleShot(true);
    QObject::connect(m_releaseTimer, &QTimer::timeout, m_releaseTimer, [this] { removePop(); });
}

void BasePopupControl::addPop()
{
    setPopCount(popCount() + 1);
}

void BasePopupControl::removePop()
{
    setPopCount(std::max(0, popCount() - 1));
}

void BasePopupControl::delayRemovePop()
{
    if (m_releaseTimer->isActive())
        removePop();
    else
        m_releaseTimer->start();
}

bool BasePopupControl::hasPop() const
{
    return popCount() > 0;
}

void BasePopupControl::resetPop()
{
    setPopCount(0);
    // What was still to be released would otherwise take away the count of a later dialog.
    m_holds = {};
    m_releaseTimer->stop();
}

QWidget *BasePopupControl::mainWindow()
{
    if (!cachedMainWindow) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [](QWidget *window) { return qobject_cast<QMainWindow *>(window); });
        cachedMainWindow = found == windows.end() ? nullptr : *found;
    }
    return cachedMainWindow;
}

QWidget *BasePopupControl::targetWidget() const
{
    return m_targetWidget ? m_targetWidget.data() : mainWindow();
}

void BasePopupControl::setTargetWidget(QWidget *widget)
{
    m_targetWidget = widget;
}

int BasePopupControl::popCount() const
{
    return m_releaseTimer->property(CountProperty).toInt();
}

void BasePopupControl::setPopCount(int count)
{
    m_releaseTimer->setProperty(CountProperty, count);
}
