#include "debuglog.h"

namespace kyv {

DebugLog::DebugLog(const DebugSources &sources, const QString &STR_systemtime, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
    , m_systemtime(STR_systemtime)
{
}

void DebugLog::Debugdisplay(int mtype, const QString &msource, const QString &linestring)
{
    if (!m_sources.enabled)
        return;
    const QString text = QStringLiteral("Mtype ") + QString::number(mtype) + QStringLiteral(": ") + linestring;
    switch (mtype) {
    case 0:
        if (CheckBox5in
            && (all1 || (Link1 && msource == u"KYVLink") || (Log1 && msource == u"KYVLog")
                || (radio1 && msource == u"KYVRadio")))
            showdebugline(QStringLiteral("UDP in"), text);
        return;
    case 4:
        if (m_sources.radioInterface)
            showdebugline(msource, text);
        return;
    case 5:
        if (CheckBox7telnet && CheckBox4)
            showdebugline(msource, text);
        return;
    case 6:
        if (CheckBox9)
            showdebugline(msource, text);
        return;
    case 9:
        if (all1 || (Link1 && msource == m_sources.portLink) || (Log1 && msource == m_sources.portLog)
            || (Contest1 && msource == m_sources.portContest) || (radio1 && msource == m_sources.portRadio))
            showdebugline(QStringLiteral("UDP out"), text);
        return;
    default:
        return;
    }
}

void DebugLog::all1Click(bool checked)
{
    all1 = checked;
    if (!checked)
        return;
    Log1 = Link1 = radio1 = Contest1 = true;
    None1 = false;
}

void DebugLog::None1Click(bool checked)
{
    None1 = checked;
    if (!checked)
        return;
    all1 = Log1 = Link1 = radio1 = Contest1 = false;
}

void DebugLog::programClick(bool DebugLog::*which, bool checked)
{
    this->*which = checked;
    syncudpcheckboxes();
}

void DebugLog::syncudpcheckboxes()
{
    all1 = Log1 && Link1 && radio1 && Contest1 && !None1;
    None1 = !(Log1 || Link1 || radio1 || Contest1 || all1);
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

void DebugLog::showdebugline(const QString &id, const QString &msg)
{
    const qsizetype lf = msg.indexOf(u'\n');
    const QString label = (id + QStringLiteral("     ")).left(8);
    const QString line = label + QStringLiteral(": ") + m_systemtime.mid(5) + u' ' + (lf < 0 ? msg : msg.left(lf));
    m_lines.append(line);
}

} // namespace kyv
