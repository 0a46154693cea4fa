#include "../lines/corefixture.h"
#include "config/logfile.h"
#include "link/wsjtxlink.h"
#include "scriptedwsjtx.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

using namespace kyv;

namespace {

const QByteArray kCty = "Germany:                  14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
                        "    DA,DB,DC,DD,DF,DG,DH,DJ,DK,DL,DM,DO,DP,DQ,DR;\r\n"
                        "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n"
                        "    AA,K,N,W;\r\n";
// DL worked on 20 m; the USA confirmed on 40 m in CW only, so a US call on 20 m is a new BAND.
const QByteArray kLog = "Test log <EOH>\n<CALL:5>DL1AB <BAND:3>20m <MODE:3>FT8 <EOR>\n"
                        "<CALL:4>W1AW <BAND:3>40m <MODE:2>CW <QSL_RCVD:1>Y <EOR>\n";

struct Fixture : test::CoreFixture
{
    QTemporaryDir dir;

    Fixture()
    {
        core.settings().ctyFile = write(QStringLiteral("cty.dat"), kCty);
        core.settings().adifFile = write(QStringLiteral("log.adi"), kLog);
        QSignalSpy loaded(&core.logFile(), &LogFile::loaded);
        core.loadCountries();
        loaded.wait();
        core.settings().wsjtxEnabled = true;
        core.settings().wsjtPort = QStringLiteral("0"); // any free port: tests run side by side
        core.wsjtx().apply();
    }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    const SpotGrid &all() const { return core.grids().allGrid; }
    QString lastCell(GridColumn column) const { return all().cell(int(column), all().rowCount() - 1); }
};

} // namespace

class TestWsjtxLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Heartbeat and status make an instance, alive while heartbeats come; Close ends it.
    void instancesComeAndGo()
    {
        Fixture f;
        QVERIFY(f.core.wsjtx().isListening());
        f.clock.ticks = 1000;
        test::ScriptedWsjtx wsjtx(f.core.wsjtx().port());
        QSignalSpy changed(&f.core.wsjtx(), &WsjtxLink::instancesChanged);
        wsjtx.send(wsjtx::Heartbeat{.maxSchema = 3, .version = QStringLiteral("2.6.1"), .revision = QString()});
        QTRY_COMPARE(f.core.wsjtx().instances().size(), 1);
        QVERIFY(f.core.wsjtx().isAlive());
        wsjtx.status(14074000);
        QTRY_COMPARE(f.core.wsjtx().instances().value(QStringLiteral("WSJT-X")).dialHz, quint64(14074000));
        QCOMPARE(f.core.wsjtx().instances().value(QStringLiteral("WSJT-X")).mode, QStringLiteral("FT8"));
        QCOMPARE(changed.count(), 2);
        *f.clock.ticks += WsjtxLink::aliveMs + 1;
        QVERIFY(!f.core.wsjtx().isAlive());
        wsjtx.send(wsjtx::Close{});
        QTRY_VERIFY(f.core.wsjtx().instances().isEmpty());
    }

    // A CQ decode is a row of "All" with the call, the dial plus the audio offset, the mode, the
    // SNR, the locator and the message, in the feed "WSJT-X"; a replayed one and, by default, one
    // that calls nobody's CQ are no spots.
    void cqDecodeBecomesASpot()
    {
        Fixture f;
        f.core.settings().columnsShown.fill(true);
        f.core.applyKeepLimits();
        test::ScriptedWsjtx wsjtx(f.core.wsjtx().port());
        wsjtx.status(14074000);
        wsjtx.decode("CQ K1ABC FN42");
        QTRY_COMPARE(f.all().rowCount(), 1);
        QCOMPARE(f.lastCell(GridColumn::Call), QStringLiteral("K1ABC"));
        QCOMPARE(f.lastCell(GridColumn::Frequency), QStringLiteral("14075.2"));
        QCOMPARE(f.lastCell(GridColumn::WhoHeardIt), QStringLiteral("G0TST-#"));
        QCOMPARE(f.lastCell(GridColumn::Grid), QStringLiteral("FN42"));
        QCOMPARE(f.lastCell(GridColumn::Mode), QStringLiteral("FT8"));
        QCOMPARE(f.lastCell(GridColumn::SNR), QStringLiteral("-10"));
        QCOMPARE(f.lastCell(GridColumn::Feed), QStringLiteral("WSJT-X"));
        QCOMPARE(f.lastCell(GridColumn::Need), QStringLiteral("BAND"));
        QVERIFY(f.lastCell(GridColumn::Comments).contains(QStringLiteral("CQ K1ABC FN42")));
        wsjtx.decode("CQ DX W1AW FN31", -3, 900, false);   // replayed
        wsjtx.decode("G0TST K1ABC -12", -12, 1200);         // no CQ
        wsjtx.decode("CQ DX DL2XX JO62", -5, 600);
        QTRY_COMPARE(f.all().rowCount(), 2);
        QCOMPARE(f.lastCell(GridColumn::Call), QStringLiteral("DL2XX"));
        f.core.settings().wsjtxSpots = int(Settings::WsjtxSpots::EveryCall);
        wsjtx.decode("G0TST N1XX -12", -12, 1500);
        QTRY_COMPARE(f.all().rowCount(), 3);
        QCOMPARE(f.lastCell(GridColumn::Call), QStringLiteral("N1XX"));
    }

    // What WSJT-X writes of a call: CQ words, hashed calls, locators and reports told apart.
    void decodedCalls_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("cq");
        QTest::newRow("CQ") << "CQ K1ABC FN42" << "K1ABC" << "FN42" << true;
        QTest::newRow("CQ DX") << "CQ DX K1ABC FN42" << "K1ABC" << "FN42" << true;
        QTest::newRow("CQ POTA, no locator") << "CQ POTA K1ABC" << "K1ABC" << "" << true;
        QTest::newRow("CQ with a number") << "CQ 290 K1ABC FN42" << "K1ABC" << "FN42" << true;
        QTest::newRow("QRZ") << "QRZ DL2XX JO62" << "DL2XX" << "JO62" << true;
        QTest::newRow("portable") << "CQ EA8/DL2XX IL18" << "EA8/DL2XX" << "IL18" << true;
        QTest::newRow("hashed call") << "<PJ4/K1ABC> G0TST -10" << "G0TST" << "" << false;
        QTest::newRow("answer with a report") << "G0TST K1ABC -12" << "K1ABC" << "" << false;
        QTest::newRow("RR73 is no locator") << "G0TST K1ABC RR73" << "K1ABC" << "" << false;
        QTest::newRow("free text") << "TNX 73 GL" << "" << "" << false;
        QTest::newRow("empty") << "" << "" << "" << false;
    }
    void decodedCalls()
    {
        QFETCH(QString, message);
        QFETCH(QString, call);
        QFETCH(QString, grid);
        QFETCH(bool, cq);
        const WsjtxLink::DecodedCall heard = WsjtxLink::callOf(message);
        QCOMPARE(heard.call, call);
        QCOMPARE(heard.grid, grid);
        QCOMPARE(heard.callsCq, call.isEmpty() ? false : cq);
    }

    // A needed call is highlighted back to WSJT-X in its mark's colour; logged, it counts at once:
    // the highlight goes, the next spot of it on the band is a dupe, and the DX alert panel takes it.
    void loggedContactCountsAtOnce()
    {
        Fixture f;
        f.core.session().connected = true; // a sibling's contact fills the panel only then too
        test::ScriptedWsjtx wsjtx(f.core.wsjtx().port());
        wsjtx.status(14074000);
        wsjtx.decode("CQ K1ABC FN42");
        const QString newColour = toQColor(f.core.settings().needColours[1], QPalette()).name(); // BAND
        QTRY_COMPARE(wsjtx.highlights(), QStringList{"K1ABC " + newColour});
        QCOMPARE(f.core.wsjtx().highlightedCalls(), QStringList{"K1ABC"});

        wsjtx::QsoLogged logged;
        logged.timeOff = QDateTime(QDate(2027, 1, 3), QTime(12, 2), Qt::UTC);
        logged.dxCall = QStringLiteral("K1ABC");
        logged.dxGrid = QStringLiteral("FN42");
        logged.txHz = 14075200;
        logged.mode = QStringLiteral("FT8");
        logged.reportSent = QStringLiteral("-10");
        wsjtx.send(logged);
        QTRY_COMPARE(f.core.controls().alertPanelCall, QStringLiteral("K1ABC"));
        QCOMPARE(f.core.controls().alertPanelFrequency, QStringLiteral("14075.2"));
        QTRY_COMPARE(wsjtx.highlights(), (QStringList{"K1ABC " + newColour, "K1ABC none"}));
        QVERIFY(f.core.wsjtx().highlightedCalls().isEmpty());
        wsjtx.decode("CQ K1ABC FN42", -8);
        QTRY_COMPARE(f.all().rowCount(), 2);
        QCOMPARE(f.lastCell(GridColumn::Need), QStringLiteral("DUPE"));

        // The log file read again does not forget it.
        QSignalSpy loaded(&f.core.logFile(), &LogFile::loaded);
        f.core.logFile().setSource(f.core.settings().adifFile, false);
        QVERIFY(loaded.wait());
        QCOMPARE(f.core.worked().markOf(u"K1ABC", 14075.2, u"FT8"), NeedMark::Dupe);
    }

    // Logged ADIF, which comes beside QSO Logged, counts in the log and announces nothing.
    void loggedAdifCountsWithoutAnnouncing()
    {
        Fixture f;
        f.core.session().connected = true;
        test::ScriptedWsjtx wsjtx(f.core.wsjtx().port());
        QCOMPARE(f.core.worked().markOf(u"W1XYZ", 14074.0, u"FT8"), NeedMark::Band);
        wsjtx.send(wsjtx::LoggedAdif{.adif = QStringLiteral("<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n"
                                                            "<call:5>W1XYZ <band:3>20m <mode:3>FT8 <eor>")});
        QTRY_COMPARE(f.core.worked().markOf(u"W1XYZ", 14074.0, u"FT8"), NeedMark::Dupe);
        QVERIFY(f.core.controls().alertPanelCall.isEmpty());
    }

    // A click on the spot answers the decode: Reply carries the decode's own fields.
    void replyAnswersTheDecode()
    {
        Fixture f;
        test::ScriptedWsjtx wsjtx(f.core.wsjtx().port());
        wsjtx.status(7074000);
        wsjtx.decode("CQ DL2XX JO62", -7, 1734);
        QTRY_COMPARE(f.all().rowCount(), 1);
        QVERIFY(!f.core.wsjtx().replyTo(QStringLiteral("W1AW")));
        QVERIFY(f.core.wsjtx().replyTo(QStringLiteral("DL2XX")));
        QTRY_VERIFY(std::any_of(wsjtx.received.cbegin(), wsjtx.received.cend(),
                                [](const wsjtx::Message &m) { return std::holds_alternative<wsjtx::Reply>(m.body); }));
        const auto reply = std::find_if(wsjtx.received.cbegin(), wsjtx.received.cend(), [](const wsjtx::Message &m) {
            return std::holds_alternative<wsjtx::Reply>(m.body);
        });
        const wsjtx::Reply &r = std::get<wsjtx::Reply>(reply->body);
        QCOMPARE(reply->id, QStringLiteral("WSJT-X"));
        QCOMPARE(r.line.message, QStringLiteral("CQ DL2XX JO62"));
        QCOMPARE(r.line.snr, -7);
        QCOMPARE(r.line.deltaFrequency, 1734u);
        QCOMPARE(r.line.time, QTime(12, 0, 15));
        QCOMPARE(r.line.mode, QStringLiteral("~"));
        // A click on its band-map label answers it too.
        const auto replies = [&wsjtx] {
            return std::count_if(wsjtx.received.cbegin(), wsjtx.received.cend(),
                                 [](const wsjtx::Message &m) { return std::holds_alternative<wsjtx::Reply>(m.body); });
        };
        f.core.tuneToSpot(QStringLiteral("DL2XX"), QStringLiteral("7075.7"));
        QTRY_COMPARE(replies(), 2);
    }

    // Switched off, nothing listens and every Part's behaviour stays.
    void offListensToNothing()
    {
        Fixture f;
        f.core.settings().wsjtxEnabled = false;
        f.core.wsjtx().apply();
        QVERIFY(!f.core.wsjtx().isListening());
    }

    // A port another program holds is a notice that names the multicast group; nothing waits.
    void heldPortIsANotice()
    {
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
        Fixture f;
        f.core.settings().wsjtPort = QString::number(holder.localPort());
        f.core.wsjtx().apply();
        QVERIFY(!f.core.wsjtx().isListening());
        QVERIFY(f.prompt.calls.isEmpty() && f.prompt.errors.isEmpty());
        QCOMPARE(f.prompt.notices.size(), 1);
        QVERIFY(f.prompt.notices[0].prompt.contains(QStringLiteral("multicast group")));
    }
};

QTEST_GUILESS_MAIN(TestWsjtxLink)
#include "tst_wsjtxlink.moc"
