/*
 * Turns a read-only line edit into a button-like colour swatch that only reports clicks; the owner
 * picks the colour and hands it to showColour().
 */
#include "colourbox.h"

#include "colours.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kyv {

ColourBox::ColourBox(const QString &objectName, const QString &caption, QWidget *parent)
    : QLineEdit(caption, parent)
{
    setObjectName(objectName);
    setReadOnly(true);
    setToolTip(QStringLiteral("Click on colour box to change"));
    setCursor(Qt::PointingHandCursor);
}

void ColourBox::showColour(Colour colour)
{
    applyViewColours(*this, colour, clWindowText);
}

void ColourBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // With a modifier held, these keys go to the line edit as usual.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        Q_EMIT clicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ColourBox::mousePressEvent(QMouseEvent *event)
{
    // The signal goes out on the press, after the line edit has handled it.
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

} // namespace kyv
