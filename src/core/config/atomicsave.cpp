#include "atomicsave.h"

#include <QSaveFile>

namespace kyv {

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
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size())
        return fail(file.errorString().isEmpty() ? QStringLiteral("The disk took only part of the file")
                                                 : file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace kyv
