// The web service behind the module's signed forms: real HTTP on a free loopback port.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

namespace StandIn {

class World;

struct WebReply
{
    static WebReply withBody(const QByteArray &body) { return {200, body, false}; }
    static WebReply httpError(int status, const QByteArray &body = {}) { return {status, body, false}; }
    static WebReply droppedConnection() { return {200, {}, true}; }

    int status;
    QByteArray body;
    bool dropped;
};

// Each form reaches the world, on the GUI thread, as a request named after its action ("checkPassword",
// "getOpenCourseInfos"), so World::failNext() gives it an error number and World::hold() delays it.
class WebService : public QObject
{
public:
    explicit WebService(World &world);
    ~WebService() override;

    QString url() const;
    // The next form of that action changes nothing and gets this reply.
    void replyNext(const QString &action, const WebReply &reply) { m_nextReplies.insert(action, reply); }

private:
    WebReply askWorld(const QString &action, const QByteArray &body); // On a thread of the server.
    void takeForm(const QString &action, const QByteArray &body, const std::function<void(WebReply)> &finish);

    World &m_world;
    QHash<QString, std::optional<WebReply>> m_nextReplies;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
    int m_port = 0;

    std::mutex m_mutex;
    std::condition_variable m_answered;
    bool m_stopping = false;
};

} // namespace StandIn
