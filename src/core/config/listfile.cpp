/*
 * Reads and writes plain lists, one entry a line. A file that cannot be opened reads as an empty
 * list, just as an empty file does.
 */
#include "listfile.h"

#include "atomicsave.h"
#include "inifile.h"

#include <QFile>


namespace kyv {

QStringList readListFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    const QString text = QString::fromLatin1(file.read(IniFile::maxFileSize));
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also drops the CR that splitting at LF leaves behind.
        line = line.trimmed();
        if (!line.isEmpty())
            out << line.toString();
    }
    return out;
}

bool writeListFile(const QString &fileName, const QStringList &entries, QString *error)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toLatin1() + "\r\n";
    return saveAtomically(fileName, bytes, error);
}

} // namespace kyv
