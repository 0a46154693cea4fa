/*
 * Chooses both folders from one test, whether "sounds" exists beside the executable, and works on
 * path text without creating anything.
 */
#include "programfolders.h"

#include <QDir>

namespace kyv {

ProgramFolders ProgramFolders::find(const QString &executableFolder, const QString &home, const QString &configFolder)
{
    const QDir exe(executableFolder);
    const bool installed = !exe.exists(QStringLiteral("sounds"));
    ProgramFolders out;
    // cleanPath folds the "..": an executable in /usr/bin gives /usr/share/kyvcluster.
    out.sounds = installed ? QDir::cleanPath(exe.filePath(QStringLiteral("../share/kyvcluster"))) : executableFolder;
    if (!home.isEmpty())
        out.files = home;
    else
        out.files = installed ? QDir(configFolder).filePath(QStringLiteral("KYVCluster")) : executableFolder;
    return out;
}

} // namespace kyv
