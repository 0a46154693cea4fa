#pragma once

#include "criteria.h"

#include <QStringView>

namespace kyv {

class Bands;
class SpotRow;
class WorkedLog;
class Spot;

// The criteria a spot met, as the combination reads them.
struct CriteriaMet
{
    bool watchedBand1 = false;
    bool watchedBand2 = false;
    bool alertCall = false;
    bool lookFor = false;
    bool dxPrefix = false;
    bool spotterCall = false;
    bool spotterPrefix = false;
    bool digitalMode = false; // by the band table only
    bool needed = false;      // by the operator's log

    bool operator==(const CriteriaMet &) const = default;
};

// The tests of one spot, or of one stored row, against the criteria. The live classifier, the
// re-scans, the grid colours and the criterion boxes all ask these; nothing tests a criterion
// another way. Texts compare exactly unless a test says otherwise; an empty criterion text is
// never met, except the ignored spotter, which equals an empty spotter.
namespace spottests {

bool isIgnoredSpotter(const Criteria &c, QStringView spotter);
bool isIgnoredCall(const Criteria &c, QStringView call);
// The spot's band key (as the spot's facts hold it) against a watched one.
bool onWatchedBand(int watchedKey, double bandKey);
// The digital mode's name in the line, letters a to z compared in capitals.
bool namesDigitalMode(QStringView line, QStringView modeName);
// A watched frequency the test can use: empty (no watch) or a decimal number.
bool frequencyWatchValid(const Criteria &c);
// True when referencefreq <= actualfreq <= referencefreq + freqbandwidth; false if either text
// is empty or no number.
bool inFrequencyWindow(QStringView referencefreq, QStringView actualfreq, int freqbandwidth);
// The live test: the spot's frequency read to the precision the watched one was typed in.
bool watchesFrequency(const Criteria &c, QStringView frequency);
bool isSpotterCall(const Criteria &c, QStringView spotter);
bool isSelfSpot(const Spot &spot);
bool isAlertCall(const Criteria &c, QStringView call);
// The alert-call list alone, letter case disregarded.
bool isListedAlertCall(const Criteria &c, QStringView call);
bool isSpottedMe(const Criteria &c, const Spot &spot);
bool hasDxPrefix(const Criteria &c, QStringView call);
bool isMicrowave(const Bands &bands, double khz);
bool hasSpotterPrefix(const Criteria &c, QStringView spotter);
bool holdsLookFor(const Criteria &c, QStringView line);
// Stored rows: the comment holds the look-for text, case kept whatever the option says.
bool commentHoldsLookFor(const Criteria &c, QStringView comment);
// Stored rows: the comment in capitals (a to z) holds the digital mode's name as stored.
bool commentNamesDigitalMode(QStringView comment, QStringView modeName);
bool commentWatched(const Criteria &c, QStringView comment);
// The conjunction of the ticked criteria's flags; false with nothing ticked.
bool combinationHolds(const Combination &ticks, const CriteriaMet &met);

// Re-scans: a stored cell (UTF-8) against a criterion text, whole or as its beginning (an empty
// text then matches nothing).
bool cellMatches(QByteArrayView cell, QByteArrayView element, bool whole);
// The combination re-scan's row tests; false with nothing ticked.
// "Needed" asks the operator's log.
bool combinationRowHolds(const Criteria &c, const Bands &bands, const WorkedLog &worked, const SpotRow &row);

} // namespace spottests

} // namespace kyv
