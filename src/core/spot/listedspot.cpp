#include "listedspot.h"

#include "spottext.h"

#include <QLocale>
#include <QRegularExpression>

namespace kyv {

std::optional<ListedSpot> parseListedSpot(QStringView line)
{
    // Most lines are something else: a cheap look before the pattern.
    const QStringView trimmed = miscTrimmedView(line);
    if (trimmed.isEmpty() || !trimmed.front().isDigit() || !trimmed.contains(u'>') || trimmed.size() > 200)
        return std::nullopt;
    // The spotter is the line's last "<...>": a comment may hold its own, and some nodes add a
    // few words after it. The year may be short or left out.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{1,9}\.\d{1,3})\s+(\S{1,20})\s+(\d{1,2})-([A-Za-z]{3})(?:-(\d{4}|\d{2}))?\s+(\d{4})Z?\s+(.*?)\s*<([^<>\s]{1,20})>([^<>]{0,40})$)"));
    const QRegularExpressionMatch m = pattern.match(trimmed.toString());
    if (!m.hasMatch())
        return std::nullopt;
    static const QStringList months{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                    QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                    QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                    QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    const int month = int(months.indexOf(m.captured(4).toLower())) + 1;
    const QDate today = QDateTime::currentDateTimeUtc().date();
    int year = m.captured(5).isEmpty() ? today.year() : m.captured(5).toInt();
    if (m.captured(5).size() == 2)
        year += 2000;
    QDate date(year, month, m.captured(3).toInt());
    // A list without years reaches back over New Year.
    if (m.captured(5).isEmpty() && date.isValid() && date > today.addDays(1))
        date = date.addYears(-1);
    const QString hhmm = m.captured(6);
    const QTime time(hhmm.left(2).toInt(), hhmm.mid(2).toInt());
    if (month == 0 || !date.isValid() || !time.isValid())
        return std::nullopt;
    ListedSpot listed;
    listed.spot.spotter = withoutControls(m.capturedView(8));
    listed.spot.frequency = m.captured(1);
    listed.spot.call = withoutControls(m.capturedView(2));
    listed.spot.comment = withoutControls(m.capturedView(7));
    listed.spot.time = hhmm;
    listed.heard = QDateTime(date, time, Qt::UTC);
    return listed;
}

} // namespace kyv
