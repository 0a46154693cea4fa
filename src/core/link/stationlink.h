#pragma once

#include "linkinterpreter.h"
#include "logactions.h"
#include "rigcontrol.h"
#include "udplistener.h"
#include "udpsender.h"

namespace kyv {

class ActivityList;
class Bands;
class Clock;
class CriterionMarks;
class DebugLog;
class Grids;
class Attention;
class TabSet;
struct ControlState;
struct Criteria;
struct SessionState;
struct Settings;

// The station link: the one-line messages to and from the sibling programs, and the radio
// through rigctld. It owns its parts and wires them.
class StationLink
{
public:
    struct Needs
    {
        Settings &settings;
        ControlState &controls;
        const Criteria &criteria;
        const Bands &bands;
        const Clock &clock;
        const SessionState &session;
        TabSet &tabs;
        Grids &grids;
        ActivityList &callsSpotted;
        CriterionMarks &marks;
        DebugLog &debug;
        Attention &attention;
    };

    explicit StationLink(Needs needs);
    StationLink(const StationLink &) = delete;
    StationLink &operator=(const StationLink &) = delete;

    UdpSender &sender() { return m_sender; }
    const UdpSender &sender() const { return m_sender; }
    LinkInterpreter &link() { return m_link; }
    const LinkInterpreter &link() const { return m_link; }
    UdpListener &listener() { return m_listener; }
    const UdpListener &listener() const { return m_listener; }
    RigControl &rig() { return m_rig; }
    const RigControl &rig() const { return m_rig; }
    LogActions &logActions() { return m_logActions; }
    const LogActions &logActions() const { return m_logActions; }

    // The radio to a frequency (kHz, as a spot has it), through the radio program and rigctld.
    void tune(const QString &frequency);
    // Opens the port the siblings write to; false when it cannot be had.
    bool openListener();
    // The four notices that the program is closing, ahead of everything still waiting.
    void sendClosingNotices();

private:
    Settings &m_settings;
    UdpSender m_sender;
    LinkInterpreter m_link;
    UdpListener m_listener;
    RigControl m_rig;
    LogActions m_logActions;
};

} // namespace kyv
