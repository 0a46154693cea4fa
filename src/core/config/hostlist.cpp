/*
 * Moves the list of hosts between ControlState and a list file. The list itself lives in the
 * shared ControlState, and changes to it reach a file only when save() is called.
 */
#include "hostlist.h"

#include "controlstate.h"
#include "diag/attention.h"
#include "listfile.h"
#include "settings.h"

#include <QDir>
#include <QFile>

namespace kyv {

HostList::HostList(ControlState &controls, const Settings &settings, Attention &attention, const QString &folder)
    : m_controls(controls)
    , m_settings(settings)
    , m_attention(attention)
    , m_folder(folder)
{
}

void HostList::addChosenHost()
{
    const QString text = m_controls.chosenHost;
    if (text.isEmpty() || m_controls.hostList.contains(text))
        return;
    // Just one entry goes, so a longer list read from a file is not cut to the limit: 25 entries
    // become 24, then 25 again.
    if (m_controls.hostList.size() >= limit)
        m_controls.hostList.removeFirst();
    m_controls.hostList.append(text);
}

QString HostList::filePath() const
{
    return QDir(m_folder).absoluteFilePath(m_settings.hostsFile);
}

bool HostList::load()
{
    return select(filePath());
}

bool HostList::select(const QString &fileName)
{
    if (!QFile::exists(fileName)) {
        m_attention.error(QStringLiteral("Warning"), QStringLiteral("File does not exist"), m_settings.errorColour);
        return false;
    }
    m_controls.hostList = readListFile(fileName);
    return true;
}

bool HostList::save(const QString &fileName, QString *error) const
{
    // An existing file is left as it is, so hosts saved earlier stay in it.
    if (m_controls.hostList.isEmpty())
        return true;
    return writeListFile(fileName, m_controls.hostList, error);
}

} // namespace kyv
