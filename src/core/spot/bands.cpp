/*
 * Holds the editable band table and answers which band, mode or digital range a frequency belongs
 * to. Frequency texts are read as kHz and divided by 1000, since the band plan and the table work
 * in MHz. Band names and keys come from the fixed plan; modes and digital ranges come from the
 * table, where modeAt joins the two by band name. Some queries return their answer, others leave
 * it in foundBand or currentMode.
 */
#include "bands.h"

#include "bandplan.h"
#include "diag/attention.h"
#include "frequency.h"

namespace kyv {

namespace {
struct BuiltInBand
{
    const char16_t *name;
    double limit;
    double lower;
    double upper;
    const char16_t *modeH;
};

constexpr std::array<BuiltInBand, 14> kBuiltInBands{{
    {u"2", 144.2, 144.174, 144.176, u"USB"},
    {u"4", 70.1, 70.154, 70.156, u"USB"},
    {u"6", 50.1, 50.313, 50.325, u"USB"},
    {u"8", 40.1, 40.313, 40.325, u"USB"},
    {u"10", 28.3, 28.074, 28.076, u"USB"},
    {u"12", 24.93, 24.915, 24.917, u"USB"},
    {u"15", 21.2, 21.074, 21.076, u"USB"},
    {u"17", 18.11, 18.1, 18.102, u"USB"},
    {u"20", 14.15, 14.074, 14.076, u"USB"},
    {u"30", 10.15, 10.136, 10.138, u"USB"},
    {u"40", 7.1, 7.05, 7.076, u"LSB"},
    {u"60", 5.537, 5.357, 5.358, u"LSB"},
    {u"80", 3.6, 3.573, 3.575, u"LSB"},
    {u"160", 1.82, 1.84, 1.842, u"LSB"},
}};
} // namespace

Bands::Bands(Attention &attention, const Colour &errorColour)
    : m_attention(attention)
    , m_clError(errorColour)
{
    resetBands();
}

void Bands::resetBands()
{
    digitalModeName = QStringLiteral("FT8");
    defaultDigitalMode = digitalModeName;
    // Rows are filled from index 1, and the searches below start there too; row 0 is never looked
    // at.
    int entry = 1;
    for (const BuiltInBand &b : kBuiltInBands) {
        table[entry++] = BandTableRow{QString::fromUtf16(b.name), b.limit, b.lower, b.upper,
                                              QString::fromUtf16(b.modeH), QStringLiteral("CW")};
    }
    // Set with the rows, as the searches stop at this count: rows left over beyond the fourteenth
    // no longer take part.
    bandCount = int(kBuiltInBands.size());
}

void Bands::findBand(QStringView dx_freq_string)
{
    foundBand = bandNameOf(frequencyValue(dx_freq_string, nullptr) / 1000.0);
}

double Bands::bandKey(QStringView dx_freq_string)
{
    return bandKeyOf(frequencyValue(dx_freq_string, nullptr) / 1000.0);
}

bool Bands::isDigitalMode(QStringView STRFRequency)
{
    if (STRFRequency.isEmpty())
        return false;
    bool ok = false;
    const double khz = frequencyValue(STRFRequency, &ok);
    // An unreadable number is reported, but the check still goes on with the value the conversion
    // gave back. An empty text returns earlier without a report.
    if (!ok)
        m_attention.error(QStringLiteral("Bad number "), STRFRequency.toString(), m_clError);
    return isDigitalModeKHz(khz);
}

bool Bands::isDigitalModeKHz(double khz)
{
    if (!subBandOf(khz))
        return false;
    // Changed only on a hit; outside the digital ranges the previous mode stays. The const
    // inDigitalSubBand is the query without this side effect.
    currentMode = defaultDigitalMode;
    return true;
}

bool Bands::inDigitalSubBand(QStringView dx_freq_string) const
{
    bool ok = false;
    const double khz = frequencyValue(dx_freq_string, &ok);
    return ok && subBandOf(khz);
}

QString Bands::modeAt(double khz) const
{
    const double mhz = khz / 1000.0;
    const QString name = bandNameOf(mhz);
    if (name.isEmpty())
        return QString();
    // The count is held within the table, so a wrong bandCount cannot lead the loop past its end.
    const int n = qBound(0, bandCount, maxBands);
    for (int i = 1; i <= n; ++i) {
        const BandTableRow &band = table[size_t(i)];
        // The limit itself belongs to the upper part: with the built-in 14.15 MHz limit, 14100 kHz
        // gives "CW" and 14150 kHz gives "USB".
        if (band.name == name)
            return mhz < band.modeLimitMhz ? band.modeBelow : band.modeAbove;
    }
    return QString();
}

bool Bands::subBandOf(double khz) const
{
    const double f = khz / 1000.0;
    const int n = qBound(0, bandCount, maxBands);
    for (int i = 1; i <= n; ++i) {
        // Both ends count as inside, so with the built-in row 14074 and 14076 kHz are digital and
        // 14077 is not.
        if (table[i].digitalLowMhz <= f && f <= table[i].digitalHighMhz)
            return true;
    }
    return false;
}

} // namespace kyv
