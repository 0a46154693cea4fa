#pragma once

#include <QAbstractListModel>
#include "sortedcalllist.h"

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

    QStringList entries() const;
    bool contains(const QString &call) const;
    // Adds the call when it is new and selects its entry.
    void addAndSelect(const QString &call);
    // The row of the selected entry, or -1; found when asked, since rows move as calls come in.
    int selectedRow() const;
    QString countText() const { return QString::number(m_entries.size()); }
    void clear();

Q_SIGNALS:
    void selectionChanged();

private:
    void select(const QString &call);

    QString m_name;
    SortedCallList m_entries;
    // Upper-case keys: for the usual upper-case call the key shares the call's text.
    QSet<QString> m_keys;
    QString m_selected;
};

} // namespace kyv
