/*
 * Plays a DX cluster node over TCP: accept() sends the opening bytes, receive() strips telnet
 * negotiation and cuts the input into lines, and handleLine() takes the login and then answers
 * commands. What differs between node programs sits in the kStyles table, which the methods look
 * up by the chosen style. A timer drives streamNextLine(), which passes session lines to
 * broadcast() for the users who have logged in. Users are keyed by socket in m_users, and taking
 * an entry out ends the conversation before the socket itself is gone. Streamed and typed spots
 * share m_recentSpots, from which SH/DX answers. sendLine() applies silence, bells, line ends and
 * split writes in one place.
 */
#include "samplenode.h"

#include <QDateTime>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace kyv::tools {

namespace {
// Typed as char, like the bytes of a QByteArray: where char is signed, byte 255 reads as -1 and
// would not equal a plain 255.
constexpr char IAC = char(255);
constexpr char SB = char(250);
constexpr char SE = char(240);
constexpr char WILL = char(251);
constexpr char DONT = char(254);
constexpr char DO = char(253);
constexpr char TTYPE = char(24);
constexpr char ECHO_ = char(1);

// Decides the bells for session lines only; spots typed by users and burst spots ask for them
// directly. The match is case-sensitive and at the start of the line.
bool beeps(const QString &line)
{
    return line.startsWith(u"DX de") || line.startsWith(u"WWV") || line.startsWith(u"WCY") || line.startsWith(u"To ");
}

using Style = SampleNode::Options::Style;

// How each node program meets a user, as their captured sessions show. "%1" is the user's
// call, "%2" the node's call, "%3" the date ("17-Dec-2026"), "%4" the time ("1200").
struct StyleRow
{
    Style style;
    const char *name;
    const char *banner;      // lines before the login prompt
    const char *loginPrompt; // as sent, without a line end unless it has one
    const char *greeting;    // lines after the login
    const char *nodePrompt;  // "" for none
    bool promptEndsLine;     // the node prompt has a line end
    bool listsSpots;         // answers SH/DX
    bool shortDays;          // its SH/DX writes " 7-Dec-2026", not "07-Dec-2026"
    const char *bells;       // after a spot line's text
};

// Sample stays first, as rowOf() falls back on it. Banners and greetings are split at "\n" and get
// their line ends when sent, while a login prompt goes out as written, which is why the cc row
// spells out "\r\n". "%5", the number of connections, is filled in greetings alone.
constexpr StyleRow kStyles[] = {
    {.style = Style::Sample, .name = "sample", .banner = "", .loginPrompt = "login: ",
     .greeting = "Hello %1, this is %2 in the sample cluster\nCluster: 1 nodes, %5 users",
     .nodePrompt = "%1 de %2 %3 %4Z dxspider >", .promptEndsLine = true, .listsSpots = true, .shortDays = false,
     .bells = "\a\a"},
    {.style = Style::DXSpider, .name = "dxspider",
     .banner = "\nWelcome to the %2 DX cluster\nThis is a sample node; be nice.",
     .loginPrompt = "login: ",
     .greeting = "Hello %1, this is %2 in Sample Town\nrunning DXSpider V1.57 build 598\n"
                 "Capabilities: ve7cc rbn\nCluster: 1 nodes, %5 local / %5 total users  Max users 8  Uptime 0 0:10",
     .nodePrompt = "%1 de %2 %3 %4Z dxspider >", .promptEndsLine = true, .listsSpots = true, .shortDays = false,
     .bells = "\a\a"},
    {.style = Style::ARCluster, .name = "arcluster",
     .banner = "AR-Cluster Version 6.1 node %2\nTelnet access: please log in with your callsign",
     .loginPrompt = "Please enter your call: ",
     .greeting = "Hello %1, welcome to the %2 AR-Cluster node\nThere are %5 users on the cluster",
     .nodePrompt = "%1 de %2 %3 %4Z >", .promptEndsLine = false, .listsSpots = true, .shortDays = true,
     .bells = "\a"},
    {.style = Style::CC, .name = "cc",
     .banner = "Welcome to %2, a CC Cluster node\nCC-Cluster 3.101b", .loginPrompt = "Please enter your call:\r\nlogin: ",
     .greeting = "Hello %1, this is %2 running CC Cluster software\nset/skimmer and set/noskimmer choose skimmer spots",
     .nodePrompt = "%1 de %2 %3 %4Z CCC >", .promptEndsLine = true, .listsSpots = true, .shortDays = true,
     .bells = "\a\a\a"},
    {.style = Style::RBN, .name = "rbn", .banner = "Welcome to the Reverse Beacon Network telnet server",
     .loginPrompt = "Please enter your call: ",
     .greeting = "Hello %1, this is RELAY\nLocal users = %5\nCurrent time: %3 %4 UTC",
     .nodePrompt = "%1 de RELAY %3 %4Z >", .promptEndsLine = true, .listsSpots = false, .shortDays = false,
     .bells = ""},
    {.style = Style::Skimmer, .name = "skimmer", .banner = "CW Skimmer Server telnet access",
     .loginPrompt = "Please enter your callsign: ", .greeting = "Hello %1, the skimmer hears %5 bands",
     .nodePrompt = "%1 de SKIMMER %3 %4Z CwSkimmer >", .promptEndsLine = false, .listsSpots = false,
     .shortDays = false, .bells = ""},
    {.style = Style::Strange, .name = "strange", .banner = "Welcome to an unusual node",
     .loginPrompt = "Who goes there? ", .greeting = "Hello %1", .nodePrompt = "%1 de %2 %3 %4Z >",
     .promptEndsLine = true, .listsSpots = true, .shortDays = false, .bells = ""},
};

// A pattern's "%1".."%5" filled in; a pattern may leave any of them out.
QString filled(const char *pattern, std::initializer_list<QString> values)
{
    // Values go by position and replace every occurrence, so an unused one still needs its place:
    // {"", "N0CALL-2"} turns "node %2" into "node N0CALL-2".
    QString text = QString::fromLatin1(pattern);
    int n = 0;
    for (const QString &value : values)
        text.replace(u'%' + QString::number(++n), value);
    return text;
}

// The reference points into the static table, so callers may keep it.
const StyleRow &rowOf(Style style)
{
    for (const StyleRow &row : kStyles) {
        if (row.style == style)
            return row;
    }
    return kStyles[0];
}

// For the banner, which accept() joins into one block instead of sending it through sendLine().
QString lineEnd(bool lfOnly)
{
    return lfOnly ? QStringLiteral("\n") : QStringLiteral("\r\n");
}
} // namespace

std::optional<SampleNode::Options::Style> SampleNode::styleNamed(const QString &name)
{
    for (const StyleRow &row : kStyles) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.style;
    }
    return std::nullopt;
}

// Reads the session whole, once. A file that does not open leaves m_session empty, and
// streamNextLine() then does nothing. No connection is taken until listen().
SampleNode::SampleNode(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_server(new QTcpServer(this))
{
    QFile file(options.sessionFile);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            // Latin-1 maps each byte to one character, so the fixed columns of spot lines hold and
            // toLatin1() gives the same bytes back. Removing CR lets files with either line end
            // work.
            const QString text = QString::fromLatin1(line).remove(u'\r');
            if (!text.isEmpty())
                m_session << text;
        }
    }
    connect(m_server, &QTcpServer::newConnection, this, &SampleNode::accept);
    connect(&m_streamTimer, &QTimer::timeout, this, &SampleNode::streamNextLine);
    m_pieceTimer.setInterval(3);
    connect(&m_pieceTimer, &QTimer::timeout, this, &SampleNode::sendPieces);
    // A rate of 2 gives 500 ms. Above 1000 the interval is cut to 0, and the timer fires on each
    // pass of the event loop.
    if (options.linesPerSecond > 0)
        m_streamTimer.start(int(1000 / options.linesPerSecond));
}

// Port 0 lets the system choose. The choice replaces the 0 in m_options, so a later listen() asks
// for that same port.
bool SampleNode::listen()
{
    if (!m_server->listen(QHostAddress(m_options.address), m_options.port))
        return false;
    m_options.port = m_server->serverPort(); // back on the same port after going down
    return true;
}

void SampleNode::goDown()
{
    m_server->close();
    // A copy of the keys, because a socket may report its disconnection at once, and that handler
    // removes it from m_users during the loop. Closing the server alone would leave accepted
    // connections open.
    const QList<QTcpSocket *> users = m_users.keys();
    for (QTcpSocket *socket : users)
        socket->disconnectFromHost();
}

quint16 SampleNode::port() const
{
    return m_server->serverPort();
}

void SampleNode::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        m_users.insert(socket, User{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { receive(socket); });
        // The one place where a socket is released. Its pieces must go too, or sendPieces() would
        // write to a deleted socket. deleteLater() is needed because the socket is still emitting
        // this signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_users.remove(socket);
            m_pieces.remove(socket);
            socket->deleteLater();
        });
        // The user stays in m_users and its lines are still recorded by handleLine(); without a
        // call it gets no broadcasts.
        if (m_options.login == Options::Login::Mute)
            continue;
        const StyleRow &style = rowOf(m_options.style);
        QByteArray banner;
        // The empty QByteArray comes first so that + appends bytes; between two chars it would add
        // numbers.
        if (m_options.negotiate)
            banner += QByteArray() + IAC + DO + TTYPE + IAC + WILL + ECHO_;
        const QString bannerText = filled(style.banner, {QString(), m_options.nodeCall});
        // Splitting an empty text yields one empty line, so without this test the sample style
        // would send a blank line.
        if (!bannerText.isEmpty()) {
            for (const QString &line : bannerText.split(u'\n'))
                banner += (line + lineEnd(m_options.lfOnly)).toLatin1();
        }
        const QByteArray prompt = QByteArray(style.loginPrompt);
        // Leaves before the cut below, so coalesce wins over cutPrompt.
        if (m_options.coalesce) {
            socket->write(banner + prompt);
            continue;
        }
        if (!banner.isEmpty())
            socket->write(banner);
        // The prompt as a read of its own, or cut in two.
        const qsizetype cut = m_options.cutPrompt ? prompt.size() / 2 : prompt.size();
        // "login: " has 7 bytes, so a cut prompt leaves as "log" and then "in: " at 60 ms. The
        // first part waits 30 ms only when a banner went ahead of it.
        writeLater(socket, prompt.left(cut), banner.isEmpty() ? 0 : 30);
        if (cut < prompt.size())
            writeLater(socket, prompt.mid(cut), 60);
    }
}

void SampleNode::writeLater(QTcpSocket *socket, const QByteArray &bytes, int ms)
{
    if (ms == 0) {
        socket->write(bytes);
        return;
    }
    // With the socket as context, the write is dropped if the client leaves before the time is up.
    QTimer::singleShot(ms, socket, [socket, bytes] {
        socket->write(bytes);
        socket->flush();
    });
}

// Works byte by byte with its state kept in User, so a command or a line may be spread over
// several reads. In the switch, continue means the byte is used up and break passes it on as typed
// text.
void SampleNode::receive(QTcpSocket *socket)
{
    const QByteArray bytes = socket->readAll();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Checked for each byte, since handleLine() may remove the user while more input waits.
        // The reference is fetched anew for the same reason.
        if (!m_users.contains(socket))
            return; // closed by a command
        User &user = m_users[socket];
        const char c = bytes[i];
        // Take the client's negotiation out of what it typed.
        using In = User::In;
        switch (user.in) {
        case In::Iac:
            if (c == IAC) {
                user.in = In::Data; // an escaped 255 is data
                break;
            }
            // The command is kept for the option byte that follows. For 255 253 1 the state goes
            // Iac, Option, Data, and echo is turned on. A command without an option returns
            // straight to Data.
            user.command = c;
            user.in = c == SB ? In::Sub : (c == WILL || c == char(252) || c == DO || c == DONT) ? In::Option : In::Data;
            continue;
        case In::Option:
            // Only the client's answer to the echo offer counts; other options are swallowed.
            if (c == ECHO_ && (user.command == DO || user.command == DONT))
                user.echo = user.command == DO;
            user.in = In::Data;
            continue;
        case In::Sub:
            if (c == IAC)
                user.in = In::SubIac;
            continue;
        case In::SubIac:
            // Only IAC SE ends a subnegotiation. Any other byte after IAC belongs to its content,
            // which is dropped.
            user.in = c == SE ? In::Data : In::Sub;
            continue;
        case In::Data:
            if (c == IAC) {
                user.in = In::Iac;
                continue;
            }
            break;
        }
        if (c == '\r')
            continue;
        if (c != '\n') {
            // Bytes past 4096 are dropped, so a client that sends no line end cannot grow the
            // buffer without limit.
            if (user.pending.size() < 4096)
                user.pending.append(c);
            continue;
        }
        const QString line = QString::fromLatin1(user.pending).trimmed();
        // Cleared before handleLine(), after which user may no longer exist.
        user.pending.clear();
        if (user.echo)
            sendLine(socket, line);
        handleLine(socket, user, line);
    }
}

QString SampleNode::prompt(const User &user) const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The C locale keeps month names English on any machine, as in "7-Dec-2026".
    return filled(rowOf(m_options.style).nodePrompt,
                  {user.call, m_options.nodeCall, QLocale::c().toString(now, QStringLiteral("d-MMM-yyyy")),
                   now.toString(QStringLiteral("HHmm"))});
}

// user.call must be set before this, as the greeting and the prompt print it. The burst comes
// last, after the prompt.
void SampleNode::greet(QTcpSocket *socket, User &user)
{
    const StyleRow &style = rowOf(m_options.style);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString greeting = filled(style.greeting, {user.call, m_options.nodeCall,
                                                     QLocale::c().toString(now, QStringLiteral("d-MMM-yyyy")),
                                                     now.toString(QStringLiteral("HHmm")), QString::number(m_users.size())});
    for (const QString &line : greeting.split(u'\n'))
        sendLine(socket, line);
    sendPrompt(socket, user);
    sendBurst(socket);
}

void SampleNode::sendPrompt(QTcpSocket *socket, const User &user)
{
    if (rowOf(m_options.style).promptEndsLine) {
        sendLine(socket, prompt(user));
        return;
    }
    // This write goes around sendLine(), so it has to check the silence itself.
    if (!m_silent)
        socket->write(prompt(user).toLatin1());
}

void SampleNode::handleLine(QTcpSocket *socket, User &user, const QString &line)
{
    // Tested before all else, so a mark works at any stage of the login and never shows up in
    // received().
    if (line == QLatin1String(markLine)) {
        ++m_marks;
        return;
    }
    m_received << line;
    if (m_options.login == Options::Login::Mute)
        return;
    // Login has two stages: calling holds the callsign while the password is awaited, and call is
    // set only when the user is in. An empty call is what keeps broadcasts away until then.
    if (user.call.isEmpty()) {
        if (!user.calling.isEmpty()) {
            // Any password will do; an empty one is asked again.
            if (line.isEmpty()) {
                socket->write("password: ");
                return;
            }
            user.call = user.calling;
            greet(socket, user);
            return;
        }
        if (line.isEmpty()) {
            socket->write(rowOf(m_options.style).loginPrompt);
            return;
        }
        if (m_options.login == Options::Login::Refuse) {
            sendLine(socket, QStringLiteral("Sorry %1 is an invalid callsign").arg(line.toUpper()));
            // Taken out at once, so receive() ignores the rest of the input; the socket lives on
            // until it disconnects. user is invalid from here.
            m_users.remove(socket);
            socket->disconnectFromHost();
            return;
        }
        if (m_options.password) {
            user.calling = line.toUpper();
            socket->write("password: ");
            return;
        }
        user.call = line.toUpper();
        greet(socket, user);
        return;
    }
    const QString upper = line.toUpper();
    if (upper == u"BYE") {
        m_users.remove(socket);
        socket->disconnectFromHost();
        return;
    }
    if (upper.startsWith(u"SH/DX")) {
        sendSpotList(socket);
        sendPrompt(socket, user);
        return;
    }
    if (upper.startsWith(u"SH/U")) {
        sendLine(socket, QStringLiteral("Callsigns connected to ") + m_options.nodeCall);
        QStringList calls;
        for (const User &u : std::as_const(m_users)) {
            if (!u.call.isEmpty())
                calls << u.call;
        }
        // QHash has no fixed order, so sorting makes the reply repeatable.
        calls.sort();
        sendLine(socket, QStringLiteral("  ") + calls.join(u' '));
        sendPrompt(socket, user);
        return;
    }
    if (upper.startsWith(u"DX ")) {
        const QStringList parts = line.mid(3).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (parts.size() >= 2) {
            bool freqFirst = false;
            parts[0].toDouble(&freqFirst);
            // Both orders work: "DX 14025.0 K1ABC" and "DX K1ABC 14025.0" give the same spot. The
            // first word decides, by whether it reads as a number.
            const QString freq = freqFirst ? parts[0] : parts[1];
            const QString call = (freqFirst ? parts[1] : parts[0]).toUpper();
            const QString comment = parts.mid(2).join(u' ');
            const QString spot = spotLine(user.call, freq, call, comment);
            m_recentSpots.prepend(spot);
            m_recentSpots = m_recentSpots.mid(0, 10);
            // The sender gets the spot too, in place of a prompt. With fewer than two words the
            // line falls through to the unknown-command reply.
            broadcast(spot, true);
            return;
        }
    }
    if (!line.isEmpty())
        sendLine(socket, QStringLiteral("Sorry, command not known: ") + line);
    sendPrompt(socket, user);
}

void SampleNode::sendSpotList(QTcpSocket *socket)
{
    const StyleRow &style = rowOf(m_options.style);
    if (!style.listsSpots) {
        sendLine(socket, QStringLiteral("Sorry, no spots are kept here"));
        return;
    }
    for (const QString &spot : m_recentSpots) {
        // The reply layout: frequency, call, date and time, comment, <spotter>.
        // The frequency ends at column 24 and may reach back to the spotter's colon.
        const QStringList words = spot.mid(spot.indexOf(u':') + 1).split(u' ', Qt::SkipEmptyParts);
        const QString freq = words.value(0);
        const QString call = words.value(1);
        // These offsets mirror spotLine(): comment from 39, time from 70. On a shorter session
        // line mid() gives an empty text.
        const QString comment = spot.mid(39, 30).trimmed();
        const QString time = spot.mid(70, 4);
        const QString spotter = spot.mid(6, spot.indexOf(u':') - 6);
        // A stored line has a time but no date, so the reply carries today's in UTC.
        const QDate today = QDateTime::currentDateTimeUtc().date();
        const QString date = QLocale::c().toString(today, QLatin1String(style.shortDays ? "d-MMM-yyyy" : "dd-MMM-yyyy"));
        sendLine(socket, (freq.rightJustified(9) + u' ' + call.leftJustified(12) + u' ' + date.rightJustified(11) + u' '
                          + time + QStringLiteral("Z ") + comment.leftJustified(30))
                             + QStringLiteral(" <") + spotter + u'>');
    }
}

QString SampleNode::spotLine(const QString &spotter, const QString &freq, const QString &call, const QString &comment) const
{
    QString line = QStringLiteral("DX de ") + spotter + u':';
    // Makes the frequency end at column 24: "DX de K1ABC:" is padded to 17 characters and
    // "14025.0" fills the last 7. Padding never cuts, so a long spotter pushes the frequency to
    // the right.
    line = line.leftJustified(24 - int(freq.size()), u' ') + freq;
    line = line.leftJustified(26, u' ') + call;
    line = line.leftJustified(39, u' ') + comment.left(30);
    const QTime now = QDateTime::currentDateTimeUtc().time();
    // The time takes columns 70 to 73 and the Z column 74, where streamNextLine() looks for it.
    return line.leftJustified(70, u' ') + now.toString(QStringLiteral("HHmm")) + u'Z';
}

void SampleNode::sendLine(QTcpSocket *socket, const QString &line, bool beep)
{
    // Lines are dropped, not held back, so nothing is made up for when the silence ends.
    if (m_silent)
        return;
    QByteArray bytes = line.toLatin1();
    if (beep && m_options.beep)
        bytes += rowOf(m_options.style).bells;
    bytes += m_options.lfOnly ? "\n" : "\r\n";
    if (!m_options.splitWrites) {
        socket->write(bytes);
        return;
    }
    // The two halves leave on separate ticks, in order, so each arrives as a block of its own.
    const qsizetype half = bytes.size() / 2;
    QList<QByteArray> &pieces = m_pieces[socket];
    pieces << bytes.left(half) << bytes.mid(half);
    // Starting a running timer would reset it, and lines coming faster than every 3 ms would keep
    // it from firing.
    if (!m_pieceTimer.isActive())
        m_pieceTimer.start();
}

// Sends at most one piece per user in each tick and flushes it, so two halves do not merge in the
// write buffer. The timer stops once all queues are empty, and sendLine() starts it again.
void SampleNode::sendPieces()
{
    bool more = false;
    for (auto it = m_pieces.begin(); it != m_pieces.end(); ++it) {
        if (it->isEmpty())
            continue;
        it.key()->write(it->takeFirst());
        it.key()->flush();
        more = more || !it->isEmpty();
    }
    if (!more)
        m_pieceTimer.stop();
}

void SampleNode::broadcast(const QString &line, bool beep)
{
    for (auto it = m_users.begin(); it != m_users.end(); ++it) {
        if (!it->call.isEmpty())
            sendLine(it.key(), line, beep);
    }
}

void SampleNode::sendBurst(QTcpSocket *socket)
{
    static const char *const calls[] = {"K1ABC", "DL1XYZ", "JA1AAA", "VK2BBB", "PY2CCC", "ZS6DDD", "UA9EEE", "G4FFF"};
    static const char *const freqs[] = {"7012.5", "14025.0", "21074.0", "3525.1", "28020.0", "10110.0", "18080.0", "24915.0"};
    for (int i = 0; i < m_options.burst; ++i) {
        const QString spotter = QStringLiteral("SK%1-#").arg(i % 50);
        // The call moves on after every 8 frequencies, so 64 different pairs pass before one
        // repeats. For i = 9 it is SK9-# with DL1XYZ on 14025.0. These spots are not added to
        // m_recentSpots, so SH/DX does not list them.
        sendLine(socket, spotLine(spotter, QString::fromLatin1(freqs[i % 8]), QString::fromLatin1(calls[(i / 8) % 8]),
                                  QStringLiteral("CW %1 dB 22 WPM CQ").arg(i % 30)),
                 true);
    }
}

void SampleNode::streamNextLine()
{
    // Also guards the modulo below against a size of 0.
    if (m_session.isEmpty())
        return;
    QString line = m_session[m_next];
    m_next = (m_next + 1) % m_session.size();
    if (line.startsWith(u"DX de")) {
        // Recorded times would jump back at every loop, a new day each time: spots go out at
        // the time they are sent, as a live node's do.
        if (line.size() >= 75 && line.at(74) == u'Z')
            line.replace(70, 4, QDateTime::currentDateTimeUtc().time().toString(QStringLiteral("HHmm")));
        // Stored after the time is replaced, so SH/DX shows the time that was sent. This happens
        // with nobody logged in too, which gives a newcomer spots to list. Newest first, ten at
        // most.
        m_recentSpots.prepend(line);
        m_recentSpots = m_recentSpots.mid(0, 10);
    }
    broadcast(line, beeps(line));
}

} // namespace kyv::tools
