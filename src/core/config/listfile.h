#pragma once

#include <QString>
#include <QStringList>

namespace kyv {

// A plain list file: one entry per line, one character per byte.
QStringList readListFile(const QString &fileName);
// Writes atomically; false with a reason when the file cannot be written.
bool writeListFile(const QString &fileName, const QStringList &entries, QString *error = nullptr);

} // namespace kyv
