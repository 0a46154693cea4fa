#pragma once

#include <QObject>
#include <QString>

namespace kyv {

// Lines that a text view shows: numbered from 0, appended at the end, emptied at once.
class LineSource : public QObject
{
    Q_OBJECT
public:
    explicit LineSource(const QString &name, QObject *parent = nullptr);

    const QString &name() const { return m_name; }
    virtual qsizetype size() const = 0;
    virtual QString line(qsizetype i) const = 0;

Q_SIGNALS:
    void appended(const QString &line);
    void cleared();
    // The first count lines have gone; the others are numbered from 0 again.
    void dropped(qsizetype count);

private:
    QString m_name;
};

} // namespace kyv
