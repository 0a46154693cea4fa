#include "spotfields.h"

#include "locator.h"
#include "spottext.h"

#include <optional>

namespace kyv {

namespace {

// Positions are 1-based and inclusive, as the node's column layout is described.
QString field(QStringView line, qsizetype first, qsizetype last)
{
    if (first > line.size() || last < first)
        return {};
    const qsizetype end = qMin(last, line.size());
    return withoutControls(miscTrimmedView(line.sliced(first - 1, end - first + 1)));
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A time token "HHMMZ" starting at 1-based position pos.
bool holdsTimeToken(QStringView line, qsizetype pos)
{
    if (pos < 1 || pos + 4 > line.size())
        return false;
    for (qsizetype i = 0; i < 4; ++i) {
        if (!isDigit(line[pos - 1 + i]))
            return false;
    }
    return line[pos + 3] == u'Z';
}

// Skimmer lines and older locator-showing nodes put the time one or two columns off.
qsizetype displacedTimeToken(QStringView line)
{
    if (holdsTimeToken(line, 71))
        return 0;
    for (qsizetype pos : {70, 72, 69, 73}) {
        if (!holdsTimeToken(line, pos))
            continue;
        const bool blankBefore = line[pos - 2] == u' ';
        const bool endAfter = pos + 5 > line.size() || line[pos + 4] == u' ';
        if (blankBefore && endAfter)
            return pos;
    }
    return 0;
}

bool isBlankChar(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isFrequencyChar(QChar c)
{
    return isDigit(c) || c == u'.';
}

qsizetype skipBlanks(QStringView line, qsizetype at)
{
    while (at < line.size() && isBlankChar(line[at]))
        ++at;
    return at;
}

qsizetype wordEnd(QStringView line, qsizetype at)
{
    while (at < line.size() && !isBlankChar(line[at]))
        ++at;
    return at;
}

qsizetype frequencyEnd(QStringView line, qsizetype at)
{
    while (at < line.size() && isFrequencyChar(line[at]))
        ++at;
    return at;
}

// Only a Maidenhead locator is a grid: nodes put CQ zones and other marks in that place too.
QString locatorOnly(const QString &text)
{
    return locatorCentre(text) ? text : QString();
}

// The node's columns hold when the frequency after the spotter's colon ends by column 25.
bool columnsHold(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0 || colon > 23)
        return false;
    const qsizetype start = skipBlanks(line, colon + 1);
    const qsizetype end = frequencyEnd(line, start);
    return end > start && end <= 25 && (end == line.size() || !isFrequencyChar(line[end]));
}

// A line whose spotter or frequency overran its column: "DX de EA8/DF4UE-12:21149.0 ...",
// "DX de GW3TKH  10368961.9 ..." (no room left for the colon). Read word by word.
std::optional<SpotFields> spotByWords(QStringView line)
{
    if (line.size() < 7)
        return std::nullopt;
    qsizetype at = skipBlanks(line, 6);
    // The spotter ends at its colon, or at the first blank when the frequency took the colon's place.
    qsizetype spotterEnd = at;
    while (spotterEnd < line.size() && line[spotterEnd] != u':' && !isBlankChar(line[spotterEnd]))
        ++spotterEnd;
    if (spotterEnd == at)
        return std::nullopt;
    SpotFields spot;
    spot.spotter = withoutControls(line.sliced(at, spotterEnd - at));
    at = spotterEnd < line.size() && line[spotterEnd] == u':' ? spotterEnd + 1 : spotterEnd;
    at = skipBlanks(line, at);
    const qsizetype freqEnd = frequencyEnd(line, at);
    if (freqEnd == at || (freqEnd < line.size() && !isBlankChar(line[freqEnd])))
        return std::nullopt;
    spot.frequency = line.sliced(at, freqEnd - at).toString();
    at = skipBlanks(line, freqEnd);
    const qsizetype callEnd = wordEnd(line, at);
    spot.call = withoutControls(line.sliced(at, callEnd - at));
    // The time is the last "HHMMZ" word after the call.
    qsizetype time = -1;
    for (qsizetype i = line.size() - 5; i > callEnd; --i) {
        if (isBlankChar(line[i - 1]) && holdsTimeToken(line, i + 1) && (i + 5 == line.size() || isBlankChar(line[i + 5]))) {
            time = i;
            break;
        }
    }
    if (time < 0) {
        spot.comment = withoutControls(miscTrimmedView(line.sliced(callEnd)));
        return spot;
    }
    spot.comment = withoutControls(miscTrimmedView(line.sliced(callEnd, time - callEnd)));
    spot.time = line.sliced(time, 4).toString();
    const qsizetype gridAt = skipBlanks(line, time + 5);
    spot.grid = locatorOnly(withoutControls(line.sliced(gridAt, wordEnd(line, gridAt) - gridAt)));
    return spot;
}

} // namespace

SpotFields readSpotLine(QStringView linestring)
{
    if (!columnsHold(linestring)) {
        if (std::optional<SpotFields> spot = spotByWords(linestring))
            return *spot;
    }
    SpotFields spot;
    const qsizetype colon = linestring.indexOf(u':');
    const qsizetype c = colon < 0 ? 16 : colon + 1;

    if (c >= 7)
        spot.spotter = field(linestring, 6, c - 1);
    if (c + 1 <= 25)
        spot.frequency = field(linestring, c + 1, 25);
    spot.call = field(linestring, 26, 39);

    if (const qsizetype pos = displacedTimeToken(linestring)) {
        spot.comment = field(linestring, 40, pos - 1);
        spot.time = field(linestring, pos, pos + 3);
        spot.grid = locatorOnly(field(linestring, pos + 5, pos + 10));
        return spot;
    }
    spot.comment = field(linestring, 40, 70);
    spot.time = field(linestring, 71, 74);
    spot.grid = locatorOnly(field(linestring, 76, 81));
    return spot;
}

} // namespace kyv
