#include "activitylist.h"

#include <algorithm>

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
    return m_folded.contains(call.toCaseFolded());
}

qsizetype ActivityList::lowerBound(const QString &call) const
{
    const auto it = std::lower_bound(m_entries.cbegin(), m_entries.cend(), call, [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return it - m_entries.cbegin();
}

int ActivityList::addAndSelect(const QString &call)
{
    if (call.isEmpty()) {
        select(-1);
        return -1;
    }
    const qsizetype pos = lowerBound(call);
    if (contains(call)) {
        select(int(pos));
        return int(pos);
    }
    beginInsertRows({}, int(pos), int(pos));
    m_entries.insert(pos, call);
    m_folded.insert(call.toCaseFolded());
    endInsertRows();
    // The view has moved its own selection with the insertion: always tell it.
    m_selected = -2;
    select(int(pos));
    return int(pos);
}

void ActivityList::select(int row)
{
    if (row == m_selected)
        return;
    m_selected = row;
    Q_EMIT selectedRowChanged(row);
}

void ActivityList::clear()
{
    beginResetModel();
    m_entries.clear();
    m_folded.clear();
    m_selected = -1;
    endResetModel();
    Q_EMIT selectedRowChanged(-1);
}

} // namespace kyv
