// WSJT-X's decodes through the program: an FT8 cycle of 50 decodes every 15 s (40 cycles), then a
// burst of 5,000 decodes at once (a replayed busy band, several instances). Datagrams are handed
// to the WSJT-X link as the socket would; each reports the cost per decode (reading, the spot
// path, need marks against a worked log, highlights) and the longest single decode, which is the
// longest the event loop is held.
#include "clustercore.h"
#include "link/wsjtxlink.h"
#include "link/wsjtxmessages.h"
#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace kyv;

namespace {

const char *const kPrefixes[] = {"K", "W", "N", "DL", "G", "F", "I", "EA", "JA", "VK", "PY", "UA", "SP", "OK", "HA"};
const char *const kGrids[] = {"FN42", "EM10", "JO62", "IO91", "JN18", "IN80", "PM95", "QF56", "GG66", "KO85"};

QByteArray decode(int n, quint32 offsetHz, int snr)
{
    const QString call = QString::fromLatin1(kPrefixes[n % 15]) + QString::number(n % 10) + QChar(u'A' + n % 26)
        + QChar(u'A' + (n / 26) % 26) + QChar(u'A' + (n / 676) % 26);
    QString message;
    switch (n % 4) {
    case 0: message = QStringLiteral("CQ ") + call + u' ' + QString::fromLatin1(kGrids[n % 10]); break;
    case 1: message = QStringLiteral("CQ DX ") + call + u' ' + QString::fromLatin1(kGrids[(n / 3) % 10]); break;
    case 2: message = QStringLiteral("G0TST ") + call + QStringLiteral(" -12"); break;
    default: message = call + QStringLiteral(" DL1AB RR73"); break;
    }
    return wsjtx::write({.schema = 2, .id = QStringLiteral("WSJT-X"),
                         .body = wsjtx::Decode{.isNew = true,
                                               .line = {.time = QTime(12, 0, 15), .snr = snr, .deltaTime = 0.1,
                                                        .deltaFrequency = offsetHz, .mode = QStringLiteral("~"),
                                                        .message = message, .lowConfidence = false},
                                               .offAir = false}});
}

struct Figures
{
    double usPerDecode = 0;
    double longestUs = 0;
};

Figures run(WsjtxLink &link, const std::vector<QByteArray> &datagrams)
{
    QElapsedTimer whole;
    whole.start();
    qint64 longest = 0;
    for (const QByteArray &d : datagrams) {
        QElapsedTimer one;
        one.start();
        link.takeDatagram(d, QHostAddress::LocalHost, 9);
        longest = std::max(longest, one.nsecsElapsed());
    }
    return {.usPerDecode = double(whole.nsecsElapsed()) / 1000.0 / double(datagrams.size()),
            .longestUs = double(longest) / 1000.0};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock, folder.path());
    core.settings().mergeRepeats = true;
    core.loadCountries(); // Debian's cty.dat, as the program reads it
    // A log of 2,000 contacts, so that marks and highlights are worked out as on a real station.
    for (int i = 0; i < 2000; ++i) {
        core.spotPath().addLoggedContact({.call = QString::fromLatin1(kPrefixes[i % 15]) + QString::number(i % 10)
                                              + QStringLiteral("ZZ"),
                                          .band = QStringLiteral("20m"), .mode = QStringLiteral("FT8"),
                                          .freqMHz = 14.074, .confirmed = i % 3 == 0});
    }
    core.settings().wsjtxEnabled = true;
    WsjtxLink &link = core.wsjtx();
    wsjtx::Status status;
    status.dialHz = 14074000;
    status.mode = QStringLiteral("FT8");
    status.deCall = QStringLiteral("G0TST");
    link.takeDatagram(wsjtx::write({.schema = 2, .id = QStringLiteral("WSJT-X"), .body = status}),
                      QHostAddress::LocalHost, 9);

    for (const int spots : {1, 2}) {
        core.settings().wsjtxSpots = spots;
        Figures cycles;
        for (int cycle = 0; cycle < 40; ++cycle) {
            std::vector<QByteArray> datagrams;
            for (int i = 0; i < 50; ++i)
                datagrams.push_back(decode(cycle * 50 + i, quint32(200 + (i * 53) % 2800), -20 + i % 30));
            const Figures f = run(link, datagrams);
            cycles.usPerDecode += f.usPerDecode / 40;
            cycles.longestUs = std::max(cycles.longestUs, f.longestUs);
        }
        std::vector<QByteArray> burst;
        for (int i = 0; i < 5000; ++i)
            burst.push_back(decode(100000 + i, quint32(200 + (i * 37) % 2800), -24 + i % 40));
        const Figures b = run(link, burst);
        std::printf("Spots=%d: FT8 cycles of 50: %.1f us a decode, longest %.0f us; burst of 5,000: %.1f us a decode, "
                    "longest %.0f us; %d rows in \"All\", %lld highlights\n",
                    spots, cycles.usPerDecode, cycles.longestUs, b.usPerDecode, b.longestUs,
                    core.grids().allGrid.rowCount(), qlonglong(link.highlightedCalls().size()));
    }
    return 0;
}
