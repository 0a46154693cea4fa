#pragma once

#include "session/nodeclient.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <list>

class QTcpServer;
class QTcpSocket;

namespace kyv {

class ClusterSession;
class Clock;
class Grids;
class SpotGrid;
class SpotRow;
class TextView;
struct SessionState;
struct Settings;

// A small cluster node on the operator's own machine, so that a logger or an SDR program takes
// its spots from here instead of from a public node: any callsign logs in, each new row of the
// chosen page goes out as a "DX de" line, WWV and WCY lines as they came. A client may list the
// newest spots, send a spot through the real node, and leave; nothing else reaches the node.
// A client that reads nothing holds nobody up: what waits for it is bounded.
class LocalNode : public QObject, private NodeClient::Node
{
    Q_OBJECT
public:
    static constexpr int queueLimit = NodeClient::queueLimit;

    LocalNode(const Settings &settings, Grids &grids, TextView &propagation, ClusterSession &cluster,
              const SessionState &session, const Clock &clock, QObject *parent = nullptr);
    ~LocalNode() override;

    // Listens, or stops, as the settings say. False, with the reason, when the port cannot be had.
    bool apply(QString *error = nullptr);
    bool isListening() const;
    quint16 port() const;
    int clientCount() const { return int(m_clients.size()); }
    int loggedInCount() const;
    // The calls the clients logged in with, in the order they came.
    QStringList clientCalls() const;
    // The most lines waiting for any one client.
    int longestQueue() const;

    // The "DX de" line of a row, in the fixed 80-column layout nodes send.
    static QString lineOf(const SpotRow &row);

Q_SIGNALS:
    void clientsChanged(int count);

private:
    struct Client
    {
        QTcpSocket *socket;
        NodeClient dialogue;
    };

    QStringList newestSpotLines(int count) const override;
    bool sendSpot(const QString &line) override;
    QDateTime nowUtc() const override;

    void accept();
    void readFrom(Client &client);
    void flush(Client &client);
    void toAll(const QString &line);
    void rowAdded(const SpotRow &row, bool copied);
    void forget(QTcpSocket *socket);
    Client *clientOf(QTcpSocket *socket);
    SpotGrid &page() const;

    const Settings &m_settings;
    Grids &m_grids;
    ClusterSession &m_cluster;
    const SessionState &m_session;
    const Clock &m_clock;
    QTcpServer *m_server;
    QTcpServer *m_server6;
    std::list<Client> m_clients;
    SpotGrid *m_watched = nullptr;
};

} // namespace kyv
