// The relay under a busy feed: 500 spots a second for 10 s, paced on real time, go to 8 logger
// windows logged in to the local node and to a panadapter taking the UDP spots. The clients run
// in a child process (this program started again with --clients), so that the figures are the
// program's own: its CPU time with the relay on, less the same feed with it off, per spot and
// client, and whether every client took every new row whole.
#include "clustercore.h"
#include "benchsupport.h"
#include "grids/grids.h"
#include "session/spotrelay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

using namespace kyv;

namespace {

constexpr int kClients = 8;
constexpr int kPerSecond = 500;
constexpr int kSeconds = 10;
constexpr int kTickMs = 100;

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The child: eight clients that log in and count the spot lines they read, and a panadapter that
// counts datagrams. It says "ready <udp port>" once all are logged in, and its counts when the
// parent writes a line to it.
int runClients(quint16 port)
{
    struct Reader
    {
        QTcpSocket socket;
        QByteArray pending;
        qint64 spots = 0;
        bool loggedIn = false;
    };
    std::vector<std::unique_ptr<Reader>> readers;
    int loggedIn = 0;
    QUdpSocket panadapter;
    panadapter.bind(QHostAddress::LocalHost, 0);
    qint64 datagrams = 0;
    QObject::connect(&panadapter, &QUdpSocket::readyRead, [&] {
        while (panadapter.hasPendingDatagrams()) {
            panadapter.receiveDatagram();
            ++datagrams;
        }
    });
    for (int i = 0; i < kClients; ++i) {
        readers.push_back(std::make_unique<Reader>());
        Reader *r = readers.back().get();
        QObject::connect(&r->socket, &QTcpSocket::readyRead, [r, i, &loggedIn, &panadapter] {
            r->pending += r->socket.readAll();
            if (!r->loggedIn && r->pending.contains("login: ")) {
                r->socket.write("BENCH" + QByteArray::number(i) + "\r\n");
                r->pending.clear();
                r->loggedIn = true;
                return;
            }
            qsizetype end = 0;
            while ((end = r->pending.indexOf('\n')) >= 0) {
                const QByteArray line = r->pending.left(end);
                r->pending.remove(0, end + 1);
                if (line.startsWith("DX de "))
                    ++r->spots;
                else if (line.contains(" de KYVCLUSTER ") && ++loggedIn == kClients)
                    std::printf("ready %u\n", unsigned(panadapter.localPort())), std::fflush(stdout);
            }
        });
        r->socket.connectToHost(QHostAddress::LocalHost, port);
    }
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        QString counts;
        for (const auto &r : readers)
            counts += QString::number(r->spots) + u' ';
        std::printf("counts %s%lld\n", qPrintable(counts), static_cast<long long>(datagrams));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

struct Run
{
    double cpu = 0;      // seconds
    qint64 newRows = 0;  // rows of "All" that came
    qint64 spots = 0;
};

// The event loop runs, sleeping while nothing happens, until the clock reads `ms`.
void idleUntil(const QElapsedTimer &clock, qint64 ms)
{
    const qint64 left = ms - clock.elapsed();
    if (left <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The feed, paced on real time.
Run feed(ClusterCore &core)
{
    bench::SpotFeed lines;
    Run run;
    QObject counter;
    QObject::connect(&core.grids().allGrid, &SpotGrid::rowAdded, &counter, [&run] { ++run.newRows; });
    const int perTick = kPerSecond * kTickMs / 1000;
    const double start = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (int tick = 0; tick < kSeconds * 1000 / kTickMs; ++tick) {
        QByteArray block;
        for (int i = 0; i < perTick; ++i, ++run.spots)
            block += lines.next();
        core.intake().takeBytes(block);
        idleUntil(clock, qint64(tick + 1) * kTickMs);
    }
    // What still waits for the clients leaves.
    idleUntil(clock, clock.elapsed() + 1000);
    run.cpu = cpuSeconds() - start;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--clients")
        return runClients(quint16(args[2].toUInt()));

    QTemporaryDir folder;
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore off(prompt, clock, folder.path());
    const Run baseline = feed(off);

    QTemporaryDir folder2;
    ClusterCore core(prompt, clock, folder2.path());
    core.settings().relayEnabled = true;
    core.settings().relayPort = 0;
    core.relay().apply();
    QProcess clients;
    clients.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--clients"), QString::number(core.localNode().port())});
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains('\n') && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        clients.waitForReadyRead(5);
        said += clients.readAllStandardOutput();
    }
    if (!said.startsWith("ready ")) {
        std::printf("the clients did not log in\n");
        return 1;
    }
    core.settings().relayUdpSpots = QStringLiteral("127.0.0.1:") + QString::fromLatin1(said.mid(6).trimmed());
    core.relay().apply();
    const Run relayed = feed(core);
    clients.write("counts\n");
    said.clear();
    waited.restart();
    while (!said.contains('\n') && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        clients.waitForReadyRead(5);
        said += clients.readAllStandardOutput();
    }
    clients.waitForFinished(5000);
    const QList<QByteArray> counts = said.trimmed().split(' ').mid(1);
    qint64 whole = 0;
    for (int i = 0; i < kClients && i < counts.size(); ++i)
        whole += counts[i].toLongLong() == relayed.newRows ? 1 : 0;

    const double extra = relayed.cpu - baseline.cpu;
    std::printf("relay: %d spots/s for %d s, %lld new rows, to %d clients and UDP spots\n", kPerSecond, kSeconds,
                static_cast<long long>(relayed.newRows), kClients);
    std::printf("  program CPU: %.2f s with the relay, %.2f s without (%.1f%% and %.1f%% of one core)\n", relayed.cpu,
                baseline.cpu, 100.0 * relayed.cpu / kSeconds, 100.0 * baseline.cpu / kSeconds);
    std::printf("  relay cost: %.1f us per new row and client (%.1f us per row for the datagrams and all clients)\n",
                extra * 1e6 / double(relayed.newRows) / kClients, extra * 1e6 / double(relayed.newRows));
    std::printf("  clients that took every row: %lld of %d; datagrams received: %s\n", static_cast<long long>(whole),
                kClients, counts.isEmpty() ? "?" : counts.last().constData());
    std::printf("  longest queue for a client at the end: %d lines\n", core.localNode().longestQueue());
    return whole == kClients ? 0 : 1;
}
