// What the program costs while a feed trickles in: the main window shown (offscreen), spot lines
// fed from a timer at 1, 60 and 500 lines per second for 20 s each, first with "All" in front and
// then with the terminal in front. Prints the process's CPU time over wall time for each, and the
// longest time the event loop was away beyond the feed's own interval.
#include "app/heapkeeper.h"
#include "sourcepaths.h"
#include "benchsupport.h"
#include "clustercore.h"
#include "mainwindow.h"
#include "refreshticker.h"
#include "userdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <map>

using namespace kyv;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// With KYV_BENCH_PAINTS set: how often each widget painted and asked for a new layout, to find
// what repaints without need.
class PaintCounter : public QObject
{
public:
    std::map<QString, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::LayoutRequest) {
            QString name = QString::fromLatin1(watched->metaObject()->className()) + u' ' + watched->objectName();
            if (watched->parent() && (watched->objectName().isEmpty() || watched->objectName().startsWith(u"qt_")))
                name += u'<' + watched->parent()->objectName() + u'>' + QString::fromLatin1(watched->parent()->metaObject()->className());
            if (event->type() == QEvent::LayoutRequest)
                name += QStringLiteral(" (layout)");
            ++paints[name];
            if (event->type() == QEvent::Paint) {
                qint64 area = 0;
                for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                    area += qint64(r.width()) * r.height();
                paints[name + QStringLiteral(" (kpixels)")] += int(area / 1000);
            }
        }
        return false;
    }
};

struct Figures
{
    double share = 0;   // of one core
    double stallMs = 0; // the event loop's longest absence beyond the feed's interval
};

// Feeds `rate` lines a second for `seconds`, in the timer's own rhythm: one line a tick up to
// 100 a second, more lines a tick above that.
Figures feed(ClusterCore &core, bench::SpotFeed &lines, int rate, double seconds)
{
    const int interval = rate > 0 ? qMax(10, 1000 / rate) : 1000;
    QElapsedTimer wall;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    qint64 sent = 0;
    qint64 last = 0;
    double stall = 0;
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        const qint64 now = wall.nsecsElapsed();
        stall = qMax(stall, (now - last) / 1e6 - interval);
        last = now;
        const qint64 due = qint64(rate * (now / 1e9));
        QByteArray block;
        for (; sent < due; ++sent)
            block += lines.next();
        if (!block.isEmpty())
            core.intake().takeBytes(block);
        if (now >= qint64(seconds * 1e9))
            loop.quit();
    });
    const double cpuBefore = cpuSeconds();
    wall.start();
    timer.start(interval);
    loop.exec();
    const double elapsed = wall.nsecsElapsed() / 1e9;
    return {.share = (cpuSeconds() - cpuBefore) / elapsed, .stallMs = stall};
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    HeapKeeper::keepLargeBlocksOffTheHeap(); // as the program does
    QApplication app(argc, argv);
    const double seconds = qEnvironmentVariableIntValue("KYV_BENCH_SECONDS") > 0
                               ? qEnvironmentVariableIntValue("KYV_BENCH_SECONDS")
                               : 20;
    QTemporaryDir folder;
    QFile::link(test::soundsFolder(), folder.filePath(QStringLiteral("sounds")));
    if (!bench::writeStationSettings(folder.path()))
        return 1;
    bench::FixedClock clock;
    Attention attention;
    UserDialog dialog(attention);
    ClusterCore core(attention, clock, folder.path());
    MainWindow window(core, dialog);
    window.show();
    // The start's own steps (the settings, the captions, the first notices) settle first.
    QEventLoop settle;
    QTimer::singleShot(3000, &settle, &QEventLoop::quit);
    settle.exec();
    bench::setCriteria(core);

    // KYV_BENCH_RATES="0 1 60": other rates; 0 is a silent feed.
    QList<int> rates{1, 60, 500};
    if (qEnvironmentVariableIsSet("KYV_BENCH_RATES")) {
        rates.clear();
        for (const QString &r : qEnvironmentVariable("KYV_BENCH_RATES").split(u' ', Qt::SkipEmptyParts))
            rates << r.toInt();
    }
    bench::SpotFeed lines;
    PaintCounter counter;
    if (qEnvironmentVariableIsSet("KYV_BENCH_PAINTS")) {
        app.installEventFilter(&counter);
        if (auto *ticker = window.findChild<RefreshTicker *>())
            QObject::connect(ticker, &RefreshTicker::tick, [&counter] { ++counter.paints[QStringLiteral("(refresh ticks)")]; });
    }
    const std::pair<Page, const char *> fronts[] = {{Page::All, "All"}, {Page::Terminal, "terminal"}};
    // KYV_BENCH_FRONT="terminal": one of the two only.
    const QString only = qEnvironmentVariable("KYV_BENCH_FRONT");
    for (const auto &[page, name] : fronts) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        window.tabs()->setCurrentIndex(int(page));
        feed(core, lines, 60, qMin(10.0, seconds / 2)); // warm-up: the views reach their steady size
        counter.paints.clear();
        for (const int rate : rates) {
            const Figures f = feed(core, lines, rate, seconds);
            std::printf("steady: %d lines/s, %.1f %% of a core (%s in front, longest stall %.0f ms)\n", rate,
                        f.share * 100, name, f.stallMs);
            for (const auto &[widget, count] : counter.paints)
                std::printf("  %6d %s\n", count, qPrintable(widget));
            counter.paints.clear();
            std::fflush(stdout);
        }
    }
    return 0;
}
