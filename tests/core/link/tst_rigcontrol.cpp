#include "clustercore.h"
#include "fakes.h"
#include "link/linkmessages.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

namespace {
// Hamlib's rigctld with its dummy rig on a free port of 127.0.0.1.
class Rigctld
{
public:
    explicit Rigctld(quint16 port = 0)
        : m_port(port ? port : freePort())
    {
    }
    ~Rigctld() { stop(); }
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("rigctld"));
        if (program.isEmpty())
            return false;
        m_process.start(program, {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(m_port)});
        if (!m_process.waitForStarted(3000))
            return false;
        // Ready once it takes connections.
        return QTest::qWaitFor([this] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            return probe.waitForConnected(100);
        }, 5000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    quint16 port() const { return m_port; }
    // One command on a connection of its own; the answer's first line. rigctld now and then
    // leaves a new connection unanswered on a loaded machine: that one is asked again, anew.
    QString ask(const QByteArray &command) const
    {
        QString answer;
        for (int attempt = 0; attempt < 3; ++attempt) {
            answer = askOnce(command);
            if (answer != u"<no answer>")
                break;
        }
        return answer;
    }

private:
    QString askOnce(const QByteArray &command) const
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, m_port);
        if (!s.waitForConnected(2000))
            return QStringLiteral("<no connection>");
        s.write(command + '\n');
        if (!QTest::qWaitFor([&] { return s.canReadLine() || s.waitForReadyRead(50); }, 5000))
            return QStringLiteral("<no answer>");
        return QString::fromLatin1(s.readLine().trimmed());
    }

    static quint16 freePort()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        return server.serverPort();
    }
    quint16 m_port;
    QProcess m_process;
};

struct Fixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};

    explicit Fixture(quint16 port)
    {
        core.settings().rigEnabled = true;
        core.settings().rigPort = port;
        core.settings().debugOn = true;
        core.debug().showUdpOut = true;
    }
    bool settled() { return QTest::qWaitFor([this] { return core.rig().idle() && core.rig().isConnected(); }, 5000); }
};
} // namespace

class TestRigControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A radio message tunes the rig: frequency, then the band's mode below its limit.
    void radioMessageTunesTheRig()
    {
        Rigctld rigctld;
        QVERIFY2(rigctld.start(), "rigctld (Debian package libhamlib-utils) is needed");
        Fixture f(rigctld.port());
        QSignalSpy state(&f.core.rig(), &RigControl::stateChanged);
        f.core.sender().sendTo(f.core.settings().radioPort, LinkMessages::radioTune(QStringLiteral("14025.0")));
        QVERIFY(f.settled());
        QCOMPARE(state.first().first().toBool(), true);
        QCOMPARE(rigctld.ask("f"), QStringLiteral("14025000"));
        QCOMPARE(rigctld.ask("m"), QStringLiteral("CW"));
        f.core.rig().tune(QStringLiteral("14200.5"));
        QVERIFY(f.settled());
        QCOMPARE(rigctld.ask("f"), QStringLiteral("14200500"));
        QCOMPARE(rigctld.ask("m"), QStringLiteral("USB"));
    }

    // While the band map shows, the program asks the radio's frequency each second.
    void theBandMapReadsTheRadiosFrequency()
    {
        Rigctld rigctld;
        QVERIFY2(rigctld.start(), "rigctld (Debian package libhamlib-utils) is needed");
        QCOMPARE(rigctld.ask("F 7012500"), QStringLiteral("RPRT 0"));
        Fixture f(rigctld.port());
        QSignalSpy read(&f.core.rig(), &RigControl::frequencyRead);
        Q_EMIT f.core.clockTicker().secondPassed(QStringLiteral("1038"));
        QVERIFY(f.core.rig().idle()); // nothing asked: the map is not shown
        QVERIFY(read.isEmpty());
        f.core.settings().bandMapVisible = true;
        QVERIFY(QTest::qWaitFor([&] {
            Q_EMIT f.core.clockTicker().secondPassed(QStringLiteral("1038"));
            return f.core.bandMapSource().radio() == 7012.5;
        }, 5000));
        QTRY_VERIFY(f.core.rig().idle()); // every question answered
    }

    // Auto-QSY reaches the rig with no sibling program and UDP sending off.
    void autoQsyTunesTheRigWithSendingOff()
    {
        Rigctld rigctld;
        QVERIFY2(rigctld.start(), "rigctld (Debian package libhamlib-utils) is needed");
        Fixture f(rigctld.port());
        f.core.settings().sendEnabled = false;
        f.core.criteria().autotuneoption = 0;
        f.core.intake().takeBytes("DX de G0TST:      7012.5  JA1XYZ       cq                             1038Z\r\n");
        QVERIFY(f.settled());
        QCOMPARE(rigctld.ask("f"), QStringLiteral("7012500"));
        QVERIFY(f.core.sender().isIdle());
    }

    // A refusal is read and logged (a stand-in rig that says no to everything).
    void refusalIsLogged()
    {
        QTcpServer refusing;
        QVERIFY(refusing.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&refusing, &QTcpServer::newConnection, &refusing, [&refusing] {
            QTcpSocket *s = refusing.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                while (s->canReadLine()) {
                    s->readLine();
                    s->write("RPRT -11\n");
                }
            });
        });
        Fixture f(refusing.serverPort());
        f.core.rig().tune(QStringLiteral("14250.0"));
        QVERIFY(f.settled());
        const QString log = f.core.debug().lines().join(u'\n');
        QVERIFY2(log.contains(u"F 14250000: RPRT -11") && log.contains(u"M USB 0: RPRT -11"), qPrintable(log));
    }

    // While one tune is under way only the newest frequency waits.
    void tunesInARowLeaveTheNewest()
    {
        Rigctld rigctld;
        QVERIFY(rigctld.start());
        Fixture f(rigctld.port());
        for (const char *khz : {"7010.0", "7020.0", "7030.0", "21074.0"})
            f.core.rig().tune(QString::fromLatin1(khz));
        QVERIFY(f.settled());
        QCOMPARE(rigctld.ask("f"), QStringLiteral("21074000"));
    }

    // With rigctld gone nothing waits on it: the box turns red, tries come back with growing
    // pauses, and the newest frequency goes out once it is back.
    void rigctldDownAndBack()
    {
        Rigctld rigctld;
        QVERIFY(rigctld.start());
        Fixture f(rigctld.port());
        QSignalSpy state(&f.core.rig(), &RigControl::stateChanged);
        f.core.rig().tune(QStringLiteral("3550.0"));
        QVERIFY(f.settled());
        rigctld.stop();
        f.core.rig().tune(QStringLiteral("10120.0"));
        // Returned before the refused connection was even seen: nothing waits on rigctld.
        QVERIFY(state.isEmpty() || state.last().first().toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty() && !state.last().first().toBool(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(f.core.rig().retryDelay() >= 2 * RigControl::firstRetryMs, 5000);
        QVERIFY(f.core.debug().lines().join(u'\n').contains(u"Rig     : "));
        Rigctld again(rigctld.port());
        QVERIFY(again.start());
        QVERIFY(QTest::qWaitFor([&] { return f.core.rig().isConnected() && f.core.rig().idle(); }, 40000));
        QCOMPARE(again.ask("f"), QStringLiteral("10120000"));
        QCOMPARE(state.last().first().toBool(), true);
    }

    void offByDefault()
    {
        Fixture f(1);
        f.core.settings().rigEnabled = false;
        f.core.rig().tune(QStringLiteral("14025.0"));
        QVERIFY(f.core.rig().idle());
        QVERIFY(!f.core.rig().isConnected());
        QCOMPARE(f.core.rig().retryDelay(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRigControl)
#include "tst_rigcontrol.moc"
