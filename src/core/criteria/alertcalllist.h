#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace kyv {

// The alert-call list: sorted as the box shows it, with a set of the calls in capitals so that a
// spot's call is tested in constant time whatever the list's length.
class AlertCallList
{
public:
    const QStringList &items() const { return m_items; }
    void setItems(const QStringList &items);
    // Adds a call not yet there, in sorted place; false when it is empty or there already.
    bool add(const QString &call);
    void removeAt(qsizetype index);
    // Letter case is disregarded.
    bool contains(QStringView call) const;

    bool operator==(const AlertCallList &other) const { return m_items == other.m_items; }

private:
    QStringList m_items;
    QSet<QString> m_keys;
};

} // namespace kyv
