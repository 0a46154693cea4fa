#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

class QTcpServer;
class QTcpSocket;

namespace kyv::tools {

// A small DX cluster node on 127.0.0.1 for tests and the demo: it asks for a login, greets,
// streams the lines of a recorded session in the node's columns, answers SH/DX and SH/U, turns
// "DX <call> <freq> <comment>" into a spot for every user and closes on "Bye".
class SampleNode : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // How the node meets a login.
        enum class Login {
            Accept, // greets and streams
            Refuse, // "Sorry <call> is an invalid callsign", then closes, as a node that locks a call out
            Mute,   // accepts the connection and never says a word
        };
        Login login = Login::Accept;
        int burst = 0; // spot lines sent at once to each user right after the greeting
        QString sessionFile;
        quint16 port = 7300;
        QString address = QStringLiteral("127.0.0.1"); // "::1" for IPv6
        double linesPerSecond = 2.0; // 0: stream nothing by itself
        bool negotiate = true;       // ask for the terminal type and offer echo
        bool lfOnly = false;         // LF instead of CR LF line ends
        bool splitWrites = false;    // every line in two TCP writes
        bool beep = true;            // two bells before the end of spot and bulletin lines
        QString nodeCall = QStringLiteral("N0CALL-2");
        // Which node program it plays: its banner, prompts, greeting, node prompt, list command
        // and line layout. Sample: the sample node's own dialogue, as it always was.
        enum class Style { Sample, DXSpider, ARCluster, CC, RBN, Skimmer, Strange };
        Style style = Style::Sample;
        bool coalesce = false;  // the banner and the login prompt in one TCP write
        bool cutPrompt = false; // the login prompt in two TCP writes
        bool password = false;  // asks for a password after the callsign
    };
    // "dxspider", "arcluster", "cc", "rbn", "skimmer", "strange" (and "sample"); nothing for
    // another name.
    static std::optional<Options::Style> styleNamed(const QString &name);

    explicit SampleNode(const Options &options, QObject *parent = nullptr);

    bool listen();
    // Drops every user and stops listening, as a node that goes down; listen() brings it back.
    void goDown();
    quint16 port() const;
    int userCount() const { return int(m_users.size()); }
    // Connections accepted since the start.
    int connectionCount() const { return m_connections; }
    // The lines received from users, in order (a login is its callsign).
    const QStringList &received() const { return m_received; }
    // A user's line that only marks a place in what it sent: neither kept nor answered. Once the
    // node has seen it, it has seen everything the user wrote before it.
    static constexpr const char *markLine = "#mark";
    int marksSeen() const { return m_marks; }
    // Sends the next line of the session to every logged-in user.
    void streamNextLine();
    // Stops talking to everyone without a word, as a node that has hung.
    void fallSilent(bool silent) { m_silent = silent; }

private:
    struct User
    {
        QByteArray pending; // bytes of an unfinished input line
        QString call;       // empty until logged in
        QString calling;    // the callsign given, while the password is asked
        enum class In { Data, Iac, Option, Sub, SubIac } in = In::Data; // where in the telnet stream
        char command = 0;
        bool echo = false;
    };

    void accept();
    void greet(QTcpSocket *socket, User &user);
    void sendPrompt(QTcpSocket *socket, const User &user);
    void sendSpotList(QTcpSocket *socket);
    // Writes bytes after the pause that makes them a TCP read of their own.
    void writeLater(QTcpSocket *socket, const QByteArray &bytes, int ms);
    void receive(QTcpSocket *socket);
    void handleLine(QTcpSocket *socket, User &user, const QString &line);
    void sendLine(QTcpSocket *socket, const QString &line, bool beep = false);
    void sendPieces();
    void sendBurst(QTcpSocket *socket);
    void broadcast(const QString &line, bool beep);
    QString prompt(const User &user) const;
    QString spotLine(const QString &spotter, const QString &freq, const QString &call, const QString &comment) const;

    Options m_options;
    QTcpServer *m_server;
    QHash<QTcpSocket *, User> m_users;
    QStringList m_session;
    qsizetype m_next = 0;
    QStringList m_recentSpots;
    QTimer m_streamTimer;
    // With split writes: pieces waiting per user, sent one per tick so each is a TCP write of its own.
    QHash<QTcpSocket *, QList<QByteArray>> m_pieces;
    QTimer m_pieceTimer;
    bool m_silent = false;
    int m_connections = 0;
    QStringList m_received;
    int m_marks = 0;
};

} // namespace kyv::tools
