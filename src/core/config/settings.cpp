/*
 * Builds the default sound file names and Internet menu links that a new Settings object starts
 * with. Both are fixed tables used by position, so the order of the entries matters. The sound
 * names are converted once and copied from then on; the links are put together at each call.
 */
#include "settings.h"

namespace kyv {

std::array<QString, soundCount> Settings::defaultSoundFiles()
{
    // soundFile() indexes by the value of Sound, so a name must stand at the position of its
    // Sound. Too many names do not compile; too few leave null pointers, which become null
    // strings.
    static const char *const names[soundCount] = {
        "sounds\\connected.mp3", "sounds\\disconnected.mp3", "sounds\\busy.mp3", "sounds\\qtc.mp3",
        "sounds\\digipeat.mp3", "sounds\\sarex.mp3", "sounds\\page.mp3", "\\sounds\\dx.mp3",
        "sounds\\dupe.mp3", "sounds\\filesent.mp3", "sounds\\lan-link.mp3", "sounds\\ding.mp3",
        "sounds\\dx.mp3", "sounds\\dxqsl.mp3", "sounds\\worked.mp3", "sounds\\newone.mp3",
        "sounds\\bbszappcomplete.mp3", "sounds\\bbszapp.mp3", "sounds\\replycq.mp3", "sounds\\cq.mp3",
        "sounds\\N0CALL.mp3", "sounds\\qsltnx.mp3", "sounds\\qsl5930.mp3", "sounds\\cqcontest.mp3",
        "sounds\\aprs.mp3", "c:\\Windows\\Media\\Ding.wav", "sounds\\alert.mp3", "sounds\\digitalmode.mp3",
        "sounds\\spotted.mp3", "sounds\\70cM.mp3", "sounds\\2M.mp3", "sounds\\4M.mp3",
        "sounds\\6M.mp3", "sounds\\10M.mp3", "sounds\\12M.mp3", "sounds\\15M.mp3",
        "sounds\\17M.mp3", "sounds\\20M.mp3", "sounds\\30M.mp3", "sounds\\40M.mp3",
        "sounds\\60M.mp3", "sounds\\80M.mp3", "sounds\\160M.mp3", "sounds\\band1.mp3",
        "sounds\\band2.mp3", "sounds\\frequency.mp3", "sounds\\8M.mp3"};
    // Made once and shared: a fresh set of settings is made at every reset.
    static const std::array<QString, soundCount> out = [] {
        std::array<QString, soundCount> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = QString::fromLatin1(names[i]);
        return texts;
    }();
    // The returned copy shares its texts with the static array until one is changed, so a caller
    // may alter its own.
    return out;
}

std::array<MenuLink, 14> Settings::defaultLinks()
{
    // Position tells the links apart, counted from 0: "eQSL" is 2 and "VK spotter" is 13. Removing
    // a line would move the later ones down and leave an empty link at the end. QStringLiteral
    // builds its text at compile time, so there is little to gain from a shared copy like that of
    // the sounds.
    return {{
        {QStringLiteral("Check for updates"), QStringLiteral("https://github.com/")},
        {QStringLiteral("Club log"), QStringLiteral("https://clublog.org/")},
        {QStringLiteral("eQSL"), QStringLiteral("https://www.eqsl.cc/")},
        {QStringLiteral("LOTW"), QStringLiteral("https://lotw.arrl.org/lotwuser/default")},
        {QStringLiteral("PSK reporter"), QStringLiteral("https://pskreporter.info/pskmap.html")},
        {QStringLiteral("Tropo forecast"), QStringLiteral("https://www.dxinfocentre.com/tropo.html")},
        {QStringLiteral("WWFF"), QStringLiteral("https://wwff.co/")},
        // The desktop's date and time settings, where the clock is set to follow a time server.
        {QStringLiteral("Adjust system time"), QStringLiteral("gnome-control-center datetime")},
        {QStringLiteral("IOTA"), QStringLiteral("https://www.iota-world.org/")},
        {QStringLiteral("FT8 club"), QStringLiteral("https://ft8dmc.eu/")},
        {QStringLiteral("FT8 awards"), QStringLiteral("https://ft8dmc.eu/awards?call=")},
        {QStringLiteral("WSPRnet"), QStringLiteral("https://www.wsprnet.org/")},
        {QStringLiteral("QSL manager"), QStringLiteral("https://www.qslmanager.info/")},
        {QStringLiteral("VK spotter"), QStringLiteral("https://www.vkspotter.com/")},
    }};
}

} // namespace kyv
