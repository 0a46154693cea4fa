#include "linkfixture.h"

using namespace kyv;
using test::LinkFixture;
using test::StationLinkFixture;

class TestLogActions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void callGoesToLinkAndLog_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("automatic") << "K1ABC" << false << QStringList{"KYVLink,1,C,K1ABC,F,14025.0", "KYVLog,1,S,K1ABC"} << "";
        QTest::newRow("asked") << "K1ABC" << true << QStringList{"KYVLink,1,C,K1ABC,F,14025.0", "KYVLog,1,O,K1ABC"} << "";
        QTest::newRow("first colon removed") << "K1ABC:" << false << QStringList{"KYVLink,1,C,K1ABC,F,14025.0", "KYVLog,1,S,K1ABC"} << "";
        QTest::newRow("frequency asked tunes") << "7074.0" << true
                                               << QStringList{"KYVRadio,F,14025.0", "KYVLink,1,C,7074.0,F,14025.0", "KYVLog,1,O,7074.0"} << "";
        QTest::newRow("frequency automatic") << "7074.0" << false << QStringList{"KYVLink,1,C,7074.0,F,14025.0", "KYVLog,1,S,7074.0"} << "";
        QTest::newRow("too high") << "2147483647.0" << true
                                  << QStringList{"KYVLink,1,C,2147483647.0,F,14025.0", "KYVLog,1,O,2147483647.0"}
                                  << "2147483647.0 is too high!";
        QTest::newRow("dot but no number") << "VP2V.W1" << true
                                           << QStringList{"KYVLink,1,C,VP2V.W1,F,14025.0", "KYVLog,1,O,VP2V.W1"} << "";
        QTest::newRow("empty") << "" << true << QStringList() << "";
    }
    void callGoesToLinkAndLog()
    {
        QFETCH(QString, call);
        QFETCH(bool, asked);
        QFETCH(QStringList, sent);
        QFETCH(QString, prompt);
        StationLinkFixture f;
        f.core.logActions().sendCallToLog(call, QStringLiteral("14025.0"), asked);
        QCOMPARE(f.sent(int(sent.size())), sent);
        QCOMPARE(f.prompt.errors.isEmpty() ? QString() : f.prompt.errors[0].prompt, prompt);
        if (!prompt.isEmpty())
            QCOMPARE(f.prompt.errors[0].Question, QStringLiteral("Sorry"));
    }

    void gridAndTerminalActions()
    {
        StationLinkFixture f;
        f.core.grids().chosenCall = QStringLiteral("DL0TST");
        f.core.grids().chosenComment = QStringLiteral("tnx qso");
        f.core.grids().chosenFrequency = QStringLiteral("7074.0");
        f.core.logActions().commentToLog();
        f.core.logActions().callToLink();
        f.core.logActions().tuneRadio();
        f.core.logActions().checkInLog();
        f.core.logActions().terminalCallToLog();
        f.core.controls().alertPanelComment = QStringLiteral("up 5");
        f.core.logActions().commentBoxToLog();
        QCOMPARE(f.sent(7), (QStringList{"KYVLog,1,C,tnx qso", "KYVLink,2,C,DL0TST", "KYVRadio,F,7074.0",
                                         "KYVLink,1,C,DL0TST,F,", "KYVLog,1,O,DL0TST", "KYVLog,1,S,DL0TST",
                                         "KYVLog,1,C,up 5"}));
    }

    // The terminal pop-up takes a selection holding a letter as the call, cut to a callsign;
    // a selection without one leaves call and caption as they were.
    void terminalMenuTakesTheSelectedCall()
    {
        StationLinkFixture f;
        LogActions &a = f.core.logActions();
        QCOMPARE(a.prepareTerminalMenu(QString()), QStringLiteral("Copy call to log"));
        QCOMPARE(a.prepareTerminalMenu(QStringLiteral(" <DL0TST>: ")), QStringLiteral("Copy DL0TST  to log"));
        QCOMPARE(f.core.logActions().pickedCall(), QStringLiteral("DL0TST"));
        QCOMPARE(a.prepareTerminalMenu(QStringLiteral("14025.0")), QStringLiteral("Copy DL0TST  to log"));
        QCOMPARE(f.core.logActions().pickedCall(), QStringLiteral("DL0TST"));
        a.terminalCallToLog();
        QCOMPARE(f.sent(1), QStringList{"KYVLog,1,S,DL0TST"});
    }

    // The automatic log check of the spots that follow leaves the operator's pick alone: the
    // menu sends the call its caption names.
    void spotsLeaveThePickedCallAlone()
    {
        LinkFixture f; // the spots reach the link through the program
        LogActions &a = f.core.logActions();
        QCOMPARE(a.prepareTerminalMenu(QStringLiteral("DL0TST")), QStringLiteral("Copy DL0TST  to log"));
        f.core.criteria().autotuneoption = -1;
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        // The check of the spot, and its forward to the contest program.
        QCOMPARE(f.sent(3), (QStringList{"KYVLink,1,C,JA1XYZ,F,14025.0", "KYVLog,1,S,JA1XYZ",
                                         "KYVContest,1,C,JA1XYZ,F,14025.0"}));
        a.terminalCallToLog();
        QCOMPARE(f.sent(4).mid(3), QStringList{"KYVLog,1,S,DL0TST"});
    }

    void emptySourcesSendNothingButAnEmptyTune()
    {
        StationLinkFixture f;
        f.core.logActions().commentToLog();
        f.core.logActions().callToLink();
        f.core.logActions().checkInLog();
        f.core.logActions().terminalCallToLog();
        f.core.logActions().commentBoxToLog();
        f.core.logActions().callSpottedClicked(0);
        f.core.logActions().tuneRadio();
        QCOMPARE(f.sent(1), QStringList{"KYVRadio,F,"});
    }

    void callsSpottedClickLooksUpAndFindsTheSpot()
    {
        LinkFixture f; // the spots reach the link through the program
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n"
                                           "DX de G0TST:      7012.5  DL0TST       cq                             1039Z\r\n");
        f.core.settings().autoLogCheck = false;
        f.core.grids().allGrid.setVisibleRowCount(1);
        f.core.sender().sendTo(f.peer.port(), QStringLiteral("x")); // marks the start
        f.core.logActions().callSpottedClicked(0); // "DL0TST" sorts first
        QCOMPARE(f.core.logActions().pickedCall(), QStringLiteral("DL0TST"));
        QCOMPARE(f.core.grids().allGrid.topRow(), 1);
        // The operator's look-up goes ahead of the spots' own traffic and replaces its stale copy;
        // every spot's forward to the contest program ("All" is its page) is kept.
        QCOMPARE(f.sent(6), (QStringList{"x", "KYVLog,1,S,DL0TST", "KYVRadio,F,7012.5", "KYVLink,1,C,DL0TST,F,7012.5",
                                         "KYVContest,1,C,JA1XYZ,F,14025.0", "KYVContest,1,C,DL0TST,F,7012.5"}));
    }

    void spotPathTunesChecksAndForwards()
    {
        LinkFixture f; // the spots reach the link through the program
        f.core.link().setContestFilterTab(15);
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n"
                                           "WWV de VE7CC <12>:   SFI=113\r\n");
        // The WWV page is chosen, and a WWV line is no spot to forward.
        QCOMPARE(f.sent(3), (QStringList{"KYVRadio,F,14025.0", "KYVLink,1,C,JA1XYZ,F,14025.0", "KYVLog,1,S,JA1XYZ"}));
    }

    void wwffAlertTogglesTheWatch()
    {
        StationLinkFixture f;
        f.core.criteria().commentWords = QStringLiteral("WWFF");
        f.core.logActions().toggleWwffAlert();
        QVERIFY(f.core.controls().wwffAlert);
        f.core.logActions().toggleWwffAlert();
        QVERIFY(!f.core.controls().wwffAlert);
        QCOMPARE(f.sent(2), (QStringList{"KYVLog,5,W,WWFF", "KYVLog,5,S,WWFF"}));
    }
};

QTEST_GUILESS_MAIN(TestLogActions)
#include "tst_logactions.moc"
