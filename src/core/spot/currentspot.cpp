/*
 * Cuts a "DX de" line into six texts by fixed columns. ParseDXalert ends the spotter at the first
 * colon, then asks displacedTimeToken whether the time stands off column 71, since that moves the
 * end of the comment and the start of the grid. Every cut goes through field, which clips to the
 * line's end, so a short line leaves late fields empty.
 */
#include "currentspot.h"

#include "spottext.h"

namespace kyv {

namespace {

// Positions are 1-based and inclusive, as the node's column layout is described.
QString field(QStringView line, qsizetype first, qsizetype last)
{
    if (first > line.size() || last < first)
        return {};
    // For a line of 30 characters, columns 26 to 39 become the 5 characters from index 25.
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
    // Zero stands for the normal columns, and is also the answer when no token is found at all.
    if (holdsTimeToken(line, 71))
        return 0;
    for (qsizetype pos : {70, 72, 69, 73}) {
        if (!holdsTimeToken(line, pos))
            continue;
        // Blanks on both sides keep digits inside a longer comment word from passing as the time.
        const bool blankBefore = line[pos - 2] == u' ';
        const bool endAfter = pos + 5 > line.size() || line[pos + 4] == u' ';
        if (blankBefore && endAfter)
            return pos;
    }
    return 0;
}

} // namespace

CurrentSpot ParseDXalert(QStringView linestring)
{
    CurrentSpot spot;
    const qsizetype colon = linestring.indexOf(u':');
    // Without a colon the usual layout is assumed: spotter in columns 6 to 15, frequency from 17.
    const qsizetype c = colon < 0 ? 16 : colon + 1;

    if (c >= 7)
        spot.DX_Who_heardit = field(linestring, 6, c - 1);
    if (c + 1 <= 25)
        spot.DX_freq_string = field(linestring, c + 1, 25);
    spot.DX_Call = field(linestring, 26, 39);

    if (const qsizetype pos = displacedTimeToken(linestring)) {
        spot.DX_comment = field(linestring, 40, pos - 1);
        spot.DX_Time = field(linestring, pos, pos + 3);
        spot.DX_grid = field(linestring, pos + 5, pos + 10);
        return spot;
    }
    spot.DX_comment = field(linestring, 40, 70);
    spot.DX_Time = field(linestring, 71, 74);
    spot.DX_grid = field(linestring, 76, 81);
    return spot;
}

} // namespace kyv
