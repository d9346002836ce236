// The school behind a class: its id, its name, and the settings by which it restricts its classes.
#pragma once

#include <VyrContactsEngine.h>

#include <optional>

class BasePopupControl;
class QWidget;

// By the class's record, which is looked up when null, else by the course engine; 0 when neither knows.
quint64 schoolIdOf(const VyrEngine::ClusterID &id, const VyrEngine::ClusterInfoPtr &cluster = nullptr);

// The name in an answer to requestGetSchoolAuthInfo(); empty when the answer is about another school.
std::optional<QString> schoolNameInReply(const QByteArray &json, quint64 schoolId);

// Null while the settings are not loaded. The slot hears of the end of every load, any school's, and only once however
// often this is called.
template<typename Widget, typename Slot>
std::shared_ptr<Org::SchoolSettingInfo> schoolSettings(quint64 schoolId, Widget *widget, Slot finished)
{
    auto *manager = Org::SchoolSettingManager::getInstance();
    QObject::connect(manager, &Org::SchoolSettingManager::getSchoolSettingFinished, widget, finished,
                     Qt::UniqueConnection);
    return manager->getShoolSettingInfo(schoolId);
}

// Logs a failed load and starts another a little later, unless the context dies first.
void retrySchoolSettings(QObject *context, quint64 schoolId, int errorNo, const QString &errorString);

// Whether a load that has ended brought the settings of the wanted school, so that they can be read now. A failed load
// of them is retried as above; another school's load is none of the caller's business.
bool schoolSettingsArrived(QObject *context, quint64 wantedSchoolId, quint64 loadedSchoolId, int networkError,
                           int errorNo, const QString &errorString);

// The school's name from a whole answer to requestGetSchoolAuthInfo(), as schoolNameInReply() reads it. A failed
// request gives none, and a warning box on the owner says why; with a control, the box counts as one of its dialogs.
std::optional<QString> schoolNameAnswer(QWidget *owner, BasePopupControl *control, const QByteArray &json,
                                        int networkError, int errorNo, quint64 schoolId);
