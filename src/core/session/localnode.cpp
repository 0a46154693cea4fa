/*
 * Serves the spots of one grid page to local telnet clients. apply() opens or closes the listeners
 * and watches the chosen page; accept() gives each socket a Client with its own NodeClient, which
 * holds the dialogue while this class moves the bytes. Input runs from readFrom() into the
 * dialogue, and commands come back through the Node functions newestSpotLines(), sendSpot() and
 * nowUtc(). New rows and bulletins go through toAll() into each client's queue, and flush() passes
 * them to the socket as it drains. forget() removes a client once its socket disconnects.
 */
#include "localnode.h"

#include "base/sessionstate.h"
#include "base/tabset.h"
#include "config/settings.h"
#include "grids/grids.h"
#include "grids/spotgrid.h"
#include "lines/textview.h"
#include "session/clustersession.h"
#include "spot/clock.h"

#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>

namespace kyv {

namespace {
// What a client may leave in its socket before the rest waits in its queue.
constexpr qint64 kSocketBacklog = 64 * 1024;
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
    // accept() serves both listeners, so it does not matter which of them reports a connection.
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
    // The page may have changed in the settings, so the old watch goes first on every path;
    // without this a second apply() would send each row twice.
    if (m_watched)
        disconnect(m_watched, &SpotGrid::rowAdded, this, nullptr);
    m_watched = nullptr;
    const auto watch = [this] {
        m_watched = &page();
        connect(m_watched, &SpotGrid::rowAdded, this,
                [this](const SpotRow &row, quint32, bool copied) { rowAdded(row, copied); });
    };
    const quint16 port = quint16(qBound(0, m_settings.relayPort, 65535));
    const QHostAddress address = m_settings.relayAllAddresses ? QHostAddress(QHostAddress::Any)
                                                              : QHostAddress(QHostAddress::LocalHost);
    // Listening as asked already (another setting changed): the clients stay.
    if (m_settings.relayEnabled && isListening() && m_server->serverAddress() == address
        && (port == 0 || port == m_server->serverPort())) {
        watch();
        return true;
    }
    m_server->close();
    m_server6->close();
    // Taken out first: each socket aborted is forgotten at once.
    std::list<Client> leaving;
    // abort() emits disconnected at once, and that runs forget(), which removes from m_clients.
    // Were the loop walking m_clients itself, it would lose the element it stands on. Here
    // forget() finds nothing to remove and only hands the socket over for deletion.
    leaving.swap(m_clients);
    for (Client &c : leaving)
        c.socket->abort();
    // Reports the count on each way out below, including the one where the port cannot be had.
    const auto told = qScopeGuard([this] { Q_EMIT clientsChanged(int(m_clients.size())); });
    if (!m_settings.relayEnabled)
        return true;
    if (!m_server->listen(address, port)) {
        if (error)
            *error = m_server->errorString();
        return false;
    }
    // The same port on ::1 too, where the machine has it.
    if (!m_settings.relayAllAddresses)
        m_server6->listen(QHostAddress::LocalHostIPv6, m_server->serverPort());
    watch();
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
    return int(std::count_if(m_clients.cbegin(), m_clients.cend(), [](const Client &c) { return c.dialogue.isLoggedIn(); }));
}

QStringList LocalNode::clientCalls() const
{
    QStringList calls;
    for (const Client &c : m_clients) {
        if (c.dialogue.isLoggedIn())
            calls << c.dialogue.call();
    }
    return calls;
}

int LocalNode::longestQueue() const
{
    // Counts what is still in the dialogues' queues; bytes already handed to a socket are not
    // included.
    int longest = 0;
    for (const Client &c : m_clients)
        longest = std::max(longest, int(c.dialogue.waiting().size()));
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
    // The frequency is right-aligned to end at column 24: "14025.0" has 7 characters, so the text
    // before it is padded to 17, just the length of "DX de ", a 10-character call and the colon.
    line = line.leftJustified(24 - int(frequency.size()), u' ') + frequency;
    // Each field is cut shorter than the gap to the next one, which keeps the columns in place: a
    // call of 12 from column 26 ends at 38, and comments of 30 from column 39 end at 69, before
    // the time at 70.
    line = line.leftJustified(26, u' ') + row.cell(int(GridColumn::Call)).left(12);
    line = line.leftJustified(39, u' ') + row.cell(int(GridColumn::Comments)).left(30);
    line = line.leftJustified(70, u' ') + row.cell(int(GridColumn::Time)).left(4) + u'Z';
    const QString grid = row.cell(int(GridColumn::Grid)).left(6);
    return grid.isEmpty() ? line : line + u' ' + grid;
}

void LocalNode::accept()
{
    for (QTcpServer *server : {m_server, m_server6}) {
        // One signal may stand for several waiting connections, so each listener is emptied.
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            // Read for each connection, so a changed limit holds from the next client on; clients
            // above a lowered limit are not dropped here.
            const int limit = qBound(Settings::relayClientsBounds.low, m_settings.relayClients,
                                     Settings::relayClientsBounds.high);
            if (int(m_clients.size()) >= limit) {
                socket->write("Sorry, this node is full\r\n");
                // Closes only after the pending text is written, so the client still gets the
                // reason.
                socket->disconnectFromHost();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                continue;
            }
            // The socket belongs to the server that accepted it until now; from here on forget()
            // decides when it goes.
            socket->setParent(this);
            // What the program takes from a client that floods it is bounded here already.
            socket->setReadBufferSize(NodeClient::inputLimit);
            m_clients.push_back({.socket = socket, .dialogue = NodeClient(*this)});
            // The handlers look the client up by its socket instead of keeping a pointer to the
            // list entry, so a signal that arrives after forget() finds nothing and does nothing.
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
            client.dialogue.greet();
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
    // Not deleted directly, as this runs inside a signal of that same socket.
    socket->deleteLater();
    Q_EMIT clientsChanged(int(m_clients.size()));
}

void LocalNode::readFrom(Client &client)
{
    // A login happens inside take(), so the state before and after is compared to tell listeners
    // of it.
    const bool wasLoggedIn = client.dialogue.isLoggedIn();
    // Read in pieces: a client that floods costs its bounded input, not the program's memory.
    while (client.socket->bytesAvailable() > 0 && !client.dialogue.isLeaving())
        client.dialogue.take(client.socket->read(NodeClient::inputLimit));
    flush(client);
    if (client.dialogue.isLoggedIn() != wasLoggedIn)
        Q_EMIT clientsChanged(int(m_clients.size()));
    // Last: the socket may close at once, and the client is forgotten with it.
    if (client.dialogue.isLeaving())
        client.socket->disconnectFromHost();
}

QStringList LocalNode::newestSpotLines(int count) const
{
    const SpotGrid &grid = page();
    QStringList lines;
    // New rows stand at the end of the grid, so walking backwards gives the newest first. Rows
    // without a spotter are passed over and do not count: they cannot form a "DX de" line.
    for (int r = grid.rowCount() - 1; r >= 0 && lines.size() < count; --r) {
        const SpotRow &row = grid.row(r);
        if (!row.cellIsEmpty(int(GridColumn::WhoHeardIt)))
            lines << lineOf(row);
    }
    return lines;
}

bool LocalNode::sendSpot(const QString &line)
{
    // The refusal goes back to NodeClient, which tells the client that the spot was not sent.
    if (!m_session.loggedIn)
        return false;
    m_cluster.sendToNode(line, false);
    return true;
}

QDateTime LocalNode::nowUtc() const
{
    return m_clock.currentUtc();
}

void LocalNode::flush(Client &client)
{
    std::deque<QByteArray> &waiting = client.dialogue.waiting();
    // The backlog is tested before each write, so it can be passed by one line at most. The rest
    // stays in the bounded queue until bytesWritten calls this again.
    while (!waiting.empty() && client.socket->bytesToWrite() < kSocketBacklog) {
        client.socket->write(waiting.front());
        waiting.pop_front();
    }
}

void LocalNode::toAll(const QString &line)
{
    // Encoded once for all clients; sendSpotLine() drops the line for those not logged in or
    // already leaving.
    const QByteArray bytes = line.toLatin1() + "\r\n";
    for (Client &c : m_clients) {
        c.dialogue.sendSpotLine(bytes);
        flush(c);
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
