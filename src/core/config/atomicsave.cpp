#include "atomicsave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kyv {

namespace {
QString reasonOf(const QSaveFile &file)
{
    const QString reason = file.errorString();
    if (reason.isEmpty() || reason == u"Unknown error")
        return QStringLiteral("the disk refused the file");
    return reason;
}

// The rename is only as safe as what reached the disk: after a power cut the new name may
// stand for an empty file unless the bytes were flushed first, and the rename itself lives in
// the folder.
bool flushFolderOf(const QString &fileName)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return flushed;
}
} // namespace

bool saveAtomically(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile file(fileName);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(reasonOf(file));
    // A short write says nothing of why; the next one fails with the cause (a full disk, a file
    // too large), which is what the operator is told.
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0)
            return fail(reasonOf(file));
        at += qsizetype(written);
    }
    // EINVAL: a file system that keeps nothing to flush.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit())
        return fail(reasonOf(file));
    // The new file is in place; a folder that cannot be flushed leaves it there all the same.
    flushFolderOf(fileName);
    return true;
}

} // namespace kyv
