/*
 * Hands URLs to the desktop's handlers and starts command lines as detached processes.
 */
#include "qtdesktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace kyv {

bool QtDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(const QString &command)
{
    QStringList arguments = QProcess::splitCommand(command);
    // takeFirst needs a non-empty list, which a blank command does not give.
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

} // namespace kyv
