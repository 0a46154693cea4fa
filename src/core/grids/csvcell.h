#pragma once

#include <QString>
#include <QStringView>

namespace kyv {

// Appends one cell of a comma-separated line: quoted when it holds a blank, quote, comma or
// control character, and kept as text when a spreadsheet would take it for a formula.
void appendCsvCell(QString &line, QStringView cell);

} // namespace kyv
