// Loads a settings file of 800,000 sections (most of it foreign to the program), writes every
// setting into it and saves it, as the program does at close; reports the time of each step.
#include "clustercore.h"
#include "benchsupport.h"
#include "config/inifile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace kyv;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock, folder.path());
    {
        QFile f(core.settingsFilePath());
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 800000; ++i)
            f.write(QByteArray("[Section ") + QByteArray::number(i) + "]\r\nkey=" + QByteArray::number(i) + "\r\n");
    }
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!core.loadSettings(&error)) {
        std::printf("load failed: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 load = timer.restart();
    if (!core.saveSettings(&error)) {
        std::printf("save failed: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 save = timer.elapsed();
    std::printf("settings-800k-sections: load %lld ms, write and save %lld ms\n", static_cast<long long>(load),
                static_cast<long long>(save));
    return 0;
}
