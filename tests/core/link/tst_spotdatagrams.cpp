/*
 * Feeds spot lines through a whole core and checks the XML datagrams its relay sends for them. The
 * fixture binds a loopback socket, writes that socket's address into the settings and calls
 * apply(). From then on each datagram that arrives is parsed into a hash and appended to a list
 * the tests read. Arrival needs the event loop, so checks after a feed wait with QTRY_ macros.
 * Target parsing and message building are static calls, tested without the network.
 */
#include "../lines/corefixture.h"
#include "link/spotdatagrams.h"

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <QXmlStreamReader>

using namespace kyv;
using test::spotLine;

namespace {

// A panadapter's view of one datagram: each element of <spot> by its name.
QHash<QString, QString> elementsOf(const QByteArray &datagram)
{
    QHash<QString, QString> out;
    QXmlStreamReader xml(datagram);
    // A root other than <spot> gives an empty hash, the same answer as broken XML, so a test sees
    // it as missing values.
    if (!xml.readNextStartElement() || xml.name() != u"spot")
        return {};
    // readElementText() stops at the element's own end tag, so the next round steps to the
    // following sibling, and </spot> ends the loop. An element nested inside a field raises a
    // reader error.
    while (xml.readNextStartElement())
        out.insert(xml.name().toString(), xml.readElementText());
    // The loop also ends on a parse error, so fields gathered up to that point are thrown away
    // rather than passed off as a whole message.
    if (xml.hasError())
        return {};
    return out;
}

// A panadapter listening for spots on a free port of 127.0.0.1.
struct Panadapter
{
    QUdpSocket socket;
    QList<QHash<QString, QString>> spots;

    Panadapter()
    {
        // Port 0 lets the system pick a free port; target() is meaningful only after this bind.
        socket.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            // One readyRead can stand for several datagrams and is not repeated for those left
            // unread, so the queue is drained here.
            while (socket.hasPendingDatagrams())
                spots << elementsOf(socket.receiveDatagram().data());
        });
    }
    QString target() const { return QStringLiteral("127.0.0.1:") + QString::number(socket.localPort()); }
    // One "action call" text per datagram in arrival order, such as "add K1ABC", so a test can
    // check order and content in one comparison.
    QStringList actions() const
    {
        QStringList out;
        for (const auto &s : spots)
            out << s.value(QStringLiteral("action")) + u' ' + s.value(QStringLiteral("dxcall"));
        return out;
    }
};

// The panadapter member is built before the constructor body runs, so its port is known when the
// relay's target is set.
struct Fixture : test::CoreFixture
{
    Panadapter panadapter;

    explicit Fixture(bool merge = true)
    {
        core.settings().mergeRepeats = merge;
        core.settings().myCall = QStringLiteral("G0TST");
        core.settings().relayUdpSpots = panadapter.target();
        // Settings are plain values; the relay takes up a changed target or page when apply() is
        // called, so each test that alters one calls it again.
        core.relay().apply();
    }
    SpotDatagrams &datagrams() { return core.relay().datagrams(); }
};

} // namespace

class TestSpotDatagrams : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void targets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address"); // empty: refused
        QTest::addColumn<int>("port");
        QTest::newRow("IPv4") << "127.0.0.1:12060" << "127.0.0.1" << 12060;
        // The blanks around the text are part of the case: they must be trimmed before parsing.
        QTest::newRow("a subnet's broadcast") << " 192.168.1.255:12060 " << "192.168.1.255" << 12060;
        QTest::newRow("IPv6 in brackets") << "[::1]:12060" << "::1" << 12060;
        QTest::newRow("localhost") << "localhost:9000" << "127.0.0.1" << 9000;
        QTest::newRow("no port") << "127.0.0.1" << "" << 0;
        QTest::newRow("port 0") << "127.0.0.1:0" << "" << 0;
        // 70000 is above 65535; cut down to a quint16 it would pass as port 4464.
        QTest::newRow("port too big") << "127.0.0.1:70000" << "" << 0;
        QTest::newRow("no host") << ":12060" << "" << 0;
        // Of host names only localhost, above, is accepted; another name is refused.
        QTest::newRow("a name") << "shack:12060" << "" << 0;
    }
    void targets()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QFETCH(int, port);
        QHostAddress parsed;
        quint16 parsedPort = 0;
        // The expected verdict comes from the address column: empty there means parseTarget() must
        // return false, and the outputs are then not looked at.
        QCOMPARE(SpotDatagrams::parseTarget(text, &parsed, &parsedPort), !address.isEmpty());
        if (address.isEmpty())
            return;
        QCOMPARE(parsed, QHostAddress(address));
        QCOMPARE(int(parsedPort), port);
    }

    // Each new row is an "add" with the spot's fields as loggers write them; a merged repeat
    // on the same frequency sends nothing, one that moved it deletes and adds; clearing the page
    // deletes each row.
    void rowsComeAndGoAsSpots()
    {
        Fixture f;
        QVERIFY(f.datagrams().isSending());
        // Three lines but two rows: OH6BG-# reports K1ABC on the same frequency as DL1XX-#, so it
        // merges and sends nothing.
        f.feed(spotLine("DL1XX-#", "14025.0", "K1ABC", "CW 15 dB 22 WPM CQ") + spotLine("G4ABC", "7074.0", "JA1XYZ", "FT8 -12")
               + spotLine("OH6BG-#", "14025.0", "K1ABC", "CW 18 dB 22 WPM CQ"));
        QTRY_COMPARE(f.panadapter.actions(), (QStringList{"add K1ABC", "add JA1XYZ"}));
        // A copy, because the list goes on growing as datagrams arrive.
        const QHash<QString, QString> first = f.panadapter.spots.first();
        QCOMPARE(first.value("frequency"), QStringLiteral("14025.0"));
        QCOMPARE(first.value("spottercall"), QStringLiteral("DL1XX-#"));
        QCOMPARE(first.value("mode"), QStringLiteral("CW"));
        QCOMPARE(first.value("comment"), QStringLiteral("CW 15 dB 22 WPM CQ"));
        QCOMPARE(first.value("StationName"), QStringLiteral("G0TST"));
        QCOMPARE(first.value("timestamp"), f.clock.currentUtc().toString(u"yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(f.panadapter.spots[1].value("mode"), QStringLiteral("FT8"));

        // 0.1 kHz off still counts as a repeat of the same row, but the frequency changed: one
        // delete and one add bring the total from 2 to 4.
        f.feed(spotLine("DK8NE-#", "14025.1", "K1ABC", "CW 18 dB 22 WPM CQ"));
        QTRY_COMPARE(f.panadapter.spots.size(), 4);
        QCOMPARE(f.panadapter.actions().mid(2), (QStringList{"delete K1ABC", "add K1ABC"}));
        // The delete carries the old frequency, the one the panadapter was given with the add.
        QCOMPARE(f.panadapter.spots[2].value("frequency"), QStringLiteral("14025.0"));
        QCOMPARE(f.panadapter.spots[3].value("frequency"), QStringLiteral("14025.1"));

        f.core.commands().clearEveryView();
        // Two rows are left on the page, so clearing adds two deletes: 4 + 2 = 6.
        QTRY_COMPARE(f.panadapter.spots.size(), 6);
        // Oldest first: the repeats took their row to the newest end.
        QCOMPARE(f.panadapter.actions().mid(4), (QStringList{"delete JA1XYZ", "delete K1ABC"}));
        QCOMPARE(f.panadapter.spots[5].value("frequency"), QStringLiteral("14025.1"));
    }

    // Rows that leave by number are deleted as they go; another page feeds only its own rows.
    void oldRowsAreDeletedAndPagesChooseTheirRows()
    {
        Fixture f(false);
        f.core.settings().keepRows = 100;
        // 101 different calls against a limit of 100 rows: 101 adds, and one delete for the
        // oldest, K0AB, make 102 datagrams.
        for (int i = 0; i < 101; ++i)
            f.feed(spotLine("G4ABC", "14025.0", QStringLiteral("K%1AB").arg(i), ""));
        QTRY_COMPARE(f.panadapter.spots.size(), 102);
        QCOMPARE(f.panadapter.actions().last(), QStringLiteral("delete K0AB"));

        f.core.settings().relayPage = int(Page::AlertCalls);
        f.core.relay().apply();
        // Emptied so that the check below speaks only of the W1AW spot.
        f.panadapter.spots.clear();
        f.feed(spotLine("G4ABC", "14025.0", QStringLiteral("W1AW"), ""));
        // That nothing comes cannot be waited for as a condition, so the event loop runs for 50 ms
        // and the list must still be empty.
        QTest::qWait(50);
        QVERIFY(f.panadapter.spots.isEmpty());
    }

    // What a spot carries cannot break the message: markup and quotes read back as written.
    void fieldsNeverBreakTheMessage()
    {
        SpotRow::Cells cells;
        cells[size_t(GridColumn::WhoHeardIt)] = QStringLiteral("G4<A>");
        cells[size_t(GridColumn::Frequency)] = QStringLiteral("14025.05");
        cells[size_t(GridColumn::Call)] = QStringLiteral("K1&BC");
        // \x01 is not allowed in XML 1.0 even when escaped, so it must be left out, while the
        // </comment> inside the text must come back as plain characters.
        cells[size_t(GridColumn::Comments)] = QStringLiteral("5NN <QRP> & \"73\" 'tu'</comment>\x01");
        const QByteArray datagram = SpotDatagrams::datagramOf(SpotRow(cells), 0, SpotDatagrams::Action::Delete, "G0&");
        const QHash<QString, QString> read = elementsOf(datagram);
        QCOMPARE(read.value("dxcall"), QStringLiteral("K1&BC"));
        QCOMPARE(read.value("spottercall"), QStringLiteral("G4<A>"));
        QCOMPARE(read.value("comment"), QStringLiteral("5NN <QRP> & \"73\" 'tu'</comment>"));
        QCOMPARE(read.value("frequency"), QStringLiteral("14025.05"));
        QCOMPARE(read.value("action"), QStringLiteral("delete"));
        QCOMPARE(read.value("StationName"), QStringLiteral("G0&"));
        // The hash has as many entries as the element table, so no field was lost and none added.
        QCOMPARE(read.size(), int(std::size(SpotDatagrams::elements)));
    }

    // A target that names no address and port is told, and nothing is sent; empty is off.
    void aBadTargetIsTold()
    {
        Fixture f;
        f.core.settings().relayUdpSpots = QStringLiteral("shack");
        f.core.relay().apply();
        QVERIFY(!f.datagrams().isSending());
        QCOMPARE(f.prompt.notices.size(), 1);
        QVERIFY(f.prompt.notices.first().prompt.contains(QStringLiteral("\"shack\" is no address and port")));
        // An empty target means off, not wrong: the notice count below stays at 1.
        f.core.settings().relayUdpSpots.clear();
        f.core.relay().apply();
        QVERIFY(!f.datagrams().isSending());
        QCOMPARE(f.prompt.notices.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSpotDatagrams)
#include "tst_spotdatagrams.moc"
