/*
 * Gives access to settings, usage tracking and widget styling, partly through shared objects built
 * on first use. The settings and the track keep nothing of their own here: they read and write the
 * world object, so a change is seen wherever that is read. The styling and gesture helpers act
 * directly on the widget they are given.
 */
#include <VyrUtils.h>

#include "world/World.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QScroller>
#include <QStyle>
#include <QTouchDevice>

using StandIn::world;

VyrSettings *VyrSettings::instance(const QString & /*name*/)
{
    static VyrSettings settings;
    return &settings;
}

bool VyrSettings::isEnabledTeenModeConfig(int config) const
{
    return config == TeenModeAddFriend && world().youthMode;
}

QLocale VyrSettings::getUiLocaleLang() const
{
    return world().locale;
}

QString VyrSettings::getSaveAsFilesPath() const
{
    return world().saveFolder;
}

void VyrSettings::setSaveAsFilesPath(const QString &filePath)
{
    // Takes the path of a file and keeps its folder: "/a/b/c.txt" is stored as "/a/b".
    world().saveFolder = QFileInfo(filePath).absolutePath();
}

VyrTrack *VyrTrack::instance()
{
    static VyrTrack track;
    return &track;
}

void VyrTrack::setEnterChatForwardPage(const QString &page)
{
    world().lastChatOrigin = page;
}

GlobalStyle *GlobalStyle::getInstance()
{
    static GlobalStyle style;
    return &style;
}

void GlobalStyle::applyCurrentStyle(QWidget *widget, const QString &style, bool repolish)
{
    // Set before the polish below, since a style sheet tests properties while it polishes. A
    // widget not yet polished picks the value up when it is first shown.
    widget->setProperty("PropertyStyle_Zentrio", style);
    if (repolish || widget->testAttribute(Qt::WA_WState_Polished)) { // No later polish would bring the style.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

void GlobalStyle::applyCurrentFontSize(QWidget *widget, int pixelSize, QFont::Weight weight)
{
    // Starts from the widget's present font so that family and slant survive.
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    widget->setFont(font);
}

void GlobalStyle::disableOsFocusEffect(QWidget *widget)
{
    widget->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void GestureHandle::grabScollAreaScroll(QAbstractScrollArea *area, bool enable)
{
    // Gesture recognition costs time on every event, so it is only set up where a finger can use it.
    if (enable && !QTouchDevice::devices().isEmpty())
        QScroller::grabGesture(area->viewport(), QScroller::TouchGesture);
}

VyrNetworkAccessManager::VyrNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
    // Requests go out directly, even when the application has a proxy set.
    setProxy(QNetworkProxy::NoProxy);
}
