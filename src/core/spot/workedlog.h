#pragma once

#include "adifreader.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <bitset>

namespace kyv {

class CountryFile;

// What a spotted station is to the operator, by the operator's own log; the first that holds.
enum class NeedMark {
    None,
    New,         // an entity never worked
    Band,        // the entity is new on this band
    Mode,        // new on this band in this mode (CW, phone or data)
    Unconfirmed, // the entity is worked, no contact with it confirmed
    Dupe,        // this call is worked on this band
};

struct NeedMarkRow
{
    NeedMark mark;
    const char16_t *text;
};
// The text of each mark as the "Need" column shows it.
inline constexpr NeedMarkRow kNeedMarks[] = {
    {.mark = NeedMark::None, .text = u""},         {.mark = NeedMark::New, .text = u"NEW"},
    {.mark = NeedMark::Band, .text = u"BAND"},     {.mark = NeedMark::Mode, .text = u"MODE"},
    {.mark = NeedMark::Unconfirmed, .text = u"UNCNF"}, {.mark = NeedMark::Dupe, .text = u"DUPE"},
};
QString needMarkText(NeedMark mark);

// The operator's log reduced to what the marks ask, so a spot's mark costs a few hash look-ups
// whatever the log's size: per entity its bands and band-mode pairs and whether any contact is
// confirmed, per call its bands. Entities come from the country file.
class WorkedLog
{
public:
    explicit WorkedLog(const CountryFile &countries) : m_countries(countries) {}

    void clear();
    // Trades contents with another log of the same country file: a new read replaces the old
    // at once, so the marks never go blank while a log is read.
    void swap(WorkedLog &other) noexcept;
    // A contact without a known band counts for its entity and confirmation only.
    void add(const AdifRecord &contact);
    qsizetype contacts() const { return m_contacts; }

    // The mark of a spot; none at all while the log holds no contact. mode is the spot's own
    // ("CW", "FT8", "SSB"); empty when unknown, and then no mode mark.
    NeedMark markOf(QStringView call, double khz, QStringView mode) const;

    // The bands the marks tell apart: the band plan's and the rest of ADIF's band list.
    static constexpr int bandSlots = 64;

private:
    struct Entity
    {
        quint64 bands = 0;
        std::bitset<bandSlots * 3> bandModes; // bit band * 3 + mode group
        bool confirmed = false;
    };

    const CountryFile &m_countries;
    QHash<QString, Entity> m_entities; // by the entity's primary prefix
    QHash<QString, quint64> m_callBands;
    qsizetype m_contacts = 0;
};

} // namespace kyv
