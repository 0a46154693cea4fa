/*
 * Text helpers for trimming, cleaning and comparing spot texts and calls. Those returning a view
 * point into the caller's characters, so the text must outlive the result; callLookupKey can
 * borrow in the same way although it returns a QString.
 */
#include "spottext.h"

#include <algorithm>

namespace kyv {

namespace {
bool isTrimmed(QChar c)
{
    return c.unicode() <= 32;
}
} // namespace

QStringView miscTrimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QStringView trimmedEnd(QStringView text)
{
    qsizetype n = text.size();
    // Code 127 goes too, which miscTrimmedView would keep.
    while (n > 0 && (text[n - 1].unicode() <= 32 || text[n - 1].unicode() == 127))
        --n;
    return text.first(n);
}

QString upperAscii(QString text)
{
    for (QChar &c : text)
        c = QChar(upperAscii(c.unicode()));
    return text;
}

QString withoutControls(QStringView text)
{
    if (std::none_of(text.begin(), text.end(), isControl))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!isControl(c))
            out += c;
    }
    return out;
}

QString miscTrim(QStringView text)
{
    return miscTrimmedView(text).toString();
}

QString takeCommaField(QString &rest)
{
    const qsizetype comma = rest.indexOf(u',');
    // Without a comma rest stays as it is, so the last field of a list is left there: "A,B" gives
    // "A", then an empty text with "B" still in rest.
    if (comma < 0)
        return {};
    const QString field = rest.left(comma);
    rest = rest.mid(comma + 1);
    return field;
}

QString trimmedCall(QStringView Callstring)
{
    QString out;
    out.reserve(Callstring.size());
    for (QChar c : Callstring) {
        if (c != u':' && c != u'<' && c != u'>')
            out.append(c);
    }
    // Trimmed last, because dropping the marks can bare blanks that stood inside them.
    return miscTrim(out);
}

QString rootCall(const QString &acall)
{
    const qsizetype dash = acall.indexOf(u'-');
    // Cuts at the first dash, so "KM3T-2-#" becomes "KM3T".
    return dash < 0 ? acall : acall.left(dash);
}

QStringView rootCallView(QStringView acall)
{
    const qsizetype dash = acall.indexOf(u'-');
    return dash < 0 ? acall : acall.left(dash);
}

QString callLookupKey(QStringView call)
{
    for (QChar c : call) {
        if (c.unicode() >= 0x80 || (c >= u'a' && c <= u'z'))
            return call.toString().toUpper();
    }
    // Shares the caller's characters without a copy, so the key must not be kept after they are
    // gone or changed.
    return QString::fromRawData(call.data(), call.size());
}

bool containsDigit(QStringView Callstring)
{
    // These two mode names count as having no digit; the match is exact, so "ft8" still returns
    // true.
    if (Callstring == u"FT8" || Callstring == u"PSK31")
        return false;
    for (QChar c : Callstring) {
        if (c >= u'0' && c <= u'9')
            return true;
    }
    return false;
}

bool containsLetter(QStringView Callstring)
{
    for (QChar c : Callstring) {
        // Only capitals count, so lower-case text must be raised first to be seen as letters.
        if (c >= u'A' && c <= u'Z')
            return true;
    }
    return false;
}

} // namespace kyv
