#include "debuglog.h"

#include "config/settings.h"

namespace kyv {

DebugLog::DebugLog(const Settings &settings, const QString &STR_systemtime, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_systemtime(STR_systemtime)
{
}

void DebugLog::Debugdisplay(int mtype, const QString &msource, const QString &linestring)
{
    if (!m_settings.Flag_debug)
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
        if (m_settings.debugradiointerface)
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
        if (all1 || (Link1 && msource == m_settings.portLink) || (Log1 && msource == m_settings.portLog)
            || (Contest1 && msource == m_settings.Portcontest) || (radio1 && msource == m_settings.portradio))
            showdebugline(QStringLiteral("UDP out"), text);
        return;
    default:
        return;
    }
}

void DebugLog::clear()
{
    m_lines.clear();
    Q_EMIT cleared();
}

void DebugLog::showdebugline(const QString &id, const QString &msg)
{
    const qsizetype lf = msg.indexOf(u'\n');
    const QString label = (id + QStringLiteral("     ")).left(8);
    const QString line = label + QStringLiteral(": ") + m_systemtime.mid(5) + u' ' + (lf < 0 ? msg : msg.left(lf));
    m_lines.append(line);
    Q_EMIT lineAppended(line);
}

} // namespace kyv
