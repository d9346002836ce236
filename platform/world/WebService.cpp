/*
 * Answers form posts over HTTP from the data in World. A server thread reads the body and blocks
 * in askWorld(), which queues the form to the thread this object lives in. There takeForm() passes
 * it through World::take(), and once the world answers, perform() checks the signature and carries
 * out the action. The reply then wakes the server thread, which sends it. World is thus touched on
 * one thread only, and the mutex guards just the replies and the stop flag.
 */
#include "WebService.h"

#include "World.h"

#include <WebProxyEngine.h>

#include <QJsonDocument>

#include <httplib.h>

using namespace VyrEngine;

namespace StandIn {

namespace {

using Form = QMap<QString, QString>;

struct Outcome
{
    int errorNo;
    // Stays undefined for outcomes that carry no data, which jsonReply() relies on.
    QJsonValue data = QJsonValue::Undefined;
};

// Not an HTML form: a "+" is a plus.
Form parseForm(const QByteArray &body)
{
    Form form;
    // Splitting comes before decoding, so an encoded separator stays part of its value: "a=1%262"
    // gives "1&2". Only the first "=" divides an item, and the last of several equal keys wins.
    for (const QByteArray &item : body.split('&')) {
        const int equals = item.indexOf('=');
        form.insert(QUrl::fromPercentEncoding(item.left(equals)), QUrl::fromPercentEncoding(item.mid(equals + 1)));
    }
    return form;
}

// Every check comes before the first change, so a refused form leaves the number and the code as
// they were. The order decides which error is reported when several apply.
Outcome changeTelephone(World &world, const Form &form)
{
    const QString account = form["newTelephone"];
    const auto self = world.user(world.self);
    if (!self || form["password"] != world.password)
        return {WrongPassword};
    if (!isValidAccount(account))
        return {BadTelephone};
    // The user's present number counts as taken too.
    if (world.userByTelephone(account))
        return {TelephoneTaken};
    // Without contains(), an account that was sent no code would match a form without one, as both
    // read as empty strings.
    if (!world.verificationCodes.contains(account) || world.verificationCodes.value(account) != form["code"])
        return {WrongCode};
    // A code works once.
    world.verificationCodes.remove(account);
    self->setTelephone(account);
    world.announceOwnChange();
    return {Success};
}

// Takes the form by value because the signature has to come out of it: the key is computed over
// the remaining fields.
Outcome userCenterAction(World &world, const QString &action, Form form)
{
    const QString signature = form.take("sign");
    // The key must be computed before form["UID"] is read, because that operator adds an empty
    // entry when the field is missing.
    if (signature != WebProxyHelper::getSignKey(form) || form["UID"].toULongLong() != world.self)
        return {BadSignature};
    if (action == "checkPassword")
        return {form["password"] == world.password ? Success : WrongPassword};
    if (action == "changeTelephone")
        return changeTelephone(world, form);
    return {action == "checkChangeAuth" ? Success : NotFound};
}

Outcome editAliases(World &world, const Form &form)
{
    // The uid is expected as a JSON string; a JSON number would read as 0. When a uid occurs
    // twice, the later alias wins.
    std::map<quint64, QString> aliases;
    for (const QJsonValue entry : QJsonDocument::fromJson(form["memberList"].toUtf8()).array())
        aliases[entry["uid"].toString().toULongLong()] = entry["nickname"].toString();
    const ClusterID id(form["clusterId"].toULongLong(), ClusterType(form["clusterType"].toInt()));
    // NotFound can follow a partial change: the members that were found keep their new aliases.
    return {world.setAliases(id, aliases) ? Success : NotFound, QJsonArray()};
}

Outcome describeOpenCourse(World &world, const Form &form)
{
    const ClusterID id(form["clientCourseId"].toULongLong(), ClusterTypeCourse);
    const auto course = world.record(id);
    if (!course)
        return {NotFound};

    QJsonArray teachers;
    QJsonArray students;
    // Members without a user record are left out of both lists and of the student count.
    for (const auto &member : course->vaildMmembers()) {
        const auto user = world.user(member->id());
        if (!user)
            continue;
        const bool owns = member->identity() == ClusterMemberInfo::IdentityOwner;
        // An owner counts as teaching as well, so "identify" comes to 2 for the owner, 1 for an
        // admin and 0 for the rest. Auditors therefore end up among the students.
        const bool teaches = owns || member->identity() == ClusterMemberInfo::IdentityAdmin;
        const QString prefix = teaches ? "teacher" : "student";
        (teaches ? teachers : students)
            .append(QJsonObject{
                {prefix + "Uid", QString::number(user->uid())},
                {prefix + "Logo", ""},
                {prefix + "Account", user->telephone()},
                {"nickName", user->nickname()},
                {"identify", int(owns) + int(teaches)},
            });
    }
    return {Success, QJsonObject{
                         {"schoolUid", QString::number(course->schoolId())},
                         {"courseName", course->name()},
                         {"courseIntroduce", course->brief()},
                         {"courseLogo", ""},
                         {"studentsNum", students.size()},
                         {"teachers", teachers},
                         {"students", students},
                     }};
}

// Two kinds of signature meet here. The alias and open course actions sign the user id and the
// time stamp, while userCenterAction() expects a signature over the whole form.
Outcome perform(World &world, const QString &action, const Form &form)
{
    const bool editsAliases = action == "editClusterMemberNicknames";
    if (!editsAliases && action != "getOpenCourseInfos")
        return userCenterAction(world, action, form);
    if (form["signKey"] != WebProxyHelper::getSignKey(form["UID"].toULongLong(), form["timeStamp"].toLongLong()))
        return {BadSignature};
    return editsAliases ? editAliases(world, form) : describeOpenCourse(world, form);
}

WebReply jsonReply(const Outcome &outcome, const QString &error)
{
    QJsonObject root{{"error_info", QJsonObject{{"errno", outcome.errorNo}, {"error", error}}}};
    // Inserting an undefined value leaves the key out, so {WrongCode} yields an object with
    // "error_info" alone.
    root.insert("data", outcome.data);
    return WebReply::withBody(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void send(const WebReply &reply, httplib::Response &response)
{
    // A dropped reply has status 200 too, so the client notices the failure only when the promised
    // byte does not come.
    response.status = reply.status;
    if (reply.dropped) // Promises a body and then hangs up.
        response.set_content_provider(1, "application/json", [](size_t, size_t, httplib::DataSink &) { return false; });
    else
        response.set_content(reply.body.toStdString(), "application/json");
}

} // namespace

WebService::WebService(World &world)
    : m_world(world)
    , m_server(std::make_unique<httplib::Server>())
{
    // Taking the body through a reader keeps the server from decoding it as an HTML form.
    const auto handle = [this](const httplib::Request &request, httplib::Response &response,
                               const httplib::ContentReader &read) {
        QByteArray body;
        const bool complete = read([&](const char *data, size_t size) {
            body.append(data, int(size));
            return true;
        });
        // The second route has no capture group and names its action in the query; without one the
        // action is empty.
        const std::string action =
            request.has_param("action") ? request.get_param_value("action") : request.matches[1].str();
        // The comparison is exact: a content type with a charset appended gets a 400.
        if (!complete || request.get_header_value("Content-Type") != "application/x-www-form-urlencoded")
            send(WebReply::httpError(400), response);
        else
            send(askWorld(QString::fromStdString(action), body), response);
    };
    m_server->Post("/usercenter/user/(checkPassword|changeTelephone|checkChangeAuth)", handle);
    m_server->Post("/api/zentrio\\.api\\.php", handle);
    m_server->set_keep_alive_max_count(1); // An idle connection would hold up the shutdown.

    m_port = m_server->bind_to_any_port("127.0.0.1");
    // No listener thread exists after this return, which is why the destructor asks joinable().
    if (m_port < 0) {
        qWarning("The web service found no free loopback port.");
        return;
    }
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) // A stop() that came before this point would be lost.
        std::this_thread::yield();
}

WebService::~WebService()
{
    {
        // Setting the flag under the lock keeps a waiting thread from missing it between its test
        // and its sleep.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Must precede the join: the server's threads may be waiting for answers that this thread,
    // busy here, can no longer deliver. They wake and drop their connections.
    m_answered.notify_all();
    m_server->stop();
    if (m_listener.joinable())
        m_listener.join();
}

QString WebService::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Must not be called on the thread this object lives in, which would then wait for itself.
WebReply WebService::askWorld(const QString &action, const QByteArray &body)
{
    // Shared, because a shutdown can end the wait while the world still holds the callback that
    // writes here.
    const auto reply = std::make_shared<std::optional<WebReply>>();
    const auto finish = [this, reply](const WebReply &answer) {
        const std::lock_guard lock(m_mutex);
        *reply = answer;
        // Several forms can wait at once, so all are woken and each looks at its own reply.
        m_answered.notify_all();
    };
    QMetaObject::invokeMethod(
        this, [this, action, body, finish] { takeForm(action, body, finish); }, Qt::QueuedConnection);

    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [&] { return m_stopping || reply->has_value(); });
    return reply->value_or(WebReply::droppedConnection());
}

void WebService::takeForm(const QString &action, const QByteArray &body, const std::function<void(WebReply)> &finish)
{
    // The scripted reply is taken when the form arrives, not when it is answered, so a held form
    // keeps its reply and a later one cannot use it up. It outranks a result set with failNext(),
    // and perform() is skipped for both, unless that result is ok().
    m_world.take(
        action, {body}, [this, action, body, finish, scripted = m_nextReplies.take(action)](const Result &result) {
            if (scripted)
                finish(*scripted);
            else if (result.networkError != 0)
                finish(WebReply::droppedConnection());
            else
                finish(jsonReply(result.ok() ? perform(m_world, action, parseForm(body)) : Outcome{result.errorNo},
                                 result.text));
        });
}

} // namespace StandIn
