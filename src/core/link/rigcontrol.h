#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace kyv {

class Bands;
class DebugLog;
struct Settings;

// Tunes the radio through Hamlib's rigctld over its network protocol, beside the radio
// program's UDP message. One connection, opened on the first tune and reopened after a failure
// with growing pauses; a tune never waits: while one is under way only the newest frequency
// waits its turn.
//
// | sent             | rigctld answers | meaning                                    |
// |------------------|-----------------|--------------------------------------------|
// | F <Hz>\n         | RPRT <code>\n   | set the frequency; code 0 is success       |
// | M <mode> 0\n     | RPRT <code>\n   | set the mode, the passband left to the rig |
// | f\n              | <Hz>\n          | read the frequency (RPRT <code> on error)   |
class RigControl : public QObject
{
    Q_OBJECT
public:
    RigControl(const Settings &settings, const Bands &bands, DebugLog &debug, QObject *parent = nullptr);

    // A radio message's frequency in kHz as text; nothing while [Rig] is not enabled.
    void tune(const QString &frequencyKHz);
    // Asks the radio's frequency, unless something is under way; frequencyRead answers.
    void readFrequency();
    // Nothing waits and nothing is under way.
    bool idle() const { return m_awaiting.isEmpty() && !m_wanted; }
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // How long the next reconnection waits (ms); 0 while connected.
    int retryDelay() const { return m_retryMs; }

    static constexpr int firstRetryMs = 500;
    static constexpr int maxRetryMs = 30000;
    static constexpr int replyTimeoutMs = 3000;

Q_SIGNALS:
    // Connected or not: the "H" box of the link status.
    void stateChanged(bool connected);
    void frequencyRead(double khz);

private:
    struct Tune
    {
        qint64 hz;
        QString mode;
    };
    void connectNow();
    void sendNext();
    void readReplies();
    void failed(const QString &reason);

    const Settings &m_settings;
    const Bands &m_bands;
    DebugLog &m_debug;
    QTcpSocket m_socket;
    QTimer m_retry;
    QTimer m_replyTimeout;
    std::optional<Tune> m_wanted;
    std::optional<Tune> m_sent; // under way: tried again after a reconnection unless a newer one waits
    QStringList m_awaiting; // the commands whose answers are due, oldest first
    QByteArray m_buffer;
    int m_retryMs = 0;
};

} // namespace kyv
