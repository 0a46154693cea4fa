/*
 * Checks the station setup at three depths: the callsign, locator and host rules one value at a
 * time, the bundled node list against those same rules, and a whole apply from typed values to a
 * logged-in session. The rules return a problem text, and an empty text means the value is taken.
 * The apply test runs a sample node on this machine, so its steps build on each other: a refused
 * apply first, then one that only stores, then one that also connects.
 */
#include "../link/linkfixture.h"
#include "samplenodeoptions.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace kyv;

class TestStationSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // What a first-time operator may type in each box, and whether the setup takes it.
    void valuesAreChecked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        // The box name goes into the row's tag as well, because the same text may appear under
        // several boxes: the empty text gives the tags "call ", "locator " and "host ".
        const auto row = [](const char *box, const char *text, bool taken) {
            QTest::newRow(qPrintable(QLatin1String(box) + u' ' + QLatin1String(text))) << QString::fromLatin1(box)
                                                                                        << QString::fromLatin1(text) << taken;
        };
        row("call", "G0TST", true);
        row("call", "dl1abc", true);
        row("call", "9A1A", true);
        row("call", "3DA0RS", true);
        row("call", "K1ABC/P", true);
        row("call", "VP2V/G0TST", true);
        row("call", "G0TST-2", true);
        row("call", " W1AW ", true);
        row("call", "", false);
        row("call", "CALLSIGN", false);
        row("call", "G0", false);
        row("call", "12345A", false);
        row("call", "G0TST!", false);
        // A blank inside the call is refused, while the blanks around " W1AW " above are not.
        row("call", "G0 TST", false);
        row("call", "K1ABC-123", false);
        row("locator", "JO01", true);
        row("locator", "jo01ab", true);
        row("locator", "RR99XX", true);
        row("locator", "", false);
        row("locator", "GRID", false);
        row("locator", "JO0", false);
        row("locator", "JO01A", false);
        // Locator letters have two ranges. The first pair runs from A to R, so RR99XX passes and
        // SA01 does not; the third pair runs from A to X, so JO01AY fails by one letter.
        row("locator", "SA01", false);
        row("locator", "JO01AY", false);
        row("locator", "JO01AB12", false);
        row("host", "ve7cc.net:23", true);
        row("host", "127.0.0.1:7300", true);
        row("host", "dxc.nc7j.com", true);
        row("host", "", false);
        // The port may be left out together with its colon, as in dxc.nc7j.com, but a colon needs
        // a number after it, from 1 to 65535: 70000 and 0 both fail.
        row("host", "ve7cc.net:", false);
        row("host", "ve7cc.net:70000", false);
        row("host", "ve7cc.net:0", false);
        row("host", "telnet://ve7cc.net", false);
        row("host", "host name:23", false);
    }

    void valuesAreChecked()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        // Every box name other than "call" and "locator" ends up at the host rule, so a misspelled
        // name in the table would be checked as a host.
        const QString problem = box == u"call" ? StationSetup::callsignProblem(text)
            : box == u"locator"                ? StationSetup::locatorProblem(text)
                                               : StationSetup::hostProblem(text);
        QCOMPARE(problem.isEmpty(), taken);
    }

    // Every bundled node is an address the host box and the session take.
    void bundledNodesAreUsable()
    {
        QVERIFY(StationSetup::knownNodes().size() >= 5);
        for (const StationSetup::KnownNode &node : StationSetup::knownNodes()) {
            QVERIFY2(StationSetup::hostProblem(QString::fromLatin1(node.host)).isEmpty(), node.host);
            // The host rule alone would also pass an address without a port; the list has to spell
            // the port out.
            QVERIFY(QString::fromLatin1(node.host).contains(u':'));
            QVERIFY(qstrlen(node.description) > 5);
            // The node program its description names is the kind it carries, as its greeting
            // will tell the session.
            const NodeKind named = nodeKindNamedIn(QString::fromLatin1(node.description));
            // A description that names no node program gives Unknown and passes; only a name that
            // contradicts the kind fails.
            QVERIFY2(named == NodeKind::Unknown || named == node.kind, node.host);
        }
        // One local list supplies both begin and end, so the iterators belong to the same
        // container.
        const auto kinds = StationSetup::knownNodes();
        QVERIFY(std::any_of(kinds.begin(), kinds.end(), [](const auto &n) { return n.kind == NodeKind::RBN; }));
        QVERIFY(std::any_of(kinds.begin(), kinds.end(), [](const auto &n) { return n.kind == NodeKind::CCCluster; }));
    }

    // A wrong value changes nothing; right ones are kept in the settings file at once, the node
    // joins the host list once, and "Connect now" logs in.
    void applyKeepsAndConnects()
    {
        tools::SampleNode node{test::instantSampleNode()};
        // The node must listen before its port is read for the host text below.
        QVERIFY(node.listen());
        test::LinkFixture f;
        StationSetup &setup = f.core.stationSetup();
        const QString host = QStringLiteral("127.0.0.1:") + QString::number(node.port());
        QString error;
        // Only the locator is wrong here, yet the good call is not stored and no connection
        // starts, although connecting was asked for.
        QVERIFY(!setup.apply(QStringLiteral("G0TST"), QStringLiteral("JO0"), host, true, &error));
        QCOMPARE(error, StationSetup::locatorProblem(QStringLiteral("JO0")));
        QVERIFY(!Settings::isCallsignSet(f.core.settings().myCall));
        QCOMPARE(f.core.cluster().phase(), SessionPhase::Idle);

        QVERIFY(setup.apply(QStringLiteral("g0tst"), QStringLiteral("jo01AB"), host, false));
        QCOMPARE(f.core.settings().myCall, QStringLiteral("G0TST"));
        // Case is put in order on the way in: jo01AB is kept as JO01ab, the call as capitals.
        QCOMPARE(f.core.settings().myGrid, QStringLiteral("JO01ab"));
        QCOMPARE(f.core.controls().chosenHost, host);
        QCOMPARE(f.core.controls().hostList.count(host), 1);
        // Nothing here calls a save, so finding the values in the file shows that apply wrote them
        // itself.
        QFile ini(f.core.settingsFilePath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray saved = ini.readAll();
        QVERIFY(saved.contains("Mycall=G0TST\r\n"));
        QVERIFY(saved.contains(host.toLatin1()));
        QVERIFY(saved.contains("Auto Connect=0\r\n"));
        QCOMPARE(f.core.cluster().phase(), SessionPhase::Idle);

        // "Connect now": connected now, and at each start from now on.
        QVERIFY(setup.apply(QStringLiteral("G0TST"), QStringLiteral("JO01ab"), host, true));
        QCOMPARE(f.core.controls().hostList.count(host), 1);
        QFile again(f.core.settingsFilePath()); // written anew, not over the old one
        QVERIFY(again.open(QIODevice::ReadOnly));
        QVERIFY(again.readAll().contains("Auto Connect=1\r\n"));
        // Login needs the event loop for its exchange with the node, so both ends are polled
        // instead of checked once.
        QTRY_VERIFY(f.core.session().loggedIn);
        QTRY_COMPARE(node.userCount(), 1);
    }
};

QTEST_MAIN(TestStationSetup)
#include "tst_stationsetup.moc"
