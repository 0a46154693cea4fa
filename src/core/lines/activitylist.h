#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>

namespace kyv {

// A side list of calls seen: sorted without regard to case, each call once.
// Membership is a hash look-up, so a busy feed costs no scan of the list.
class ActivityList : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ActivityList(const QString &name, QObject *parent = nullptr);

    const QString &name() const { return m_name; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QStringList &entries() const { return m_entries; }
    bool contains(const QString &call) const;
    // Adds the call when it is new, selects its entry and returns the selected row.
    int addAndSelect(const QString &call);
    int selectedRow() const { return m_selected; }
    QString countText() const { return QString::number(m_entries.size()); }
    void clear();

Q_SIGNALS:
    void selectedRowChanged(int row);

private:
    qsizetype lowerBound(const QString &call) const;
    void select(int row);

    QString m_name;
    QStringList m_entries;
    QSet<QString> m_folded;
    int m_selected = -1;
};

} // namespace kyv
