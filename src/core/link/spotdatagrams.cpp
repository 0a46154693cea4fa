/*
 * Relays the spots of one grid as small XML datagrams to a UDP address from the settings. apply
 * reads the target, picks the grid and connects its signals; tell and repeatMerged turn row
 * changes into "add" and "delete" datagrams built by datagramOf. queue sends at once while nothing
 * waits, and otherwise drain works the backlog off on a timer, in order. Target and grid are read
 * in apply alone, so it must be called again when either setting changes.
 */
#include "spotdatagrams.h"

#include "base/gridcolumns.h"
#include "config/settings.h"
#include "grids/grids.h"
#include "grids/spotgrid.h"
#include "spot/spottext.h"

#include <QDateTime>
#include <QUdpSocket>

namespace kyv {

namespace {

// Counted in characters before escaping, so an element can be longer: 120 ampersands become 600
// bytes of "&amp;".
constexpr int kFieldLimit = 120;
// A full socket buffer is tried again after this pause.
constexpr int kRetryMs = 20;

// Element text: no markup of its own, nothing XML 1.0 forbids, and not without end.
QByteArray escaped(const QString &text)
{
    // Cut first and escaped last, so the cut cannot split an entity such as "&lt;". A surrogate
    // pair halved by the cut does no harm, as surrogates are removed next.
    QString clean = withoutControls(text).left(kFieldLimit);
    clean.removeIf([](QChar c) { return c.isSurrogate() || c.unicode() >= 0xFFFE; });
    return clean.toHtmlEscaped().toUtf8();
}

// kHz as loggers write it: at least one decimal, no trailing zeros past it.
QString khzText(double khz)
{
    // 14025 gives "14025.000" and is cut to "14025.0"; 7012.25 gives "7012.250" and is cut to
    // "7012.25". The test on the point's place keeps the last decimal even when it is zero.
    QString text = QString::number(khz, 'f', 3);
    while (text.endsWith(u'0') && text.indexOf(u'.') < text.size() - 2)
        text.chop(1);
    return text;
}

} // namespace

SpotDatagrams::SpotDatagrams(const Settings &settings, Grids &grids, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_grids(grids)
    , m_socket(new QUdpSocket(this))
{
    m_drain.setObjectName(QStringLiteral("spotDrain"));
    m_drain.setSingleShot(true);
    connect(&m_drain, &QTimer::timeout, this, &SpotDatagrams::drain);
}

SpotDatagrams::~SpotDatagrams() = default;

// Takes a literal address or "localhost"; other host names are refused, not looked up. The outputs
// are written on success alone.
bool SpotDatagrams::parseTarget(const QString &text, QHostAddress *address, quint16 *port)
{
    const QString trimmed = text.trimmed();
    // The last colon parts the port, because an IPv6 address holds colons itself: "[::1]:12060"
    // gives "::1" and 12060. No colon, or nothing before it, is refused.
    const qsizetype colon = trimmed.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    bool ok = false;
    const uint number = trimmed.mid(colon + 1).toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        return false;
    QString host = trimmed.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    QHostAddress parsed;
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        parsed = QHostAddress(QHostAddress::LocalHost);
    else if (!parsed.setAddress(host))
        return false;
    *address = parsed;
    *port = quint16(number);
    return true;
}

bool SpotDatagrams::apply(QString *error)
{
    // Cuts every connection from the old grid to this object, the lambdas included. Without it a
    // second apply on the same grid would send each spot twice.
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = nullptr;
    m_target.clear();
    m_port = 0;
    // What still waits was meant for the old target and must not reach the new one.
    m_waiting.clear();
    m_drain.stop();
    // An empty setting turns the relay off and counts as success; no grid is watched then.
    if (m_settings.relayUdpSpots.trimmed().isEmpty())
        return true;
    if (!parseTarget(m_settings.relayUdpSpots, &m_target, &m_port)) {
        m_target.clear();
        if (error)
            *error = QStringLiteral("\"%1\" is no address and port (such as 127.0.0.1:12060)")
                         .arg(withoutControls(m_settings.relayUdpSpots).left(60));
        return false;
    }
    m_watched = &m_grids.gridOfPageOrAll(m_settings.relayPage);
    connect(m_watched, &SpotGrid::rowAdded, this, [this](const SpotRow &row, quint32 heard) { tell(row, heard, Action::Add); });
    connect(m_watched, &SpotGrid::rowLeft, this, [this](const SpotRow &row, quint32 heard) { tell(row, heard, Action::Delete); });
    connect(m_watched, &SpotGrid::repeatMerged, this, &SpotDatagrams::repeatMerged);
    return true;
}

QByteArray SpotDatagrams::datagramOf(const SpotRow &row, quint32 heard, Action action, const QString &station)
{
    const auto valueOf = [&](Element element) -> QByteArray {
        switch (element) {
        case Element::App: return "KYVCluster";
        case Element::StationName: return escaped(station);
        case Element::DxCall: return escaped(row.cell(int(GridColumn::Call)));
        case Element::Frequency: return khzText(row.khz()).toLatin1();
        case Element::SpotterCall: return escaped(row.cell(int(GridColumn::WhoHeardIt)));
        case Element::Comment: return escaped(row.cell(int(GridColumn::Comments)).trimmed());
        case Element::Action: return action == Action::Add ? "add" : "delete";
        case Element::Mode: return escaped(row.cell(int(GridColumn::Mode)));
        case Element::Status: return {};
        case Element::Timestamp:
            // A time of 0 means unknown and leaves the element empty instead of showing 1970.
            if (heard == 0)
                return {};
            return QDateTime::fromSecsSinceEpoch(heard, Qt::UTC).toString(u"yyyy-MM-dd HH:mm:ss").toLatin1();
        }
        return {};
    };
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<spot>";
    // The order follows the elements table, and an element without a value is still written, as an
    // empty pair of tags.
    for (const ElementName &e : elements)
        out += '<' + QByteArray(e.tag) + '>' + valueOf(e.element) + "</" + QByteArray(e.tag) + '>';
    out += "</spot>";
    return out;
}

void SpotDatagrams::tell(const SpotRow &row, quint32 heard, Action action)
{
    // Date rows and spots of no frequency are nothing a panadapter can show.
    bool numeric = false;
    // Called for its flag alone; the value is read again in datagramOf.
    row.khz(&numeric);
    if (!numeric || row.cellIsEmpty(int(GridColumn::Call)))
        return;
    queue(datagramOf(row, heard, action, m_settings.myCall));
}

// Frequencies are compared as the text the receiver gets: 14025.0 and 14025.0004 both read
// "14025.0" and send nothing, while 14025.1 sends a delete and then an add. A row that had no call
// before goes on, and tell drops its delete.
void SpotDatagrams::repeatMerged(const SpotRow &was, const SpotRow &now, quint32 heard)
{
    // A panadapter knows a spot by its call and frequency: one that moved is taken away first.
    if (!was.cellIsEmpty(int(GridColumn::Call)) && khzText(was.khz()) == khzText(now.khz()))
        return;
    tell(was, heard, Action::Delete);
    tell(now, heard, Action::Add);
}

void SpotDatagrams::queue(QByteArray datagram)
{
    // Sent directly only while nothing waits; otherwise an add could overtake the delete queued
    // before it. Any failure puts the datagram in the queue, and drain decides whether a retry
    // makes sense.
    if (m_waiting.empty() && m_socket->writeDatagram(datagram, m_target, m_port) >= 0) {
        ++m_sent;
        return;
    }
    m_waiting.push_back(std::move(datagram));
    // A full queue loses its oldest datagrams, so the newest spots survive.
    while (m_waiting.size() > queueLimit) {
        m_waiting.pop_front();
        ++m_dropped;
    }
    // A running timer is left alone, or a steady flow of spots would keep pushing the retry back.
    if (!m_drain.isActive())
        m_drain.start(kRetryMs);
}

void SpotDatagrams::drain()
{
    // Handles at most burstLimit datagrams a run, dropped ones included, so a long backlog does
    // not hold up the event loop.
    for (int i = 0; i < burstLimit && !m_waiting.empty(); ++i) {
        if (m_socket->writeDatagram(m_waiting.front(), m_target, m_port) < 0) {
            // Refused outright (no route, the datagram too big): no retry helps it.
            if (m_socket->error() != QAbstractSocket::TemporaryError) {
                m_waiting.pop_front();
                ++m_dropped;
                continue;
            }
            // The buffer is full: the datagram stays at the front and goes first after the pause.
            break;
        }
        m_waiting.pop_front();
        ++m_sent;
    }
    // The timer is single-shot, so it is started again for as long as anything waits.
    if (!m_waiting.empty())
        m_drain.start(kRetryMs);
}

} // namespace kyv
