/*
 * Feeds NodeDialogue text as a telnet node would send it and checks what it takes the node to be
 * asking. take() gets a block of text and can answer at once; tick() stands for one second without
 * text and can answer later, so the order of the two calls decides the result. answered() closes
 * the open prompt line, and reset() forgets the node program. Each test or data row starts with a
 * new dialogue, as the object carries its last line, quiet time and node kind from call to call.
 */
#include "lines/nodedialogue.h"

#include <QTest>

using namespace kyv;

// The data tables store these enums as typed columns, and addColumn() and QFETCH find a type by
// its metatype.
Q_DECLARE_METATYPE(kyv::NodeAsks)
Q_DECLARE_METATYPE(kyv::NodeKind)

class TestNodeDialogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The prompts of DXSpider, AR-Cluster, CC Cluster, the RBN and a skimmer server, and lines
    // that only look a little like them.
    void loginPrompts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("connectText");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("DXSpider") << "login: " << "login:" << true;
        QTest::newRow("RBN, AR-Cluster, CC Cluster") << "Please enter your call: " << "login:" << true;
        QTest::newRow("skimmer server") << "Please enter your callsign:" << "login:" << true;
        QTest::newRow("any case") << "LOGIN:" << "" << true;
        // Bells, blanks and the tab around the words are dropped before the comparison, and the
        // case does not matter for the built-in prompts.
        QTest::newRow("bells and blanks around") << "\a\a  Login:  \t" << "" << true;
        // The line has a blank after the question mark and the connect text has none, so the match
        // must be made on the trimmed line.
        QTest::newRow("the operator's own connect text") << "Your call? " << "Your call?" << true;
        QTest::newRow("connect text is case-sensitive") << "your call? " << "Your call?" << false;
        QTest::newRow("an unknown question") << "Who goes there? " << "login:" << false;
        // A built-in prompt counts only as the end of the line; text after the colon makes it an
        // ordinary sentence.
        QTest::newRow("the word inside a line") << "login: as your call, not your name" << "" << false;
        QTest::newRow("a password") << "password: " << "login:" << false;
        QTest::newRow("a node prompt") << "G0TST de N0CALL-2 17-Dec-2026 1200Z dxspider >" << "login:" << false;
        QTest::newRow("blanks") << "   " << "" << false;
    }
    void loginPrompts()
    {
        QFETCH(QString, line);
        QFETCH(QString, connectText);
        QFETCH(bool, prompt);
        // isLoginPrompt() is static and judges one line alone, so neither blocks nor quiet time
        // play a part here.
        QCOMPARE(NodeDialogue::isLoginPrompt(line, connectText), prompt);
    }

    // What the node asks, however TCP cut what it sent: blocks in turn, then seconds of quiet.
    void asksWhateverTheCut_data()
    {
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<int>("quietSeconds");
        QTest::addColumn<NodeAsks>("asks");
        QTest::addColumn<bool>("atOnce"); // said by the last block, not by the quiet
        QTest::newRow("prompt alone") << QStringList{"Welcome\r\n", "login: "} << 0 << NodeAsks::Login << true;
        QTest::newRow("with the banner") << QStringList{"Welcome\r\nto the node\r\n\r\nlogin: "} << 0 << NodeAsks::Login
                                         << true;
        QTest::newRow("cut in two") << QStringList{"Welcome\r\nPlease enter yo", "ur call: "} << 0 << NodeAsks::Login
                                    << true;
        // An unfinished prompt stays unknown however long the quiet lasts: five ticks must not
        // turn "Please enter yo" into a login.
        QTest::newRow("half a prompt is none") << QStringList{"Welcome\r\nPlease enter yo"} << 5 << NodeAsks::Nothing
                                               << false;
        QTest::newRow("CC Cluster's two prompts") << QStringList{"Please enter your call:\r\nlogin: "} << 0
                                                  << NodeAsks::Login << true;
        // A prompt closed by a line end looks like any finished line, so it counts only when
        // nothing follows. Two ticks are needed: the first may come right after the block and does
        // not prove a full second of quiet.
        QTest::newRow("ended by a line end, then a second of quiet")
            << QStringList{"Welcome\r\nlogin:\r\n"} << 2 << NodeAsks::Login << false;
        QTest::newRow("ended by a line end, not yet a second")
            << QStringList{"Welcome\r\nlogin:\r\n"} << 1 << NodeAsks::Nothing << false;
        // The "Welcome" line after "login:" shows that the node went on talking, so the quiet
        // afterwards must not bring the old prompt back.
        QTest::newRow("more lines after it") << QStringList{"login:\r\n", "Welcome\r\n"} << 5 << NodeAsks::Nothing
                                             << false;
        QTest::newRow("password") << QStringList{"G0TST\r\n", "password: "} << 0 << NodeAsks::Password << true;
        // A node prompt is found even when finished lines stand before and after it in the same
        // block, unlike a login prompt, which must be last.
        QTest::newRow("node prompt among finished lines")
            << QStringList{"Hello G0TST\r\nG0TST de N0CALL-2 17-Dec-2026 1200Z dxspider >\r\nDX de K1ABC: 14025.0 X\r\n"}
            << 0 << NodeAsks::NodePrompt << true;
        QTest::newRow("node prompt without a line end") << QStringList{"Hello\r\nG0TST de NODE 17-Dec-2026 1200Z >"}
                                                        << 0 << NodeAsks::NodePrompt << true;
        QTest::newRow("a prompt no rule knows") << QStringList{"Who goes there? "} << 30 << NodeAsks::Nothing << false;
        // 100000 characters without a line end must not keep the next line from being read: the
        // line end in the second block starts afresh and the login is seen at once.
        QTest::newRow("after a flood without line ends")
            << QStringList{QString(100000, u'x'), QStringLiteral("\r\nlogin: ")} << 0 << NodeAsks::Login << true;
    }
    void asksWhateverTheCut()
    {
        QFETCH(QStringList, blocks);
        QFETCH(int, quietSeconds);
        QFETCH(NodeAsks, asks);
        QFETCH(bool, atOnce);
        NodeDialogue dialogue;
        NodeAsks last = NodeAsks::Nothing;
        // Only the result of the last take() is kept, so a row expects its answer from its final
        // block.
        for (const QString &block : blocks)
            last = dialogue.take(block, u"login:");
        // For a row that the quiet decides, the last block itself must have said nothing.
        QCOMPARE(last, atOnce ? asks : NodeAsks::Nothing);
        NodeAsks later = NodeAsks::Nothing;
        for (int s = 0; s < quietSeconds; ++s) {
            if (const NodeAsks a = dialogue.tick(u"login:"); a != NodeAsks::Nothing) {
                // If a second tick reported something, later would already be set and this would
                // fail; a prompt may be reported once, or it would be answered twice.
                QCOMPARE(later, NodeAsks::Nothing); // said once
                later = a;
            }
        }
        QCOMPARE(later, atOnce ? NodeAsks::Nothing : asks);
    }

    // The node's last words after an answer start a line of their own.
    void answerEndsThePromptLine()
    {
        NodeDialogue dialogue;
        // lastWords() gives the text without its trailing blank: "login: " is read back as
        // "login:".
        dialogue.take(u"Welcome\r\nlogin: ", u"login:");
        QCOMPARE(dialogue.lastWords(), QStringLiteral("login:"));
        // The node does not send a line end after the operator's answer. Without answered() the
        // next text would be joined to the prompt, as "login: Sorry G0TST is ...".
        dialogue.answered();
        QVERIFY(!dialogue.waitsForAnswer());
        dialogue.take(u"Sorry G0TST is an invalid callsign\r\n", u"login:");
        QCOMPARE(dialogue.lastWords(), QStringLiteral("Sorry G0TST is an invalid callsign"));
        // Three ticks are more than the two after which a finished login line is reported, so
        // silence here means that the prompt is really forgotten.
        for (int s = 0; s < 3; ++s)
            QCOMPARE(dialogue.tick(u"login:"), NodeAsks::Nothing); // the answered prompt is not asked again
    }

    // A question the node asked is the operator's to answer; a finished line is no question.
    void waitsWhileItsLastLineIsOpen()
    {
        NodeDialogue dialogue;
        // No login prompt, yet its line has no line end, and that alone makes the dialogue wait.
        dialogue.take(u"Hello G0TST\r\nPlease enter your name: ", u"login:");
        QVERIFY(dialogue.waitsForAnswer());
        // The leading line end closes the question, and "Thank you" is closed too, so no open line
        // is left.
        dialogue.take(u"\r\nThank you\r\n", u"login:");
        QVERIFY(!dialogue.waitsForAnswer());
        for (int s = 0; s < 3; ++s)
            dialogue.tick(u"login:");
        QCOMPARE(dialogue.quietSeconds(), 3);
        // One character without a line end is enough to restart the count of quiet seconds.
        dialogue.take(u"x", u"login:");
        QCOMPARE(dialogue.quietSeconds(), 0);
    }

    // The node program, from words of its greeting; the first program named stays.
    void kindFromTheGreeting_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<NodeKind>("kind");
        QTest::newRow("DXSpider") << QStringList{"Hello G0TST, this is GB7DJK in Lutterworth",
                                                 "running DXSpider V1.57 build 598"}
                                  << NodeKind::DXSpider;
        QTest::newRow("AR-Cluster") << QStringList{"AR-Cluster Version 6.1 node NC7J"} << NodeKind::ARCluster;
        // The second line names a skimmer as well; the kind set by the first line must not change
        // to SkimmerServer.
        QTest::newRow("CC Cluster, skimmers named later")
            << QStringList{"Welcome to VE7CC-1, a CC Cluster node", "set/skimmer server spots"} << NodeKind::CCCluster;
        QTest::newRow("RBN") << QStringList{"Welcome to the Reverse Beacon Network telnet server"} << NodeKind::RBN;
        QTest::newRow("skimmer server") << QStringList{"CW Skimmer Server telnet access"} << NodeKind::SkimmerServer;
        QTest::newRow("unknown") << QStringList{"Welcome", "Hello G0TST"} << NodeKind::Unknown;
    }
    void kindFromTheGreeting()
    {
        QFETCH(QStringList, lines);
        QFETCH(NodeKind, kind);
        NodeDialogue dialogue;
        // Lines go in one by one with their line ends, so the kind may come from a later line, as
        // for DXSpider, where the first line does not name it.
        for (const QString &line : lines)
            dialogue.take(line + QStringLiteral("\r\n"), u"login:");
        QCOMPARE(dialogue.kind(), kind);
        // A reset must drop the kind, since the first program named would otherwise stay for the
        // next connection.
        dialogue.reset();
        QCOMPARE(dialogue.kind(), NodeKind::Unknown);
    }
};

QTEST_GUILESS_MAIN(TestNodeDialogue)
#include "tst_nodedialogue.moc"
