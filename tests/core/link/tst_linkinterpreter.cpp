/*
 * Follows a datagram from its bytes to its effects: split into messages, read into fields, then
 * turned into replies, box colours, notices, settings and signals. Tests that call interpret pass
 * the bytes in directly, the two that open the listener send real UDP datagrams from f.peer, and
 * one calls the reader alone. Spots fed into the intake check the opposite direction, towards the
 * contest program. A fixture lives for one test or one table row, so state carries over only
 * between messages inside it, where their order matters.
 */
#include "linkfixture.h"

#include <QSignalSpy>

using namespace kyv;
using test::LinkFixture;
using test::StationLinkFixture;

namespace {
// The five boxes C, L, K, R, T as letters: w window, r red, y yellow, l lime, g green, a aqua.
QString boxColours(const LinkInterpreter &link)
{
    QString out;
    for (int b = 0; b < LinkInterpreter::BoxCount; ++b) {
        // The colour numbers hold blue in the high byte and red in the low one: 0x0000FF is red
        // and 0xFFFF00 aqua. A colour outside the list becomes a question mark, so the string
        // keeps one letter per box and a mismatch shows which box is wrong.
        switch (link.box(LinkInterpreter::Box(b)).colour) {
        case clWindow: out += u'w'; break;
        case 0x0000FF: out += u'r'; break;
        case 0x00FFFF: out += u'y'; break;
        case 0x00FF00: out += u'l'; break;
        case 0x008000: out += u'g'; break;
        case 0xFFFF00: out += u'a'; break;
        default: out += u'?';
        }
    }
    return out;
}
} // namespace

// Qt Test runs each private slot as a test, and takes the rows for a slot from the one with the
// same name plus _data. Rename such a pair together, or the test loses its table.
class TestLinkInterpreter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A row with boxes wrrrr, no replies, no notices and tab 1 describes the untouched start
    // state, so it says that the datagram changed nothing the test looks at. Values must be
    // streamed in the order of the columns.
    void messagesAndTheirEffects_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("filterTab");
        const QStringList none;
        // A HELLO turns its sender's box lime and is answered with the state. The log program
        // hears whether the node is connected, DIS here and CON in
        // logHelloWhileConnectedAnswersCon; the link and contest programs get ON.
        QTest::newRow("log hello, not connected") << QByteArray("KYVLog,KYVCluster,0,HELLO\r\n") << QStringList{"KYVLog,0,DIS"}
                                                  << "wlrrr" << none << 1;
        // Neither the target name nor the text behind HELLO matters. The word itself must be
        // whole, though: HELL further down gets no answer and only turns the log box yellow.
        QTest::newRow("hello with more text, any target") << QByteArray("KYVLink,Nobody,0,HELLO there") << QStringList{"KYVLink,0,ON"}
                                                          << "wrlrr" << none << 1;
        QTest::newRow("contest hello") << QByteArray("KYVContest,KYVCluster,0,HELLO") << QStringList{"KYVContest,0,ON"}
                                       << "wrrrl" << none << 1;
        // The radio box has a colour for each state it knows: yellow for SCANNING, aqua for ON,
        // lime for QSY. The match minds upper and lower case, so "on" leaves the box red.
        QTest::newRow("radio scanning") << QByteArray("KYVRadio,KYVCluster,0,SCANNING") << none << "wrryr" << none << 1;
        QTest::newRow("radio on") << QByteArray("KYVRadio,KYVCluster,0,ON") << none << "wrrar" << none << 1;
        QTest::newRow("radio qsy") << QByteArray("KYVRadio,KYVCluster,0,QSY") << none << "wrrlr" << none << 1;
        QTest::newRow("radio other") << QByteArray("KYVRadio,KYVCluster,0,on") << none << "wrrrr" << none << 1;
        QTest::newRow("link on") << QByteArray("KYVLink,KYVCluster,0,ON") << none << "wrlrr" << none << 1;
        QTest::newRow("link con") << QByteArray("KYVLink,KYVCluster,0,CON") << none << "wryrr" << none << 1;
        QTest::newRow("unknown sender") << QByteArray("KYVPSK,KYVCluster,0,ON") << none << "wrrrr" << none << 1;
        QTest::newRow("HELL is no hello") << QByteArray("KYVLog,KYVCluster,0,HELL") << none << "wyrrr" << none << 1;
        // Type 1 carries a command for the node. Unless allowLinkToDx is set, it is refused with a
        // notice to the operator and no reply to the sender.
        QTest::newRow("command not allowed") << QByteArray("KYVLink,KYVCluster,1,SH/DX") << none << "wrrrr"
                                             << QStringList{"DX Alert Not enabled"} << 1;
        // The answer gives the count, then the captions parted by commas. Filter tab numbers count
        // from 1 along this list: 3 is Alert Calls, 5 Filtered-2, 14 To and 15 WCY-WWV. The empty
        // 13th caption has to keep its place, or the numbers after it would shift.
        QTest::newRow("tab list") << QByteArray("KYVContest,KYVCluster,8,T") << QStringList{"KYVContest,8,T,18,All,Digital mode,"
                                  "Alert Calls,Filtered-1,Filtered-2,Look for text,DX px,Self spot,Spotter Px,Spotter Call,"
                                  "Ignore Call,Combination,,To,WCY-WWV,My Call,Micro,"} << "wrrrr" << none << 1;
        QTest::newRow("filter tab 5") << QByteArray("KYVContest,KYVCluster,8,F,5,\r\n")
                                      << QStringList{"KYVContest,8,Q, Filer tab set to 5 Filtered-2"} << "wrrrr" << none << 5;
        // The number needs a comma behind it. Without one the tab is not taken, and the operator
        // gets the same notice as for x5, which is no number.
        QTest::newRow("filter tab without comma") << QByteArray("KYVContest,KYVCluster,8,F,5") << none << "wrrrr"
                                                  << QStringList{"UDP receive"} << 1;
        QTest::newRow("filter tab not a number") << QByteArray("KYVContest,KYVCluster,8,F,x5,") << none << "wrrrr"
                                                 << QStringList{"UDP receive"} << 1;
        // 19 is one past the 18 tabs of the list. A proper number outside the range is passed over
        // silently, unlike text that is no number, and the chosen tab stays.
        QTest::newRow("filter tab out of range") << QByteArray("KYVContest,KYVCluster,8,F,19,") << none << "wrrrr" << none << 1;
        QTest::newRow("filter tab negative") << QByteArray("KYVContest,KYVCluster,8,F,-1,") << none << "wrrrr" << none << 1;
        // The type decides before the text does: CON in a type 3 message is not read as a status,
        // so the log box stays red.
        QTest::newRow("type 3 ignored") << QByteArray("KYVLog,KYVCluster,3,A,CON") << none << "wrrrr" << none << 1;
        QTest::newRow("no commas") << QByteArray("HELLO") << none << "wrrrr" << none << 1;
        QTest::newRow("empty") << QByteArray("\r\n") << none << "wrrrr" << none << 1;
        QTest::newRow("binary") << QByteArray("\xff\x01,\x02,0,\x80\x81,,\r\r\n\n") << none << "wrrrr" << none << 1;
        // The length is given because a QByteArray made from a plain literal would stop at the
        // NUL, and the row would test nothing. It is 25 bytes before the NUL, the NUL itself and
        // 17 after it, 43 in all; change it with the text.
        QTest::newRow("NUL ends the text") << QByteArray("KYVLog,KYVCluster,0,HELLO\0KYVLink,x,0,HELLO", 43)
                                           << QStringList{"KYVLog,0,DIS"} << "wlrrr" << none << 1;
        QTest::newRow("LF alone becomes a blank") << QByteArray("KYVLink,KYVCluster,0,ON\n") << none << "wrlrr" << none << 1;
        // A CR parts two messages in one datagram, and both take effect: the link box turns lime
        // and the radio box aqua.
        QTest::newRow("two messages around a CR") << QByteArray("KYVLink,x,0,ON\rKYVRadio,x,0,ON") << none << "wrlar" << none << 1;
        // The HELLO behind the CR is neither answered nor shown in the link box. The loss ends
        // with the datagram; badMessagesInAFloodStopNothing shows that later ones are still
        // handled.
        QTest::newRow("after a failing message the rest is dropped")
            << QByteArray("KYVContest,KYVCluster,8,F,abc,\rKYVLink,KYVCluster,0,HELLO") << none << "wrrrr"
            << QStringList{"UDP receive"} << 1;
        QTest::newRow("after a refused command the rest is dropped")
            << QByteArray("KYVLink,KYVCluster,1,SH/DX\rKYVLink,KYVCluster,0,HELLO") << none << "wrrrr"
            << QStringList{"DX Alert Not enabled"} << 1;
    }
    void messagesAndTheirEffects()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QStringList, replies);
        QFETCH(QString, boxes);
        QFETCH(QStringList, notices);
        QFETCH(int, filterTab);
        LinkFixture f; // the tab list names the captions the program starts with
        f.interpret(datagram);
        QCOMPARE(f.sent(int(replies.size())), replies);
        QCOMPARE(boxColours(f.core.link()), boxes);
        // Notices are compared as a whole list, so a row that names none also proves that none was
        // raised.
        QStringList shown;
        for (const auto &notice : f.prompt.notices)
            shown << notice.prompt;
        QCOMPARE(shown, notices);
        // Nothing a datagram does waits for a click.
        QVERIFY(f.prompt.calls.isEmpty());
        QCOMPARE(f.core.link().contestFilterTab(), filterTab);
    }

    void logHelloWhileConnectedAnswersCon()
    {
        StationLinkFixture f;
        f.core.session().connected = true;
        f.interpret("KYVLog,KYVCluster,0,HELLO");
        QCOMPARE(f.sent(1), QStringList{"KYVLog,0,CON"});
        QCOMPARE(f.core.link().state(LinkInterpreter::LogBox), LinkState::Alive);
    }

    // The same state looks different by box: Active is green on the cluster box but leaves the log
    // box red. Colour alone therefore doesn't tell the state, which is why both are checked.
    void clusterBoxTakesActiveAsGreen()
    {
        StationLinkFixture f;
        f.core.link().showLinkState(QStringLiteral("KYVCluster"), LinkState::Active);
        f.core.link().showLinkState(QStringLiteral("KYVLog"), LinkState::Active);
        QCOMPARE(boxColours(f.core.link()), QStringLiteral("grrrr"));
        QCOMPARE(f.core.link().state(LinkInterpreter::LogBox), LinkState::Active);
        QCOMPARE(f.core.link().state(LinkInterpreter::ClusterBox), LinkState::Active);
    }

    void allowedCommandGoesToTheNode()
    {
        StationLinkFixture f;
        QStringList lines;
        QObject::connect(&f.core.link(), &LinkInterpreter::nodeLineAsked, [&](const QString &l) { lines << l; });
        // This must be set before the message is interpreted, since commands are refused by
        // default. The node line keeps its comma and loses only the line end.
        f.core.settings().allowLinkToDx = true;
        f.interpret("KYVLink,KYVCluster,1,DX 14025.0 K1ABC tnx, 73\r\n");
        QCOMPARE(lines, QStringList{"DX 14025.0 K1ABC tnx, 73"});
    }

    // Each type's fields, read once into its message; fields a line lacks are empty, and the last
    // field keeps its commas.
    void readerTakesEachTypeApart_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QStringList>("fields");
        // Blanks around a status are trimmed, which is also why an ON followed by a line feed
        // still counts as ON in the table above.
        QTest::newRow("status") << "KYVRadio,KYVCluster,0, ON " << "KYVRadio" << QStringList{"status", "ON"};
        QTest::newRow("node line") << "KYVLink,KYVCluster,1,DX 14025 K1ABC a, b" << "KYVLink"
                                   << QStringList{"node", "DX 14025 K1ABC a, b"};
        // Type 2 has six fields closed by commas, and the rest of the line is the submode, here
        // "FT4,x". It has no place for comments, so they come out empty.
        QTest::newRow("contact") << "KYVLog,KYVCluster,2,K1ABC,14074.0,FT8,JO62,FN31,TX,FT4,x" << "KYVLog"
                                 << QStringList{"contact", "K1ABC", "14074.0", "FT8", "JO62", "FN31", "TX", "FT4,x", ""};
        // A field with no comma after it is empty; what is left runs into the last field.
        QTest::newRow("contact, no comma") << "KYVLog,KYVCluster,2,K1ABC" << "KYVLog"
                                           << QStringList{"contact", "", "", "", "", "", "", "K1ABC", ""};
        // Type 6 fills the same contact structure from three fields only: call, frequency, and the
        // rest as comments.
        QTest::newRow("short contact") << "KYVLog,KYVCluster,6,G0TST,7012.5,tnx, 73" << "KYVLog"
                                       << QStringList{"contact", "G0TST", "7012.5", "", "", "", "", "", "tnx, 73"};
        QTest::newRow("panel") << "KYVLink,KYVCluster,4,K1ABC,14025.0,up 2, qrz" << "KYVLink"
                               << QStringList{"panel", "K1ABC", "14025.0", "up 2, qrz"};
        QTest::newRow("scenario") << "KYVLog,KYVCluster,5,A,more" << "KYVLog" << QStringList{"scenario", "A"};
        // A scenario's command needs no comma after it, unlike the call of a contact, which would
        // be empty here.
        QTest::newRow("scenario alone") << "KYVLog,KYVCluster,5,A" << "KYVLog" << QStringList{"scenario", "A"};
        // The tab ends at its comma and the rest is dropped, so a contest message has no last
        // field that swallows everything.
        QTest::newRow("contest tab") << "KYVContest,KYVCluster,8,F,3,x" << "KYVContest" << QStringList{"contest", "F", "3"};
        QTest::newRow("contest list") << "KYVContest,KYVCluster,8,T" << "KYVContest" << QStringList{"contest", "T", ""};
        // The sender is read even when the type is not one the reader takes apart. Only a line
        // without a comma has no sender either.
        QTest::newRow("sent-only type") << "KYVLog,KYVCluster,3,A,CON" << "KYVLog" << QStringList{"other"};
        QTest::newRow("unknown type") << "KYVLog,KYVCluster,9,x" << "KYVLog" << QStringList{"other"};
        QTest::newRow("no comma") << "KYVLog" << "" << QStringList{"other"};
    }
    void readerTakesEachTypeApart()
    {
        QFETCH(QString, line);
        QFETCH(QString, sender);
        QFETCH(QStringList, fields);
        const ReceivedMessage m = LinkMessages::read(line);
        QCOMPARE(m.sender, sender);
        // Each message kind becomes a list headed by its name, so a line read as the wrong kind
        // fails even if its fields happen to match. The return type is spelled out because a
        // braced list gives the compiler nothing to deduce.
        const QStringList read = std::visit(
            [](const auto &b) -> QStringList {
                using T = std::decay_t<decltype(b)>;
                // The branches must be if constexpr: with a plain if, each one would be compiled
                // for every kind, and b.line does not exist in a StatusMessage. A new kind falls
                // through to "other" until it gets its own branch.
                if constexpr (std::is_same_v<T, StatusMessage>)
                    return {"status", b.state};
                else if constexpr (std::is_same_v<T, NodeLineMessage>)
                    return {"node", b.line};
                else if constexpr (std::is_same_v<T, LoggedContactMessage>)
                    return {"contact", b.contact.call, b.contact.frequency, b.contact.mode, b.contact.ownGrid,
                            b.contact.grid, b.contact.tx, b.contact.submode, b.contact.comments};
                else if constexpr (std::is_same_v<T, AlertPanelMessage>)
                    return {"panel", b.call, b.frequency, b.comment};
                else if constexpr (std::is_same_v<T, ScenarioMessage>)
                    return {"scenario", b.command};
                else if constexpr (std::is_same_v<T, ContestMessage>)
                    return {"contest", b.command, b.tab};
                else
                    return {"other"};
            },
            m.body);
        QCOMPARE(read, fields);
    }

    void loggedContactsFillTheirFields()
    {
        StationLinkFixture f;
        // A short form's comments stay for the long forms after it, which carry none.
        f.interpret("KYVLog,KYVCluster,6,N0ONE,1.0,kept\r\n");
        // Connected only after the first message, so the list counts the two contacts that follow
        // and not the one that left its comments behind.
        QList<LoggedContact> contacts;
        QObject::connect(&f.core.link(), &LinkInterpreter::loggedContactArrived,
                         [&](const LoggedContact &c) { contacts << c; });
        f.interpret("KYVLog,KYVCluster,2,K1ABC,14074.0,FT8,JO62,FN31,TX,FT4,x\r\n");
        QCOMPARE(contacts.size(), 1);
        // This refers into the list and may dangle once the next contact is appended, so it must
        // not be used after the next interpret.
        const LoggedContact &c = contacts.last();
        // The operator's own locator is looked up in the settings, where the message puts it. The
        // comments "kept" come from the earlier type 6 message.
        QCOMPARE((QStringList{c.call, c.frequency, c.mode, f.core.settings().myGrid, c.grid, c.tx, c.submode, c.comments}),
                 (QStringList{"K1ABC", "14074.0", "FT8", "JO62", "FN31", "TX", "FT4,x", "kept"}));
        // Only comments are carried from one contact to the next: the submode "FT4,x" of the
        // contact before is gone here.
        f.interpret("KYVLog,KYVCluster,6,G0TST,7012.5,tnx, 73");
        QCOMPARE(contacts.size(), 2);
        const LoggedContact &s = contacts.last();
        QCOMPARE((QStringList{s.call, s.frequency, s.comments, s.submode}), (QStringList{"G0TST", "7012.5", "tnx, 73", ""}));
    }

    // A logged contact sets the operator's locator only when its field is one.
    void loggedContactKeepsTheLocatorUnlessGivenOne_data()
    {
        QTest::addColumn<QByteArray>("grid");
        QTest::addColumn<QString>("kept");
        QTest::newRow("four characters") << QByteArray("JO62") << "JO62";
        // An accepted locator is stored as it was sent, with its lower case.
        QTest::newRow("six characters") << QByteArray("jo62pm") << "jo62pm";
        QTest::newRow("empty") << QByteArray() << "JN47";
        QTest::newRow("three characters") << QByteArray("JO6") << "JN47";
        // The shape is right, two letters and two digits, but the first pair of a Maidenhead
        // locator runs only from A to R.
        QTest::newRow("not a locator") << QByteArray("ZZ99") << "JN47";
        QTest::newRow("words") << QByteArray("my QTH") << "JN47";
    }
    void loggedContactKeepsTheLocatorUnlessGivenOne()
    {
        QFETCH(QByteArray, grid);
        QFETCH(QString, kept);
        StationLinkFixture f;
        f.core.settings().myGrid = QStringLiteral("JN47");
        LoggedContact contact;
        QObject::connect(&f.core.link(), &LinkInterpreter::loggedContactArrived, [&](const LoggedContact &c) { contact = c; });
        // The contact arrives with FN31 in every row: a refused locator, even an empty one,
        // neither drops the message nor shifts the fields behind it.
        f.interpret("KYVLog,KYVCluster,2,K1ABC,14074.0,FT8," + grid + ",FN31,TX,FT4\r\n");
        QCOMPARE(f.core.settings().myGrid, kept);
        QCOMPARE(contact.grid, QStringLiteral("FN31"));
    }

    void panelFillSendsWithAutoAlertAndAFrequency()
    {
        StationLinkFixture f;
        int sends = 0;
        QObject::connect(&f.core.link(), &LinkInterpreter::spotSendAsked, [&] { ++sends; });
        f.interpret("KYVLog,KYVCluster,4,K1ABC,14025.0,up 2, tnx");
        QCOMPARE((QStringList{f.core.controls().alertPanelCall, f.core.controls().alertPanelFrequency, f.core.controls().alertPanelComment}),
                 (QStringList{"K1ABC", "14025.0", "up 2, tnx"}));
        QCOMPARE(sends, 0);
        // With autoAlert off, the message above only filled the panel. Of the next two, the one
        // with a frequency asks for a send and the one without does not, so the count ends at 1.
        f.core.controls().autoAlert = true;
        f.interpret("KYVLog,KYVCluster,4,K1ABC,14025.0,cq");
        f.interpret("KYVLog,KYVCluster,4,K1ABC,,cq");
        QCOMPARE(sends, 1);
    }

    // The contest program gets each spot's own call, whatever the log check did before it, and
    // never a WWV or talk line as a spot.
    void contestForwardsCarryTheSpotsOwnCall_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("logCheck");
        QTest::addColumn<QStringList>("expected");
        // Both spots in the order they arrive, as page 1 takes every spot. Only K1ABC is among the
        // alert calls, so page 3 forwards that one alone.
        const QStringList both{"KYVContest,1,C,JA1XYZ,F,14025.0", "KYVContest,1,C,K1ABC,F,7025.0"};
        QTest::newRow("all spots, log check off") << 1 << false << both;
        QTest::newRow("all spots, log check on") << 1 << true << both;
        QTest::newRow("alert page, log check off") << 3 << false << QStringList{"KYVContest,1,C,K1ABC,F,7025.0"};
        QTest::newRow("WWV page") << 15 << false << QStringList{};
        QTest::newRow("To page") << 14 << false << QStringList{};
    }
    void contestForwardsCarryTheSpotsOwnCall()
    {
        QFETCH(int, tab);
        QFETCH(bool, logCheck);
        QFETCH(QStringList, expected);
        LinkFixture f; // the forwards run from the spot path to the link through the program
        // Log check, alert calls and tab have to be set before the bytes go in, because each line
        // is sorted and forwarded as it is taken.
        f.core.settings().autoLogCheck = logCheck;
        f.core.criteria().alertCalls.setItems({QStringLiteral("K1ABC")});
        f.core.link().setContestFilterTab(tab);
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n"
                                           "WWV de W0MU <18Z> :   SFI=70, A=5, K=1\r\n"
                                           "To ALL de G0TST: hello\r\n"
                                           "DX de G0TST:      7025.0  K1ABC        up 2                           1039Z\r\n"
                                           "WCY de DK0WCY-1 <18> : K=2 expK=2 A=9\r\n");
        QStringList forwards = f.sent(0);
        // With the log check on, look-ups for the link and log programs go out as well. Only
        // messages to the contest program are compared, so these don't disturb the result.
        forwards.removeIf([](const QString &body) { return !body.startsWith(u"KYVContest,1,"); });
        QCOMPARE(forwards, expected);
    }

    void scenarioTicksWwffOnly()
    {
        StationLinkFixture f;
        // The spy starts before the first message, so a count of 1 also shows that scenario B
        // emitted nothing.
        QSignalSpy ticked(&f.core.link(), &LinkInterpreter::wwffAlertTicked);
        f.interpret("KYVLog,KYVCluster,5,B");
        QVERIFY(!f.core.controls().wwffAlert);
        f.interpret("KYVLog,KYVCluster,5,A,more");
        QVERIFY(f.core.controls().wwffAlert);
        QCOMPARE(ticked.count(), 1);
        // The tick came from the log program and is not sent back to it, while the operator's own
        // toggle does send a message.
        QCOMPARE(f.sent(0), QStringList());
    }

    // An operator away from the desk: a flood with bad messages in it, every hello after them answered.
    void badMessagesInAFloodStopNothing()
    {
        StationLinkFixture f;
        // Port 0 lets the system pick a free port, so the number has to be asked for after
        // opening.
        QVERIFY(f.core.listener().open(QStringLiteral("0")));
        const quint16 port = f.core.listener().port();
        for (int i = 0; i < 6; ++i) {
            f.peer.sendTo(port, "KYVContest,KYVCluster,8,F,abc,");
            f.peer.sendTo(port, "KYVLink,KYVCluster,1,SH/DX");
            f.peer.sendTo(port, "KYVLink,KYVCluster,0,HELLO\r\n");
        }
        // The datagrams are only received while the event loop runs, so this waits until all 18,
        // six rounds of three, are through. Two in each round raise a notice and one is a hello,
        // which makes the 12 notices and 6 replies below.
        QTRY_COMPARE(f.core.link().datagramsInterpreted, quint64(18));
        QVERIFY(f.prompt.calls.isEmpty());
        QCOMPARE(f.prompt.notices.size(), 12);
        QCOMPARE(f.prompt.notices[0].Question, QStringLiteral("KYV Cluster error"));
        QCOMPARE(f.core.link().state(LinkInterpreter::LinkBox), LinkState::Alive);
        QCOMPARE(f.sent(6), QStringList(6, QStringLiteral("KYVLink,0,ON")));
    }

    // A logged contact whose fields carry line breaks: nothing of them may reach a setting as a line.
    void controlCharactersNeverReachAField()
    {
        StationLinkFixture f;
        f.core.settings().myGrid = QStringLiteral("JN47");
        LoggedContact contact;
        QObject::connect(&f.core.link(), &LinkInterpreter::loggedContactArrived, [&](const LoggedContact &c) { contact = c; });
        // The line feeds become blanks, so all the text up to the next comma stays in the locator
        // field. That is no locator, and JN47 remains. The commas still count, so FN42 lands in
        // its own field.
        f.interpret("KYVLog,KYVCluster,2,K1ABC,14074,FT8,JO62\n[Files]\nDXCluster Host file=/tmp/x\x1b\x7f,FN42,TX\r\n");
        QCOMPARE(f.core.settings().myGrid, QStringLiteral("JN47"));
        QCOMPARE(contact.grid, QStringLiteral("FN42"));
        // Other control characters are removed without a blank in their place: K1, tab, ABC
        // becomes K1ABC, and "up 2" keeps only the blank it already had.
        f.interpret("KYVLog,KYVCluster,4,K1\tABC,14025.0,up\x01 2");
        QCOMPARE(f.core.controls().alertPanelCall, QStringLiteral("K1ABC"));
        QCOMPARE(f.core.controls().alertPanelComment, QStringLiteral("up 2"));
    }

    void listenerBindsToLoopbackAndCutsLongDatagrams()
    {
        StationLinkFixture f;
        f.core.settings().debugOn = true;
        // The debug log is how the test sees the received text, so incoming messages must be shown
        // there.
        f.core.debug().showUdpIn = f.core.debug().allPrograms = true;
        QVERIFY(f.core.listener().open(QStringLiteral("0")));
        QVERIFY(f.core.listener().isOpen());
        QVERIFY(!f.core.listener().open(QStringLiteral("nope")));
        // Opened again so that the checks below don't depend on what the failed open left behind.
        // The port may be a new one, which is why it is asked for again when sending.
        QVERIFY(f.core.listener().open(QStringLiteral("0")));
        QByteArray big = "KYVLink,KYVCluster,0," + QByteArray(3000, 'x');
        f.peer.sendTo(f.core.listener().port(), big);
        QTRY_COMPARE(f.core.debug().lines().size(), 1);
        // The datagram has 3021 bytes, a 21-byte head and 3000 times x; 2047 characters of it are
        // logged behind the prefix. The text is no known status, so the link box goes on waiting.
        QCOMPARE(f.core.debug().lines()[0].size(), QStringLiteral("UDP in  :  Mtype 0: ").size() + 2047);
        QCOMPARE(f.core.link().state(LinkInterpreter::LinkBox), LinkState::Waiting);

        // Another program on the port makes the listener fail to open.
        LinkFixture g;
        QVERIFY(!g.core.listener().open(QString::number(f.core.listener().port())));
    }
};

// This main creates a QCoreApplication without a GUI, whose event loop the sockets and the QTRY
// waits need. The moc file is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLinkInterpreter)
#include "tst_linkinterpreter.moc"
