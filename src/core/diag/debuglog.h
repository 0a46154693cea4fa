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

    void note(int mtype, const QString &msource, const QString &linestring);

    // The log view: the newest keptLines lines.
    static constexpr qsizetype keptLines = 100000;
    const BoundedLines &shownLines() const { return m_lines; }
    QStringList lines() const;
    void clear();

    // Filter switches of the debug window; all start unchecked.
    bool showTelnet = false;        // "Telnet"
    bool showTelnetCluster = false; // "Telnet: Cluster"
    bool showUdpIn = false;         // "UDP in"
    bool showUdpOut = false;        // "UDP  "
    bool allPrograms = false;
    bool logProgram = false;
    bool linkProgram = false;
    bool radioProgram = false;
    bool contestProgram = false;
    bool noProgram = false;

    // "All" checks the four programs and unchecks "None"; "None" unchecks them all. Unchecking
    // either by hand changes nothing else.
    void setAllPrograms(bool checked);
    void setNoProgram(bool checked);
    // A program switch: afterwards "All" is checked exactly when all four are, "None" exactly
    // when none is.
    void setProgram(bool DebugLog::*which, bool checked);
    void syncProgramSwitches();

private:
    void showLine(const QString &id, const QString &msg);

    DebugSources m_sources;
    const QString &m_systemtime;
    BoundedLines m_lines{QStringLiteral("debugLines"), keptLines};
};

} // namespace kyv
