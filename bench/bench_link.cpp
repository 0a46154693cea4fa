// Floods the station-link port with 10,000 datagrams, garbage and valid messages mixed, sent as
// fast as the sender can, and reports how many the program interprets per second. Then, with
// sending on: how soon a sibling's hello is answered after a block of 40 spots, how soon a tuning
// leaves with 10,000 forwards waiting, and what a close with the spots' traffic waiting gets
// out, and how fast.
#include "clustercore.h"
#include "link/linkmessages.h"
#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <malloc.h>

#include <cstdio>

using namespace kyv;

namespace {

QByteArray spotBlock(int first, int count)
{
    QByteArray block;
    for (int i = first; i < first + count; ++i)
        block += "DX de G0TST:     14025.0  K" + QByteArray::number(i) + "AA         cq                       1038Z\r\n";
    return block;
}

// Pumps events until done() holds or the time runs out; the milliseconds it took, or -1.
template<typename Done>
qint64 waitFor(Done done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limitMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return t.elapsed();
}

int queueFigures()
{
    QTemporaryDir folder;
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock, folder.path());
    QUdpSocket sibling;
    sibling.bind(QHostAddress::LocalHost, 0);
    QStringList received;
    QObject::connect(&sibling, &QUdpSocket::readyRead, [&] {
        while (sibling.hasPendingDatagrams())
            received << QString::fromLatin1(sibling.receiveDatagram().data().mid(11).chopped(2));
    });
    core.settings().clusterPort = QStringLiteral("0");
    core.settings().sendEnabled = true;
    core.settings().logPort = core.settings().radioPort = core.settings().linkPort = core.settings().contestPort =
        QString::number(sibling.localPort());
    if (!core.openListener()) {
        std::printf("listener did not open\n");
        return 1;
    }
    // Each spot tunes, looks up and names the call; the contest program gets every spot too.
    const auto spots = [&core](int first, int count) {
        core.intake().takeBytes(spotBlock(first, count));
        for (int i = first; i < first + count; ++i)
            core.sender().sendTo(core.settings().contestPort,
                                       LinkMessages::contestForward(QStringLiteral("K%1AA").arg(i), QStringLiteral("14025.0")),
                                       Traffic::Spot);
    };
    spots(0, 40);
    waitFor([] { return false; }, 300); // the block's traffic is under way
    const size_t waiting = core.sender().pending();
    sibling.writeDatagram("KYVLog,KYVCluster,0,HELLO\r\n", QHostAddress::LocalHost, core.listener().port());
    const qint64 answered = waitFor([&] { return received.contains(QStringLiteral("KYVLog,0,DIS")); }, 60000);
    std::printf("queue: hello answered after %lld ms with %zu spot messages waiting\n",
                static_cast<long long>(answered), waiting);

    // A burst's forwards pile up; a tuning must not wait behind them.
    core.sender().dropSpotTraffic();
    waitFor([&] { return core.sender().isIdle(); }, 5000);
    for (int i = 0; i < 10000; ++i)
        core.sender().sendTo(core.settings().contestPort,
                                   LinkMessages::contestForward(QStringLiteral("B%1").arg(i), QStringLiteral("7074.0")),
                                   Traffic::Spot);
    const size_t backlog = core.sender().pending();
    core.sender().sendTo(core.settings().radioPort, LinkMessages::radioTune(QStringLiteral("7012.5")), Traffic::Spot);
    const qint64 tuned = waitFor([&] { return received.contains(QStringLiteral("KYVRadio,F,7012.5")); }, 60000);
    std::printf("tune after backlog: %lld ms (%zu forwards waiting)\n", static_cast<long long>(tuned), backlog);
    core.sender().dropSpotTraffic();
    waitFor([&] { return core.sender().isIdle(); }, 5000);

    spots(100, 90);
    const size_t beforeClose = core.sender().pending();
    received.clear();
    core.sendClosingNotices();
    const qint64 closed = waitFor([&] { return core.sender().isIdle(); }, 60000);
    waitFor([] { return false; }, 50);
    std::printf("queue: close with %zu messages waiting took %lld ms and sent %lld of the four OFF notices\n",
                beforeClose, static_cast<long long>(closed),
                static_cast<long long>(received.filter(QStringLiteral(",0,OFF")).size()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock, folder.path());
    core.settings().clusterPort = QStringLiteral("0");
    if (!core.openListener()) {
        std::printf("listener did not open\n");
        return 1;
    }
    const quint16 port = core.listener().port();
    QUdpSocket out;
    QRandomGenerator gen(7);
    static const char *valid[] = {"KYVRadio,KYVCluster,0,ON\r\n", "KYVLog,KYVCluster,0,OFF\r\n",
                                  "KYVLink,KYVCluster,0,CON\r\n", "KYVContest,KYVCluster,3,A,CON\r\n",
                                  "KYVLog,KYVCluster,6,K1ABC,14025.0,tnx, 73\r\n"};
    const size_t heapBefore = mallinfo2().uordblks;
    QElapsedTimer timer;
    timer.start();
    int sent = 0;
    for (int i = 0; i < 10000; ++i) {
        QByteArray d;
        if (i % 2 == 0) {
            d = valid[gen.bounded(5)];
        } else {
            d.resize(gen.bounded(1, 3000));
            for (char &c : d)
                c = char(gen.bounded(256));
        }
        if (out.writeDatagram(d, QHostAddress::LocalHost, port) >= 0)
            ++sent;
        if (i % 100 == 99)
            QCoreApplication::processEvents();
    }
    // Take up what is still waiting, until nothing more comes.
    QElapsedTimer quiet;
    quiet.start();
    quint64 seen = core.link().datagramsInterpreted;
    qint64 lastProgress = timer.elapsed();
    while (quiet.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (core.link().datagramsInterpreted != seen) {
            seen = core.link().datagramsInterpreted;
            lastProgress = timer.elapsed();
            quiet.restart();
        }
    }
    const double seconds = qMax<qint64>(1, lastProgress) / 1000.0;
    const double grown = double(mallinfo2().uordblks) - double(heapBefore);
    std::printf("link: sent %d, interpreted %llu, heap grown %.0f KiB\n", sent,
                static_cast<unsigned long long>(core.link().datagramsInterpreted), grown / 1024);
    std::printf("link: %.0f messages/s\n", double(core.link().datagramsInterpreted) / seconds);
    return queueFigures();
}
