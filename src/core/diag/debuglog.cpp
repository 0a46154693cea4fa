/*
 * Decides by a line's type number and the filter switches whether it is kept, then stamps it and
 * appends it to a bounded list. The settings and the clock text are held by reference and read at
 * each note, so changes count from the next line on, and both must outlive the log. The program
 * switches are kept consistent by the setters; writing a switch directly needs syncProgramSwitches
 * afterwards.
 */
#include "debuglog.h"

namespace kyv {

DebugLog::DebugLog(const DebugSources &sources, const QString &STR_systemtime, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
    , m_systemtime(STR_systemtime)
{
}

void DebugLog::note(int mtype, const QString &msource, const QString &linestring)
{
    if (!m_sources.enabled)
        return;
    const QString text = QStringLiteral("Mtype ") + QString::number(mtype) + QStringLiteral(": ") + linestring;
    switch (mtype) {
    case 0:
        if (showUdpIn
            && (allPrograms || (linkProgram && msource == u"KYVLink") || (logProgram && msource == u"KYVLog")
                || (radioProgram && msource == u"KYVRadio")))
            showLine(QStringLiteral("UDP in"), text);
        return;
    case 4:
        if (m_sources.radioInterface)
            showLine(msource, text);
        return;
    case 5:
        if (showTelnetCluster && showTelnet)
            showLine(msource, text);
        return;
    case 6:
        if (showUdpOut)
            showLine(msource, text);
        return;
    case 9:
        // Here msource is matched against the ports in the settings, whereas type 0 matches
        // program names.
        if (allPrograms || (linkProgram && msource == m_sources.linkPort) || (logProgram && msource == m_sources.logPort)
            || (contestProgram && msource == m_sources.portContest) || (radioProgram && msource == m_sources.portRadio))
            showLine(QStringLiteral("UDP out"), text);
        return;
    default:
        return;
    }
}

void DebugLog::setAllPrograms(bool checked)
{
    allPrograms = checked;
    if (!checked)
        return;
    // Written directly, not through setProgram, so no sync runs between the assignments.
    logProgram = linkProgram = radioProgram = contestProgram = true;
    noProgram = false;
}

void DebugLog::setNoProgram(bool checked)
{
    noProgram = checked;
    if (!checked)
        return;
    allPrograms = logProgram = linkProgram = radioProgram = contestProgram = false;
}

void DebugLog::setProgram(bool DebugLog::*which, bool checked)
{
    this->*which = checked;
    syncProgramSwitches();
}

void DebugLog::syncProgramSwitches()
{
    // The order matters: allPrograms is worked out with the old noProgram, then noProgram from the
    // new allPrograms. Checking logProgram while "None" is checked leaves allPrograms false and
    // clears noProgram.
    allPrograms = logProgram && linkProgram && radioProgram && contestProgram && !noProgram;
    noProgram = !(logProgram || linkProgram || radioProgram || contestProgram || allPrograms);
}

QStringList DebugLog::lines() const
{
    QStringList out;
    out.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        out.append(m_lines.line(i));
    return out;
}

void DebugLog::clear()
{
    m_lines.clear();
}

void DebugLog::showLine(const QString &id, const QString &msg)
{
    const qsizetype lf = msg.indexOf(u'\n');
    // Padded and cut to eight characters so that the columns line up: "UDP in" gets two blanks, a
    // longer id loses its end.
    const QString label = (id + QStringLiteral("     ")).left(8);
    // mid(5) drops "UTC: ", so "UTC: 12:34:56" stamps the line "12:34:56". Only the message's
    // first line is kept, which makes each note one line of the log.
    const QString line = label + QStringLiteral(": ") + m_systemtime.mid(5) + u' ' + (lf < 0 ? msg : msg.left(lf));
    m_lines.append(line);
}

} // namespace kyv
