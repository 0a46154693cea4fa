/*
 * Splits a skimmer's comment into mode, signal report, speed and kind, and recognises mode names
 * in free text. The reader first checks the spotter's ending, then cuts the comment into words and
 * walks them once from left to right, looking up to two words ahead so that a number is understood
 * by the unit after it. The first match for a field wins. Mode names come out in the table's
 * capitals, which is the form the voice-mode tests compare against.
 */
#include "skimmerfields.h"

#include "spottext.h"

#include <QStringBuilder>

#include <array>

namespace kyv {

namespace {

// Case-blind equality with an upper-case ASCII word; a skimmer's comment is read for every spot,
// and Qt's general compare costs more than the rest of the reading.
bool isWord(QStringView token, QStringView upper)
{
    // The equal length checked here is what lets the loop index both views with one counter.
    if (token.size() != upper.size())
        return false;
    for (qsizetype i = 0; i < token.size(); ++i) {
        if (upperAscii(token[i].unicode()) != upper[i].unicode())
            return false;
    }
    return true;
}

// The mode's name as shown, shared rather than copied: every skimmer spot names one.
QString modeNamed(QStringView token)
{
    static const QString modes[] = {
        QStringLiteral("CW"),    QStringLiteral("RTTY"), QStringLiteral("FT8"),    QStringLiteral("FT4"),
        QStringLiteral("PSK31"), QStringLiteral("PSK63"), QStringLiteral("PSK125"), QStringLiteral("BPSK"),
        QStringLiteral("QPSK"),  QStringLiteral("MSK"),  QStringLiteral("JT65"),   QStringLiteral("JT9"),
        QStringLiteral("SSB"),   QStringLiteral("USB"),  QStringLiteral("LSB"),    QStringLiteral("AM"),
        QStringLiteral("FM"),    QStringLiteral("Q65"),  QStringLiteral("FST4"),   QStringLiteral("WSPR"),
        QStringLiteral("OLIVIA"), QStringLiteral("JS8"), QStringLiteral("SSTV"),   QStringLiteral("DIGITALVOICE"),
        QStringLiteral("PSK"),   QStringLiteral("MFSK"), QStringLiteral("JT4"),    QStringLiteral("HELL"),
        QStringLiteral("FSK441"), QStringLiteral("MSK144"), QStringLiteral("DSTAR"), QStringLiteral("C4FM"),
        QStringLiteral("DMR"),   QStringLiteral("ROS"),  QStringLiteral("THOR"),   QStringLiteral("CONTESTIA")};
    // The whole token must match, so PSK cannot shadow PSK31 and the order of the table does not
    // affect the result.
    for (const QString &m : modes) {
        if (isWord(token, m))
            return m;
    }
    return {};
}

// A signed whole number of at most four digits.
bool isWhole(QStringView token)
{
    // Only one leading sign is dropped; a sign alone leaves nothing and is refused below.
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
    // A plus is dropped and a minus kept, so "+5" and "5" both give "5" while "-12" stays as it
    // is.
    return number.startsWith(u'+') ? number.sliced(1).toString() : number.toString();
}

QString kindNamed(QStringView token)
{
    // Unlike the mode names, these are matched with case: "cq" is not a kind.
    static const QString kinds[] = {QStringLiteral("CQ"), QStringLiteral("DX"), QStringLiteral("BEACON")};
    for (const QString &k : kinds) {
        if (token == k)
            return k;
    }
    return {};
}

bool endsWithDb(QStringView token)
{
    // More than two characters are required so that something is left before the unit; a bare "dB"
    // is handled as a word of its own.
    return token.size() > 2 && isWord(token.last(2), u"DB");
}

} // namespace

bool sameModeFamily(QStringView a, QStringView b)
{
    // Two empty modes are not a family, so an unknown mode never matches another unknown one.
    return !a.isEmpty() && (a == b || (isVoiceMode(a) && isVoiceMode(b)));
}

QString modeWordIn(QStringView comment)
{
    // Words are runs of letters and digits: "FT8/FT4" names FT8, "ssb." names SSB.
    qsizetype i = 0;
    while (i < comment.size()) {
        while (i < comment.size() && !comment[i].isLetterOrNumber())
            ++i;
        qsizetype end = i;
        while (end < comment.size() && comment[end].isLetterOrNumber())
            ++end;
        const QStringView word = comment.sliced(i, end - i);
        // The limits follow the mode table: its shortest names have two characters, its longest,
        // DIGITALVOICE, has twelve, and all begin with a letter. A longer name added there needs a
        // higher limit here.
        if (word.size() >= 2 && word.size() <= 12 && word.front().isLetter()) {
            if (QString mode = modeNamed(word); !mode.isEmpty())
                return mode;
        }
        i = end;
    }
    return {};
}

bool isSkimmerSpotter(QStringView spotter)
{
    // The length test refuses a bare "-#", which has no call before it.
    return spotter.size() > 2 && spotter.endsWith(u"-#");
}

bool isVoiceMode(QStringView mode)
{
    for (QStringView voice : {u"SSB", u"USB", u"LSB", u"AM", u"FM", u"DIGITALVOICE"}) {
        if (mode == voice)
            return true;
    }
    return false;
}

SkimmerFields readSkimmerFields(QStringView spotter, QStringView comment)
{
    SkimmerFields f;
    if (!isSkimmerSpotter(spotter))
        return f;
    // The first twelve words, split at spaces.
    std::array<QStringView, 12> tokens;
    qsizetype count = 0;
    // The loop has no step of its own: a space moves i by one, a word moves it to the word's end.
    // Words past the twelfth are ignored.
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
    // For "CW 10 dB 18 WPM CQ" the steps are: CW is the mode, 10 sees dB next and becomes the snr,
    // 18 sees WPM and becomes "18 WPM", and CQ is the kind. A branch that uses later words moves i
    // past them so they are not read again.
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView t = tokens[size_t(i)];
        const QStringView next = i + 1 < count ? tokens[size_t(i + 1)] : QStringView();
        // Only the first word can be the mode. If it is not one, it goes on to the tests below, so
        // "-12 dB CQ" still yields its snr.
        if (i == 0) {
            f.mode = modeNamed(t);
            if (!f.mode.isEmpty())
                continue;
        }
        const QStringView afterNext = i + 2 < count ? tokens[size_t(i + 2)] : QStringView();
        // A number with its own sign must not be joined to a separate one, which would give two
        // signs.
        const bool unsigned_ = !next.startsWith(u'-') && !next.startsWith(u'+');
        const bool numberThenDb = isWhole(next) && isWord(afterNext, u"DB");
        const bool numberWithDb = endsWithDb(next) && isWhole(next.chopped(2));
        if (f.snr.isEmpty() && (t == u"-" || t == u"+") && unsigned_ && (numberThenDb || numberWithDb)) {
            // "RTTY - 8 dB": the sign stands apart from its number.
            const QStringView digits = numberThenDb ? next : next.chopped(2);
            f.snr = t == u"-" ? u'-' + digits.toString() : digits.toString();
            // "- 8 dB" uses two more words, "- 8dB" only one.
            i += numberThenDb ? 2 : 1;
        } else if (f.snr.isEmpty() && isWhole(t) && isWord(next, u"DB")) {
            f.snr = signedText(t);
            ++i;
        } else if (f.snr.isEmpty() && endsWithDb(t) && isWhole(t.chopped(2))) {
            f.snr = signedText(t.chopped(2));
        } else if (f.speed.isEmpty() && isWhole(t) && (isWord(next, u"WPM") || isWord(next, u"BPS"))) {
            // The unit is rewritten in capitals, so "18 wpm" is stored as "18 WPM".
            f.speed = t % (isWord(next, u"WPM") ? u" WPM" : u" BPS");
            ++i;
        } else if (f.kind.isEmpty() && t == u"NCDXF" && next == u"B") {
            f.kind = QStringLiteral("NCDXF B");
            ++i;
        } else if (f.kind.isEmpty()) {
            // An unknown word such as "Q:9*" gives an empty kind, which leaves the field open for
            // a later word.
            f.kind = kindNamed(t);
        }
    }
    return f;
}

} // namespace kyv
