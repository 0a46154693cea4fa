#pragma once

#include <QString>
#include <QStringView>

namespace kyv {

// Removes characters with codes 0 to 32 at both ends (blanks and control characters).
QString miscTrim(QStringView text);
QStringView miscTrimmedView(QStringView text);
// The text without blanks, control characters and DEL at its end: how a line from a node ends
// once its line break and any terminal junk after it are gone.
QStringView trimmedEnd(QStringView text);
// The text without control characters (codes 0 to 31 and 127): what is taken from received
// input is stored and shown without them, so no field can carry a line break onward.
QString withoutControls(QStringView text);
constexpr bool isControl(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
}

// Letters a to z in capitals, nothing else changed: the folding every case-blind match here uses.
constexpr char16_t upperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}
QString upperAscii(QString text);

// The text before the next comma, taken off rest; with no comma the field is empty and rest stays
// whole (station-link messages and band lines are cut this way).
QString takeCommaField(QString &rest);

QString trimmedCall(QStringView Callstring);
QString rootCall(const QString &acall);
// The call before its "-" suffix, without a copy.
QStringView rootCallView(QStringView acall);
// The upper-case key a call is kept and looked up by. A call already in capitals (the usual case)
// is its own key with no copy made: such a key views the text and must not outlive it.
QString callLookupKey(QStringView call);
bool containsDigit(QStringView Callstring);
bool containsLetter(QStringView Callstring);

} // namespace kyv
