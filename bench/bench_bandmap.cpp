// The band map's cost while a busy band fills it: the map shown (offscreen) on 40 m, spot lines
// fed from a timer at 500 a second for 10 s, every one on that band, the calls drawn from 3,000.
// Prints the time spent painting the map per second of window time, and how often it painted.
#include "bandmapdock.h"
#include "bandmapview.h"
#include "benchsupport.h"
#include "clustercore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace kyv;

namespace {
QByteArray spotLine(int n)
{
    const QString call = QStringLiteral("DL%1%2").arg(n % 10).arg(QChar(u'A' + n % 26)) + QChar(u'A' + (n / 26) % 26)
        + QChar(u'A' + (n / 676) % 26);
    const QString freq = QString::number(7000.0 + (n * 37 % 3000) / 10.0, 'f', 1);
    QString line = QStringLiteral("DX de G0TST-#:");
    line = line.leftJustified(24 - freq.size(), u' ') + freq;
    line = line.leftJustified(26, u' ') + call;
    line = line.leftJustified(39, u' ') + QStringLiteral("CW 12 dB 24 WPM CQ");
    line = line.leftJustified(70, u' ') + QStringLiteral("1038Z");
    return line.toLatin1() + "\r\n";
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock);
    core.settingsEditor().setBandMap(true, QStringLiteral("40"));
    BandMapDock dock({core.bandMapSource(), core.settingsEditor(), core.settings(), core.criteria(), core.bands(),
                      core.clock()});
    dock.resize(260, 900);
    dock.show();

    constexpr int perSecond = 500;
    constexpr int seconds = 10;
    int sent = 0;
    QTimer feed;
    feed.setInterval(10);
    QObject::connect(&feed, &QTimer::timeout, [&] {
        for (int i = 0; i < perSecond / 100; ++i)
            core.intake().takeBytes(spotLine(sent++ % 3000));
    });
    QElapsedTimer wall;
    wall.start();
    feed.start();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    const BandMapView &view = dock.view();
    const double windowSeconds = double(wall.elapsed()) / 1000.0;
    std::printf("bandmap: %d spots at %d/s on the map's band; painting %.1f ms per second of window time, "
                "%d paints (%.1f a second), %.2f ms a paint\n",
                sent, perSecond, double(view.paintNanoseconds()) / 1e6 / windowSeconds, view.paints(),
                view.paints() / windowSeconds, view.paints() ? double(view.paintNanoseconds()) / 1e6 / view.paints() : 0.0);
    return 0;
}
