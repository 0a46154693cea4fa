#pragma once

#include "lines/nodekind.h"

#include <QString>

#include <span>

namespace kyv {

class ClusterSession;
class HostList;
class CoreOperations;
class ServiceSettings;
class SettingsEditor;

// The first start's short setup: the station's callsign and locator, a cluster node, and the
// first connection.
class StationSetup
{
public:
    // A public node, as its operators document it.
    struct KnownNode
    {
        const char *host; // host:port, as the host box takes it
        const char *description;
        NodeKind kind = NodeKind::Unknown; // the node program it runs
    };
    static std::span<const KnownNode> knownNodes();

    // What is wrong with a typed value, in a few words; empty when it will do.
    static QString callsignProblem(const QString &call);
    static QString locatorProblem(const QString &locator);
    static QString hostProblem(const QString &host);
    // What the program will do with a node address it takes as it is ("no port: the telnet
    // port 23"); empty when there is nothing to say.
    static QString hostNote(const QString &host);
    // As the settings keep them: upper case; a 6-character locator with its last pair in lower
    // case, as locators are written.
    static QString normalCallsign(const QString &call);
    static QString normalLocator(const QString &locator);

    StationSetup(SettingsEditor &editor, ServiceSettings &services, ClusterSession &cluster, HostList &hosts,
                 CoreOperations &operations);

    // Takes the three values (each checked; false and nothing changed when one will not do),
    // writes the settings file at once, and, when asked, connects to the node, which then logs
    // in by itself.
    bool apply(const QString &call, const QString &locator, const QString &host, bool connect, QString *error = nullptr);
    // "WSJT-X or JTDX runs on this computer": the WSJT-X link on or off, its other choices kept.
    void useWsjtx(bool on);

private:
    SettingsEditor &m_editor;
    ServiceSettings &m_services;
    ClusterSession &m_cluster;
    HostList &m_hosts;
    CoreOperations &m_operations;
};

} // namespace kyv
