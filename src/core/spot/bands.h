#pragma once

#include "base/colour.h"

#include <QString>

#include <array>

namespace kyv {

class Prompt;

struct Band_Information
{
    QString Band_String;
    double High_Freq_Limit = 0; // MHz
    double ft8_lower = 0;       // MHz, inclusive
    double FT8_upper = 0;       // MHz, inclusive
    QString ModeH;
    QString ModeL;

    bool operator==(const Band_Information &) const = default;
};

// The band table with the lookups that work on it.
class Bands
{
public:
    static constexpr int maxBands = 17;

    Bands(Prompt &prompt, const Colour &errorColour);

    // Entries 1..17 as in the settings; index 0 is not used.
    std::array<Band_Information, maxBands + 1> Band_data{};
    int number_of_bands = 0;
    QString Default_Digital_Mode;
    QString Str_Digital_mode;
    bool Flag_digitalmode = true;
    QString ModeLow = QStringLiteral("CW");
    QString ModeHigh = QStringLiteral("SSB");
    QString currentmode;
    QString bandstring;
    double Microwave_freqL = 144000;    // kHz
    double Microwave_freqH = 999000000; // kHz

    void resetBands();

    void findBand(QStringView dx_freq_string);
    static double bandKey(QStringView dx_freq_string);
    bool itsadigitalmode(QStringView STRFRequency);
    // The same test for a frequency already read (kHz).
    bool itsadigitalmodeKHz(double khz);
    // The sub-band test alone, leaving currentmode as it is (for re-scans of stored rows).
    bool inDigitalSubBand(QStringView dx_freq_string) const;
    bool inDigitalSubBandKHz(double khz) const { return subBandOf(khz); }
    // The mode a radio takes at this frequency: the band's mode below or above its limit; empty
    // outside the table's bands.
    QString modeAt(double khz) const;

private:
    bool subBandOf(double khz) const;

    Prompt &m_prompt;
    const Colour &m_clError;
};

} // namespace kyv
