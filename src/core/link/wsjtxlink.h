#pragma once

#include "link/linkmessages.h"
#include "link/wsjtxmessages.h"
#include "spot/adifreader.h"
#include "spot/spotfields.h"
#include "spot/workedlog.h"

#include <functional>

#include <QHash>
#include <QHostAddress>
#include <QObject>

class QUdpSocket;

namespace kyv {

class Attention;
class Clock;
class DebugLog;
struct Settings;

// WSJT-X or JTDX on this computer, over its UDP protocol: its decodes become spots, its logged
// contacts fill the DX alert panel and the worked log, and needed calls are highlighted back in its
// band activity. Several instances are told apart by their ids; each is answered at the address
// and port its datagrams came from (WSJT-X does not listen on a multicast group).
class WsjtxLink : public QObject
{
    Q_OBJECT
public:
    // A WSJT-X instance as its last datagrams told it.
    struct Instance
    {
        QString id;
        QHostAddress address;
        quint16 port = 0;
        quint32 schema = 2;
        quint32 heardTicks = 0; // the clock's ticks at the last datagram
        quint64 dialHz = 0;
        QString mode;
        QString deCall;
    };
    // A heartbeat comes every 15 s: an instance unheard for longer than this is gone.
    static constexpr quint32 aliveMs = 35'000;
    // At most this many calls are highlighted at once; the oldest is cleared first.
    static constexpr int highlightLimit = 100;
    // A datagram is read up to this size.
    static constexpr int datagramLimit = 8192;

    // The mark a call would have by the operator's log, on a frequency (kHz), in a mode.
    using NeedOf = std::function<NeedMark(const QString &call, double khz, const QString &mode)>;

    WsjtxLink(const Settings &settings, const Clock &clock, DebugLog &debug, Attention &attention, NeedOf needOf,
              QObject *parent = nullptr);

    // Listens, or stops, as the settings say: on 127.0.0.1 at the WSJT-X port, or in the
    // multicast group. A port held by another program is a notice that names the group instead.
    void apply();
    bool isListening() const;
    quint16 port() const;

    // One datagram, from the socket or a test.
    void takeDatagram(const QByteArray &datagram, const QHostAddress &from, quint16 fromPort);

    const QHash<QString, Instance> &instances() const { return m_instances; }
    // Some instance was heard within aliveMs.
    bool isAlive() const;
    bool isEnabled() const;
    // Once a second: tells when no instance is alive any more, or one is again.
    void checkAlive();
    // The instances in words, one a line: "WSJT-X: 14.074 MHz FT8".
    QString describeInstances() const;

    // What a decoded message says of its sender: the call (none for a message of no call),
    // the locator when it carries one, and whether it calls CQ (or QRZ).
    struct DecodedCall
    {
        QString call;
        QString grid;
        bool callsCq = false;
    };
    static DecodedCall callOf(QStringView message);
    // The mode a decode's mark names ("~" FT8, "+" FT4, ...); empty for a mark unknown.
    static QString modeOfMark(QStringView mark);

    // The log changed (read again, a contact logged): each highlight follows its call's mark.
    void marksChanged();
    // The calls highlighted now, oldest first.
    QStringList highlightedCalls() const;
    // Answers the decode of this call, as a double-click on it in WSJT-X would.
    bool replyTo(const QString &call);

Q_SIGNALS:
    // A decode that is to be a spot of the local feed.
    void spotDecoded(const kyv::SpotFields &fields);
    // A contact WSJT-X logged: for the DX alert panel, and for the worked log.
    void contactLogged(const kyv::LoggedContact &contact, const kyv::AdifRecord &record);
    // A contact of a Logged ADIF message, which WSJT-X sends beside QSO Logged: for the worked log
    // only, so that nothing is announced twice.
    void adifLogged(const kyv::AdifRecord &record);
    // An instance came, went, or changed its frequency or mode; listening began or ended.
    void instancesChanged();
    void aliveChanged(bool alive);

private:
    void readPending();
    void applyListening();
    void take(const wsjtx::Message &message, const QHostAddress &from, quint16 fromPort);
    void decoded(const Instance &instance, const wsjtx::Decode &decode);
    void logged(const Instance &instance, const wsjtx::QsoLogged &logged);
    void send(const Instance &instance, wsjtx::Body body);
    void sendToAll(const wsjtx::Body &body);
    // A decoded call's highlight follows its mark: set, changed, or cleared.
    void follow(const QString &call, double khz, const QString &mode);

    const Settings &m_settings;
    const Clock &m_clock;
    DebugLog &m_debug;
    Attention &m_attention;
    QUdpSocket *m_socket;
    QHash<QString, Instance> m_instances;
    // The last decode of each call with the instance it came from, for replies: bounded.
    struct LastDecode
    {
        QString instance;
        wsjtx::DecodedLine line;
    };
    QHash<QString, LastDecode> m_lastDecodes;
    // Calls highlighted now, oldest first, with what their marks were worked out for.
    struct Highlight
    {
        QString call;
        double khz = 0;
        QString mode;
        NeedMark mark = NeedMark::None;
    };
    std::vector<Highlight> m_highlights;
    NeedOf m_needOf;
    bool m_alive = false;
};

} // namespace kyv
