#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <deque>

class QUdpSocket;

namespace kyv {

class Grids;
class SpotGrid;
class SpotRow;
struct Settings;

// The rows of one page as the XML <spot> datagrams that SDR panadapters and contest loggers take
// from N1MM Logger+: "add" for each row that comes, "delete" for each that goes by age, by number
// or cleared. A merged repeat is neither, unless it moved the row's frequency: then the spot is
// deleted where it was and added where it is. The datagrams leave at once; a burst waits in a bounded
// queue while the socket's buffer is full.
class SpotDatagrams : public QObject
{
    Q_OBJECT
public:
    // The elements of a datagram, in the order written.
    enum class Element { App, StationName, DxCall, Frequency, SpotterCall, Comment, Action, Mode, Status, Timestamp };
    struct ElementName
    {
        Element element;
        const char *tag;
    };
    static constexpr ElementName elements[] = {
        {.element = Element::App, .tag = "app"},
        {.element = Element::StationName, .tag = "StationName"},
        {.element = Element::DxCall, .tag = "dxcall"},
        {.element = Element::Frequency, .tag = "frequency"}, // kHz
        {.element = Element::SpotterCall, .tag = "spottercall"},
        {.element = Element::Comment, .tag = "comment"},
        {.element = Element::Action, .tag = "action"}, // "add" or "delete"
        {.element = Element::Mode, .tag = "mode"},
        {.element = Element::Status, .tag = "status"},
        {.element = Element::Timestamp, .tag = "timestamp"}, // UTC, "yyyy-MM-dd HH:mm:ss"
    };
    enum class Action { Add, Delete };

    // Datagrams that wait for room in the socket's buffer; past it the oldest go.
    static constexpr size_t queueLimit = 20000;
    // Most datagrams written in one turn of the event loop.
    static constexpr int burstLimit = 500;

    SpotDatagrams(const Settings &settings, Grids &grids, QObject *parent = nullptr);
    ~SpotDatagrams() override;

    // Sends, or stops, as the settings say. False, with the reason, when "host:port" is none.
    bool apply(QString *error = nullptr);
    bool isSending() const { return !m_target.isNull(); }
    QHostAddress target() const { return m_target; }
    quint16 targetPort() const { return m_port; }
    qint64 sentCount() const { return m_sent; }
    qint64 droppedCount() const { return m_dropped; }
    size_t waiting() const { return m_waiting.size(); }

    // "host:port", "[v6]:port" or "localhost:port"; false when it names no address and port.
    static bool parseTarget(const QString &text, QHostAddress *address, quint16 *port);
    // A row's datagram. station: the operator's call.
    static QByteArray datagramOf(const SpotRow &row, quint32 heard, Action action, const QString &station);

private:
    void tell(const SpotRow &row, quint32 heard, Action action);
    void repeatMerged(const SpotRow &was, const SpotRow &now, quint32 heard);
    void queue(QByteArray datagram);
    void drain();

    const Settings &m_settings;
    Grids &m_grids;
    QUdpSocket *m_socket;
    SpotGrid *m_watched = nullptr;
    QHostAddress m_target;
    quint16 m_port = 0;
    std::deque<QByteArray> m_waiting;
    QTimer m_drain{this}; // named "spotDrain": the next burst's turn
    qint64 m_sent = 0;
    qint64 m_dropped = 0;
};

} // namespace kyv
