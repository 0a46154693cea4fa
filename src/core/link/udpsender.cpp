#include "udpsender.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/prompt.h"

#include <QUdpSocket>

namespace kyv {

namespace {
const QString kRadioTune = QStringLiteral("KYVRadio,F,");

// A port as a program's settings may hold it: decimal text, 1 to 65535.
bool readPort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    if (!ok || value == 0 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}
} // namespace

UdpSender::UdpSender(Settings &settings, DebugLog &debug, Prompt &prompt, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_debug(debug)
    , m_prompt(prompt)
    , m_socket(new QUdpSocket(this))
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire a little early; the spacing is a promise to the siblings.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UdpSender::sendNext);
    connect(m_socket, &QUdpSocket::errorOccurred, this, &UdpSender::sendingFailed);
}

UdpSender::~UdpSender() = default;

void UdpSender::SendUDPMessage(const QString &portstring, const QString &MessageText)
{
    if (!m_settings.FlagUDPOK)
        return;
    quint16 port = 0;
    if (!readPort(portstring, &port)) {
        m_debug.Debugdisplay(9, QStringLiteral("UDP out"), QStringLiteral("Error queueing UDP message"));
        return;
    }
    const bool radioTune = MessageText.startsWith(kRadioTune);
    if (m_queue.size() >= queueLimit && !m_radioTunes.empty()) {
        m_debug.Debugdisplay(9, QStringLiteral("UDP out"),
                             QStringLiteral("Queue full, radio message dropped: ") + m_radioTunes.front()->text);
        m_queue.erase(m_radioTunes.front());
        m_radioTunes.pop_front();
    }
    m_queue.push_back({portstring, port, QStringLiteral("KYVCluster,") + MessageText, radioTune});
    if (radioTune)
        m_radioTunes.push_back(std::prev(m_queue.end()));
    scheduleNext();
}

void UdpSender::scheduleNext()
{
    if (m_queue.empty() || m_timer.isActive())
        return;
    const qint64 waited = m_sinceLast.isValid() ? m_sinceLast.elapsed() : spacingMs;
    m_timer.start(int(qMax<qint64>(0, spacingMs - waited)));
}

void UdpSender::sendNext()
{
    if (m_queue.empty())
        return;
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < spacingMs) {
        scheduleNext();
        return;
    }
    if (!m_settings.FlagUDPOK) {
        // Sending was switched off by an error: what waits is dropped, as later sends are.
        m_queue.clear();
        m_radioTunes.clear();
        Q_EMIT drained();
        return;
    }
    const Outgoing message = m_queue.front();
    if (message.radioTune)
        m_radioTunes.pop_front();
    m_queue.pop_front();
    m_sinceLast.start();
    const QByteArray bytes = message.text.toLatin1() + "\r\n";
    if (m_socket->writeDatagram(bytes, QHostAddress::LocalHost, message.portNumber) < 0) {
        sendingFailed();
    } else {
        m_debug.Debugdisplay(9, message.port, message.text);
    }
    if (m_queue.empty())
        Q_EMIT drained();
    else
        scheduleNext();
}

void UdpSender::sendingFailed()
{
    m_debug.Debugdisplay(9, QStringLiteral("UDP"), QStringLiteral("Sending error from UDP ") + m_settings.PortCluster);
    if (!m_settings.FlagUDPOK)
        return;
    // Off before asking: sends made while the prompt is open are dropped, not prompted again.
    m_settings.FlagUDPOK = false;
    m_prompt.AskQuestion(QStringLiteral("UDP sending error"), QStringLiteral(" from UDP ") + m_settings.PortCluster, false,
                         m_settings.clError);
}

} // namespace kyv
