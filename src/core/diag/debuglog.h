#pragma once

#include "diag/boundedlines.h"
#include "diag/debugsources.h"

#include <QObject>
#include <QStringList>

namespace kyv {

// The diagnostic log: every subsystem reports here, the filter switches decide what is kept.
class DebugLog : public QObject
{
    Q_OBJECT
public:
    // STR_systemtime is the clock text "UTC: HH:MM:SS" that stamps each line.
    DebugLog(const DebugSources &sources, const QString &STR_systemtime, QObject *parent = nullptr);

    void Debugdisplay(int mtype, const QString &msource, const QString &linestring);

    // The log view "Memo11": the newest keptLines lines.
    static constexpr qsizetype keptLines = 100000;
    const BoundedLines &Memo11() const { return m_lines; }
    QStringList lines() const;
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

    // "All" checks the four programs and unchecks "None"; "None" unchecks them all. Unchecking
    // either by hand changes nothing else.
    void all1Click(bool checked);
    void None1Click(bool checked);
    // A program switch: afterwards "All" is checked exactly when all four are, "None" exactly
    // when none is.
    void programClick(bool DebugLog::*which, bool checked);
    void syncudpcheckboxes();

private:
    void showdebugline(const QString &id, const QString &msg);

    DebugSources m_sources;
    const QString &m_systemtime;
    BoundedLines m_lines{QStringLiteral("Memo11"), keptLines};
};

} // namespace kyv
