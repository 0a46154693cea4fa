/*
 * Checks the reader and the writer of WSJT-X datagrams without a socket. Frame chains hand-built
 * bytes, wsjtx::read() turns them into an optional Message, and describe() flattens that to one
 * line of text, so a table row needs just a datagram and the line it should give. The writer is
 * first compared with such frames byte for byte, then fed back through the reader. That last test
 * alone would miss a mistake made the same way on both sides, which is why the byte comparisons
 * stand beside it.
 */
#include "link/wsjtxmessages.h"

#include <QTest>

using namespace kyv;
using namespace kyv::wsjtx;

namespace {

// Frames put together byte by byte, as WSJT-X's NetworkMessage.hpp lays them out, so that the
// reader is checked against the layout and not against the writer.
class Frame
{
public:
    // The header that comes before every body: magic, schema, type, id. The magic can be replaced
    // through head, so that a row can send a wrong one.
    Frame(quint32 schema, quint32 type, const char *id, quint32 head = magic)
    {
        u32(head).u32(schema).u32(type).utf8(id);
    }
    // Returns the frame itself so that calls chain in wire order. The wider integers are built
    // from this one, high half first, which gives big-endian bytes on whatever host runs the test.
    Frame &u8(quint8 v)
    {
        m_bytes.append(char(v));
        return *this;
    }
    Frame &boolean(bool v) { return u8(v ? 1 : 0); }
    Frame &u16(quint16 v) { return u8(quint8(v >> 8)).u8(quint8(v)); }
    Frame &u32(quint32 v) { return u16(quint16(v >> 16)).u16(quint16(v)); }
    Frame &u64(quint64 v) { return u32(quint32(v >> 32)).u32(quint32(v)); }
    Frame &f64(double v)
    {
        // The double goes out as its raw 64 bits, high byte first; -1.5 becomes bf f8 and six zero
        // bytes. memcpy takes the bits without reading the double through a pointer of another
        // type.
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return u64(bits);
    }
    Frame &utf8(const char *text)
    {
        // Null and empty strings differ on the wire: null is the length 0xffffffff with nothing
        // after it, empty is the length 0.
        if (!text)
            return u32(0xffffffff);
        const QByteArray bytes(text);
        // The length counts UTF-8 bytes, not characters.
        u32(quint32(bytes.size()));
        m_bytes.append(bytes);
        return *this;
    }
    // Milliseconds since midnight: 12:00:15 is 43215 seconds, sent as 43215000.
    Frame &time(int h, int m, int s) { return u32(quint32(((h * 60 + m) * 60 + s) * 1000)); }
    // A UTC QDateTime of the Qt 5.2/5.4 stream.
    Frame &utc(int y, int mo, int d, int h, int mi, int s)
    {
        // The Julian day in 64 bits, the milliseconds of the day in 32, then the time spec, where
        // 1 stands for UTC.
        return u64(quint64(QDate(y, mo, d).toJulianDay())).time(h, mi, s).u8(1);
    }
    // A QColor as QDataStream lays it out: spec 1 for RGB, then alpha, red, green, blue and a
    // padding word. Multiplying by 257 spreads 8 bits over 16, so 255 becomes 65535 and 0 stays 0.
    Frame &rgb(int r, int g, int b) { return u8(1).u16(0xffff).u16(quint16(r * 257)).u16(quint16(g * 257)).u16(quint16(b * 257)).u16(0); }
    // Spec 0 marks the colour as invalid, yet alpha is still full, as in a default QColor.
    Frame &invalidColour() { return u8(0).u16(0xffff).u16(0).u16(0).u16(0).u16(0); }
    // Drops bytes from the end, to make a datagram that stops inside a field.
    Frame &cut(int bytes)
    {
        m_bytes.chop(bytes);
        return *this;
    }
    // Rows still spell out QByteArray(...), because QTest's << takes the type it is handed and
    // that type has to match the column's.
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Makes a null string visible. Joined as it is, it would look the same as an empty one, and the
// rows tell the two apart.
QString text(const QString &s)
{
    return s.isNull() ? QStringLiteral("(null)") : s;
}

// One line for a message, field by field.
QString describe(const std::optional<Message> &message)
{
    // Stands for a datagram the reader refused.
    if (!message)
        return QStringLiteral("none");
    const Message &m = *message;
    QStringList out{QString::number(m.schema), text(m.id)};
    // Shared by Decode and Reply, which both carry a DecodedLine. The number is printed with six
    // significant digits, so 0.2 reads as 0.2.
    const auto line = [&out](const DecodedLine &l) {
        out << l.time.toString(QStringLiteral("HH:mm:ss")) << QString::number(l.snr) << QString::number(l.deltaTime)
            << QString::number(l.deltaFrequency) << text(l.mode) << text(l.message) << QString::number(l.lowConfidence);
    };
    std::visit(
        [&](const auto &b) {
            using T = std::decay_t<decltype(b)>;
            if constexpr (std::is_same_v<T, Heartbeat>) {
                out << "Heartbeat" << QString::number(b.maxSchema) << text(b.version) << text(b.revision);
            } else if constexpr (std::is_same_v<T, Status>) {
                out << "Status" << QString::number(b.dialHz) << text(b.mode) << text(b.dxCall) << QString::number(b.decoding)
                    << QString::number(b.rxDf) << text(b.deCall) << text(b.deGrid) << QString::number(b.specialOperation)
                    << QString::number(b.trPeriod) << text(b.configurationName);
            } else if constexpr (std::is_same_v<T, Decode>) {
                out << "Decode" << QString::number(b.isNew);
                line(b.line);
                out << QString::number(b.offAir);
            } else if constexpr (std::is_same_v<T, Clear>) {
                out << "Clear" << QString::number(b.window);
            } else if constexpr (std::is_same_v<T, Reply>) {
                out << "Reply";
                line(b.line);
                out << QString::number(b.modifiers);
            } else if constexpr (std::is_same_v<T, QsoLogged>) {
                // Converting to UTC keeps the text the same in any time zone of the test machine.
                // An invalid time gives an empty string, seen in the rows as two spaces in a row.
                out << "QsoLogged" << b.timeOff.toUTC().toString(Qt::ISODate) << text(b.dxCall) << text(b.dxGrid)
                    << QString::number(b.txHz) << text(b.mode) << text(b.reportSent) << text(b.reportReceived)
                    << b.timeOn.toUTC().toString(Qt::ISODate) << text(b.myCall) << text(b.propagationMode);
            } else if constexpr (std::is_same_v<T, Close>) {
                out << "Close";
            } else if constexpr (std::is_same_v<T, LoggedAdif>) {
                out << "LoggedAdif" << text(b.adif);
            } else {
                // The last branch takes whatever type is not named above, so a new alternative of
                // Body needs its own branch before it. An invalid colour has the name #000000,
                // just as black has, so the validity of the background is printed too.
                out << "Highlight" << text(b.call) << b.background.name() << QString::number(b.background.isValid())
                    << b.foreground.name() << QString::number(b.highlightLast);
            }
        },
        m.body);
    return out.join(u' ');
}

// A Status up to and including its decoding flag, the shortest form the rows expect to be
// accepted. Rows append the later fields or cut into these.
Frame status(quint32 schema)
{
    // The chain ends in a reference to the temporary Frame; std::move lets the returned Frame take
    // over its bytes instead of copying them.
    return std::move(Frame(schema, 1, "WSJT-X")
                         .u64(14074000)
                         .utf8("FT8")
                         .utf8("K1ABC")
                         .utf8("-10")
                         .utf8("FT8")
                         .boolean(false)
                         .boolean(false)
                         .boolean(true));
}

} // namespace

class TestWsjtxMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs this with the slot of the same name without _data and runs that slot once for
    // each row.
    void readerTakesEachTypeApart_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("read");
        // The expected line ends in a space because the revision is empty, not null.
        QTest::newRow("heartbeat, schema 3")
            << QByteArray(Frame(3, 0, "WSJT-X").u32(3).utf8("2.6.1").utf8("")) << "3 WSJT-X Heartbeat 3 2.6.1 ";
        QTest::newRow("heartbeat of a peer before schema 3: the id alone")
            << QByteArray(Frame(2, 0, "WSJT-X")) << "2 WSJT-X Heartbeat 2 (null) (null)";
        // The second 1500, FN42 and 0xffffffff do not show in the expected line, but the reader
        // has to step over them at their right widths for 15 and Default to come out.
        QTest::newRow("status, every field")
            << QByteArray(status(2).u32(1500).u32(1500).utf8("G0TST").utf8("IO91").utf8("FN42").boolean(false)
                              .utf8("").boolean(false).u8(0).u32(0xffffffff).u32(15).utf8("Default"))
            << "2 WSJT-X Status 14074000 FT8 K1ABC 1 1500 G0TST IO91 0 15 Default";
        // Fields that were not sent keep their defaults: null strings, 0, and 4294967295 for the
        // period.
        QTest::newRow("status that stops after its first fields, as older ones do")
            << QByteArray(status(2)) << "2 WSJT-X Status 14074000 FT8 K1ABC 1 0 (null) (null) 0 4294967295 (null)";
        // The missing byte is the decoding flag, so the whole message is refused rather than
        // filled in.
        QTest::newRow("status cut inside its first fields") << QByteArray(status(2).cut(1)) << "none";
        // The trailing 77 must be ignored, not make the datagram invalid.
        QTest::newRow("decode, with a field of a newer version after it")
            << QByteArray(Frame(3, 2, "WSJT-X").boolean(true).time(12, 0, 15).u32(quint32(-10)).f64(0.2).u32(1200)
                              .utf8("~").utf8("CQ K1ABC FN42").boolean(false).boolean(true).u32(77))
            << "3 WSJT-X Decode 1 12:00:15 -10 0.2 1200 ~ CQ K1ABC FN42 0 1";
        // A null message is accepted since its length field is there; the two flags missing after
        // it read as 0. In the next decode row the length field itself is missing, and nothing is
        // read.
        QTest::newRow("decode of a replay, message null")
            << QByteArray(Frame(2, 2, "JTDX").boolean(false).time(23, 59, 45).u32(5).f64(-1.5).u32(300).utf8("+")
                              .utf8(nullptr))
            << "2 JTDX Decode 0 23:59:45 5 -1.5 300 + (null) 0 0";
        QTest::newRow("decode cut before its message")
            << QByteArray(Frame(2, 2, "WSJT-X").boolean(true).time(12, 0, 15).u32(0).f64(0).u32(1200).utf8("~"))
            << "none";
        QTest::newRow("qso logged")
            << QByteArray(Frame(2, 5, "WSJT-X").utc(2027, 1, 3, 12, 1, 0).utf8("K1ABC").utf8("FN42").u64(14075200)
                              .utf8("FT8").utf8("-12").utf8("-08").utf8("100").utf8("").utf8("Bob")
                              .utc(2027, 1, 3, 12, 0, 0).utf8("").utf8("G0TST").utf8("IO91").utf8("").utf8("")
                              .utf8(""))
            << "2 WSJT-X QsoLogged 2027-01-03T12:01:00Z K1ABC FN42 14075200 FT8 -12 -08 2027-01-03T12:00:00Z G0TST ";
        // The empty grid and the missing time on each leave a double space; the fields after that
        // time were not sent and stay null.
        QTest::newRow("qso logged of an older version: no time on and after")
            << QByteArray(Frame(2, 5, "JTDX").utc(2027, 1, 3, 12, 1, 0).utf8("K1ABC").utf8("").u64(7074000)
                              .utf8("FT8").utf8("-12").utf8("-08").utf8("").utf8("").utf8(""))
            << "2 JTDX QsoLogged 2027-01-03T12:01:00Z K1ABC  7074000 FT8 -12 -08  (null) (null)";
        // A time past the end of the day: the day's start, as Qt 6 makes a date with no time.
        QTest::newRow("qso logged with a time out of range")
            << QByteArray(Frame(2, 5, "WSJT-X").u64(2461409).u32(0x7fffffff).u8(1).utf8("K1ABC").utf8("FN42")
                              .u64(14075200).utf8("FT8").utf8("-12").utf8("-08").utf8("").utf8("").utf8(""))
            << "2 WSJT-X QsoLogged 2027-01-03T00:00:00Z K1ABC FN42 14075200 FT8 -12 -08  (null) (null)";
        QTest::newRow("logged adif")
            << QByteArray(Frame(3, 12, "WSJT-X").utf8("<adif_ver:5>3.1.0\n<EOH>\n<call:5>K1ABC <EOR>"))
            << "3 WSJT-X LoggedAdif <adif_ver:5>3.1.0\n<EOH>\n<call:5>K1ABC <EOR>";
        QTest::newRow("close") << QByteArray(Frame(2, 6, "WSJT-X")) << "2 WSJT-X Close";
        QTest::newRow("clear, as WSJT-X sends it: no window") << QByteArray(Frame(2, 3, "WSJT-X")) << "2 WSJT-X Clear 0";
        QTest::newRow("a newer schema is read as the newest known")
            << QByteArray(Frame(4, 6, "WSJT-X")) << "3 WSJT-X Close";
        QTest::newRow("wrong magic") << QByteArray(Frame(2, 6, "WSJT-X", 0xadbccbdb)) << "none";
        QTest::newRow("schema 1") << QByteArray(Frame(1, 6, "WSJT-X")) << "none";
        QTest::newRow("a type it does not take: Replay") << QByteArray(Frame(2, 7, "WSJT-X")) << "none";
        QTest::newRow("a type it does not know") << QByteArray(Frame(2, 99, "WSJT-X")) << "none";
        // Cutting six bytes removes the letters of the id but leaves its length of 6. Only four
        // bytes follow, so the id claims two more than the datagram holds.
        QTest::newRow("an id longer than the datagram")
            << QByteArray(Frame(2, 6, "WSJT-X").cut(6).u32(0x7fffffff)) << "none";
        QTest::newRow("empty") << QByteArray() << "none";
        QTest::newRow("a station link line") << QByteArray("KYVLog,0,HELLO\r\n") << "none";
    }
    void readerTakesEachTypeApart()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, read);
        // The qualifier is needed: QFETCH has just declared a local string called read, which
        // hides the function.
        QCOMPARE(describe(wsjtx::read(datagram)), read);
    }

    // What is sent is laid out as WSJT-X reads it.
    void writerLaysOutAsTheProtocolSays()
    {
        Reply reply{.line = {.time = QTime(12, 0, 15), .snr = -10, .deltaTime = 0.2, .deltaFrequency = 1200,
                             .mode = QStringLiteral("~"), .message = QStringLiteral("CQ K1ABC FN42"), .lowConfidence = false},
                    .modifiers = 0x02}; // as with Shift held
        QCOMPARE(write({.schema = 2, .id = QStringLiteral("WSJT-X"), .body = reply}),
                 QByteArray(Frame(2, 4, "WSJT-X").time(12, 0, 15).u32(quint32(-10)).f64(0.2).u32(1200).utf8("~")
                                .utf8("CQ K1ABC FN42").boolean(false).u8(0x02)));
        const HighlightCallsign mark{.call = QStringLiteral("K1ABC"), .background = QColor(255, 0, 0),
                                     .foreground = QColor(255, 255, 255), .highlightLast = true};
        QCOMPARE(write({.schema = 3, .id = QStringLiteral("WSJT-X"), .body = mark}),
                 QByteArray(Frame(3, 13, "WSJT-X").utf8("K1ABC").rgb(255, 0, 0).rgb(255, 255, 255).boolean(true)));
        // Default colours must go out as invalid ones, not as black.
        const HighlightCallsign cleared{.call = QStringLiteral("K1ABC"), .background = {}, .foreground = {},
                                        .highlightLast = false};
        QCOMPARE(write({.schema = 3, .id = QStringLiteral("WSJT-X"), .body = cleared}),
                 QByteArray(Frame(3, 13, "WSJT-X").utf8("K1ABC").invalidColour().invalidColour().boolean(false)));
    }

    // Every type written is read back as it was, in both schemas.
    void writtenMessagesReadBack()
    {
        // Fields left unset here are part of the test: null strings must come back null, since
        // describe() shows them apart from empty ones.
        QsoLogged logged;
        logged.timeOff = QDateTime(QDate(2027, 1, 3), QTime(12, 1), Qt::UTC);
        logged.timeOn = QDateTime(QDate(2027, 1, 3), QTime(12, 0), Qt::UTC);
        logged.dxCall = QStringLiteral("JA1XYZ");
        logged.txHz = 21074500;
        logged.propagationMode = QStringLiteral("F2");
        Status status;
        status.dialHz = 7074000;
        status.configurationName = QStringLiteral("Default");
        const Body bodies[] = {Heartbeat{.maxSchema = 3, .version = QStringLiteral("2.6.1"), .revision = QString()},
                               status,
                               Decode{.isNew = true, .line = {.time = QTime(1, 2, 3), .snr = 3, .deltaTime = -0.1,
                                                               .deltaFrequency = 2400, .mode = QStringLiteral("+"),
                                                               .message = QStringLiteral("CQ DX DL1AB JO62"),
                                                               .lowConfidence = true},
                                      .offAir = false},
                               Clear{.window = 2},
                               Reply{},
                               logged,
                               Close{},
                               LoggedAdif{.adif = QStringLiteral("<call:6>JA1XYZ <EOR>")},
                               HighlightCallsign{.call = QStringLiteral("JA1XYZ"), .background = QColor(Qt::yellow),
                                                 .foreground = QColor(Qt::black), .highlightLast = false}};
        for (const quint32 schema : {2u, 3u}) {
            for (const Body &body : bodies) {
                const Message sent{.schema = schema, .id = QStringLiteral("WSJT-X"), .body = body};
                const std::optional<Message> back = wsjtx::read(write(sent));
                // Stops before back is dereferenced, and names the type that failed by its number.
                QVERIFY2(back, qPrintable(QString::number(int(typeOf(body)))));
                QCOMPARE(typeOf(back->body), typeOf(body));
                // Compares through describe(), so a field it does not print is not checked here.
                QCOMPARE(describe(back), describe(sent));
            }
        }
    }
};

// Runs on a QCoreApplication without a display; QColor is a plain value and needs no GUI
// application.
QTEST_GUILESS_MAIN(TestWsjtxMessages)
#include "tst_wsjtxmessages.moc"
