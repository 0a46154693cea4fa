/*
 * Reduces the operator's log to bit sets and reads from them how much a spot is needed. add()
 * folds a contact into the bands of its call and into the entity the country file gives for that
 * call; markOf() asks the same tables in a fixed order and returns the first mark that fits. Both
 * number bands through markBandOf() and modes through groupOf(), so a contact and a spot on the
 * same band and mode meet at the same bit.
 */
#include "workedlog.h"

#include "bandplan.h"
#include "countryfile.h"
#include "skimmerfields.h"
#include "spottext.h"

#include <iterator>

namespace kyv {

namespace {
// ADIF's band list. The marks count a band of the band plan by the plan (its edges are wider, so
// a spot a little off the band keeps its marks as before); the bands it lacks by this table.
struct AdifBand
{
    const char16_t *name;
    double lowerMHz;
    double upperMHz;
};
constexpr AdifBand kAdifBands[] = {
    {.name = u"2190m", .lowerMHz = 0.1357, .upperMHz = 0.1378},
    {.name = u"630m", .lowerMHz = 0.472, .upperMHz = 0.479},
    {.name = u"560m", .lowerMHz = 0.501, .upperMHz = 0.504},
    {.name = u"160m", .lowerMHz = 1.8, .upperMHz = 2.0},
    {.name = u"80m", .lowerMHz = 3.5, .upperMHz = 4.0},
    {.name = u"60m", .lowerMHz = 5.06, .upperMHz = 5.45},
    {.name = u"40m", .lowerMHz = 7.0, .upperMHz = 7.3},
    {.name = u"30m", .lowerMHz = 10.1, .upperMHz = 10.15},
    {.name = u"20m", .lowerMHz = 14.0, .upperMHz = 14.35},
    {.name = u"17m", .lowerMHz = 18.068, .upperMHz = 18.168},
    {.name = u"15m", .lowerMHz = 21.0, .upperMHz = 21.45},
    {.name = u"12m", .lowerMHz = 24.89, .upperMHz = 24.99},
    {.name = u"10m", .lowerMHz = 28.0, .upperMHz = 29.7},
    {.name = u"8m", .lowerMHz = 40.0, .upperMHz = 45.0},
    {.name = u"6m", .lowerMHz = 50.0, .upperMHz = 54.0},
    {.name = u"5m", .lowerMHz = 54.000001, .upperMHz = 69.9},
    {.name = u"4m", .lowerMHz = 70.0, .upperMHz = 71.0},
    {.name = u"2m", .lowerMHz = 144.0, .upperMHz = 148.0},
    {.name = u"1.25m", .lowerMHz = 222.0, .upperMHz = 225.0},
    {.name = u"70cm", .lowerMHz = 420.0, .upperMHz = 450.0},
    {.name = u"33cm", .lowerMHz = 902.0, .upperMHz = 928.0},
    {.name = u"23cm", .lowerMHz = 1240.0, .upperMHz = 1300.0},
    {.name = u"13cm", .lowerMHz = 2300.0, .upperMHz = 2450.0},
    {.name = u"9cm", .lowerMHz = 3300.0, .upperMHz = 3500.0},
    {.name = u"6cm", .lowerMHz = 5650.0, .upperMHz = 5925.0},
    {.name = u"3cm", .lowerMHz = 10000.0, .upperMHz = 10500.0},
    {.name = u"1.25cm", .lowerMHz = 24000.0, .upperMHz = 24250.0},
    {.name = u"6mm", .lowerMHz = 47000.0, .upperMHz = 47200.0},
    {.name = u"4mm", .lowerMHz = 75500.0, .upperMHz = 81000.0},
    {.name = u"2.5mm", .lowerMHz = 119980.0, .upperMHz = 123000.0},
    {.name = u"2mm", .lowerMHz = 134000.0, .upperMHz = 149000.0},
    {.name = u"1mm", .lowerMHz = 241000.0, .upperMHz = 250000.0},
    {.name = u"submm", .lowerMHz = 300000.0, .upperMHz = 7500000.0},
};
constexpr int kAdifBandCount = int(std::size(kAdifBands));
// A band number is used as a shift in a quint64, so the plan's bands and the whole table after
// them must fit in 64 bits.
static_assert(bandPlanSize + kAdifBandCount <= WorkedLog::bandSlots);

// The band a frequency counts on for the marks, -1 for none. ADIF's edges are inclusive.
int markBandOf(double mhz)
{
    // The plan is asked first, so a band that is in both lists gets one number, the plan's. Only
    // what the plan does not cover gets a number from bandPlanSize on.
    if (const int planned = bandPlanIndexOf(mhz); planned >= 0)
        return planned;
    for (int i = 0; i < kAdifBandCount; ++i) {
        if (kAdifBands[i].lowerMHz <= mhz && mhz <= kAdifBands[i].upperMHz)
            return bandPlanSize + i;
    }
    return -1;
}

int bandOf(const AdifRecord &contact)
{
    // Band names are case-blind in ADIF ("20M"); a band by name counts as a frequency inside it.
    for (const AdifBand &b : kAdifBands) {
        // The name wins over the contact's frequency. Its middle goes through markBandOf() like a
        // spot: "20m" becomes 14.175 MHz. An empty or unknown name falls through to the frequency.
        if (contact.band.compare(QStringView(b.name), Qt::CaseInsensitive) == 0)
            return markBandOf((b.lowerMHz + b.upperMHz) / 2);
    }
    return markBandOf(contact.freqMHz);
}

// The values 0 to 2 are part of the bit number in bandModeBit(); a fourth group would need the
// factor 3 there and the size of bandModes changed.
enum class ModeGroup { Cw, Phone, Data };

// Modes as the awards count them; a log's "SSB" and a skimmer's "USB" are both phone.
ModeGroup groupOf(QStringView mode)
{
    if (mode == u"CW")
        return ModeGroup::Cw;
    return isVoiceMode(mode) ? ModeGroup::Phone : ModeGroup::Data;
}

size_t bandModeBit(int band, ModeGroup group)
{
    // Band 5 in phone is bit 5 * 3 + 1 = 16; the highest, band 63 in data, is 191, the last of the
    // 192 bits.
    return size_t(band) * 3 + size_t(group);
}
} // namespace

QString needMarkText(NeedMark mark)
{
    for (const NeedMarkRow &row : kNeedMarks) {
        if (row.mark == mark)
            return QString::fromUtf16(row.text);
    }
    return {};
}

void WorkedLog::clear()
{
    m_entities.clear();
    m_callBands.clear();
    m_contacts = 0;
}

void WorkedLog::swap(WorkedLog &other) noexcept
{
    // The country file is a reference and stays where it is, so the entity keys fit only if both
    // logs use the same one.
    m_entities.swap(other.m_entities);
    m_callBands.swap(other.m_callBands);
    std::swap(m_contacts, other.m_contacts);
}

void WorkedLog::add(const AdifRecord &contact)
{
    if (contact.call.isEmpty())
        return;
    ++m_contacts;
    const int band = bandOf(contact);
    // Noted before the country is looked up, so a call of no known entity can still be marked as a
    // dupe. The call is stored as it comes, while markOf() searches by callLookupKey(), so it must
    // be in capitals to be found.
    if (band >= 0)
        m_callBands[contact.call] |= quint64(1) << band;
    const std::optional<Country> country = m_countries.lookup(contact.call);
    if (!country)
        return;
    Entity &entity = m_entities[country->prefix];
    // One confirmed contact is enough, and a later unconfirmed one does not take it back.
    entity.confirmed = entity.confirmed || contact.confirmed;
    if (band < 0)
        return;
    entity.bands |= quint64(1) << band;
    entity.bandModes.set(bandModeBit(band, groupOf(contact.mode)));
}

NeedMark WorkedLog::markOf(QStringView call, double khz, QStringView mode) const
{
    // Without this, an empty log would mark every spot of a known entity as new.
    if (m_contacts == 0 || call.isEmpty())
        return NeedMark::None;
    const int band = markBandOf(khz / 1000.0);
    // The key may only view the caller's text; it is used for look-ups here and not kept.
    const QString key = callLookupKey(call);
    if (const std::optional<Country> country = m_countries.lookup(key)) {
        const auto found = m_entities.constFind(country->prefix);
        if (found == m_entities.constEnd())
            return NeedMark::New;
        const Entity &entity = *found;
        // Band comes before mode, since on a new band each mode is new as well. With band -1 the
        // band, mode and dupe tests are all passed over, and the shift is not reached.
        if (band >= 0 && !(entity.bands & (quint64(1) << band)))
            return NeedMark::Band;
        if (band >= 0 && !mode.isEmpty() && !entity.bandModes.test(bandModeBit(band, groupOf(mode))))
            return NeedMark::Mode;
        if (!entity.confirmed)
            return NeedMark::Unconfirmed;
    }
    // Reached when the entity is confirmed and has this band, and the mode is either worked or
    // unknown, or when the call has no known entity. A call not in the log gives 0 here and so no
    // mark.
    if (band >= 0 && (m_callBands.value(key) & (quint64(1) << band)))
        return NeedMark::Dupe;
    return NeedMark::None;
}

} // namespace kyv
