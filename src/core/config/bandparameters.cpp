/*
 * Reads the band table and the digital-mode settings from an ini file into the shared Bands
 * object. Band lines are taken apart field by field through StrOutstring, which holds the unread
 * rest of the line between calls, so the parsing steps depend on their order. After a load,
 * syncDigitalModeTabs brings the page caption in line with the mode switch.
 */
#include "bandparameters.h"

#include "diag/debuglog.h"
#include "diag/attention.h"
#include "inifile.h"
#include "base/tabset.h"
#include "settings.h"
#include "spot/bands.h"
#include "spot/spottext.h"

#include <array>

namespace kyv {

namespace {
const QString kSection = QStringLiteral("DX Alert");

// The order is part of the format: the key at index k fills table row k + 1, so "2m" goes to row 1
// and "160m" to row 14. Moving a key moves its band.
constexpr std::array<const char16_t *, 14> kBandKeys{
    u"2m Band Information",  u"4m Band Information",  u"6m Band Information",  u"8m Band Information",
    u"10m Band Information", u"12m Band Information", u"15m Band Information", u"17m Band Information",
    u"20m Band Information", u"30m Band Information", u"40m Band Information", u"60m Band Information",
    u"80m Band Information", u"160m Band Information"};
} // namespace

BandParameters::BandParameters(Bands &bands, const Settings &settings, DebugLog &debug, Attention &attention)
    : m_bands(bands)
    , m_settings(settings)
    , m_debug(debug)
    , m_attention(attention)
{
}

QString BandParameters::getnextfreq(const QString &fstr)
{
    // Callers pass StrOutstring itself, which makes this a harmless self-assignment; the field is
    // then taken off its front.
    StrOutstring = fstr;
    return takeCommaField(StrOutstring);
}

bool BandParameters::parseBandLine(int Number_of_Bands)
{
    // An empty line or a row outside 1 to maxBands is skipped, not reported as an error.
    if (StrOutstring.isEmpty() || Number_of_Bands < 1 || Number_of_Bands > Bands::maxBands)
        return true;
    BandTableRow &band = m_bands.table[size_t(Number_of_Bands)];
    band.name = getnextfreq(StrOutstring);
    // Each field is stored as soon as it reads, so a bad one keeps those before it.
    for (double *field : {&band.modeLimitMhz, &band.digitalLowMhz}) {
        const auto value = IniFile::parseFloat(getnextfreq(StrOutstring));
        if (!value)
            return false;
        *field = *value;
    }
    // What is left after three fields is the upper edge. "20m,14.1,14.07,14.08" gives the name
    // 20m, limit 14.1, low 14.07 and high 14.08.
    const auto upper = IniFile::parseFloat(StrOutstring);
    if (!upper)
        return false;
    band.digitalHighMhz = *upper;
    return true;
}

void BandParameters::loadFromSettings(const IniFile &ini)
{
    // Read first, since the error message below uses this name.
    m_bands.defaultDigitalMode = ini.ReadString(kSection, QStringLiteral("Default Digital mode"), m_bands.defaultDigitalMode);
    m_bands.digitalModeName = m_bands.defaultDigitalMode.left(12);
    int n = 0;
    for (size_t k = 0; k < kBandKeys.size(); ++k) {
        // An absent key is read as an empty one: its entry stays as it is.
        StrOutstring = ini.ReadString(kSection, QString::fromUtf16(kBandKeys[k]), QString());
        if (k > 0)
            ++n;
        if (!parseBandLine(int(k) + 1)) {
            m_debug.note(6, QStringLiteral("Band info"), QStringLiteral("Line ") + QString::number(n));
            m_attention.error(QStringLiteral("KYV Cluster error"),
                               QStringLiteral("In ") + m_bands.defaultDigitalMode + QStringLiteral(".ini Line ")
                                   + QString::number(n),
                               m_settings.errorColour);
            // Rows already read stay changed; later rows, both mode names and the digital switch
            // keep their old values.
            return;
        }
    }
    m_bands.lowMode = ini.ReadString(kSection, QStringLiteral("Mode below Limit"), m_bands.lowMode);
    m_bands.highMode = ini.ReadString(kSection, QStringLiteral("Mode above Limit"), m_bands.highMode);
    m_bands.digitalModeOn = ini.ReadBool(kSection, QStringLiteral("Digital mode"), m_bands.digitalModeOn);
}

bool BandParameters::loadFile(const QString &filename)
{
    IniFile ini(filename);
    if (!ini.load())
        return false;
    // A bad band line is reported inside this call and does not change the result: false means
    // only that the file could not be loaded.
    loadFromSettings(ini);
    return true;
}

void BandParameters::syncDigitalModeTabs(TabSet &tabs)
{
    // Loading sets the name whatever the switch says; here it falls back to the general caption
    // when digital mode is off.
    m_bands.digitalModeName = m_bands.digitalModeOn ? m_bands.defaultDigitalMode.left(12) : QStringLiteral("Digital mode");
    tabs.setBaseCaption(int(Page::DigitalMode), m_bands.digitalModeName);
}

} // namespace kyv
