#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QStringList>

namespace kyv {

// A text view's content: an unbounded list of lines that the window mirrors.
// Lines are kept in UTF-8, which halves what a long session's terminal costs.
class TextView : public QObject
{
    Q_OBJECT
public:
    explicit TextView(const QString &name, QObject *parent = nullptr);

    const QString &name() const { return m_name; }
    qsizetype size() const { return m_lines.size(); }
    QString line(qsizetype i) const { return QString::fromUtf8(m_lines.at(i)); }
    QStringList lines() const;
    void append(const QString &line);
    void clear();

Q_SIGNALS:
    void appended(const QString &line);
    void cleared();

private:
    QString m_name;
    QByteArrayList m_lines;
};

} // namespace kyv
