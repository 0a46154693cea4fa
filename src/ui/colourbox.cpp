/*
 * A read-only line edit used as a colour swatch: showColour paints its ground, and a left press
 * emits clicked after the line edit has handled the press itself.
 */
#include "colourbox.h"

#include "colours.h"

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

void ColourBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

} // namespace kyv
