// Reading a person's card as its user does.
#pragma once

#include "common/PersonInfoBaseWidget.h"
#include "support/Fixture.h"

#include <VyrCommon.h>
#include <VyrWidgets.h>

inline VyrEngine::ClusterID chatWith(quint64 uid)
{
    return {uid, VyrEngine::ClusterTypeSingle};
}

inline QVariant variant(const VyrEngine::ClusterID &id)
{
    return QVariant::fromValue(id);
}

inline void turnTo(PersonInfoBaseWidget *card, quint64 uid)
{
    card->setPersonId(uid);
    card->updatePersonDetails();
}

// The texts of the visible labels with that name, from top to bottom.
inline QStringList shownLabels(QWidget *card, const char *name)
{
    for (int depth = 0; depth < 5; ++depth) // Layout requests climb one parent a turn.
        QCoreApplication::sendPostedEvents();
    QMultiMap<int, QString> byHeight;
    for (const QLabel *label : card->findChildren<QLabel *>(name)) {
        if (label->isVisibleTo(card))
            byHeight.insert(label->mapTo(card, QPoint()).y(), label->text());
    }
    return byHeight.values();
}

inline QString shownRows(QWidget *card)
{
    return shownLabels(card, "leftLabel").join(", ");
}

inline QStringList shownValues(QWidget *card)
{
    return shownLabels(card, "rightLabel");
}

// The names of the visible buttons without their "Btn", sorted.
inline QString shownButtons(const QWidget *card)
{
    QStringList names;
    for (const QAbstractButton *button : card->findChildren<QAbstractButton *>(QRegularExpression("Btn$"))) {
        if (button->isVisibleTo(card) && button->objectName() != "avatarBtn")
            names.append(button->objectName().chopped(3));
    }
    names.sort();
    return names.join(' ');
}

inline bool closesOnDeactivation(QWidget *card)
{
    if (!card)
        return true;
    QEvent event(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(card, &event);
    return !card->isVisible();
}

// What the host is asked to open, as "chat 1006/99" or "meeting 1006/99", and whether it shows its busy indicator.
class HostWatch : public QObject
{
public:
    HostWatch()
    {
        const auto *hub = ImSignalObject::instance();
        connect(hub, &ImSignalObject::chatWith, this,
                [this](const VyrEngine::ClusterID &id, bool scroll, bool homework, bool meeting) {
                    opened.append(QString("%1 %2/%3").arg(meeting ? "meeting" : "chat").arg(id.id()).arg(id.type()));
                    QVERIFY(scroll && !homework);
                });
        connect(hub, &ImSignalObject::contactMainWidgetWaitStart, this, [this](const QString &text) { busy = text; });
        connect(hub, &ImSignalObject::contactMainWidgetWaitStop, this, [this] { busy.clear(); });
    }

    QStringList opened;
    QString busy;
};

using Requests = QVector<QVariantList>;
