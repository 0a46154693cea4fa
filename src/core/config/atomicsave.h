#pragma once

#include <QByteArray>
#include <QString>

namespace kyv {

// Replaces a file's content as a whole: the old file stays until every byte of the new one is
// on disk, flushed before the rename and the folder flushed after it, so a power cut leaves the
// old file or the new one. A full disk that takes only part of the bytes is caught too (a buffered save file
// would commit the cut text). False with the reason on failure.
bool saveAtomically(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);

} // namespace kyv
