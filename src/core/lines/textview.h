#pragma once

#include <QObject>
#include <QStringList>

namespace kyv {

// A text view's content: an unbounded list of lines that the window mirrors.
class TextView : public QObject
{
    Q_OBJECT
public:
    explicit TextView(const QString &name, QObject *parent = nullptr);

    const QString &name() const { return m_name; }
    const QStringList &lines() const { return m_lines; }
    void append(const QString &line);
    void clear();

Q_SIGNALS:
    void appended(const QString &line);
    void cleared();

private:
    QString m_name;
    QStringList m_lines;
};

} // namespace kyv
