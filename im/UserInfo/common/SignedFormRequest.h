// The module's own requests to the service: a signed form posted to the server base, answered by JSON.
#pragma once

#include "UserInfoGlobal.h"

#include <QJsonObject>
#include <QVector>

#include <functional>

class QNetworkReply;

// A URL template holds "%1" for the server base. The reader runs once, unless the context dies first; either way the
// reply and its network manager are released. The reader may open a dialog, and the context may die under it.
namespace SignedFormRequest {

using Fields = QVector<QPair<QString, QString>>;
using Reader = std::function<void(QNetworkReply *)>;

struct Reply : RequestResult
{
    void logFailure() const; // Nothing on success. Neither the form nor the body is ever logged.

    QByteArray body;
    QJsonObject root;
};

// The "usercenter" family: UID, the fields, timeStamp, and a signature over all of them.
void postUserCenter(const QString &urlTemplate, const Fields &fields, QObject *context, const Reader &reader);
Reply readUserCenter(QNetworkReply *reply);

// The "api" family: UID, a signature over it and the time, timeStamp, the fields, source, version, the trailing fields.
struct ApiForm
{
    QString urlTemplate;
    quint64 uid;
    qint64 timeStamp;
    Fields fields;
    Fields trailingFields = {};
};
void postApi(const ApiForm &form, QObject *context, const Reader &reader);
Reply readApi(QNetworkReply *reply);

} // namespace SignedFormRequest
