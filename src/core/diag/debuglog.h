#pragma once

#include <QObject>
#include <QStringList>

namespace kyv {

struct Settings;

// The diagnostic log: every subsystem reports here, the filter switches decide what is kept.
class DebugLog : public QObject
{
    Q_OBJECT
public:
    // STR_systemtime is the clock text "UTC: HH:MM:SS" that stamps each line.
    DebugLog(const Settings &settings, const QString &STR_systemtime, QObject *parent = nullptr);

    void Debugdisplay(int mtype, const QString &msource, const QString &linestring);

    const QStringList &lines() const { return m_lines; }
    void clear();

    // Filter switches of the debug window; all start unchecked.
    bool CheckBox4 = false;       // "Telnet"
    bool CheckBox7telnet = false; // "Telnet: Cluster"
    bool CheckBox5in = false;     // "UDP in"
    bool CheckBox9 = false;       // "UDP  "
    bool all1 = false;
    bool Log1 = false;
    bool Link1 = false;
    bool radio1 = false;
    bool Contest1 = false;
    bool None1 = false;

Q_SIGNALS:
    void lineAppended(const QString &line);
    void cleared();

private:
    void showdebugline(const QString &id, const QString &msg);

    const Settings &m_settings;
    const QString &m_systemtime;
    QStringList m_lines;
};

} // namespace kyv
