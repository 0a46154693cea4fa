#pragma once

#include <QString>
#include <QStringView>

namespace kyv {

// What a skimmer tells in its comment ("CW 10 dB 18 WPM CQ", "FT8 -12 dB CQ",
// "CW 23dB Q:9* Z:20"); every field empty for a spot by a person.
struct SkimmerFields
{
    QString mode;  // "CW", "RTTY", "FT8", ...
    QString snr;   // dB, a signed whole number
    QString speed; // "18 WPM", "45 BPS"
    QString kind;  // "CQ", "BEACON", "NCDXF B", "DX"

    bool isEmpty() const { return mode.isEmpty() && snr.isEmpty() && speed.isEmpty() && kind.isEmpty(); }
    bool operator==(const SkimmerFields &) const = default;
};

// A skimmer signs its spots with "-#" at the end of its call, also after an SSID ("KM3T-2-#").
bool isSkimmerSpotter(QStringView spotter);
// A voice mode as skimmers, band tables and logs name it (in capitals).
bool isVoiceMode(QStringView mode);
// One mode family: the same mode, or two voice modes (SSB, USB, LSB...).
bool sameModeFamily(QStringView a, QStringView b);
// A mode named as a whole word in a comment ("cq SSB", "FT8 -12dB", "psk31"), in capitals; empty
// when none is.
QString modeWordIn(QStringView comment);
// The fields of a skimmer's comment; empty fields for any other spotter.
SkimmerFields readSkimmerFields(QStringView spotter, QStringView comment);

} // namespace kyv
