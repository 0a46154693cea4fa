#include "qtdesktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace kyv {

bool QtDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(const QString &program)
{
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

} // namespace kyv
