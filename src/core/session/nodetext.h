#pragma once

#include <QString>
#include <QStringList>

namespace kyv {

// A text for the node as one line: line ends and tabs made blanks, control characters dropped,
// so that a pasted second line never becomes a second command.
QString oneNodeLine(const QString &text);
// "set/skimmer;set/noft8": the commands sent after a login, each one line, empty ones left out.
QStringList loginCommandList(const QString &text);

} // namespace kyv
