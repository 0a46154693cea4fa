#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

#include <list>
#include <optional>

class QUdpSocket;

namespace kyv {

class Clock;
class DebugLog;
class Attention;
struct Settings;

// What a message is to the sender's queue.
enum class Traffic {
    Normal, // answers to a sibling, the operator's commands, status: in call order
    Spot,   // made for a received spot: goes after all normal traffic, stale copies replaced
    First,  // the notices that the program is closing: ahead of everything
};

// Sends station-link messages to the sibling programs on 127.0.0.1. Sends return at once; the
// datagrams leave from a queue at least 250 ms apart, in three lanes: answers and commands
// first, then radio tuning, log look-ups and current calls (of each only the newest waiting
// copy), then the per-spot forwards, which are dropped once they have waited too long. A busy
// feed never puts a sibling's answer or a tuning behind its backlog.
class UdpSender : public QObject
{
    Q_OBJECT
public:
    static constexpr int spacingMs = 250;
    // The queue never holds more; past it the oldest per-spot message gives way.
    static constexpr size_t queueLimit = 10000;
    // A per-spot forward that has waited this long no longer tells anything.
    static constexpr qint64 staleSpotMs = 30000;

    // clock: its tick count measures the spacing and a forward's wait.
    UdpSender(Settings &settings, DebugLog &debug, Attention &attention, const Clock &clock, QObject *parent = nullptr);
    ~UdpSender() override;

    // Sends "KYVCluster," + MessageText + CR LF to 127.0.0.1:portstring.
    void sendTo(const QString &portstring, const QString &MessageText, Traffic traffic = Traffic::Normal);
    // Per-spot traffic still waiting is dropped (the program is closing).
    void dropSpotTraffic();
    // Everything still waiting is dropped (sending is off).
    void dropAll();

    size_t pending() const { return m_normal.size() + m_latest.size() + m_spots.size(); }
    // Forwards dropped as stale since the start.
    qint64 staleDropped() const { return m_staleDropped; }
    // How long a forward may wait; tests shorten it.
    void setStaleLimit(qint64 ms) { m_staleMs = ms; }
    bool isIdle() const { return pending() == 0; }

Q_SIGNALS:
    // The queue has run empty.
    void drained();
    // A message was handed over, whether or not sending is on.
    void messageGiven(const QString &portstring, const QString &MessageText);

private:
    struct Outgoing
    {
        QString port;
        quint16 portNumber;
        QString text;     // "KYVCluster," + body
        QString staleKey; // set when a newer message of the same kind replaces it
        quint32 queuedAt = 0; // the clock's ticks
        bool first = false;
    };
    using Queue = std::list<Outgoing>;

    void makeRoom();
    void forget(Queue::iterator latest);
    void dropStaleSpots();
    void scheduleNext();
    void sendNext();
    void sendingFailed();
    // Milliseconds since the last datagram left; spacingMs when none has.
    qint64 sinceLast() const;

    Settings &m_settings;
    DebugLog &m_debug;
    Attention &m_attention;
    QUdpSocket *m_socket;
    Queue m_normal;
    Queue m_latest;                                  // tuning, look-ups, current calls caused by spots
    Queue m_spots;                                   // per-spot forwards
    QHash<QString, Queue::iterator> m_waitingLatest; // by stale key
    const Clock &m_clock;
    QTimer m_timer{this}; // named "spacing": the next datagram's turn
    std::optional<quint32> m_lastSent; // the clock's ticks
    qint64 m_staleMs = staleSpotMs;
    qint64 m_staleDropped = 0;
};

} // namespace kyv
