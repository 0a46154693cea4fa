/*
 * Turns datagrams into typed messages and back, through one table with a row for each message
 * type. read() checks the header, finds the row by type number and lets it fill the body by way of
 * Fields; write() finds the row by the body's variant index and emits through Out. A type's read
 * and write functions must list the same fields in the same order, since nothing on the wire names
 * a field. New fields belong at the end, after required(), or shorter datagrams would be refused.
 */
#include "wsjtxmessages.h"

#include <QDataStream>
#include <QIODevice>

#include <array>

namespace kyv::wsjtx {

namespace {

// Schemas above 3 take the newest layout too: 5 gives Qt_5_4, as 3 does, and 2 gives Qt_5_2.
QDataStream::Version streamVersion(quint32 schema)
{
    return schema >= 3 ? QDataStream::Qt_5_4 : QDataStream::Qt_5_2;
}

// The fields of one datagram, read in order. Once one runs past the end the rest keep their
// defaults; past the end before the fields every version has, the datagram is no message.
class Fields
{
public:
    explicit Fields(QDataStream &stream)
        : m_stream(stream)
    {
    }

    // Reads into a temporary, so a field cut off by the end of the datagram leaves the caller's
    // default whole. The first failure sets m_stopped, and each later read then returns at once.
    template<typename T>
    Fields &operator>>(T &value)
    {
        if (m_stopped)
            return *this;
        T read{};
        m_stream >> read;
        if (m_stream.status() != QDataStream::Ok) {
            m_stopped = true;
            return *this;
        }
        value = std::move(read);
        return *this;
    }
    // Text travels as a utf8 byte array, whereas QDataStream's own QString format is UTF-16;
    // without this overload the template would misread it.
    Fields &operator>>(QString &value)
    {
        QByteArray bytes;
        const bool before = m_stopped;
        *this >> bytes;
        if (!before && !m_stopped)
            value = bytes.isNull() ? QString() : QString::fromUtf8(bytes);
        return *this;
    }
    // A time out of range is no time: it reads as none, as it writes.
    Fields &operator>>(QTime &value)
    {
        readValid(value);
        return *this;
    }
    // WSJT-X sends UTC; a local or offset time is taken to UTC, as the rest of the program counts.
    Fields &operator>>(QDateTime &value)
    {
        readValid(value);
        if (value.isValid())
            value = value.toUTC();
        return *this;
    }
    // Stops short of lowConfidence: a Decode may end before it, while a Reply must carry it, so
    // each reader takes it where its own rule applies.
    Fields &operator>>(DecodedLine &line)
    {
        return *this >> line.time >> line.snr >> line.deltaTime >> line.deltaFrequency >> line.mode >> line.message;
    }
    // Every version has the fields read so far.
    void required() { m_complete = m_complete && !m_stopped; }
    bool complete() const { return m_complete; }

private:
    template<typename T>
    void readValid(T &value)
    {
        T read;
        // Naming the template argument picks the generic reader. A plain >> would choose the QTime
        // or QDateTime overload, which calls back here without end.
        operator>><T>(read);
        // A QTime of 90,000,000 ms lies past the day's 86,400,000 and becomes a null time; a
        // missing field leaves value untouched.
        if (!m_stopped)
            value = read.isValid() ? read : T();
    }

    QDataStream &m_stream;
    bool m_stopped = false;
    // Changes only when required() is called, so a cut among the later, optional fields leaves it
    // true.
    bool m_complete = true;
};

// The fields of one datagram, written in order; text as utf8.
class Out
{
public:
    explicit Out(QDataStream &stream)
        : m_stream(stream)
    {
    }

    template<typename T>
    Out &operator<<(const T &value)
    {
        m_stream << value;
        return *this;
    }
    // Keeps null apart from empty: a null string goes out as a null byte array, which Fields reads
    // back as null.
    Out &operator<<(const QString &text)
    {
        m_stream << (text.isNull() ? QByteArray() : text.toUtf8());
        return *this;
    }
    Out &operator<<(const DecodedLine &line)
    {
        return *this << line.time << line.snr << line.deltaTime << line.deltaFrequency << line.mode << line.message;
    }

private:
    QDataStream &m_stream;
};

template<typename T>
bool readAs(Fields &in, Body &body, bool (*fields)(Fields &, T &))
{
    // Filled aside and moved into body only on success, so a refused datagram leaves body as it
    // was.
    T message;
    if (!fields(in, message))
        return false;
    body = std::move(message);
    return true;
}

// One row a type: how its fields are read and written.
struct TypeRow
{
    MessageType type;
    bool (*read)(Fields &in, Body &body);
    // Uses std::get, which throws if the body holds another alternative, so the row must be chosen
    // by the body's index.
    void (*write)(Out &out, const Body &body);
};

bool heartbeatFields(Fields &in, Heartbeat &m)
{
    // Comes before the type's own fields: a heartbeat with just the id is accepted, with maxSchema
    // left at 2.
    in.required();
    in >> m.maxSchema >> m.version >> m.revision;
    return in.complete();
}
void writeHeartbeat(Out &out, const Heartbeat &m)
{
    out << m.maxSchema << m.version << m.revision;
}

bool statusFields(Fields &in, Status &m)
{
    in >> m.dialHz >> m.mode >> m.dxCall >> m.report >> m.txMode >> m.txEnabled >> m.transmitting >> m.decoding;
    // The eight fields up to decoding must be there; a datagram ending after txDf is still a
    // Status.
    in.required();
    in >> m.rxDf >> m.txDf >> m.deCall >> m.deGrid >> m.dxGrid >> m.txWatchdog >> m.subMode >> m.fastMode
        >> m.specialOperation >> m.frequencyTolerance >> m.trPeriod >> m.configurationName;
    return in.complete();
}
void writeStatus(Out &out, const Status &m)
{
    out << m.dialHz << m.mode << m.dxCall << m.report << m.txMode << m.txEnabled << m.transmitting << m.decoding
        << m.rxDf << m.txDf << m.deCall << m.deGrid << m.dxGrid << m.txWatchdog << m.subMode << m.fastMode
        << m.specialOperation << m.frequencyTolerance << m.trPeriod << m.configurationName;
}

bool decodeFields(Fields &in, Decode &m)
{
    in >> m.isNew >> m.line;
    in.required();
    in >> m.line.lowConfidence >> m.offAir;
    return in.complete();
}
void writeDecode(Out &out, const Decode &m)
{
    out << m.isNew << m.line << m.line.lowConfidence << m.offAir;
}

bool clearFields(Fields &in, Clear &m)
{
    in.required();
    in >> m.window;
    return in.complete();
}
void writeClear(Out &out, const Clear &m)
{
    out << m.window;
}

bool replyFields(Fields &in, Reply &m)
{
    in >> m.line >> m.line.lowConfidence >> m.modifiers;
    in.required();
    return in.complete();
}
void writeReply(Out &out, const Reply &m)
{
    out << m.line << m.line.lowConfidence << m.modifiers;
}

bool qsoLoggedFields(Fields &in, QsoLogged &m)
{
    in >> m.timeOff >> m.dxCall >> m.dxGrid >> m.txHz >> m.mode >> m.reportSent >> m.reportReceived >> m.txPower
        >> m.comments >> m.name;
    // The ten fields from timeOff to name are needed; without the later ones timeOn stays invalid.
    in.required();
    in >> m.timeOn >> m.operatorCall >> m.myCall >> m.myGrid >> m.exchangeSent >> m.exchangeReceived
        >> m.propagationMode;
    return in.complete();
}
void writeQsoLogged(Out &out, const QsoLogged &m)
{
    out << m.timeOff << m.dxCall << m.dxGrid << m.txHz << m.mode << m.reportSent << m.reportReceived << m.txPower
        << m.comments << m.name << m.timeOn << m.operatorCall << m.myCall << m.myGrid << m.exchangeSent
        << m.exchangeReceived << m.propagationMode;
}

bool closeFields(Fields &in, Close &)
{
    in.required();
    return in.complete();
}
void writeClose(Out &, const Close &)
{
}

bool loggedAdifFields(Fields &in, LoggedAdif &m)
{
    in >> m.adif;
    in.required();
    return in.complete();
}
void writeLoggedAdif(Out &out, const LoggedAdif &m)
{
    out << m.adif;
}

bool highlightFields(Fields &in, HighlightCallsign &m)
{
    in >> m.call >> m.background >> m.foreground >> m.highlightLast;
    in.required();
    return in.complete();
}
void writeHighlight(Out &out, const HighlightCallsign &m)
{
    out << m.call << m.background << m.foreground << m.highlightLast;
}

template<typename T, bool (*Fields_)(Fields &, T &), void (*Write)(Out &, const T &)>
constexpr TypeRow typeRow(MessageType type)
{
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr.
    return {.type = type,
            .read = [](Fields &in, Body &body) { return readAs<T>(in, body, Fields_); },
            .write = [](Out &out, const Body &body) { Write(out, std::get<T>(body)); }};
}

// In the order of the body's alternatives.
constexpr std::array<TypeRow, std::variant_size_v<Body>> kTypes{
    typeRow<Heartbeat, heartbeatFields, writeHeartbeat>(MessageType::Heartbeat),
    typeRow<Status, statusFields, writeStatus>(MessageType::Status),
    typeRow<Decode, decodeFields, writeDecode>(MessageType::Decode),
    typeRow<Clear, clearFields, writeClear>(MessageType::Clear),
    typeRow<Reply, replyFields, writeReply>(MessageType::Reply),
    typeRow<QsoLogged, qsoLoggedFields, writeQsoLogged>(MessageType::QsoLogged),
    typeRow<Close, closeFields, writeClose>(MessageType::Close),
    typeRow<LoggedAdif, loggedAdifFields, writeLoggedAdif>(MessageType::LoggedAdif),
    typeRow<HighlightCallsign, highlightFields, writeHighlight>(MessageType::HighlightCallsign),
};

// Searches by wire number because the numbers have gaps: 12 sits at index 7, and 7 itself finds no
// row.
const TypeRow *rowOf(quint32 type)
{
    for (const TypeRow &r : kTypes) {
        if (quint32(r.type) == type)
            return &r;
    }
    return nullptr;
}

} // namespace

// Right only while kTypes keeps the order of Body's alternatives: LoggedAdif has index 7 and so
// gives type 12.
MessageType typeOf(const Body &body)
{
    return kTypes[body.index()].type;
}

std::optional<Message> read(const QByteArray &datagram)
{
    QDataStream in(datagram);
    in.setByteOrder(QDataStream::BigEndian);
    quint32 head = 0;
    quint32 schema = 0;
    quint32 type = 0;
    in >> head >> schema >> type;
    if (in.status() != QDataStream::Ok || head != magic || schema < 2)
        return std::nullopt;
    const TypeRow *row = rowOf(type);
    if (!row)
        return std::nullopt;
    // Must come before the id and the fields are read; the header's integers, which supply the
    // schema, are laid out alike in both versions.
    in.setVersion(streamVersion(schema));
    Fields fields(in);
    Message message{.schema = qMin(schema, newestSchema), .id = {}, .body = {}};
    fields >> message.id;
    fields.required();
    if (!fields.complete() || !row->read(fields, message.body))
        return std::nullopt;
    return message;
}

QByteArray write(const Message &message)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    // Clamps to the schemas that can be written: 0 becomes 2 and 7 becomes 3.
    const quint32 schema = qBound<quint32>(2, message.schema, newestSchema);
    const TypeRow &row = kTypes[message.body.index()];
    out << magic << schema << quint32(row.type);
    out.setVersion(streamVersion(schema));
    Out fields(out);
    fields << message.id;
    row.write(fields, message.body);
    return bytes;
}

} // namespace kyv::wsjtx
