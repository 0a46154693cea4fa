// Floods the station-link port with 10,000 datagrams, garbage and valid messages mixed, sent as
// fast as the sender can, and reports how many the program interprets per second.
#include "clustercore.h"
#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <malloc.h>

#include <cstdio>

using namespace kyv;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock, folder.path());
    core.settings.PortCluster = QStringLiteral("0");
    if (!core.openListener()) {
        std::printf("listener did not open\n");
        return 1;
    }
    const quint16 port = core.listener.port();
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
    quint64 seen = core.link.datagramsInterpreted;
    qint64 lastProgress = timer.elapsed();
    while (quiet.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (core.link.datagramsInterpreted != seen) {
            seen = core.link.datagramsInterpreted;
            lastProgress = timer.elapsed();
            quiet.restart();
        }
    }
    const double seconds = qMax<qint64>(1, lastProgress) / 1000.0;
    const double grown = double(mallinfo2().uordblks) - double(heapBefore);
    std::printf("link: sent %d, interpreted %llu, heap grown %.0f KiB\n", sent,
                static_cast<unsigned long long>(core.link.datagramsInterpreted), grown / 1024);
    std::printf("link: %.0f messages/s\n", double(core.link.datagramsInterpreted) / seconds);
    return 0;
}
