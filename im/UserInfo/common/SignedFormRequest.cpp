/*
 * Sends two families of signed forms and reads their JSON answers. postUserCenter() and postApi()
 * put the fields in order and sign them; post() then encodes and sends the form through a network
 * manager made for that one request. The finished reply goes to the caller's reader, for which
 * readUserCenter() and readApi() turn it into a Reply.
 */
#include "SignedFormRequest.h"

#include <VyrUtils.h>
#include <WebProxyEngine.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrlQuery>

using VyrEngine::WebProxyHelper;

namespace SignedFormRequest {

namespace {

// Not HTML form encoding: the service takes a space and a "+" as they are.
QByteArray encode(const Fields &fields)
{
    QUrlQuery query;
    for (auto [name, value] : fields) {
        // QUrlQuery would take "%41" for an escape and send "A".
        query.addQueryItem(name, value.replace(QLatin1Char('%'), QLatin1String("%25")));
    }
    return query.toString(QUrl::PrettyDecoded).toUtf8();
}

void post(const QString &urlTemplate, const Fields &fields, QObject *context, const Reader &reader)
{
    // The context is not the manager's parent, because it may die while the manager is calling the reader.
    auto *manager = new VyrNetworkAccessManager(nullptr);
    // If the context dies first, the manager is disconnected before it is deleted, so nothing
    // emitted during its destruction can reach the reader.
    const auto abandon = QObject::connect(context, &QObject::destroyed, manager, [manager] {
        manager->disconnect();
        delete manager;
    });
    QObject::connect(manager, &QNetworkAccessManager::finished, manager,
                     [manager, abandon, reader](QNetworkReply *reply) {
                         // This must precede the reader: should the context die inside it, the
                         // handler above would delete the manager in the middle of its own signal.
                         // For the same reason both objects are released by deleteLater().
                         QObject::disconnect(abandon);
                         reader(reply);
                         reply->deleteLater();
                         manager->deleteLater();
                     });

    QNetworkRequest request(QUrl(urlTemplate.arg(coreEngine()->getWebServerUrl()), QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    manager->post(request, encode(fields));
}

enum class Typing { Strict, Lenient };

Reply read(QNetworkReply *networkReply, Typing typing)
{
    Reply reply;
    reply.networkError = networkReply->error();
    reply.errorString = networkReply->errorString();
    // After a network error the body and root stay empty.
    if (reply.networkError != QNetworkReply::NoError)
        return reply;

    reply.body = networkReply->readAll();
    // A body that is not a JSON object, or has no error_info, yields empty objects here, and so
    // errorNo 0 and an empty errorString.
    reply.root = QJsonDocument::fromJson(reply.body).object();
    const QJsonObject errorInfo = reply.root.value(QLatin1String("error_info")).toObject();
    const QJsonValue number = errorInfo.value(QLatin1String("errno"));
    const QJsonValue text = errorInfo.value(QLatin1String("error"));
    // Strict accepts only a JSON number, Lenient converts as well: an errno sent as the string "5"
    // reads as 5 when lenient and as 0 when strict.
    reply.errorNo = typing == Typing::Strict ? number.toInt() : number.toVariant().toInt();
    reply.errorString = typing == Typing::Strict ? text.toString() : text.toVariant().toString();
    return reply;
}

} // namespace

void Reply::logFailure() const
{
    if (!ok())
        qInfo().noquote() << QStringLiteral("networkError=%1, errorNo=%2, errorString=%3")
                                 .arg(QString::number(networkError), QString::number(errorNo), errorString);
}

void postUserCenter(const QString &urlTemplate, const Fields &fields, QObject *context, const Reader &reader)
{
    Fields form{{"UID", QString::number(ownUid())}};
    form += fields;
    form.append({"timeStamp", QString::number(coreEngine()->getTimeStamp())});

    // The map sorts the fields by name and keeps the last value of a repeated one. Values are
    // signed before encode() escapes them, and sign is appended afterwards because it cannot cover
    // itself.
    QMap<QString, QString> signedFields;
    for (const auto &[name, value] : std::as_const(form))
        signedFields.insert(name, value);
    form.append({"sign", WebProxyHelper::getSignKey(signedFields)});
    post(urlTemplate, form, context, reader);
}

Reply readUserCenter(QNetworkReply *reply)
{
    return read(reply, Typing::Lenient);
}

void postApi(const ApiForm &form, QObject *context, const Reader &reader)
{
    // The signature and the timeStamp field must carry the same time, so both come from the form.
    const Fields head{
        {"UID", QString::number(form.uid)},
        {"signKey", WebProxyHelper::getSignKey(form.uid, form.timeStamp)},
        {"timeStamp", QString::number(form.timeStamp)},
    };
    const Fields client{{"source", WebProxyHelper::getSource()}, {"version", QCoreApplication::applicationVersion()}};
    post(form.urlTemplate, head + form.fields + client + form.trailingFields, context, reader);
}

Reply readApi(QNetworkReply *reply)
{
    return read(reply, Typing::Strict);
}

} // namespace SignedFormRequest
