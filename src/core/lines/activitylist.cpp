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

namespace {
// The upper-case key of a call; an all upper-case ASCII call is its own key, with no copy.
QString keyOf(const QString &call)
{
    for (QChar c : call) {
        if (c.unicode() >= 0x80 || (c >= u'a' && c <= u'z'))
            return call.toUpper();
    }
    return call;
}
} // namespace

bool ActivityList::contains(const QString &call) const
{
    return m_keys.contains(keyOf(call));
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
    QString key = keyOf(call);
    if (!m_keys.contains(key)) {
        const int row = int(m_entries.lowerBound(call));
        beginInsertRows({}, row, row);
        m_entries.insert(call);
        m_keys.insert(std::move(key));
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
    Q_EMIT selectionChanged();
}

} // namespace kyv
