/*
 * Receives WSJT-X's UDP messages and turns them into spots, logged contacts and ADIF records, and
 * sends highlights and replies back. Each datagram goes through takeDatagram to take, which
 * refreshes the sender's entry in m_instances before handing on the body, because decoded and
 * logged need its dial frequency and mode. decoded remembers the latest line of each call in
 * m_lastDecodes, which replyTo answers from, and passes the call to follow, which keeps
 * m_highlights in step with the colours sent out. Nothing is heard until apply has opened the
 * socket.
 */
#include "wsjtxlink.h"

#include "base/colour.h"
#include "config/settings.h"
#include "diag/attention.h"
#include "diag/debuglog.h"
#include "spot/clock.h"

#include <QNetworkDatagram>
#include <QPalette>
#include <QRegularExpression>
#include <QUdpSocket>

#include <algorithm>

namespace kyv {

namespace {

// Instances and decodes kept, whatever the datagrams claim.
constexpr int kInstanceLimit = 16;
// Counted in calls, since a newer decode of a call replaces its older one. A new call that finds
// the table full empties it, see decoded.
constexpr int kDecodeLimit = 4000;

// WSJT-X's one-character marks of the modes in its decodes.
struct ModeMark
{
    char16_t mark;
    const char *mode;
};
constexpr ModeMark kModeMarks[] = {
    {.mark = u'~', .mode = "FT8"},  {.mark = u'+', .mode = "FT4"},   {.mark = u'#', .mode = "JT65"},
    {.mark = u'@', .mode = "JT9"},  {.mark = u'$', .mode = "JT4"},   {.mark = u'`', .mode = "FST4"},
    {.mark = u':', .mode = "Q65"},  {.mark = u'&', .mode = "MSK144"},
};

// A four-character locator in capitals, such as FN42. RR73 fits the pattern too, but in these
// messages it is a sign-off.
bool isGrid(QStringView word)
{
    static const QRegularExpression grid(QStringLiteral("^[A-R]{2}[0-9]{2}$"));
    return word != u"RR73" && grid.match(word).hasMatch();
}

// A call as a decode writes it: letters and digits with "/" between, or in "<...>" when hashed.
QString callIn(QStringView word)
{
    // "<K1ABC>" becomes "K1ABC". An unresolved hash, "<...>", leaves three dots, which fail the
    // pattern below.
    if (word.startsWith(u'<') && word.endsWith(u'>'))
        word = word.sliced(1, word.size() - 2);
    // The two lookaheads ask for a digit and a letter, so "DX" and "73" fail while "K1ABC/P"
    // passes. A locator such as FN42 passes as well, so callers must choose the word by its
    // position.
    static const QRegularExpression call(QStringLiteral("^(?=.*[0-9])(?=.*[A-Z])[A-Z0-9]+(/[A-Z0-9]+)*$"));
    if (word.size() < 3 || word.size() > 15 || !call.match(word).hasMatch())
        return {};
    return word.toString();
}

// The need marks WSJT-X's band activity shows, with the colours the log's marks have here.
bool isHighlighted(NeedMark mark)
{
    return mark == NeedMark::New || mark == NeedMark::Band || mark == NeedMark::Mode;
}

} // namespace

// needOf may be empty; follow then does no highlighting. The socket stays unbound here.
WsjtxLink::WsjtxLink(const Settings &settings, const Clock &clock, DebugLog &debug, Attention &attention, NeedOf needOf,
                     QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_debug(debug)
    , m_attention(attention)
    , m_socket(new QUdpSocket(this))
    , m_needOf(std::move(needOf))
{
    m_socket->setObjectName(QStringLiteral("wsjtxSocket"));
    connect(m_socket, &QUdpSocket::readyRead, this, &WsjtxLink::readPending);
}

// Call it again after a change of port, group or the enabled setting: closing first lets the
// socket bind anew. Known instances are kept, and the signal comes whether or not the binding
// worked.
void WsjtxLink::apply()
{
    m_socket->close();
    applyListening();
    Q_EMIT instancesChanged();
}

void WsjtxLink::applyListening()
{
    if (!m_settings.wsjtxEnabled)
        return;
    bool ok = false;
    const uint port = m_settings.wsjtPort.trimmed().toUInt(&ok, 10);
    // Port 0 passes, and the system then picks a free port, which port() reports.
    if (!ok || port > 65535) {
        m_attention.notice(QStringLiteral("WSJT-X"), QStringLiteral("\"%1\" is no port number").arg(m_settings.wsjtPort),
                           m_settings.errorColour);
        return;
    }
    const QString group = m_settings.wsjtxMulticastGroup.trimmed();
    if (!group.isEmpty()) {
        // Text that is no address gives a null QHostAddress, which is not multicast, so it ends in
        // the same notice as a failed bind or join.
        const QHostAddress address(group);
        // Shared: every program in the group hears each datagram.
        if (!address.isMulticast()
            || !m_socket->bind(QHostAddress::AnyIPv4, quint16(port), QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)
            || !m_socket->joinMulticastGroup(address)) {
            // The bind may have worked before the join failed; without closing, isListening would
            // still say true.
            m_socket->close();
            m_attention.notice(QStringLiteral("WSJT-X"),
                               QStringLiteral("Cannot join the multicast group %1 on port %2").arg(group).arg(port),
                               m_settings.errorColour);
        }
        // With a group set there is no falling back to the local port, even after a failure.
        return;
    }
    // Bound without sharing, so that a port already held fails here and the operator is told.
    if (m_socket->bind(QHostAddress::LocalHost, quint16(port), QAbstractSocket::DontShareAddress))
        return;
    m_attention.notice(QStringLiteral("WSJT-X"),
                       QStringLiteral("UDP port %1 is held by another program. Let WSJT-X send to a multicast group "
                                      "(such as 239.255.0.1) and give that group here, so that both hear it.")
                           .arg(port),
                       m_settings.errorColour);
}

bool WsjtxLink::isListening() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

quint16 WsjtxLink::port() const
{
    return m_socket->localPort();
}

void WsjtxLink::readPending()
{
    // Reads until nothing is pending, because Qt does not signal readyRead for the next datagram
    // while one is left unread.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket->receiveDatagram(datagramLimit);
        if (d.isValid())
            takeDatagram(d.data(), d.senderAddress(), quint16(d.senderPort()));
    }
}

void WsjtxLink::takeDatagram(const QByteArray &datagram, const QHostAddress &from, quint16 fromPort)
{
    // Cut here as well, since this method can be given a datagram that did not come through
    // readPending.
    const std::optional<wsjtx::Message> message = wsjtx::read(datagram.left(datagramLimit));
    if (!message) {
        m_debug.note(9, QStringLiteral("WSJT-X"), QStringLiteral("not a message: %1 bytes").arg(datagram.size()));
        return;
    }
    take(*message, from, fromPort);
}

void WsjtxLink::take(const wsjtx::Message &message, const QHostAddress &from, quint16 fromPort)
{
    // Bounds the key's length; ids that agree in their first 64 characters count as one instance.
    const QString id = message.id.left(64);
    // Asked before the lookup by m_instances[id] below, which would create the entry.
    const bool known = m_instances.contains(id);
    // When the table is full, new ids are ignored and the known ones go on working. A Close frees
    // a place.
    if (!known && m_instances.size() >= kInstanceLimit)
        return;
    // Handled before the entry is made, or a Close from an unknown id would add an instance.
    // aliveChanged is left to the next checkAlive.
    if (std::holds_alternative<wsjtx::Close>(message.body)) {
        if (m_instances.remove(id))
            Q_EMIT instancesChanged();
        return;
    }
    // This reference is used to the end of the method, across the signals emitted below, so
    // whatever they call must not add or remove instances.
    Instance &instance = m_instances[id];
    const Instance before = instance;
    instance.id = id;
    // Taken from each message, so replies follow an instance that comes back on another port.
    instance.address = from;
    instance.port = fromPort;
    instance.schema = message.schema;
    instance.heardTicks = m_clock.tickCount();
    // Coming alive is told at once; falling silent brings no datagram and is found by checkAlive.
    if (!m_alive) {
        m_alive = true;
        Q_EMIT aliveChanged(true);
    }
    if (const auto *status = std::get_if<wsjtx::Status>(&message.body)) {
        // A decode carries just its audio offset, so this is the base from which decoded works out
        // the frequency.
        instance.dialHz = status->dialHz;
        instance.mode = status->mode.left(16);
        // Empty when the text is no call; decoded then uses the operator's own call from the
        // settings.
        instance.deCall = callIn(status->deCall.trimmed().toUpper());
    } else if (const auto *decode = std::get_if<wsjtx::Decode>(&message.body)) {
        decoded(instance, *decode);
    } else if (const auto *logged = std::get_if<wsjtx::QsoLogged>(&message.body)) {
        this->logged(instance, *logged);
    } else if (const auto *adif = std::get_if<wsjtx::LoggedAdif>(&message.body)) {
        AdifReader reader;
        reader.feed(adif->adif.toUtf8());
        for (const AdifRecord &record : reader.takeRecords())
            Q_EMIT adifLogged(record);
    } else if (std::holds_alternative<wsjtx::Clear>(message.body)) {
        // Its band activity is empty: none of its decodes can be answered any more.
        m_lastDecodes.removeIf([&id](const auto &entry) { return entry.value().instance == id; });
    }
    // Heard times and addresses change without a signal; a new instance, dial frequency or mode
    // gives one.
    if (!known || before.dialHz != instance.dialHz || before.mode != instance.mode)
        Q_EMIT instancesChanged();
}

bool WsjtxLink::isEnabled() const
{
    return m_settings.wsjtxEnabled;
}

// Has to be called from time to time, since silence triggers nothing here. The new state is stored
// before the signal, so a listener that calls back in finds no further change.
void WsjtxLink::checkAlive()
{
    const bool alive = isAlive();
    if (std::exchange(m_alive, alive) != alive)
        Q_EMIT aliveChanged(alive);
}

QString WsjtxLink::describeInstances() const
{
    QStringList lines;
    for (const Instance &i : m_instances) {
        QString line = i.id + QStringLiteral(": ");
        // 14074000 Hz shows as "14.074 MHz"; an instance with dial frequency 0 shows its mode
        // alone.
        if (i.dialHz)
            line += QString::number(double(i.dialHz) / 1e6, 'f', 3) + QStringLiteral(" MHz ");
        lines << line + i.mode;
    }
    // Keeps the text the same whatever order the container yields.
    lines.sort();
    return lines.join(u'\n');
}

bool WsjtxLink::isAlive() const
{
    const quint32 now = m_clock.tickCount();
    // One instance heard within aliveMs, the limit included, is enough; with no instances the
    // answer is false.
    return std::any_of(m_instances.cbegin(), m_instances.cend(),
                       [now](const Instance &i) { return now - i.heardTicks <= aliveMs; });
}

// Finds who is transmitting. In "W9XYZ K1ABC FN42" the first word is the station addressed and the
// second the sender, so the result is K1ABC with grid FN42. An empty call means that none was
// found, and callsCq is then not set either.
WsjtxLink::DecodedCall WsjtxLink::callOf(QStringView message)
{
    // The words are views into message, so what is returned is copied out with toString.
    QList<QStringView> words;
    for (QStringView w : message.trimmed().split(u' ', Qt::SkipEmptyParts)) {
        words << w;
        if (words.size() == 5)
            break;
    }
    if (words.isEmpty())
        return {};
    DecodedCall out;
    qsizetype at = 1;
    if (words[0] == u"CQ" || words[0] == u"QRZ") {
        out.callsCq = true;
        // "CQ DX", "CQ NA", "CQ POTA", "CQ 290": a word that is no call before the call.
        if (words.size() > 2 && callIn(words[1]).isEmpty())
            at = 2;
    }
    if (at >= words.size())
        return {};
    out.call = callIn(words[at]);
    if (out.call.isEmpty())
        return {};
    // The grid counts only directly after the call, so a report or RR73 there leaves it empty.
    if (at + 1 < words.size() && isGrid(words[at + 1]))
        out.grid = words[at + 1].toString();
    return out;
}

// Empty for a mark not in the table or longer than one character; decoded then takes the
// instance's mode.
QString WsjtxLink::modeOfMark(QStringView mark)
{
    for (const ModeMark &m : kModeMarks) {
        if (mark.size() == 1 && mark[0] == m.mark)
            return QString::fromLatin1(m.mode);
    }
    return {};
}

void WsjtxLink::decoded(const Instance &instance, const wsjtx::Decode &decode)
{
    // A replayed band activity brings nothing new.
    if (!decode.isNew)
        return;
    const DecodedCall heard = callOf(decode.line.message);
    if (heard.call.isEmpty())
        return;
    // Dial 14074000 Hz with an offset of 1234 Hz gives 14075.234 kHz, which the spot shows as
    // "14075.2".
    const double khz = double(instance.dialHz + decode.line.deltaFrequency) / 1000.0;
    QString mode = modeOfMark(decode.line.mode);
    if (mode.isEmpty())
        mode = instance.mode;
    // A call already in the table is just overwritten and needs no room. After the clearing,
    // replyTo answers false for a call until it is heard again.
    if (m_lastDecodes.size() >= kDecodeLimit && !m_lastDecodes.contains(heard.call))
        m_lastDecodes.clear();
    // Stored and followed before the spot setting is looked at, so replies and highlights work
    // with spots turned off.
    m_lastDecodes.insert(heard.call, {instance.id, decode.line});
    follow(heard.call, khz, mode);

    // Bounded first, so a value outside the range acts as the nearest allowed one.
    const int spots = qBound(Settings::wsjtxSpotsBounds.low, m_settings.wsjtxSpots, Settings::wsjtxSpotsBounds.high);
    if (spots == int(Settings::WsjtxSpots::None) || (spots == int(Settings::WsjtxSpots::CqCalls) && !heard.callsCq))
        return;
    // Heard by this station, as a skimmer hears: "<call>-#", the mode and the SNR first.
    const QString me = instance.deCall.isEmpty() ? m_settings.myCall.toUpper() : instance.deCall;
    const QString message = decode.line.message.simplified().left(80);
    const SpotFields fields{.spotter = me + QStringLiteral("-#"),
                            .frequency = QString::number(khz, 'f', 1),
                            .call = heard.call,
                            .comment = mode + u' ' + QString::number(decode.line.snr) + QStringLiteral(" dB ") + message,
                            .time = decode.line.time.isValid() ? decode.line.time.toString(QStringLiteral("HHmm"))
                                                               : QString(),
                            .grid = heard.grid};
    Q_EMIT spotDecoded(fields);
}

void WsjtxLink::logged(const Instance &instance, const wsjtx::QsoLogged &logged)
{
    const QString call = callIn(logged.dxCall.trimmed().toUpper());
    if (call.isEmpty())
        return;
    // A transmit frequency of 0 counts as not given, and the dial frequency stands in.
    const quint64 hz = logged.txHz ? logged.txHz : instance.dialHz;
    LoggedContact contact;
    contact.call = call;
    contact.frequency = QString::number(double(hz) / 1000.0, 'f', 1);
    contact.mode = logged.mode.left(16);
    contact.ownGrid = logged.myGrid.left(10);
    contact.grid = logged.dxGrid.left(10);
    contact.tx = logged.reportSent.left(10);
    contact.comments = logged.comments.left(200);
    // The same contact in two forms: 14075234 Hz is the text "14075.2" in kHz above and the number
    // 14.075234 in MHz here. The mode is put in capitals here alone, and the band stays empty.
    const AdifRecord record{.call = call, .band = QString(), .mode = contact.mode.toUpper(),
                            .freqMHz = double(hz) / 1e6, .confirmed = false};
    Q_EMIT contactLogged(contact, record);
}

// Brings the colour of one call in line with its present need, sending something just when the
// mark has changed. m_highlights runs from the oldest change to the newest, which decides who
// gives way at the limit.
void WsjtxLink::follow(const QString &call, double khz, const QString &mode)
{
    if (!m_settings.wsjtxHighlight || !m_needOf)
        return;
    const NeedMark mark = m_needOf(call, khz, mode);
    const auto at = std::find_if(m_highlights.begin(), m_highlights.end(), [&call](const Highlight &h) { return h.call == call; });
    const bool shown = at != m_highlights.end();
    if (!isHighlighted(mark)) {
        if (shown) {
            // Empty colours tell WSJT-X to take the highlight off.
            sendToAll(wsjtx::HighlightCallsign{.call = call, .background = {}, .foreground = {}, .highlightLast = false});
            m_highlights.erase(at);
        }
        return;
    }
    // Repeated decodes of a call with the same mark cost no datagram; the stored frequency and
    // mode stay those of the first.
    if (shown && at->mark == mark)
        return;
    // Removed before the limit is tested, or a mere change of mark could push out another call.
    // The entry returns at the end, and the new colour overwrites the old one without a clearing
    // message.
    if (shown)
        m_highlights.erase(at);
    if (int(m_highlights.size()) >= highlightLimit) {
        // The colour is cleared in WSJT-X too, or it would stay there with no entry left to remove
        // it by.
        sendToAll(wsjtx::HighlightCallsign{.call = m_highlights.front().call, .background = {}, .foreground = {},
                                           .highlightLast = false});
        m_highlights.erase(m_highlights.begin());
    }
    m_highlights.push_back({.call = call, .khz = khz, .mode = mode, .mark = mark});
    // NeedMark::New takes the first colour, and the others follow by their distance from it in the
    // enum, so that order and needColours must match. isHighlighted has already kept other marks
    // out.
    const QColor background = toQColor(m_settings.needColours[size_t(int(mark) - int(NeedMark::New))], QPalette());
    sendToAll(wsjtx::HighlightCallsign{.call = call, .background = background,
                                       .foreground = readableOn(background, QColor(Qt::black)), .highlightLast = false});
}

// Judges again the calls that are highlighted now. A call that has just become needed gets its
// colour at its next new decode.
void WsjtxLink::marksChanged()
{
    // A copy, because follow erases from and appends to m_highlights during the loop.
    const std::vector<Highlight> shown = m_highlights;
    for (const Highlight &h : shown)
        follow(h.call, h.khz, h.mode);
}

QStringList WsjtxLink::highlightedCalls() const
{
    QStringList out;
    for (const Highlight &h : m_highlights)
        out << h.call;
    return out;
}

// The call must be written as decoded, in capitals. True means that the reply was handed to send,
// not that it arrived.
bool WsjtxLink::replyTo(const QString &call)
{
    const auto decode = m_lastDecodes.constFind(call);
    if (decode == m_lastDecodes.cend())
        return false;
    // Closing an instance leaves its decodes in m_lastDecodes, so the instance may be gone by now.
    const auto instance = m_instances.constFind(decode->instance);
    if (instance == m_instances.cend())
        return false;
    // The line goes back as it came, since WSJT-X matches a reply to its own decode by these
    // fields.
    send(*instance, wsjtx::Reply{.line = decode->line, .modifiers = 0});
    return true;
}

void WsjtxLink::send(const Instance &instance, wsjtx::Body body)
{
    if (instance.port == 0)
        return;
    // Written in the schema the instance itself last used, and under its own id, by which it knows
    // that the message is meant for it.
    const QByteArray datagram = wsjtx::write({.schema = instance.schema, .id = instance.id, .body = std::move(body)});
    m_socket->writeDatagram(datagram, instance.address, instance.port);
}

void WsjtxLink::sendToAll(const wsjtx::Body &body)
{
    // as_const keeps the loop from detaching the shared Qt container. Each send gets its own copy
    // of the body, which it moves from.
    for (const Instance &instance : std::as_const(m_instances))
        send(instance, body);
}

} // namespace kyv
