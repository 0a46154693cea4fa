#include "skimmerfields.h"

#include "spottext.h"

#include <array>
#include <string_view>

namespace kyv {

namespace {

// Case-blind equality with an upper-case ASCII word; a skimmer's comment is read for every spot,
// and Qt's general compare costs more than the rest of the reading.
bool isWord(QStringView token, std::string_view upper)
{
    if (token.size() != qsizetype(upper.size()))
        return false;
    for (qsizetype i = 0; i < token.size(); ++i) {
        if (upperAscii(token[i].unicode()) != char16_t(upper[size_t(i)]))
            return false;
    }
    return true;
}

bool isModeName(QStringView token)
{
    static constexpr std::string_view modes[] = {"CW",   "RTTY", "FT8", "FT4", "PSK31", "PSK63", "PSK125",
                                                 "BPSK", "QPSK", "MSK", "JT65", "JT9",  "SSB",   "USB",
                                                 "LSB",  "AM",   "FM",  "Q65", "FST4", "WSPR",  "OLIVIA"};
    for (std::string_view m : modes) {
        if (isWord(token, m))
            return true;
    }
    return false;
}

// A signed whole number of at most four digits.
bool isWhole(QStringView token)
{
    if (token.startsWith(u'-') || token.startsWith(u'+'))
        token = token.sliced(1);
    if (token.isEmpty() || token.size() > 4)
        return false;
    for (QChar c : token) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString signedText(QStringView number)
{
    return number.startsWith(u'+') ? number.sliced(1).toString() : number.toString();
}

bool endsWithDb(QStringView token)
{
    return token.size() > 2 && isWord(token.last(2), "DB");
}

} // namespace

bool isSkimmerSpotter(QStringView spotter)
{
    return spotter.size() > 2 && spotter.endsWith(u"-#");
}

SkimmerFields readSkimmerFields(QStringView spotter, QStringView comment)
{
    SkimmerFields f;
    if (!isSkimmerSpotter(spotter))
        return f;
    // The first twelve words, split at spaces.
    std::array<QStringView, 12> tokens;
    qsizetype count = 0;
    for (qsizetype i = 0; i < comment.size() && count < qsizetype(tokens.size());) {
        if (comment[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < comment.size() && comment[end] != u' ')
            ++end;
        tokens[size_t(count++)] = comment.sliced(i, end - i);
        i = end;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView t = tokens[size_t(i)];
        const QStringView next = i + 1 < count ? tokens[size_t(i + 1)] : QStringView();
        if (f.mode.isEmpty() && i == 0 && isModeName(t)) {
            f.mode = t.toString().toUpper();
        } else if (f.snr.isEmpty() && isWhole(t) && isWord(next, "DB")) {
            f.snr = signedText(t);
            ++i;
        } else if (f.snr.isEmpty() && endsWithDb(t) && isWhole(t.chopped(2))) {
            f.snr = signedText(t.chopped(2));
        } else if (f.speed.isEmpty() && isWhole(t) && (isWord(next, "WPM") || isWord(next, "BPS"))) {
            f.speed = t.toString() + (isWord(next, "WPM") ? QStringLiteral(" WPM") : QStringLiteral(" BPS"));
            ++i;
        } else if (f.kind.isEmpty() && t == u"NCDXF" && next == u"B") {
            f.kind = QStringLiteral("NCDXF B");
            ++i;
        } else if (f.kind.isEmpty() && (t == u"CQ" || t == u"DX" || t == u"BEACON")) {
            f.kind = t.toString();
        }
    }
    return f;
}

} // namespace kyv
