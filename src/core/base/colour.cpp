#include "colour.h"

namespace kyv {

QColor toQColor(Colour colour, const QPalette &palette)
{
    if ((colour & 0xFF000000u) == 0xFF000000u) {
        switch (colour & 0xFFu) {
        case clWindowText & 0xFFu:
            return palette.color(QPalette::Text);
        default:
            return palette.color(QPalette::Base);
        }
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace kyv
