#pragma once

#include <optional>

namespace kyv {

// Where the session to the node stands.
enum class SessionPhase {
    Idle,          // nothing asked for since the start
    Connecting,    // the TCP connection is being opened
    AwaitingLogin, // connected; the node's login prompt has not been answered yet
    LoggedIn,      // the callsign went to the node
    Retrying,      // an attempt failed or the session dropped: the next try is on its way
    Stopped,       // the operator ended the session
};

// What moves the session on.
enum class SessionEvent {
    Dial,         // a connection is asked for (the operator, the start, or a retry that is due)
    TcpUp,        // the connection is open
    TcpFailed,    // the connection could not be opened
    LoginSent,    // the callsign went to the node (the prompt answered, or by hand)
    Closed,       // the node closed the connection, or it broke
    LoginTimeout, // no line from the node within the login time after connecting
    Silent,       // the watchdog gave up on a node that stopped sending
    Stop,         // Disconnect or Log off
};

struct SessionTransition
{
    SessionPhase from;
    SessionEvent event;
    SessionPhase to;
};

// Every move the session may make; an event that is not here for the phase changes nothing
// (a close that follows Log off finds the session Stopped already).
inline constexpr SessionTransition sessionTransitions[] = {
    {.from = SessionPhase::Idle, .event = SessionEvent::Dial, .to = SessionPhase::Connecting},
    {.from = SessionPhase::Stopped, .event = SessionEvent::Dial, .to = SessionPhase::Connecting},
    {.from = SessionPhase::Retrying, .event = SessionEvent::Dial, .to = SessionPhase::Connecting},
    {.from = SessionPhase::Connecting, .event = SessionEvent::Dial, .to = SessionPhase::Connecting},
    {.from = SessionPhase::AwaitingLogin, .event = SessionEvent::Dial, .to = SessionPhase::Connecting},
    {.from = SessionPhase::LoggedIn, .event = SessionEvent::Dial, .to = SessionPhase::Connecting},
    {.from = SessionPhase::Connecting, .event = SessionEvent::TcpUp, .to = SessionPhase::AwaitingLogin},
    {.from = SessionPhase::Connecting, .event = SessionEvent::TcpFailed, .to = SessionPhase::Retrying},
    {.from = SessionPhase::AwaitingLogin, .event = SessionEvent::LoginSent, .to = SessionPhase::LoggedIn},
    {.from = SessionPhase::AwaitingLogin, .event = SessionEvent::LoginTimeout, .to = SessionPhase::Retrying},
    {.from = SessionPhase::AwaitingLogin, .event = SessionEvent::Closed, .to = SessionPhase::Retrying},
    {.from = SessionPhase::LoggedIn, .event = SessionEvent::LoginSent, .to = SessionPhase::LoggedIn},
    {.from = SessionPhase::LoggedIn, .event = SessionEvent::Closed, .to = SessionPhase::Retrying},
    {.from = SessionPhase::LoggedIn, .event = SessionEvent::Silent, .to = SessionPhase::Retrying},
    {.from = SessionPhase::Connecting, .event = SessionEvent::Stop, .to = SessionPhase::Stopped},
    {.from = SessionPhase::AwaitingLogin, .event = SessionEvent::Stop, .to = SessionPhase::Stopped},
    {.from = SessionPhase::LoggedIn, .event = SessionEvent::Stop, .to = SessionPhase::Stopped},
    {.from = SessionPhase::Retrying, .event = SessionEvent::Stop, .to = SessionPhase::Stopped},
    {.from = SessionPhase::Idle, .event = SessionEvent::Stop, .to = SessionPhase::Stopped},
    {.from = SessionPhase::Stopped, .event = SessionEvent::Stop, .to = SessionPhase::Stopped},
};

constexpr std::optional<SessionPhase> nextPhase(SessionPhase from, SessionEvent event)
{
    for (const SessionTransition &t : sessionTransitions) {
        if (t.from == from && t.event == event)
            return t.to;
    }
    return std::nullopt;
}

} // namespace kyv
