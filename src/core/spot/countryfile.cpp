/*
 * Reads a country file into two tables, one for whole calls and one for prefixes, and finds the
 * country of a call in them. Each alias carries a full copy of its entity with its own overrides
 * applied, so a lookup needs no second step. A whole call goes before a prefix, and a longer
 * prefix before a shorter one. Calls with slashes are first reduced to the parts that can name a
 * country.
 */
#include "spot/countryfile.h"

#include <QFile>
#include <QRegularExpression>

namespace kyv {

namespace {
constexpr qint64 kFileLimit = 8 * 1024 * 1024;

// "Pfx(14)[28]<51.0/-10.0>{EU}~-1.0~": the alias and its overrides of the entity's fields.
Country withOverrides(Country c, QString &alias)
{
    // Takes the text between two marks out of the alias together with the marks, so that only the
    // bare key is left at the end. Without a closing mark the alias stays as it is.
    const auto cut = [&alias](QChar open, QChar close) -> QString {
        const qsizetype from = alias.indexOf(open);
        if (from < 0)
            return QString();
        const qsizetype to = alias.indexOf(close, from + 1);
        if (to < 0)
            return QString();
        const QString inside = alias.mid(from + 1, to - from - 1);
        alias.remove(from, to - from + 1);
        return inside;
    };
    bool ok = false;
    // The comma runs toInt just to set ok, then tests it. An override that is no number is still
    // cut out, and the entity's zone stays.
    if (const QString cq = cut(u'(', u')'); !cq.isEmpty() && (cq.toInt(&ok), ok))
        c.cqZone = cq.toInt();
    if (const QString itu = cut(u'[', u']'); !itu.isEmpty() && (itu.toInt(&ok), ok))
        c.ituZone = itu.toInt();
    if (const QString place = cut(u'<', u'>'); !place.isEmpty()) {
        const QStringList parts = place.split(u'/');
        bool okLat = false, okLon = false;
        if (parts.size() == 2) {
            const double lat = parts[0].toDouble(&okLat);
            const double lon = parts[1].toDouble(&okLon);
            // The longitude changes sign, as it does for the entity's own position: "<51.0/-10.0>"
            // is stored as 51.0 and 10.0.
            if (okLat && okLon)
                c.position = GeoPoint{lat, -lon};
        }
    }
    if (const QString continent = cut(u'{', u'}'); !continent.isEmpty())
        c.continent = continent;
    // The value is not used, but it has to leave the alias or it would become part of the key.
    cut(u'~', u'~');
    return c;
}
} // namespace

bool CountryFile::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    if (file.size() > kFileLimit) {
        if (error)
            *error = path + QStringLiteral(": too large for a country file");
        return false;
    }
    const bool ok = parse(file.read(kFileLimit), error);
    if (!ok && error)
        *error = path + QStringLiteral(": ") + *error;
    return ok;
}

bool CountryFile::parse(const QByteArray &bytes, QString *error)
{
    // Both tables are built aside and moved into the members only once something was found, so a
    // failed load leaves the earlier countries in place.
    QHash<QString, Country> byCall;
    QHash<QString, Country> byPrefix;
    int longest = 0;
    const QString text = QString::fromLatin1(bytes);
    qsizetype pos = 0;
    while (pos < text.size()) {
        // An entity is a header line of eight fields ended by ":" and an alias list ended by ";".
        const qsizetype end = text.indexOf(u';', pos);
        // Text after the last ";" is an unfinished entity and is ignored.
        if (end < 0)
            break;
        const QString record = text.mid(pos, end - pos);
        pos = end + 1;
        const QStringList fields = record.split(u':');
        if (fields.size() < 9)
            continue;
        bool okCq = false, okItu = false, okLat = false, okLon = false;
        Country c;
        c.name = fields[0].trimmed();
        c.cqZone = fields[1].trimmed().toInt(&okCq);
        c.ituZone = fields[2].trimmed().toInt(&okItu);
        c.continent = fields[3].trimmed();
        c.position = GeoPoint{fields[4].trimmed().toDouble(&okLat), -fields[5].trimmed().toDouble(&okLon)};
        c.prefix = fields[7].trimmed().remove(u'*');
        if (c.name.isEmpty() || !okCq || !okItu || !okLat || !okLon)
            continue;
        // Whatever follows the eighth colon is the alias list; joining it again keeps any colon
        // inside it.
        for (QString alias : fields.sliced(8).join(u':').split(u',')) {
            alias = alias.simplified().remove(u' ');
            if (alias.isEmpty())
                continue;
            const bool exact = alias.startsWith(u'=');
            // The "=" goes first, then the overrides, then the case is raised: "=ab1cd(14)" is
            // stored under "AB1CD" with zone 14. A repeated alias replaces the earlier one.
            if (exact)
                alias.remove(0, 1);
            const Country entry = withOverrides(c, alias);
            alias = alias.toUpper();
            if (alias.isEmpty())
                continue;
            if (exact) {
                byCall.insert(alias, entry);
            } else {
                byPrefix.insert(alias, entry);
                // Bounds the prefix lengths that lookupPlain has to try.
                longest = qMax(longest, int(alias.size()));
            }
        }
    }
    if (byCall.isEmpty() && byPrefix.isEmpty()) {
        if (error)
            *error = QStringLiteral("no country found");
        return false;
    }
    m_byCall = std::move(byCall);
    m_byPrefix = std::move(byPrefix);
    m_longestPrefix = longest;
    return true;
}

std::optional<Country> CountryFile::lookupPlain(QStringView call) const
{
    // The keys are in capitals, so the caller must pass capitals too.
    if (const auto it = m_byCall.constFind(call.toString()); it != m_byCall.cend())
        return *it;
    // Goes from long to short: with a longest prefix of 4, "AB1CD" is tried as "AB1C", "AB1", "AB"
    // and "A", and the first hit wins.
    for (qsizetype n = qMin<qsizetype>(call.size(), m_longestPrefix); n > 0; --n) {
        if (const auto it = m_byPrefix.constFind(call.first(n).toString()); it != m_byPrefix.cend())
            return *it;
    }
    return std::nullopt;
}

std::optional<Country> CountryFile::lookup(QStringView callText) const
{
    const QString call = callText.trimmed().toString().toUpper();
    if (call.isEmpty() || call.size() > 20)
        return std::nullopt;
    // The call as written comes before any splitting, so an exact entry that contains a slash
    // overrides the suffix rules below.
    if (const auto it = m_byCall.constFind(call); it != m_byCall.cend())
        return *it;
    QStringList parts = call.split(u'/', Qt::SkipEmptyParts);
    // Maritime and aeronautical mobile stations are in no country.
    if (parts.contains(u"MM") || parts.contains(u"AM"))
        return std::nullopt;
    static const QStringList ignored{QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("QRP"),
                                     QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("LH")};
    // "AB1CD/P" becomes "AB1CD" and is then looked up like a plain call.
    parts.removeIf([](const QString &part) { return ignored.contains(part); });
    // A lone digit after the call changes the call area, not the country.
    parts.removeIf([&parts](const QString &part) { return parts.size() > 1 && part.size() == 1 && part[0].isDigit(); });
    if (parts.isEmpty())
        return std::nullopt;
    if (parts.size() == 1)
        return lookupPlain(parts[0]);
    // Prefix/call or call/prefix: the shorter part names the country.
    const QString &shorter = parts[0].size() <= parts[1].size() ? parts[0] : parts[1];
    // With the ignored parts gone, the rest may be an exact entry: "EF/AB1CD/P" is tried here as
    // "EF/AB1CD", then by "EF", then by "AB1CD".
    if (const auto it = m_byCall.constFind(parts.join(u'/')); it != m_byCall.cend())
        return *it;
    if (auto country = lookupPlain(shorter))
        return country;
    // Uses the same comparison as above, so on equal lengths the first part was tried already and
    // the second is left.
    return lookupPlain(parts[0].size() <= parts[1].size() ? parts[1] : parts[0]);
}

} // namespace kyv
