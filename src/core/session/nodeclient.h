#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <deque>

namespace kyv {

// One client's side of the local node's dialogue, apart from its socket: the bytes it sends
// become a login and commands, and what goes back waits in a bounded queue for the socket to
// take. Whatever the client sends costs a bounded amount and reaches the real node, if at all,
// as one "DX" line.
class NodeClient
{
public:
    // What the commands ask of the node.
    class Node
    {
    public:
        // The newest spot lines of the relayed page, newest first.
        virtual QStringList newestSpotLines(int count) const = 0;
        // A spot for the real node; false when the program is not logged in there.
        virtual bool sendSpot(const QString &line) = 0;
        virtual QDateTime nowUtc() const = 0;

    protected:
        ~Node() = default;
    };

    // Lines that wait; past it the oldest go, and the client is told once.
    static constexpr int queueLimit = 2000;
    // A command line is read up to this length; what a client sends is kept up to this much.
    static constexpr int lineLimit = 512;
    static constexpr int inputLimit = 4096;
    static constexpr int listedLimit = 200;

    explicit NodeClient(Node &node);

    // The greeting and the login prompt.
    void greet();
    // What the client sent, as it came.
    void take(const QByteArray &bytes);
    // A line for the client, once it is logged in; the bytes end with CR LF, shared by every client.
    void sendSpotLine(const QByteArray &line);

    bool isLoggedIn() const { return !m_call.isEmpty(); }
    const QString &call() const { return m_call; }
    // The client said bye: what waits is its last.
    bool isLeaving() const { return m_leaving; }
    std::deque<QByteArray> &waiting() { return m_waiting; }
    const std::deque<QByteArray> &waiting() const { return m_waiting; }
    qsizetype inputHeld() const { return m_input.size(); }

private:
    void line(const QString &text);
    void command(const QString &text);
    void send(const QString &line);
    void queue(QByteArray line);
    void sendPrompt();

    Node &m_node;
    QString m_call; // empty until logged in
    QByteArray m_input;
    std::deque<QByteArray> m_waiting;
    bool m_toldDropped = false;
    bool m_leaving = false;
};

} // namespace kyv
