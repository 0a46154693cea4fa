#include "atomicsave.h"

#include <QSaveFile>

namespace kyv {

namespace {
QString reasonOf(const QSaveFile &file)
{
    const QString reason = file.errorString();
    if (reason.isEmpty() || reason == u"Unknown error")
        return QStringLiteral("the disk refused the file");
    return reason;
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
    if (!file.commit())
        return fail(reasonOf(file));
    return true;
}

} // namespace kyv
