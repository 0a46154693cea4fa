#pragma once

#include <QFile>
#include "sourcepaths.h"
#include <QString>

namespace kyv::test {

// The shipped sounds in a program folder made for a test, as an installed program has them.
inline bool linkSounds(const QString &folder)
{
    return QFile::link(test::soundsFolder(), folder + QStringLiteral("/sounds"));
}

} // namespace kyv::test
