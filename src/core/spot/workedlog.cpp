#include "workedlog.h"

#include "bandplan.h"
#include "countryfile.h"
#include "skimmerfields.h"
#include "spottext.h"

namespace kyv {

namespace {
// The bands of ADIF's band list that the band plan holds, by a frequency inside each.
struct AdifBand
{
    const char16_t *name;
    double mhz;
};
constexpr AdifBand kAdifBands[] = {
    {.name = u"160m", .mhz = 1.8},  {.name = u"80m", .mhz = 3.5},    {.name = u"60m", .mhz = 5.3},
    {.name = u"40m", .mhz = 7.0},   {.name = u"30m", .mhz = 10.1},   {.name = u"20m", .mhz = 14.0},
    {.name = u"17m", .mhz = 18.068}, {.name = u"15m", .mhz = 21.0},  {.name = u"12m", .mhz = 24.89},
    {.name = u"10m", .mhz = 28.0},  {.name = u"8m", .mhz = 40.0},    {.name = u"6m", .mhz = 50.0},
    {.name = u"4m", .mhz = 70.0},   {.name = u"2m", .mhz = 144.0},   {.name = u"1.25m", .mhz = 222.0},
    {.name = u"70cm", .mhz = 420.0},
};

int bandOf(const AdifRecord &contact)
{
    for (const AdifBand &b : kAdifBands) {
        if (contact.band == QStringView(b.name))
            return bandPlanIndexOf(b.mhz);
    }
    return bandPlanIndexOf(contact.freqMHz);
}

enum class ModeGroup { Cw, Phone, Data };

// Modes as the awards count them; a log's "SSB" and a skimmer's "USB" are both phone.
ModeGroup groupOf(QStringView mode)
{
    if (mode == u"CW")
        return ModeGroup::Cw;
    return isVoiceMode(mode) ? ModeGroup::Phone : ModeGroup::Data;
}

quint64 bandModeBit(int band, ModeGroup group)
{
    return quint64(1) << (band * 3 + int(group));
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
    if (band >= 0)
        m_callBands[contact.call] |= quint32(1) << band;
    const std::optional<Country> country = m_countries.lookup(contact.call);
    if (!country)
        return;
    Entity &entity = m_entities[country->prefix];
    entity.confirmed = entity.confirmed || contact.confirmed;
    if (band < 0)
        return;
    entity.bands |= quint32(1) << band;
    entity.bandModes |= bandModeBit(band, groupOf(contact.mode));
}

NeedMark WorkedLog::markOf(QStringView call, double khz, QStringView mode) const
{
    if (m_contacts == 0 || call.isEmpty())
        return NeedMark::None;
    const int band = bandPlanIndexOf(khz / 1000.0);
    const QString key = callLookupKey(call);
    if (const std::optional<Country> country = m_countries.lookup(key)) {
        const auto found = m_entities.constFind(country->prefix);
        if (found == m_entities.constEnd())
            return NeedMark::New;
        const Entity &entity = *found;
        if (band >= 0 && !(entity.bands & (quint32(1) << band)))
            return NeedMark::Band;
        if (band >= 0 && !mode.isEmpty() && !(entity.bandModes & bandModeBit(band, groupOf(mode))))
            return NeedMark::Mode;
        if (!entity.confirmed)
            return NeedMark::Unconfirmed;
    }
    if (band >= 0 && (m_callBands.value(key) & (quint32(1) << band)))
        return NeedMark::Dupe;
    return NeedMark::None;
}

} // namespace kyv
