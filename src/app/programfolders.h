#pragma once

#include <QString>

namespace kyv {

// Where the program keeps its files and finds its shipped sounds. Run from the build folder, both
// are the executable's folder; installed (no sounds beside the executable), the files go to the
// desktop's config folder (~/.config/KYVCluster) and the sounds come from the shared data folder.
// KYVCLUSTER_HOME, when set, is the files' folder either way.
struct ProgramFolders
{
    QString files;
    QString sounds;

    static ProgramFolders find(const QString &executableFolder, const QString &home, const QString &configFolder);
};

} // namespace kyv
