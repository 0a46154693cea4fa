#include "spotclassifier.h"

#include "activitylist.h"
#include "config/settings.h"
#include "criteria/criterionboxes.h"
#include "criteria/criterionmarks.h"
#include "criteria/spottests.h"
#include "grids/grids.h"
#include "grids/rowneed.h"
#include "grids/spotrow.h"
#include "spot/bands.h"
#include "spot/skimmerfields.h"
#include "spot/spot.h"
#include "base/tabset.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kyv {

using namespace spottests;

struct SpotClassifier::Context
{
    const Criteria &c;
    Bands &bands;
    const WorkedLog &worked;
    bool notifying;
    const Spot &s;
    const SpotRow &row;
    bool freshOnAll;
    QStringView line;
    CriteriaMet met;
    std::optional<NeedMark> need;

    // By the operator's log, worked out at most once and only when asked.
    NeedMark mark()
    {
        if (!need)
            need = needOfRow(worked, row);
        return *need;
    }
};

namespace {

// What a hit does, in the order its row lists.
enum class Act : quint8 {
    End,
    Forward,      // to the contest program when it chose this page
    ForwardAll,   // page 1, also for the contest program's choice 0
    Append,       // the spot on the page's grid
    Tune,         // the radio, when the auto-QSY option names this step
    Count,        // the page's hit counter
    Sound,        // the step's sound, when its switch is on
    Colour,       // the criterion box
    LogCheck,     // the automatic log check
    ClearFlags,   // no criterion met
    Stop,         // the spot is not classified further
    ActivityLists,
    CommentWatch,
    TuneByMode,   // the auto-QSY options 11 to 13
    Notify,       // the step's desktop notification
    NotifyNeed,   // a notification of a new entity or band
};

using Test = bool (*)(SpotClassifier::Context &);

} // namespace

struct SpotClassifier::Step
{
    Test test;
    Page page;
    std::array<Act, 10> acts;
    AutoTune tune = AutoTune::None;
    Sound sound = Sound::Connected; // played by a step whose acts name it
    bool Settings::*soundSwitch = nullptr;
    bool CriteriaMet::*flag = nullptr;
    // When set, the flag takes this result hit or not, rather than the step's.
    Test flagTest = nullptr;
    CriterionBox box = CriterionBox::AlertCall;
    SpotGrid Grids::*grid = nullptr;
    Notable notable = Notable::AlertCall;
};

namespace {

using Ctx = SpotClassifier::Context;
using A = Act;

bool always(Ctx &) { return true; }

// The steps in their fixed order.
const SpotClassifier::Step *steps(size_t *count)
{
    static const SpotClassifier::Step table[] = {
        // 1 ignored spotter (two empty texts are equal)
        {.test = [](Ctx &x) { return isIgnoredSpotter(x.c, x.s.spotter()); }, .page = Page::IgnoreDXSpotter,
         .acts = {A::Colour, A::Forward, A::Append, A::Count, A::ClearFlags, A::Stop},
         .box = CriterionBox::IgnoredSpotter, .grid = &Grids::ignoredSpotterGrid},
        // 2 spots without a call, when so chosen
        {.test = [](Ctx &x) { return isIgnoredCall(x.c, x.s.call()); }, .page = Page::Terminal,
         .acts = {A::ClearFlags, A::Stop}},
        // 3
        {.test = always, .page = Page::Terminal, .acts = {A::ActivityLists}},
        // 4, 5 watched bands
        {.test = [](Ctx &x) { return onWatchedBand(x.c.watchedBand1Key, x.s.bandKey()); }, .page = Page::Filtered1,
         .acts = {A::Forward, A::Append, A::Tune, A::Count, A::Sound}, .tune = AutoTune::WatchedBand1, .sound = Sound::WatchedBand1,
         .soundSwitch = &Settings::watchedBand1Sound, .flag = &CriteriaMet::watchedBand1,
         .grid = &Grids::filtered1Grid},
        {.test = [](Ctx &x) { return onWatchedBand(x.c.watchedBand2Key, x.s.bandKey()); }, .page = Page::Filtered2,
         .acts = {A::Forward, A::Append, A::Tune, A::Count, A::Sound}, .tune = AutoTune::WatchedBand2, .sound = Sound::WatchedBand2,
         .soundSwitch = &Settings::watchedBand2Sound, .flag = &CriteriaMet::watchedBand2,
         .grid = &Grids::filtered2Grid},
        // 6 "All": appended and counted already
        {.test = always, .page = Page::All, .acts = {A::ForwardAll}},
        // 7 digital mode, by the band table or by its name in the line
        {.test = [](Ctx &x) { return x.s.inDigitalSubBand() || namesDigitalMode(x.line, x.bands.digitalModeName); },
         .page = Page::DigitalMode, .acts = {A::Forward, A::Append, A::Count, A::Sound, A::Tune}, .tune = AutoTune::DigitalMode,
         .sound = Sound::DigitalMode, .soundSwitch = &Settings::digitalModeSound, .flag = &CriteriaMet::digitalMode,
         .flagTest = [](Ctx &x) { return x.s.inDigitalSubBand(); }, .grid = &Grids::digitalModeGrid},
        // 8 watched frequency
        {.test = [](Ctx &x) { return watchesFrequency(x.c, x.s.frequencyText()); }, .page = Page::Frequency,
         .acts = {A::Forward, A::Append, A::Tune, A::Count, A::Colour, A::Sound}, .tune = AutoTune::Frequency, .sound = Sound::Frequency,
         .soundSwitch = &Settings::frequencySound, .box = CriterionBox::Frequency,
         .grid = &Grids::frequencyGrid},
        // 9 watched spotter
        {.test = [](Ctx &x) { return isSpotterCall(x.c, x.s.spotter()); }, .page = Page::Spotter,
         .acts = {A::Forward, A::Append, A::Tune, A::Count, A::Colour}, .tune = AutoTune::SpotterCall,
         .flag = &CriteriaMet::spotterCall, .box = CriterionBox::SpotterCall,
         .grid = &Grids::spotterCallGrid},
        // 10 self spot
        {.test = [](Ctx &x) { return isSelfSpot(x.s); }, .page = Page::SelfSpot,
         .acts = {A::Forward, A::Append, A::Count}, .grid = &Grids::selfSpotGrid},
        // 11 alert calls
        {.test = [](Ctx &x) { return isAlertCall(x.c, x.s.call()); }, .page = Page::AlertCalls,
         .acts = {A::Colour, A::Forward, A::Append, A::Tune, A::Count, A::LogCheck, A::Sound, A::Notify}, .tune = AutoTune::AlertCall,
         .sound = Sound::AlertCall, .soundSwitch = &Settings::alertCallSound, .flag = &CriteriaMet::alertCall,
         .box = CriterionBox::AlertCall, .grid = &Grids::alertCallGrid, .notable = Notable::AlertCall},
        // 12 the operator spotted, or spotting when so chosen
        {.test = [](Ctx &x) { return isSpottedMe(x.c, x.s); }, .page = Page::Spottedme,
         .acts = {A::Forward, A::Append, A::Count, A::Notify}, .grid = &Grids::spottedMeGrid,
         .notable = Notable::OwnCall},
        // 13 DX prefix
        {.test = [](Ctx &x) { return hasDxPrefix(x.c, x.s.call()); }, .page = Page::DXpx,
         .acts = {A::Forward, A::Colour, A::Append, A::Tune, A::Count, A::Sound}, .tune = AutoTune::DxPrefix, .sound = Sound::DxPrefix,
         .soundSwitch = &Settings::dxPrefixSound, .flag = &CriteriaMet::dxPrefix, .box = CriterionBox::DxPrefix,
         .grid = &Grids::dxPrefixGrid},
        // 14 microwaves
        {.test = [](Ctx &x) { return isMicrowave(x.bands, x.s.khz()); }, .page = Page::Micro,
         .acts = {A::Forward, A::Append, A::Count}, .grid = &Grids::microwaveGrid},
        // 15 spotter prefix
        {.test = [](Ctx &x) { return hasSpotterPrefix(x.c, x.s.spotter()); }, .page = Page::Prefix,
         .acts = {A::Forward, A::Append, A::Tune, A::Count, A::Colour, A::Sound}, .tune = AutoTune::SpotterPrefix, .sound = Sound::SpotterPrefix,
         .soundSwitch = &Settings::spotterPrefixSound, .flag = &CriteriaMet::spotterPrefix,
         .box = CriterionBox::SpotterPrefix, .grid = &Grids::spotterPrefixGrid},
        // 16 look-for text in the whole line
        {.test = [](Ctx &x) { return holdsLookFor(x.c, x.line); }, .page = Page::LookFor,
         .acts = {A::Colour, A::Forward, A::Append, A::Tune, A::Count, A::Sound, A::Notify}, .tune = AutoTune::LookFor,
         .sound = Sound::LookFor, .soundSwitch = &Settings::lookForSound, .flag = &CriteriaMet::lookFor,
         .box = CriterionBox::LookFor, .grid = &Grids::lookForGrid, .notable = Notable::LookFor},
        // 17 comment watch
        {.test = [](Ctx &x) { return commentWatched(x.c, x.s.comment()); }, .page = Page::Terminal,
         .acts = {A::CommentWatch}, .box = CriterionBox::CommentWords},
        // the operator's log, asked only when the combination or a notification wants it
        {.test = [](Ctx &x) { return x.c.combination.needed && isNeeded(x.mark()); },
         .page = Page::Terminal, .acts = {A::End}, .flag = &CriteriaMet::needed},
        {.test = [](Ctx &x) { return x.notifying && (x.mark() == NeedMark::New || x.mark() == NeedMark::Band); },
         .page = Page::Terminal, .acts = {A::NotifyNeed}},
        // 18 combination of the ticked criteria
        {.test = [](Ctx &x) { return combinationHolds(x.c.combination, x.met); }, .page = Page::Combo,
         .acts = {A::Forward, A::Append, A::Count, A::Sound, A::Tune}, .tune = AutoTune::Combination, .sound = Sound::Combination,
         .soundSwitch = &Settings::combinationSound, .grid = &Grids::combinationGrid},
        // 19 tuning by mode or band
        {.test = always, .page = Page::Terminal, .acts = {A::TuneByMode}},
    };
    *count = std::size(table);
    return table;
}

} // namespace

SpotClassifier::SpotClassifier(Grids &grids, TabSet &tabs, ActivityList &callsSpotted,
                               ActivityList &dxSpotters, const Criteria &criteria, CriterionMarks &marks, Bands &bands,
                               const Settings &settings, const WorkedLog &worked, QObject *parent)
    : QObject(parent)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_calls(callsSpotted)
    , m_spotters(dxSpotters)
    , m_criteria(criteria)
    , m_marks(marks)
    , m_bands(bands)
    , m_settings(settings)
    , m_worked(worked)
{
}

void SpotClassifier::classify(const Spot &spot, const SpotRow &row, bool fresh, QStringView linestring)
{
    Context x{m_criteria, m_bands, m_worked, m_settings.notifyEnabled, spot, row, fresh, linestring, {}, std::nullopt};
    size_t count = 0;
    const Step *table = steps(&count);
    for (size_t i = 0; i < count; ++i) {
        const Step &step = table[i];
        const bool met = step.test(x);
        if (step.flag)
            x.met.*step.flag = step.flagTest ? step.flagTest(x) : met;
        if (!met)
            continue;
        hit(step, x);
        if (std::find(step.acts.begin(), step.acts.end(), Act::Stop) != step.acts.end())
            break;
    }
    Q_EMIT classified(spot, x.met);
}

void SpotClassifier::hit(const Step &step, Context &x)
{
    // A repeat of a row on the step's grid (on "All" for the steps without one), or a spot filled
    // in from the node's list: the row is updated and counted, nothing more.
    const bool repeat = x.s.isBackfilled() || (step.grid ? m_grids.isRepeat(m_grids.*step.grid, x.s) : !x.freshOnAll);
    const auto tune = [&](AutoTune option) {
        if (!repeat && m_criteria.autoTune() == option)
            Q_EMIT tuneAsked(x.s.frequencyText());
    };
    for (const Act act : step.acts) {
        switch (act) {
        case Act::End:
            return;
        case Act::Forward:
            if (!repeat && int(step.page) == m_followed)
                Q_EMIT hitForwarded(step.page, x.s);
            break;
        case Act::ForwardAll:
            // The contest program's choice 0 means "All" too.
            if (!repeat && (m_followed == int(Page::All) || m_followed == int(Page::Terminal)))
                Q_EMIT hitForwarded(Page(m_followed), x.s);
            break;
        case Act::Append:
            m_grids.addSpot(m_grids.*step.grid, x.row, x.s);
            break;
        case Act::Tune:
            tune(step.tune);
            break;
        case Act::Count:
            m_tabs.countHit(step.page);
            break;
        case Act::Sound:
            if (!repeat && m_settings.*step.soundSwitch)
                Q_EMIT soundAsked(step.sound);
            break;
        case Act::Colour:
            m_marks.setColour(step.box, m_settings.*criterionBox(step.box).hitColour);
            break;
        case Act::LogCheck:
            if (!repeat && m_settings.autoLogCheck)
                Q_EMIT logCheckAsked(x.s.call(), x.s.frequencyText());
            break;
        case Act::ClearFlags:
            x.met = {};
            break;
        case Act::Stop:
            return;
        case Act::ActivityLists:
            updateActivityLists(x.s);
            break;
        case Act::CommentWatch:
            if (!repeat)
                Q_EMIT commentSeen(x.s.call(), x.s.bandName(), x.s.comment().trimmed());
            m_marks.setColour(step.box, m_settings.*criterionBox(step.box).hitColour);
            break;
        case Act::Notify:
            if (!repeat)
                Q_EMIT notable(step.notable, x.s);
            break;
        case Act::NotifyNeed:
            if (!repeat)
                Q_EMIT notable(x.mark() == NeedMark::New ? Notable::NewEntity : Notable::NewBand, x.s);
            break;
        case Act::TuneByMode: {
            const AutoTune option = m_criteria.autoTune();
            bool met = false;
            // The spot's own mode against the modes below and above the limit (CW, SSB).
            if (option == AutoTune::LowMode || option == AutoTune::HighMode)
                met = sameModeFamily(x.s.mode(), option == AutoTune::LowMode ? m_bands.lowMode : m_bands.highMode);
            else if (option == AutoTune::CurrentBand) {
                // A spot off every band has no band name: no current band is no band at all.
                met = !m_criteria.currentBand.isEmpty() && x.s.bandName() == m_criteria.currentBand;
            }
            if (met)
                tune(option);
            break;
        }
        }
    }
}

void SpotClassifier::updateActivityLists(const Spot &s)
{
    m_spotters.addAndSelect(s.spotter());
    m_calls.addAndSelect(s.call());
}

} // namespace kyv
