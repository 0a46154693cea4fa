/*
 * Turns what the user types into a line edit into capitals by rewriting its text after each edit.
 */
#include "capitals.h"

#include <QLineEdit>

namespace kyv {

void typeInCapitals(QLineEdit &edit)
{
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString &text) {
        if (text == text.toUpper())
            return;
        // Read first, because setText moves the cursor to the end.
        const int cursor = edit.cursorPosition();
        edit.setText(text.toUpper());
        edit.setCursorPosition(cursor);
    });
}

} // namespace kyv
