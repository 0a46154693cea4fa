/*
 * Keeps a sorted list of calls for a view, with a set of lookup keys beside it that decides
 * whether a call is new. Both are filled and cleared together, because contains() asks only the
 * keys while the rows come only from the entries. The selection is held as text and turned into a
 * row on demand.
 */
#include "activitylist.h"

#include "spot/spottext.h"

namespace kyv {

ActivityList::ActivityList(const QString &name, QObject *parent)
    : QAbstractListModel(parent)
    , m_name(name)
{
}

int ActivityList::rowCount(const QModelIndex &parent) const
{
    // The list is flat: an entry has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ActivityList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return m_entries.at(index.row());
}

bool ActivityList::contains(const QString &call) const
{
    return m_keys.contains(callLookupKey(call));
}

QStringList ActivityList::entries() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        out << m_entries.at(i);
    return out;
}

void ActivityList::addAndSelect(const QString &call)
{
    // An empty call adds nothing and only drops the selection.
    if (call.isEmpty()) {
        select(QString());
        return;
    }
    const QString key = callLookupKey(call);
    if (!m_keys.contains(key)) {
        // The row is worked out before the insertion, since the view must be told where the entry
        // will go before the list changes.
        const int row = int(m_entries.lowerBound(call));
        beginInsertRows({}, row, row);
        m_entries.insert(call);
        // A call in capitals is kept as its own key; the lookup key only viewed it.
        m_keys.insert(key.constData() == call.constData() ? call : key);
        endInsertRows();
    }
    select(call);
}

int ActivityList::selectedRow() const
{
    return m_selected.isEmpty() ? -1 : int(m_entries.lowerBound(m_selected));
}

void ActivityList::select(const QString &call)
{
    m_selected = call;
    Q_EMIT selectionChanged();
}

void ActivityList::clear()
{
    beginResetModel();
    m_entries.clear();
    m_keys.clear();
    m_selected.clear();
    endResetModel();
    // Sent after the reset has ended, so a listener that asks for selectedRow() gets -1 from a
    // settled model.
    Q_EMIT selectionChanged();
}

} // namespace kyv
