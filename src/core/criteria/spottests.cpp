/*
 * Answers yes or no for one spot or one stored row against the criteria, and keeps no state
 * between calls. Many tests rule out an empty criterion first, because every text contains and
 * begins with the empty text. For a live spot the single results, gathered in a CriteriaMet, are
 * joined by combinationHolds; for a stored row combinationRowHolds works from the cells instead.
 * Searches that disregard case share containsFolded, and the frequency tests share number and
 * inFrequencyWindow.
 */
#include "spottests.h"

#include "grids/rowneed.h"
#include "grids/spotrow.h"
#include "spot/bands.h"
#include "spot/spot.h"
#include "spot/frequency.h"
#include "spot/spottext.h"

#include <QVarLengthArray>

namespace kyv::spottests {

namespace {
// Both capitalises the two texts. TextOnly leaves the sought text as it stands, so "FT8" is found
// in "ft8 cq", but a sought "ft8" is found nowhere.
enum class Fold { Both, TextOnly };

// Whether text holds what, letters a to z compared in capitals; an empty what is held nowhere.
bool containsFolded(QStringView text, QStringView what, Fold fold = Fold::Both)
{
    // Also guards the code below: wanted[0] exists and last cannot be negative.
    if (what.isEmpty() || what.size() > text.size())
        return false;
    // Every line is searched: fold what once, then look for its first letter.
    QVarLengthArray<char16_t, 32> wanted(what.size());
    for (qsizetype k = 0; k < what.size(); ++k)
        wanted[k] = fold == Fold::Both ? upperAscii(what[k].unicode()) : what[k].unicode();
    const char16_t *const t = text.utf16();
    // The last start at which what still fits: 10 characters searched for 3 give 7, so t[i + k]
    // reaches index 9 at most.
    const qsizetype last = text.size() - what.size();
    for (qsizetype i = 0; i <= last; ++i) {
        if (upperAscii(t[i]) != wanted[0])
            continue;
        qsizetype k = 1;
        while (k < what.size() && upperAscii(t[i + k]) == wanted[k])
            ++k;
        if (k == what.size())
            return true;
    }
    return false;
}

// The value is written even when the text is no number, so callers must go by the result.
bool number(QStringView text, double *value)
{
    bool ok = false;
    *value = frequencyValue(text, &ok);
    return ok;
}
} // namespace

bool isIgnoredSpotter(const Criteria &c, QStringView spotter)
{
    return spotter == c.ignoredSpotter;
}

bool isIgnoredCall(const Criteria &c, QStringView call)
{
    return c.ignoreSpotsWithoutCall && call.isEmpty();
}

bool onWatchedBand(int watchedKey, double bandKey)
{
    // An int converts to double exactly, so plain equality is enough here.
    return bandKey == double(watchedKey);
}

bool namesDigitalMode(QStringView line, QStringView modeName)
{
    return containsFolded(line, modeName);
}

bool frequencyWatchValid(const Criteria &c)
{
    double value = 0;
    // Only whether the text can be read matters; the value itself is dropped.
    return c.watchedFrequency.isEmpty() || number(c.watchedFrequency, &value);
}

bool inFrequencyWindow(QStringView referencefreq, QStringView actualfreq, int freqbandwidth)
{
    double fr = 0;
    double fa = 0;
    if (referencefreq.isEmpty() || actualfreq.isEmpty() || !number(referencefreq, &fr) || !number(actualfreq, &fa))
        return false;
    // Both ends count: a reference of 14074 with a width of 3 accepts 14074 to 14077.
    return fr <= fa && fa <= fr + freqbandwidth;
}

bool watchesFrequency(const Criteria &c, QStringView frequency)
{
    if (c.frequencyText.isEmpty() || c.watchedFrequency.isEmpty())
        return false;
    // The whole kHz first: "144" watches 144 kHz, not 1440, 14400 or 144300 kHz.
    const auto wholeDigits = [](QStringView f) {
        // Without a point the whole text is the integer part, so "14074" and "14074.5" both give
        // 5.
        const qsizetype dot = f.indexOf(u'.');
        return dot < 0 ? f.size() : dot;
    };
    if (wholeDigits(frequency.trimmed()) != wholeDigits(c.watchedFrequency))
        return false;
    // The cut drops digits the operator did not type: with "14074" watched, "14074.9" is read as
    // 14074 and is a hit even at width 0. The spot is the lower end of the window, so with "14076"
    // watched and a width of 3, a spot on 14074 is a hit as well, since 14076 lies between 14074
    // and 14077.
    return inFrequencyWindow(frequency.left(c.watchedFrequency.size()), c.watchedFrequency, c.frequencyWidth);
}

bool isSpotterCall(const Criteria &c, QStringView spotter)
{
    return !c.spotterCall.isEmpty() && spotter == c.spotterCall;
}

bool isSelfSpot(const Spot &spot)
{
    return spot.spotter() == spot.call();
}

bool isAlertCall(const Criteria &c, QStringView call)
{
    // The maritime mobile text may stand anywhere in the call, letter case kept. If it is not
    // there, the alert list still decides.
    if (c.maritimeMobileAlert && !c.maritimeMobileText.isEmpty() && call.contains(c.maritimeMobileText))
        return true;
    return isListedAlertCall(c, call);
}

bool isListedAlertCall(const Criteria &c, QStringView call)
{
    return c.alertCalls.contains(call);
}

bool isSpottedMe(const Criteria &c, const Spot &spot)
{
    // Without this an empty own call would equal an empty root.
    if (c.myRootCall.isEmpty())
        return false;
    return rootCallView(spot.call()) == c.myRootCall
        || (c.toAndFromMe && rootCallView(spot.spotter()) == c.myRootCall);
}

bool hasDxPrefix(const Criteria &c, QStringView call)
{
    return !c.dxPrefix.isEmpty() && call.startsWith(c.dxPrefix);
}

bool isMicrowave(const Bands &bands, double khz)
{
    // Both limits belong to the range.
    return bands.microwaveLowKhz <= khz && khz <= bands.microwaveHighKhz;
}

bool hasSpotterPrefix(const Criteria &c, QStringView spotter)
{
    return !c.spotterPrefix.isEmpty() && spotter.startsWith(c.spotterPrefix);
}

bool holdsLookFor(const Criteria &c, QStringView line)
{
    if (c.lookFor.isEmpty())
        return false;
    // With the case option off, only a to z are folded; other letters must still match exactly.
    return c.lookForCase ? line.contains(c.lookFor) : containsFolded(line, c.lookFor);
}

bool commentHoldsLookFor(const Criteria &c, QStringView comment)
{
    return !c.lookFor.isEmpty() && comment.contains(c.lookFor);
}

bool commentNamesDigitalMode(QStringView comment, QStringView modeName)
{
    return containsFolded(comment, modeName, Fold::TextOnly);
}

bool commentWatched(const Criteria &c, QStringView comment)
{
    // A lone "*" watches every comment, an empty one included.
    return !c.commentWords.isEmpty() && (c.commentWords == u"*" || comment.contains(c.commentWords));
}

bool combinationHolds(const Combination &t, const CriteriaMet &f)
{
    const std::pair<bool, bool> order[] = {
        {t.alertCall, f.alertCall},         {t.filtered1, f.watchedBand1}, {t.filtered2, f.watchedBand2},
        {t.lookFor, f.lookFor},             {t.dxPrefix, f.dxPrefix},      {t.spotterCall, f.spotterCall},
        {t.spotterPrefix, f.spotterPrefix}, {t.digitalMode, f.digitalMode}, {t.needed, f.needed}};
    // Stays false when nothing is ticked, so an empty combination is no hit. With dxPrefix and
    // needed ticked and only dxPrefix met, the loop sets hit and then returns false at needed.
    bool hit = false;
    for (const auto &[ticked, met] : order) {
        if (!ticked)
            continue;
        if (!met)
            return false;
        hit = true;
    }
    return hit;
}

bool cellMatches(QByteArrayView cell, QByteArrayView element, bool whole)
{
    // A whole comparison lets an empty element match empty cells; as a beginning, an empty element
    // would match every cell and is refused.
    if (whole)
        return cell == element;
    return !element.isEmpty() && cell.startsWith(element);
}

bool combinationRowHolds(const Criteria &c, const Bands &bands, const WorkedLog &worked, const SpotRow &row)
{
    const Combination &t = c.combination;
    // With nothing ticked each test below would be passed over and every row would hold, hence the
    // early no.
    if (!(t.digitalMode || t.alertCall || t.filtered1 || t.filtered2 || t.lookFor || t.dxPrefix
          || t.spotterCall || t.spotterPrefix || t.needed))
        return false;
    // The tests read the cells as text: bands by their key texts, the look-for text in the comment
    // alone. The first failing test ends the chain, so the log is asked only about rows that
    // passed all the others.
    const auto cell = [&row](GridColumn column) { return row.cell(int(column)); };
    // Every ticked test must hold; the unticked ones are passed over.
    return (!t.alertCall || cell(GridColumn::Call) == c.alertCall)
        && (!t.filtered1 || cell(GridColumn::MHz) == c.watchedBand1KeyText)
        && (!t.filtered2 || cell(GridColumn::MHz) == c.watchedBand2KeyText)
        && (!t.digitalMode || bands.inDigitalSubBand(cell(GridColumn::Frequency)))
        && (!t.lookFor || commentHoldsLookFor(c, cell(GridColumn::Comments)))
        && (!t.dxPrefix || cell(GridColumn::Call).startsWith(c.dxPrefix))
        && (!t.spotterCall || cell(GridColumn::WhoHeardIt) == c.spotterCall)
        && (!t.spotterPrefix || cell(GridColumn::WhoHeardIt).startsWith(c.spotterPrefix))
        && (!t.needed || isNeeded(needOfRow(worked, row)));
}

} // namespace kyv::spottests
