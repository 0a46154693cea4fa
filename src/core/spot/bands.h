#pragma once

#include "base/colour.h"

#include <QString>

#include <array>

namespace kyv {

class Attention;

struct BandTableRow
{
    QString name;
    double modeLimitMhz = 0; // MHz
    double digitalLowMhz = 0;       // MHz, inclusive
    double digitalHighMhz = 0;       // MHz, inclusive
    QString modeAbove;
    QString modeBelow;

    bool operator==(const BandTableRow &) const = default;
};

// The band table with the lookups that work on it.
class Bands
{
public:
    static constexpr int maxBands = 17;

    Bands(Attention &attention, const Colour &errorColour);

    // Entries 1..17 as in the settings; index 0 is not used.
    std::array<BandTableRow, maxBands + 1> table{};
    int bandCount = 0;
    QString defaultDigitalMode;
    QString digitalModeName;
    bool digitalModeOn = true;
    QString lowMode = QStringLiteral("CW");
    QString highMode = QStringLiteral("SSB");
    QString currentMode;
    QString foundBand;
    double microwaveLowKhz = 144000;    // kHz
    double microwaveHighKhz = 999000000; // kHz

    void resetBands();

    void findBand(QStringView dx_freq_string);
    static double bandKey(QStringView dx_freq_string);
    bool isDigitalMode(QStringView STRFRequency);
    // The same test for a frequency already read (kHz).
    bool isDigitalModeKHz(double khz);
    // The sub-band test alone, leaving currentMode as it is (for re-scans of stored rows).
    bool inDigitalSubBand(QStringView dx_freq_string) const;
    bool inDigitalSubBandKHz(double khz) const { return subBandOf(khz); }
    // The mode a radio takes at this frequency: the band's mode below or above its limit; empty
    // outside the table's bands.
    QString modeAt(double khz) const;

private:
    bool subBandOf(double khz) const;

    Attention &m_attention;
    const Colour &m_clError;
};

} // namespace kyv
