/*
 * Keeps one TCP connection to rigctld and feeds it one batch of commands at a time. A tune is
 * stored in m_wanted, moves to m_sent when written, and is forgotten once every command in
 * m_awaiting has its answer. Answers carry no reference to their command, so they are matched
 * purely by order. Timeouts, socket errors and oversized answers all end in failed(), which puts
 * an unfinished tune back and schedules the reconnection.
 */
#include "link/rigcontrol.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "spot/bands.h"
#include "spot/frequency.h"

namespace kyv {

namespace {
const QString kSource = QStringLiteral("Rig");
// Most bytes that may stand unread in m_buffer; more than this drops the connection.
constexpr qsizetype kReplyLimit = 4096;
} // namespace

RigControl::RigControl(const Settings &settings, const Bands &bands, DebugLog &debug, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_bands(bands)
    , m_debug(debug)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &RigControl::connectNow);
    m_replyTimeout.setSingleShot(true);
    m_replyTimeout.setInterval(replyTimeoutMs);
    connect(&m_replyTimeout, &QTimer::timeout, this, [this] { failed(QStringLiteral("no answer")); });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        // A successful connection ends the growing pauses; the next failure starts again at
        // firstRetryMs.
        m_retryMs = 0;
        m_debug.note(6, kSource, QStringLiteral("Connected to ") + m_socket.peerName() + u':'
                                             + QString::number(m_socket.peerPort()));
        Q_EMIT stateChanged(true);
        sendNext();
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &RigControl::readReplies);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] { failed(m_socket.errorString()); });
}

void RigControl::tune(const QString &frequencyKHz)
{
    if (!m_settings.rigEnabled)
        return;
    bool ok = false;
    const double khz = frequencyValue(frequencyKHz, &ok);
    if (!ok || khz <= 0 || khz > 1e9)
        return;
    // Overwrites any tune still waiting, so only the newest is kept. The frequency is rounded to
    // whole hertz: 14074.5 kHz becomes 14074500.
    m_wanted = Tune{qRound64(khz * 1000.0), m_bands.modeAt(khz)};
    switch (m_socket.state()) {
    case QAbstractSocket::ConnectedState:
        sendNext();
        break;
    case QAbstractSocket::UnconnectedState:
        // While a pause is running the tune just waits for it, so frequent tunes cannot cut the
        // pauses short.
        if (!m_retry.isActive())
            connectNow();
        break;
    default:
        break; // connecting: the tune goes once connected
    }
}

void RigControl::readFrequency()
{
    if (!m_settings.rigEnabled)
        return;
    // Only opens the connection here; the question is not remembered, so the caller has to ask
    // again later.
    if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        if (!m_retry.isActive())
            connectNow();
        return;
    }
    // A tune goes first, and a question waits for the last answer.
    if (!isConnected() || !m_awaiting.isEmpty() || m_wanted)
        return;
    m_awaiting << QStringLiteral("f");
    m_socket.write("f\n");
    m_replyTimeout.start();
}

void RigControl::connectNow()
{
    // Checked again because the setting or the socket may have changed while the retry timer ran.
    if (!m_settings.rigEnabled || m_socket.state() != QAbstractSocket::UnconnectedState)
        return;
    // Half a line left from the old connection would corrupt the first answer of the new one.
    m_buffer.clear();
    m_awaiting.clear();
    m_socket.connectToHost(m_settings.rigHost, quint16(qBound(1, m_settings.rigPort, 65535)));
}

void RigControl::sendNext()
{
    if (!m_awaiting.isEmpty() || !m_wanted || !isConnected())
        return;
    const Tune tune = *m_wanted;
    m_wanted.reset();
    m_sent = tune;
    // A tune with mode USB writes "F 14074000" and "M USB 0" and then expects two answers; without
    // a mode only the first is sent. One timeout covers the whole batch.
    m_awaiting << QStringLiteral("F ") + QString::number(tune.hz);
    if (!tune.mode.isEmpty())
        m_awaiting << QStringLiteral("M ") + tune.mode + QStringLiteral(" 0");
    for (const QString &command : std::as_const(m_awaiting))
        m_socket.write(command.toLatin1() + '\n');
    m_replyTimeout.start();
}

void RigControl::readReplies()
{
    m_buffer += m_socket.readAll();
    if (m_buffer.size() > kReplyLimit) {
        failed(QStringLiteral("answer too long"));
        return;
    }
    qsizetype end;
    // TCP may deliver part of a line or several at once; an unfinished line stays in m_buffer for
    // the next call.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end).trimmed();
        m_buffer.remove(0, end + 1);
        const bool report = line.startsWith("RPRT ");
        const bool reading = !m_awaiting.isEmpty() && m_awaiting.first() == u"f";
        if (!report && !reading)
            continue; // an answer with values: not asked for
        const QString command = m_awaiting.isEmpty() ? QString() : m_awaiting.takeFirst();
        // A plain number answers only "f": 14074000 is reported as 14074.0 kHz. An RPRT line in
        // its place is an error and is logged below.
        if (reading && !report) {
            bool ok = false;
            const double hz = line.toDouble(&ok);
            if (ok && hz > 0 && hz < 1e12)
                Q_EMIT frequencyRead(hz / 1000.0);
            continue;
        }
        if (line != "RPRT 0")
            m_debug.note(6, kSource, command + QStringLiteral(": ") + QString::fromLatin1(line));
    }
    // A refused command counts as answered too, so it is logged but not tried again.
    if (m_awaiting.isEmpty()) {
        m_replyTimeout.stop();
        m_sent.reset();
        sendNext();
    }
}

void RigControl::failed(const QString &reason)
{
    // Must be read before the lines below clear both signs of a connection. Failed reconnection
    // attempts leave it false, so stateChanged(false) is not repeated for each.
    const bool wasConnected = isConnected() || !m_awaiting.isEmpty();
    m_replyTimeout.stop();
    m_awaiting.clear();
    if (m_sent && !m_wanted)
        m_wanted = m_sent;
    m_sent.reset();
    m_socket.abort();
    m_debug.note(6, kSource, m_settings.rigHost + u':' + QString::number(m_settings.rigPort) + QStringLiteral(": ") + reason);
    // The pauses run 500, 1000, 2000, 4000, 8000, 16000 and then 30000 ms.
    m_retryMs = m_retryMs == 0 ? firstRetryMs : qMin(m_retryMs * 2, maxRetryMs);
    if (wasConnected)
        Q_EMIT stateChanged(false);
    if (m_settings.rigEnabled)
        m_retry.start(m_retryMs);
}

} // namespace kyv
