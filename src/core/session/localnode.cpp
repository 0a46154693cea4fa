#include "localnode.h"

#include "base/sessionstate.h"
#include "base/tabset.h"
#include "config/settings.h"
#include "grids/grids.h"
#include "grids/spotgrid.h"
#include "lines/textview.h"
#include "session/clustersession.h"
#include "spot/clock.h"
#include "spot/spottext.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>

namespace kyv {

namespace {

// What a client may leave in its socket before the rest waits in its queue.
constexpr qint64 kSocketBacklog = 64 * 1024;
constexpr int kListedLimit = 200;

QString callOfLogin(const QString &line)
{
    QString call = line.trimmed().section(u' ', 0, 0).toUpper().left(20);
    for (const QChar c : std::as_const(call)) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'/' && c != u'-')
            return {};
    }
    return call;
}

} // namespace

LocalNode::LocalNode(const Settings &settings, Grids &grids, TextView &propagation, ClusterSession &cluster,
                     const SessionState &session, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_grids(grids)
    , m_cluster(cluster)
    , m_session(session)
    , m_clock(clock)
    , m_server(new QTcpServer(this))
    , m_server6(new QTcpServer(this))
{
    m_server->setObjectName(QStringLiteral("localNode"));
    connect(m_server, &QTcpServer::newConnection, this, &LocalNode::accept);
    connect(m_server6, &QTcpServer::newConnection, this, &LocalNode::accept);
    // Bulletins pass on as they came.
    connect(&propagation, &TextView::appended, this, [this](const QString &line) {
        if (isListening())
            toAll(line);
    });
}

LocalNode::~LocalNode() = default;

bool LocalNode::apply(QString *error)
{
    m_server->close();
    m_server6->close();
    for (Client &c : m_clients)
        c.socket->abort();
    if (m_watched)
        disconnect(m_watched, &SpotGrid::rowAdded, this, nullptr);
    m_watched = nullptr;
    const auto told = qScopeGuard([this] { Q_EMIT clientsChanged(int(m_clients.size())); });
    if (!m_settings.relayEnabled)
        return true;
    const quint16 port = quint16(qBound(0, m_settings.relayPort, 65535));
    const bool ok = m_settings.relayAllAddresses ? m_server->listen(QHostAddress::Any, port)
                                                 : m_server->listen(QHostAddress::LocalHost, port);
    if (!ok) {
        if (error)
            *error = m_server->errorString();
        return false;
    }
    // The same port on ::1 too, where the machine has it.
    if (!m_settings.relayAllAddresses)
        m_server6->listen(QHostAddress::LocalHostIPv6, m_server->serverPort());
    m_watched = &page();
    connect(m_watched, &SpotGrid::rowAdded, this, [this](const SpotRow &row, quint32, bool copied) { rowAdded(row, copied); });
    return true;
}

bool LocalNode::isListening() const
{
    return m_server->isListening();
}

quint16 LocalNode::port() const
{
    return m_server->serverPort();
}

int LocalNode::loggedInCount() const
{
    return int(std::count_if(m_clients.cbegin(), m_clients.cend(), [](const Client &c) { return !c.call.isEmpty(); }));
}

QStringList LocalNode::clientCalls() const
{
    QStringList calls;
    for (const Client &c : m_clients) {
        if (!c.call.isEmpty())
            calls << c.call;
    }
    return calls;
}

int LocalNode::longestQueue() const
{
    int longest = 0;
    for (const Client &c : m_clients)
        longest = std::max(longest, int(c.waiting.size()));
    return longest;
}

SpotGrid &LocalNode::page() const
{
    return m_grids.gridOfPageOrAll(m_settings.relayPage);
}

QString LocalNode::lineOf(const SpotRow &row)
{
    const QString frequency = row.cell(int(GridColumn::Frequency));
    QString line = QStringLiteral("DX de ") + row.cell(int(GridColumn::WhoHeardIt)).left(10) + u':';
    line = line.leftJustified(24 - int(frequency.size()), u' ') + frequency;
    line = line.leftJustified(26, u' ') + row.cell(int(GridColumn::Call)).left(12);
    line = line.leftJustified(39, u' ') + row.cell(int(GridColumn::Comments)).left(30);
    line = line.leftJustified(70, u' ') + row.cell(int(GridColumn::Time)).left(4) + u'Z';
    const QString grid = row.cell(int(GridColumn::Grid)).left(6);
    return grid.isEmpty() ? line : line + u' ' + grid;
}

void LocalNode::accept()
{
    for (QTcpServer *server : {m_server, m_server6}) {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            const int limit = qBound(Settings::relayClientsBounds.low, m_settings.relayClients,
                                     Settings::relayClientsBounds.high);
            if (int(m_clients.size()) >= limit) {
                socket->write("Sorry, this node is full\r\n");
                socket->disconnectFromHost();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                continue;
            }
            socket->setParent(this);
            m_clients.push_back({.socket = socket, .call = {}, .input = {}, .waiting = {}, .toldDropped = false});
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                if (Client *c = clientOf(socket))
                    readFrom(*c);
            });
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
                if (Client *c = clientOf(socket))
                    flush(*c);
            });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
            Client &client = m_clients.back();
            send(client, QStringLiteral("Hello, this is the local node of KYVCluster."));
            client.waiting.push_back("login: ");
            flush(client);
            Q_EMIT clientsChanged(int(m_clients.size()));
        }
    }
}

LocalNode::Client *LocalNode::clientOf(QTcpSocket *socket)
{
    for (Client &c : m_clients) {
        if (c.socket == socket)
            return &c;
    }
    return nullptr;
}

void LocalNode::forget(QTcpSocket *socket)
{
    m_clients.remove_if([socket](const Client &c) { return c.socket == socket; });
    socket->deleteLater();
    Q_EMIT clientsChanged(int(m_clients.size()));
}

void LocalNode::readFrom(Client &client)
{
    client.input += client.socket->read(inputLimit);
    // A line that never ends is cut: what a client sends costs no more than this.
    if (client.input.size() > inputLimit)
        client.input = client.input.right(lineLimit);
    qsizetype end = 0;
    while ((end = client.input.indexOf('\n')) >= 0) {
        const QByteArray raw = client.input.left(qMin<qsizetype>(end, lineLimit));
        client.input.remove(0, end + 1);
        const QString line = withoutControls(QString::fromLatin1(raw)).trimmed();
        if (client.call.isEmpty()) {
            client.call = callOfLogin(line);
            if (client.call.isEmpty()) {
                client.waiting.push_back("login: ");
                flush(client);
                continue;
            }
            send(client, QStringLiteral("Hello ") + client.call + QStringLiteral(", this is KYVCLUSTER"));
            sendPrompt(client);
            Q_EMIT clientsChanged(int(m_clients.size()));
            continue;
        }
        command(client, line);
        if (!clientOf(client.socket) || client.socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void LocalNode::command(Client &client, const QString &line)
{
    const QString lower = line.toLower();
    if (lower == u"bye" || lower == u"quit" || lower == u"b" || lower == u"q") {
        send(client, QStringLiteral("73"));
        client.socket->disconnectFromHost();
        return;
    }
    if (lower.startsWith(u"sh/dx") || lower.startsWith(u"show/dx")) {
        bool ok = false;
        const int asked = lower.section(u' ', 1, 1).toInt(&ok);
        const int count = qBound(1, ok ? asked : 30, kListedLimit);
        const SpotGrid &grid = page();
        int listed = 0;
        // Newest first, as a node lists them.
        for (int r = grid.rowCount() - 1; r >= 0 && listed < count; --r) {
            const SpotRow &row = grid.row(r);
            if (row.cellIsEmpty(int(GridColumn::WhoHeardIt)))
                continue;
            send(client, lineOf(row));
            ++listed;
        }
    } else if (lower.startsWith(u"dx ")) {
        if (m_session.loggedIn) {
            m_cluster.sendToNode(QStringLiteral("DX ") + line.mid(3).trimmed(), false);
            send(client, QStringLiteral("Sent to the node"));
        } else {
            send(client, QStringLiteral("Not logged in to the node: the spot is not sent"));
        }
    } else if (!line.isEmpty()) {
        send(client, line.left(40) + QStringLiteral(": not available on this node"));
    }
    sendPrompt(client);
}

void LocalNode::sendPrompt(Client &client)
{
    const QDateTime now = m_clock.currentUtc();
    send(client, client.call + QStringLiteral(" de KYVCLUSTER ")
                     + QLocale::c().toString(now, QStringLiteral("d-MMM-yyyy HHmm")) + QStringLiteral("Z >"));
}

void LocalNode::send(Client &client, const QString &line)
{
    client.waiting.push_back(line.toLatin1() + "\r\n");
    if (int(client.waiting.size()) > queueLimit) {
        while (int(client.waiting.size()) > queueLimit)
            client.waiting.pop_front();
        if (!client.toldDropped) {
            client.toldDropped = true;
            client.waiting.push_back("Your connection is slow: older spots were left out\r\n");
        }
    }
    flush(client);
}

void LocalNode::flush(Client &client)
{
    while (!client.waiting.empty() && client.socket->bytesToWrite() < kSocketBacklog) {
        client.socket->write(client.waiting.front());
        client.waiting.pop_front();
    }
}

void LocalNode::toAll(const QString &line)
{
    for (Client &c : m_clients) {
        if (!c.call.isEmpty())
            send(c, line);
    }
}

void LocalNode::rowAdded(const SpotRow &row, bool copied)
{
    // A page built again brings back rows its clients had already.
    if (copied || m_clients.empty() || row.cellIsEmpty(int(GridColumn::WhoHeardIt)))
        return;
    toAll(lineOf(row));
}

} // namespace kyv
