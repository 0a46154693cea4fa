/*
 * Checks, tidies and stores the three values of the first setup: callsign, locator and cluster
 * node. The static checks each return a message, or an empty string when the value will do, so
 * they can run before an object exists. apply() runs the same checks itself, then hands the tidied
 * values to the editor, the cluster session and the host list, has the settings saved, and
 * connects last. The object keeps no state of its own, only references to objects that must
 * outlive it.
 */
#include "stationsetup.h"

#include "app/coreoperations.h"
#include "app/servicesettings.h"
#include "app/settingseditor.h"
#include "config/hostlist.h"
#include "config/settings.h"
#include "session/clustersession.h"

#include <QRegularExpression>

namespace kyv {

namespace {
// Public nodes named in public node lists and client documentation; every one takes a callsign
// at its login prompt.
const StationSetup::KnownNode kNodes[] = {
    {.host = "ve7cc.net:23", .description = "VE7CC-1, CC Cluster, British Columbia, Canada", .kind = NodeKind::CCCluster},
    {.host = "dxc.nc7j.com:7373", .description = "NC7J, AR-Cluster, Utah, USA", .kind = NodeKind::ARCluster},
    {.host = "dx.ka2pbt.com:7300", .description = "KA2PBT, DXSpider, US east coast", .kind = NodeKind::DXSpider},
    {.host = "dxspider.co.uk:7300", .description = "DXSpider, United Kingdom", .kind = NodeKind::DXSpider},
    {.host = "dxcluster.pl:7300", .description = "DXSpider, Poland", .kind = NodeKind::DXSpider},
    {.host = "ra3co.com:7373", .description = "RA3CO-2, Russia"},
    {.host = "telnet.reversebeacon.net:7000", .description = "Reverse Beacon Network: CW and RTTY skimmer spots only",
     .kind = NodeKind::RBN},
    {.host = "telnet.reversebeacon.net:7001", .description = "Reverse Beacon Network: FT8 and FT4 skimmer spots only",
     .kind = NodeKind::RBN},
};

// An optional prefix and "/", one to three characters with a letter somewhere before the call's
// digit, the digit, up to three more, a final letter; an optional "/P"-like suffix and the SSID
// a node login may carry ("-2").
const QRegularExpression kCallsign(QStringLiteral("^(?:[A-Z0-9]{1,4}/)?(?=[A-Z0-9]*[A-Z][A-Z0-9]*[0-9])"
                                                  "[A-Z0-9]{1,3}[0-9][A-Z0-9]{0,3}[A-Z](?:/[A-Z0-9]{1,4})?(?:-[0-9]{1,2})?$"));
// Matches upper case only, so the text is raised before matching. The first pair ends at R and the
// optional last pair at X: "JO01AX" passes, "JO01AY" and "SO01" do not.
const QRegularExpression kLocator(QStringLiteral("^[A-R]{2}[0-9]{2}(?:[A-X]{2})?$"));
// Group 2 holds the port digits and is captured only when ":port" is there; hostProblem and
// hostNote both rely on that number. The name must begin and end with a letter or digit, so
// "host:" and "-host" fail.
const QRegularExpression kHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252}[A-Za-z0-9])?(?::([0-9]{1,5}))?$"));
} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
// Entries that name no kind stay NodeKind::Unknown.
std::span<const StationSetup::KnownNode> StationSetup::knownNodes()
{
    return kNodes;
}

// callsignProblem tests this same form, so the text that was checked is the text apply() stores.
QString StationSetup::normalCallsign(const QString &call)
{
    return call.trimmed().toUpper();
}

QString StationSetup::normalLocator(const QString &locator)
{
    const QString text = locator.trimmed();
    // "jo01AB" becomes "JO01ab"; with four characters mid(4) is empty and nothing is added.
    return text.left(4).toUpper() + text.mid(4).toLower();
}

QString StationSetup::callsignProblem(const QString &call)
{
    const QString text = normalCallsign(call);
    if (text.isEmpty())
        return QStringLiteral("Type your callsign");
    // The look-ahead in the pattern matters for input like "123A": the rest would match it as
    // "12", "3", "A", but no letter stands before a digit, so it is refused. "9A1A" passes as
    // "9A", "1", "A".
    if (!Settings::isCallsignSet(text) || !kCallsign.match(text).hasMatch())
        return QStringLiteral("Not a callsign: letters and digits like G0ABC, DL1ABC/P or 9A1A");
    return {};
}

QString StationSetup::locatorProblem(const QString &locator)
{
    // Upper case serves the check only; normalLocator makes the stored form, with its last pair in
    // lower case.
    const QString text = locator.trimmed().toUpper();
    if (text.isEmpty())
        return QStringLiteral("Type your locator");
    if (!kLocator.match(text).hasMatch())
        return QStringLiteral("Not a locator: 4 or 6 characters like JO01 or JO01AB");
    return {};
}

QString StationSetup::hostProblem(const QString &host)
{
    const QString text = host.trimmed();
    if (text.isEmpty())
        return QStringLiteral("Choose a node or type its address");
    const QRegularExpressionMatch match = kHost.match(text);
    if (!match.hasMatch())
        return QStringLiteral("Not a node address: host:port, like ve7cc.net:23");
    if (match.hasCaptured(2)) {
        // The pattern allows at most five digits, so toInt() cannot overflow. What is left to
        // refuse is 0 and 65536 to 99999.
        const int port = match.captured(2).toInt();
        if (port < 1 || port > 65535)
            return QStringLiteral("The port is a number from 1 to 65535");
    }
    return {};
}

QString StationSetup::hostNote(const QString &host)
{
    const QRegularExpressionMatch match = kHost.match(host.trimmed());
    // An address that does not match gets no note, because hostProblem already has a message for
    // it.
    if (!match.hasMatch() || match.hasCaptured(2))
        return {};
    return QStringLiteral("No port given: the telnet port 23 will be used");
}

StationSetup::StationSetup(SettingsEditor &editor, ServiceSettings &services, ClusterSession &cluster, HostList &hosts,
                           CoreOperations &operations)
    : m_editor(editor)
    , m_services(services)
    , m_cluster(cluster)
    , m_hosts(hosts)
    , m_operations(operations)
{
}

void StationSetup::useWsjtx(bool on)
{
    const Settings &s = m_editor.settings();
    // setWsjtx takes the switch together with three other values, so the current ones are read
    // from the editor and passed back.
    m_services.setWsjtx(on, s.wsjtxMulticastGroup, s.wsjtxSpots, s.wsjtxHighlight);
}

bool StationSetup::apply(const QString &call, const QString &locator, const QString &host, bool connect, QString *error)
{
    // All three checks come before the first setter; moving a setter above this loop would leave
    // half a setup behind when a later value is refused. When several are wrong, the first in the
    // order callsign, locator, host is reported.
    for (const QString &problem : {callsignProblem(call), locatorProblem(locator), hostProblem(host)}) {
        if (!problem.isEmpty()) {
            if (error)
                *error = problem;
            return false;
        }
    }
    m_editor.setMycall(normalCallsign(call));
    m_editor.setMygrid(normalLocator(locator));
    // The host text is set first, since addChosenHost() is given no host of its own.
    m_cluster.setHostText(host.trimmed());
    m_hosts.addChosenHost();
    // Setting up a node to connect to now means connecting to it at each start.
    if (connect)
        m_editor.setSwitch(SettingsEditor::SwitchSetting::AutoConnect, true);
    // Kept at once: a first start that ends badly does not ask again.
    m_operations.saveSettings(error);
    // Without connect, the AutoConnect switch stays as it was; it is not turned off here.
    if (connect)
        m_cluster.connectToNode();
    // True means the three values were accepted. The outcome of saving does not alter it, though
    // saveSettings gets the same error pointer.
    return true;
}

} // namespace kyv
