#pragma once

#include "base/colour.h"
#include "linkmessages.h"

#include <QObject>
#include <QQueue>
#include <QString>

#include <array>

namespace kyv {

class DebugLog;
class Attention;
class TabSet;
class UdpSender;
struct ControlState;
struct SessionState;
struct Settings;

// What a sibling last said of itself, as its box of the "LanLink status" panel shows it.
enum class LinkState : qint8 {
    Unheard = -1,
    Off = 0,     // red
    Waiting = 1, // yellow: anything but on or off, or scanning
    Alive = 2,   // lime: a hello, or on
    Active = 3,  // the cluster connected, the radio on, the contest program working
};

// One box of the "LanLink status" panel.
struct LanLinkBox
{
    QChar letter;
    Colour colour;
    bool operator==(const LanLinkBox &) const = default;
};

// Interprets the sibling programs' messages, answers their hellos, keeps the link status and
// serves the contest program's tab requests.
class LinkInterpreter : public QObject
{
    Q_OBJECT
public:
    enum Box { ClusterBox, LogBox, LinkBox, RadioBox, ContestBox, BoxCount };
    // Datagrams that wait while one is interpreted (a prompt may be open) are kept up to this.
    static constexpr qsizetype waitingLimit = 10000;
    static constexpr qsizetype datagramLimit = 2047;

    LinkInterpreter(UdpSender &sender, Settings &settings, ControlState &controls, const SessionState &session,
                    TabSet &tabs, DebugLog &debug, Attention &attention, QObject *parent = nullptr);

    // One datagram's bytes (at most 2047 are used). While another is being interpreted it waits.
    void takeDatagram(const QByteArray &datagram);
    bool hasRoomForDatagram() const { return m_waiting.size() < waitingLimit; }

    // False when the message raised an error: the rest of its datagram is dropped.
    bool interpretMessage(const QString &line);
    void synclanlink(const QString &source);
    void announceAlive();
    void showLinkState(const QString &source, LinkState state);
    void sendTabList();

    const LanLinkBox &box(Box b) const { return m_boxes[size_t(b)]; }

    // Datagrams interpreted since start.
    quint64 datagramsInterpreted = 0;

    // The page whose spots go to the contest program (0 and 1 both mean "All"), -1 for none.
    int contestFilterTab() const { return m_contestFilterTab; }
    void setContestFilterTab(int page);
    LinkState state(Box b) const { return m_states[size_t(b)]; }

Q_SIGNALS:
    // A sibling's line for the node, to be sent as if typed.
    void nodeLineAsked(const QString &line);
    // A logged contact arrived (types "2" and "6"): the spot announcement decides what to send.
    void loggedContactArrived(const kyv::LoggedContact &contact);
    // The DX alert panel was filled with "send at once" on: press its "Send".
    void spotSendAsked();
    void boxChanged(int box);
    void wwffAlertTicked();
    void dxAlertPanelFilled();
    // A datagram was handled: no control of the main window keeps the keyboard focus.
    void focusTaken();
    void contestFilterTabChosen(int page);

private:
    std::array<LinkState, BoxCount> m_states{LinkState::Unheard, LinkState::Unheard, LinkState::Unheard,
                                             LinkState::Unheard, LinkState::Unheard};
    void interpretDatagram(const QByteArray &datagram);
    bool receiveFailed(const QString &message);

    UdpSender &m_sender;
    Settings &m_settings;
    ControlState &m_controls;
    const SessionState &m_session;
    TabSet &m_tabs;
    DebugLog &m_debug;
    Attention &m_attention;
    std::array<LanLinkBox, BoxCount> m_boxes;
    QQueue<QByteArray> m_waiting;
    bool m_busy = false;
    int m_contestFilterTab = 1;
    QString m_lastComments; // of the last short-form logged contact
};

} // namespace kyv
