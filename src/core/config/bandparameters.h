#pragma once

#include <QString>

namespace kyv {

class Bands;
class DebugLog;
class IniFile;
class Attention;
class TabSet;
struct Settings;

// Reads the band table and the digital mode from a [DX Alert] section: the settings file's
// or a band parameters file's.
class BandParameters
{
public:
    BandParameters(Bands &bands, const Settings &settings, DebugLog &debug, Attention &attention);

    void loadFromSettings(const IniFile &ini);
    // Returns false when the file cannot be read.
    bool loadFile(const QString &filename);
    void syncDigitalModeTabs(TabSet &tabs);

    // Takes the band line in StrOutstring apart into entry Number_of_Bands (1-based); false when
    // a field is not a number (the fields before it are kept).
    bool parseBandLine(int Number_of_Bands);
    QString getnextfreq(const QString &fstr);

    QString StrOutstring;

private:
    Bands &m_bands;
    const Settings &m_settings;
    DebugLog &m_debug;
    Attention &m_attention;
};

} // namespace kyv
