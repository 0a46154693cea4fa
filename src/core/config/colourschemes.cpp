/*
 * Holds the light and dark colour schemes. Each table row pairs a pointer to a Settings member
 * with its two values, so a caller can walk the span and write the chosen value through the
 * pointer without naming the setting. The band colours are not in the table: they are computed
 * from the slot number. Nothing here changes a Settings object.
 */
#include "colourschemes.h"

#include "settings.h"

namespace kyv {

namespace {
// Packs the parts in the order Colour wants, red in the lowest byte: rgb(255, 205, 205) gives
// 0x00CDCDFF. The parts are not masked, so each must be 0 to 255 or it spills into its neighbour.
constexpr Colour rgb(int r, int g, int b)
{
    return Colour(r) | Colour(g) << 8 | Colour(b) << 16;
}

// Light: pale tints on white. Dark: muted tints on near-black. Each keeps the meaning of the
// colour the same in both (alert calls red, look-for green, spotters blue).
const ColourScheme kSchemes[] = {
    {.field = &Settings::incomingColour, .light = rgb(255, 255, 255), .dark = rgb(30, 30, 30)},
    {.field = &Settings::outgoingColour, .light = rgb(250, 250, 250), .dark = rgb(38, 38, 40)},
    {.field = &Settings::digitalModeColour, .light = rgb(232, 222, 250), .dark = rgb(62, 48, 92)},
    {.field = &Settings::alertCallBoxColour, .light = rgb(255, 205, 205), .dark = rgb(120, 32, 32)},
    {.field = &Settings::errorColour, .light = rgb(255, 222, 222), .dark = rgb(110, 32, 32)},
    {.field = &Settings::callsSpottedColour, .light = rgb(255, 255, 255), .dark = rgb(30, 30, 30)},
    {.field = &Settings::alertCallColour, .light = rgb(255, 236, 166), .dark = rgb(110, 90, 20)},
    {.field = &Settings::ignoredSpotterColour, .light = rgb(222, 222, 222), .dark = rgb(62, 62, 62)},
    {.field = &Settings::lookForColour, .light = rgb(204, 240, 204), .dark = rgb(32, 92, 42)},
    {.field = &Settings::spotterCallColour, .light = rgb(204, 228, 255), .dark = rgb(32, 62, 112)},
    {.field = &Settings::spotterPrefixColour, .light = rgb(214, 240, 255), .dark = rgb(32, 76, 100)},
    {.field = &Settings::propagationColour, .light = rgb(255, 250, 222), .dark = rgb(62, 56, 26)},
    {.field = &Settings::selfSpotColour, .light = rgb(255, 222, 240), .dark = rgb(92, 32, 72)},
    {.field = &Settings::searchFoundColour, .light = rgb(255, 255, 150), .dark = rgb(120, 110, 0)},
    {.field = &Settings::dxPrefixColour, .light = rgb(222, 255, 222), .dark = rgb(32, 82, 52)},
    {.field = &Settings::timerColour, .light = rgb(204, 255, 204), .dark = rgb(32, 92, 32)},
    {.field = &Settings::beaconColour, .light = rgb(236, 236, 236), .dark = rgb(52, 52, 52)},
    {.field = &Settings::newOneColour, .light = rgb(255, 212, 172), .dark = rgb(120, 62, 22)},
    {.field = &Settings::dxDeColour, .light = rgb(245, 245, 245), .dark = rgb(40, 40, 40)},
    {.field = &Settings::frequencyColour, .light = rgb(255, 255, 255), .dark = rgb(30, 30, 30)},
    {.field = &Settings::dxCallColour, .light = rgb(255, 255, 238), .dark = rgb(46, 46, 36)},
    {.field = &Settings::commentsColour, .light = rgb(255, 255, 255), .dark = rgb(30, 30, 30)},
    {.field = &Settings::timeColour, .light = rgb(240, 245, 255), .dark = rgb(36, 40, 50)},
    {.field = &Settings::gridColour, .light = rgb(240, 255, 240), .dark = rgb(36, 50, 36)},
    {.field = &Settings::callFoundColour, .light = rgb(204, 255, 204), .dark = rgb(32, 92, 32)},
};
} // namespace

// The span views a constant array that lives as long as the program, so a caller may keep it.
std::span<const ColourScheme> colourSchemes()
{
    return kSchemes;
}

std::array<Colour, 18> bandScheme(bool dark)
{
    std::array<Colour, 18> colours{};
    // Settings does not use index 0, so it gets the plain window colour and the hues start at slot
    // 1.
    colours[0] = clWindow;
    for (size_t slot = 1; slot < colours.size(); ++slot) {
        // Neighbouring bands differ by more than a third of the colour wheel.
        const int hue = int(slot * 137 % 360);
        // Slots 1, 2 and 3 get hues 137, 274 and 51. No hue repeats within the 17 slots; the
        // closest ones, 16 degrees apart, are eight slots from each other, such as 1 (137) and 9
        // (153).
        colours[slot] = fromQColor(dark ? QColor::fromHsv(hue, 150, 105) : QColor::fromHsv(hue, 60, 255));
    }
    return colours;
}

} // namespace kyv
