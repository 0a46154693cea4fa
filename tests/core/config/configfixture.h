#pragma once

#include "clustercore.h"
#include "fakes.h"

#include <QFile>
#include <QTemporaryDir>

namespace kyv::test {

// A core whose files live in a fresh folder.
struct ConfigFixture
{
    QTemporaryDir dir;
    FakeClock clock;
    FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};

    QString iniPath() const { return core.settingsFilePath(); }
    // Writes a file of the folder and returns its path; the settings file by default.
    QString writeFile(const QByteArray &bytes, const QString &name = QStringLiteral("KYVCluster.ini")) const
    {
        const QString path = core.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }
    QByteArray readFile(const QString &name = QStringLiteral("KYVCluster.ini")) const
    {
        QFile f(core.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace kyv::test
