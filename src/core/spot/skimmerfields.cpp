#include "skimmerfields.h"

#include <QVarLengthArray>

namespace kyv {

namespace {

bool isModeName(QStringView token)
{
    static constexpr QStringView modes[] = {u"CW",   u"RTTY", u"FT8",  u"FT4",   u"PSK31", u"PSK63", u"PSK125",
                                            u"BPSK", u"QPSK", u"MSK",  u"JT65",  u"JT9",   u"SSB",   u"USB",
                                            u"LSB",  u"AM",   u"FM",   u"Q65",   u"FST4",  u"WSPR",  u"OLIVIA"};
    for (QStringView m : modes) {
        if (token.compare(m, Qt::CaseInsensitive) == 0)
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
    QVarLengthArray<QStringView, 12> tokens;
    for (QStringView t : comment.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (tokens.size() == 12)
            break;
        tokens.append(t);
    }
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QStringView t = tokens[i];
        const QStringView next = i + 1 < tokens.size() ? tokens[i + 1] : QStringView();
        if (f.mode.isEmpty() && i == 0 && isModeName(t)) {
            f.mode = t.toString().toUpper();
        } else if (f.snr.isEmpty() && isWhole(t) && next.compare(u"dB", Qt::CaseInsensitive) == 0) {
            f.snr = signedText(t);
            ++i;
        } else if (f.snr.isEmpty() && t.endsWith(u"dB", Qt::CaseInsensitive) && isWhole(t.chopped(2))) {
            f.snr = signedText(t.chopped(2));
        } else if (f.speed.isEmpty() && isWhole(t)
                   && (next.compare(u"WPM", Qt::CaseInsensitive) == 0 || next.compare(u"BPS", Qt::CaseInsensitive) == 0)) {
            f.speed = t.toString() + u' ' + next.toString().toUpper();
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
