#pragma once

#include <QString>

class QWidget;

namespace kyv {

// Names a control for screen readers by the caption sighted users see beside it (or, where it
// has none, by what its hint calls it), the part typed into of an editable combo box too, which
// is described by the box's hint. Orca then reads "Alert calls, combo box, N0CALL", not the text alone.
void setAccessibleCaption(QWidget &control, const QString &caption);

} // namespace kyv
