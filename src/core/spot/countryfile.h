#pragma once

#include "spot/locator.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kyv {

// A country (DXCC entity) of the country file, or what an exact call or prefix overrides of it.
struct Country
{
    QString name;
    QString continent;
    int cqZone = 0;
    int ituZone = 0;
    GeoPoint position;
    QString prefix; // the entity's primary prefix
};

// The country file cty.dat (the format loggers share): entities with their prefixes and exact
// calls; a call is looked up by its exact form, then by its longest known prefix, with the rules
// of portable calls.
//
// | in the file         | means                                                        |
// |---------------------|--------------------------------------------------------------|
// | Name: CQ: ITU: Cont: Lat: Lon: UTC: Pfx:  | an entity; longitude west positive   |
// | PFX, =CALL, ...;    | its prefixes and exact calls, the list ending with ";"       |
// | (n) [n] <lat/lon> {cont} ~utc~ | after an alias: its own CQ zone, ITU zone, place, continent |
class CountryFile
{
public:
    // False with a reason when the file cannot be read or holds no entity; what was loaded
    // before stays.
    bool load(const QString &path, QString *error = nullptr);
    bool parse(const QByteArray &text, QString *error = nullptr);
    bool isEmpty() const { return m_byPrefix.isEmpty() && m_byCall.isEmpty(); }

    std::optional<Country> lookup(QStringView call) const;

private:
    std::optional<Country> lookupPlain(QStringView call) const;

    QHash<QString, Country> m_byCall;
    QHash<QString, Country> m_byPrefix;
    int m_longestPrefix = 0;
};

} // namespace kyv
