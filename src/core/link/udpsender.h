#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <list>

class QUdpSocket;

namespace kyv {

class DebugLog;
class Prompt;
struct Settings;

// Sends station-link messages to the sibling programs on 127.0.0.1. Sends return at once; the
// datagrams leave from a queue, in the order the sends were made, at least 250 ms apart.
class UdpSender : public QObject
{
    Q_OBJECT
public:
    static constexpr int spacingMs = 250;
    // Past this many waiting messages the oldest radio tuning messages give way.
    static constexpr size_t queueLimit = 10000;

    UdpSender(Settings &settings, DebugLog &debug, Prompt &prompt, QObject *parent = nullptr);
    ~UdpSender() override;

    // Sends "KYVCluster," + MessageText + CR LF to 127.0.0.1:portstring.
    void SendUDPMessage(const QString &portstring, const QString &MessageText);

    size_t pending() const { return m_queue.size(); }
    bool isIdle() const { return m_queue.empty(); }

Q_SIGNALS:
    // The queue has run empty.
    void drained();

private:
    struct Outgoing
    {
        QString port;
        quint16 portNumber;
        QString text; // "KYVCluster," + body
        bool radioTune;
    };

    void scheduleNext();
    void sendNext();
    void sendingFailed();

    Settings &m_settings;
    DebugLog &m_debug;
    Prompt &m_prompt;
    QUdpSocket *m_socket;
    std::list<Outgoing> m_queue;
    std::deque<std::list<Outgoing>::iterator> m_radioTunes; // oldest first
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
};

} // namespace kyv
