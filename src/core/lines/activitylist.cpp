#include "activitylist.h"

namespace kyv {

ActivityList::ActivityList(const QString &name, QObject *parent)
    : QAbstractListModel(parent)
    , m_name(name)
{
}

int ActivityList::rowCount(const QModelIndex &parent) const
{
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
    return m_spellings.contains(call) || m_folded.contains(call.toCaseFolded());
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
    if (call.isEmpty()) {
        select(QString());
        return;
    }
    if (!m_spellings.contains(call)) {
        const QString folded = call.toCaseFolded();
        if (!m_folded.contains(folded)) {
            const int row = int(m_entries.lowerBound(call));
            beginInsertRows({}, row, row);
            m_entries.insert(call);
            m_folded.insert(folded);
            endInsertRows();
        }
        m_spellings.insert(call);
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
    m_folded.clear();
    m_spellings.clear();
    m_selected.clear();
    endResetModel();
    Q_EMIT selectionChanged();
}

} // namespace kyv
