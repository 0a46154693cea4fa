#pragma once

class QLineEdit;

namespace kyv {

// Text typed into the box reads in capitals at once, the cursor staying where it was.
void typeInCapitals(QLineEdit &edit);

} // namespace kyv
