#pragma once

#include <QStringView>

namespace kyv {

// Reads a frequency text (kHz) with a point as decimal separator, whatever the locale.
// ok is false for empty, non-numeric or non-finite text.
double frequencyValue(QStringView text, bool *ok);

} // namespace kyv
