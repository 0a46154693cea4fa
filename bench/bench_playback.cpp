// Replays a recorded session of 1,000,000 lines (spots with bulletins and talk between them)
// through the playback while the main window is shown (offscreen), and measures how long the
// event loop waited at most between two turns: a timer asks for a turn every millisecond.
#include "benchsupport.h"
#include "sourcepaths.h"
#include "clustercore.h"
#include "mainwindow.h"
#include "userdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace kyv;

// Writes a synthetic session into a temporary folder, plays it through a core with its main window
// attached, and prints the rate and the longest stall. Playback and the turn timer share one event
// loop, so work that holds the loop delays the timer's next turn, and that gap is what gets
// measured. The session must be written and closed before playback starts.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int lines = qEnvironmentVariableIntValue("KYV_BENCH_LINES") > 0 ? qEnvironmentVariableIntValue("KYV_BENCH_LINES") : 1000000;

    QTemporaryDir folder;
    QFile::link(test::soundsFolder(), folder.filePath(QStringLiteral("sounds")));
    const QString session = folder.filePath(QStringLiteral("session.txt"));
    {
        // The inner scope ends the file's life, which flushes and closes it before playback opens
        // it by name.
        QFile out(session);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk;
        for (int i = 0; i < lines; ++i) {
            // One bulletin ends each 50 lines: 20,000 among 1,000,000, the rest spots.
            if (i % 50 == 49) {
                chunk += "WWV de VE7CC <12>:   SFI=113, A=18, K=2, No Storms -> No Storms\r\n";
            } else {
                const QByteArray call = "K" + QByteArray::number(i % 9) + QByteArray::number(i % 15000, 36).toUpper();
                QByteArray line = "DX de S" + QByteArray::number(i % 3000) + "AB-#:";
                // The longest spotter, as in "DX de S2999AB-#:", fills exactly 16 characters, so
                // the later columns never shift.
                line = line.leftJustified(16, ' ') + "   14025.0  " + call.leftJustified(13, ' ')
                    + QByteArray("CW 15 dB 18 WPM CQ").leftJustified(31, ' ') + "1038Z\r\n";
                chunk += line;
            }
            if (chunk.size() > (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        out.write(chunk);
    }

    if (!bench::writeStationSettings(folder.path()))
        return 1;
    bench::FixedClock clock;
    Attention attention;
    UserDialog dialog(attention);
    ClusterCore core(attention, clock, folder.path());
    core.settings().clusterPort = QStringLiteral("0");
    core.criteria().autotuneoption = -1;
    MainWindow window(core, dialog);
    window.show();
    QApplication::processEvents();

    QElapsedTimer sinceTurn;
    qint64 maxStall = 0;
    QTimer turn;
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        maxStall = qMax(maxStall, sinceTurn.elapsed());
        sinceTurn.restart();
    });
    // Connected before the start, so an early finish is still recorded.
    QSignalSpy finished(&core.playback(), &Playback::finished);
    QElapsedTimer timer;
    timer.start();
    if (!core.playback().start(session))
        return 1;
    // Started after playback's start returns, so that call's own time is no stall, and before the
    // first turn reads it.
    sinceTurn.start();
    turn.start();
    // Sleeps between events; the running timer keeps waking it.
    while (finished.isEmpty())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("played %lld lines in %.1f s, %d rows in \"All\"\n", qlonglong(core.playback().linesPlayed()), seconds,
                core.grids().allGrid.rowCount());
    std::printf("playback: %.0f lines/s, max stall %lld ms\n", core.playback().linesPlayed() / seconds, qlonglong(maxStall));
    return 0;
}
