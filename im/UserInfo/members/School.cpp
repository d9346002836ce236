/*
 * Finds out which school a class belongs to, reads the school's name from a service answer, and
 * deals with settings loads that have ended. A failed load of the wanted school goes through a
 * timer into a new load, whose end the caller hears of by the manager's signal and passes in
 * again, so retries go on until one succeeds or the context dies.
 */
#include "School.h"

#include "common/Dialogs.h"
#include "common/UserInfoGlobal.h"
#include "popup/BasePopupControl.h"

#include <VyrCourseEngine.h>
#include <WebProxyEngine.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {
constexpr int RetryMsecs = 2000;
} // namespace

quint64 schoolIdOf(const VyrEngine::ClusterID &id, const VyrEngine::ClusterInfoPtr &cluster)
{
    const auto record = cluster ? cluster : contactsEngine()->getClusterInfo(id, 0);
    const quint64 schoolId = record ? record->schoolId() : 0;
    // An id of 0 in the record counts as unknown, so the course engine is asked then too.
    return schoolId != 0 ? schoolId : VyrEngine::CourseEngine::instance()->getSchoolId(id.id());
}

std::optional<QString> schoolNameInReply(const QByteArray &json, quint64 schoolId)
{
    // JSON that cannot be parsed becomes an empty object, whose id reads as 0. The id is expected
    // as text, such as "42".
    const QJsonObject school = QJsonDocument::fromJson(json).object();
    if (school.value(QLatin1String("SID")).toString().toULongLong() != schoolId)
        return std::nullopt;
    return school.value(QLatin1String("name")).toString();
}

void retrySchoolSettings(QObject *context, quint64 schoolId, int errorNo, const QString &errorString)
{
    qInfo().noquote() << "errorNo:" << errorNo << "errorString" << errorString;

    // The timer is a child of the context and also the receiver of its own timeout, so no retry
    // fires after the context is gone.
    auto *timer = new QTimer(context);
    timer->setObjectName(QStringLiteral("schoolSettingsRetry"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, schoolId] {
        // Deletion waits for the event loop, so the timer outlives this call.
        timer->deleteLater();
        Org::SchoolSettingManager::getInstance()->getShoolSettingInfo(schoolId);
    });
    timer->start(RetryMsecs);
}

bool schoolSettingsArrived(QObject *context, quint64 wantedSchoolId, quint64 loadedSchoolId, int networkError,
                           int errorNo, const QString &errorString)
{
    // Tested before the error, so that a failed load of another school starts no retry here. With
    // 7 wanted and 9 loaded, the answer is false whatever the error says.
    if (loadedSchoolId != wantedSchoolId)
        return false;
    if (succeeded(networkError, errorNo))
        return true;
    retrySchoolSettings(context, loadedSchoolId, errorNo, errorString);
    return false;
}

std::optional<QString> schoolNameAnswer(QWidget *owner, BasePopupControl *control, const QByteArray &json,
                                        int networkError, int errorNo, quint64 schoolId)
{
    if (succeeded(networkError, errorNo))
        return schoolNameInReply(json, schoolId);
    // Held until the function returns, and thus while warn() runs.
    const Hold hold = control ? control->holdPop() : Hold();
    warn(owner, owner, WebProxyError::convertGetSchoolAuthInfoError(networkError, errorNo));
    return std::nullopt;
}
