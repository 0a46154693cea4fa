// Feeds 100,000 realistic spot lines in blocks of 1-2 KB through the line intake, with every
// criterion set, and reports the throughput and the memory each stored spot costs (grids of all
// pages, terminal and lists). With --ui the main window is attached (offscreen). With --rescan it
// stores 1,000,000 spots and times rebuilding the alert-call page from "All".
#include "clustercore.h"
#include "benchsupport.h"
#include "mainwindow.h"
#include "userdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>

using namespace kyv;

namespace {


QByteArray field(const QByteArray &text, int width)
{
    return text.leftJustified(width, ' ', true);
}

// Spot lines in the node's columns, with calls, spotters, frequencies and comments drawn from
// pools the size of a busy day's feed (3,000 spotters), and the time running on across midnight.
QList<QByteArray> makeBlocks(int spots)
{
    QList<QByteArray> comments;
    QFile f(QStringLiteral(KYV_TEST_DATA "/spots-real.txt"));
    if (f.open(QIODevice::ReadOnly)) {
        while (!f.atEnd()) {
            const QByteArray line = f.readLine();
            if (line.startsWith("DX de") && line.size() > 70)
                comments << line.mid(39, 31).trimmed();
        }
    }
    if (comments.isEmpty())
        comments << "CW 15 dB 18 WPM CQ";
    static const char *freqs[] = {"1840.0", "3525.0", "7018.3", "7074.0", "10136.0", "14025.0", "14074.0",
                                  "18100.0", "21074.0", "24915.0", "28074.0", "50313.0", "144300.0", "432100.0"};
    QRandomGenerator gen(42);
    QList<QByteArray> blocks;
    QByteArray block;
    int minute = 600;
    for (int i = 0; i < spots; ++i) {
        if (i % 40 == 0)
            minute = (minute + 1) % 1440;
        const QByteArray spotter = "S" + QByteArray::number(gen.bounded(3000)) + "AB-#";
        // A busy day: some 15,000 different DX calls.
        const int c = gen.bounded(15000);
        const QByteArray call = char('A' + c % 26) + QByteArray::number(c % 10) + QByteArray::number(c, 36).toUpper();
        const QByteArray freq = freqs[gen.bounded(int(std::size(freqs)))];
        QByteArray line = "DX de " + spotter + ':';
        line = field(line, 24 - int(freq.size())) + freq + "  " + field(call, 13);
        line += field(comments[gen.bounded(int(comments.size()))], 31);
        line += QByteArray::number(minute / 60).rightJustified(2, '0') + QByteArray::number(minute % 60).rightJustified(2, '0');
        line += "Z JO62\a\a\r\n";
        block += line;
        if (block.size() >= 1024 + gen.bounded(1024)) {
            // Cut where the network would: anywhere, also inside a line.
            const int cut = int(block.size()) - gen.bounded(40);
            blocks << block.left(cut);
            block = block.mid(cut);
        }
    }
    if (!block.isEmpty())
        blocks << block;
    return blocks;
}

size_t heapInUse()
{
    // Large blocks come from mmap and are not in the arena's count.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Every criterion in use, as on a busy station: 1,000 alert calls, a look-for text, prefixes,
// a watched frequency, both bands and a combination.
void setCriteria(ClusterCore &core)
{
    Criteria &c = core.criteria();
    QStringList alerts;
    for (int i = 0; i < 1000; ++i) {
        const int n = i * 15;
        alerts << QString(QChar(u'A' + n % 26)) + QString::number(n % 10) + QString::number(n, 36).toUpper();
    }
    c.alertCalls.setItems(alerts);
    c.Lookfor_String = QStringLiteral("CQ");
    c.DXpx = QStringLiteral("K");
    c.SpotterPrefix = QStringLiteral("S1");
    c.comboboxfrequency = c.DXFreqstr = QStringLiteral("14074");
    c.DX_Filterfreq1 = 14;
    c.DX_Filterfreq2 = 7;
    c.combination.CheckBox9 = c.combination.CheckBox13 = true;
    c.autotuneoption = -1;
}

int rescanFigures()
{
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock);
    core.criteria().autotuneoption = -1;
    core.criteria().Lookfor_String.clear();
    for (const QByteArray &b : makeBlocks(1000000))
        core.intake().TnCnx10DataAvailable(b);
    core.intake().flushFragment();
    const int rows = core.grids().StringGridall.rowCount() - 2;
    QElapsedTimer timer;
    timer.start();
    core.rescans().extracttotab(core.grids().StringGridalertcall, Page::AlertCalls, GridColumn::Call,
                              core.grids().StringGridall.cell(int(GridColumn::Call), 1), true);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("rescan: %d rows scanned, %d copied\n", rows, core.grids().StringGridalertcall.rowCount() - 2);
    std::printf("rescan: %.0f ms per 1M rows\n", ms * 1e6 / rows);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--rescan")))
        return rescanFigures();
    const int spots = qEnvironmentVariableIntValue("KYV_BENCH_SPOTS") > 0 ? qEnvironmentVariableIntValue("KYV_BENCH_SPOTS") : 100000;
    const QList<QByteArray> blocks = makeBlocks(spots);

    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    const bool withWindow = QCoreApplication::arguments().contains(QStringLiteral("--ui"));
    if (!withWindow) {
        const size_t before = heapInUse();
        ClusterCore core(prompt, clock);
        setCriteria(core);
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &b : blocks)
            core.intake().TnCnx10DataAvailable(b);
        core.intake().flushFragment();
        const double seconds = timer.nsecsElapsed() / 1e9;
        const int stored = core.grids().StringGridall.rowCount() - 2;
        const size_t after = heapInUse();
        std::printf("core: %d rows in \"All\", %lld terminal lines, %.3f s\n", stored,
                    qlonglong(core.incoming2().lines().size()), seconds);
        std::printf("intake: %.0f spots/s, %.0f bytes/spot\n", spots / seconds, double(after - before) / stored);
    } else {
        QTemporaryDir folder;
        // The shipped sounds, so that choosing the watched bands asks nothing.
        QFile::link(QStringLiteral(KYV_SOUNDS), folder.filePath(QStringLiteral("sounds")));
        UserDialog dialog;
        ClusterCore core(dialog, clock, folder.path());
        core.settings().PortCluster = QStringLiteral("0");
        setCriteria(core);
        MainWindow window(core, dialog);
        window.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &b : blocks) {
            core.intake().TnCnx10DataAvailable(b);
            QApplication::processEvents();
        }
        core.intake().flushFragment();
        QApplication::processEvents();
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("intake-ui: %.0f spots/s\n", spots / seconds);
    }
    return 0;
}
