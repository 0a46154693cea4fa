/*
 * Keeps the boxes' hit colours and signals a change only after storing it.
 */
#include "criterionmarks.h"

namespace kyv {

void CriterionMarks::setColour(CriterionBox box, Colour colour)
{
    Colour &current = m_colours[size_t(box)];
    if (current == colour)
        return;
    current = colour;
    Q_EMIT colourChanged(box);
}

} // namespace kyv
