/*
 * Feeds raw node bytes to the spot path in chosen blocks and checks the lines, grid rows, lists
 * and signals that come out of it. The fixture's feed() hands each block to LineIntake, and
 * finished lines are read back from the terminal text, with the spots among them also read from
 * the "All" grid and from LastSpot. What the tests guard above all is the state LineIntake carries
 * between blocks: the held piece without a line end, a CR that may still get its LF, and a block
 * that arrives during another. Each test builds its own fixture, so none of that state passes from
 * one to the next.
 */
#include "corefixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kyv;
using test::CoreFixture;
using test::SpotPathFixture;

// Qt Test runs each private slot as a test; one whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row with QFETCH reading the columns.
class TestLineIntake : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Lines are packed into shared blocks: each comes back whole, across block ends, with text
    // that is not ASCII and with a line longer than a block.
    void terminalGivesBackEveryLineWhole()
    {
        // Tests the storage alone, with no LineIntake in front of it.
        TextView view(QStringLiteral("terminal"));
        QStringList sent;
        // The tail grows from 0 to 49 characters and starts again, so line lengths vary and block
        // ends fall at many different places in a line. The last of the three special characters
        // lies outside the 16-bit range and takes two QChars, which must not be parted.
        for (int i = 0; i < 30000; ++i)
            sent << QStringLiteral("DX de S%1: 14025.0 K1ABC \u00e9\u20ac\U0001F4E1 %2").arg(i).arg(QString(i % 50, u'x'));
        // An empty line takes no text but must still count as a line, or every index after 100
        // would be off by one.
        sent.insert(100, QString());
        sent.insert(20000, QString(700000, u'\u00e9'));
        for (const QString &line : std::as_const(sent))
            view.append(line);
        QCOMPARE(view.size(), sent.size());
        QCOMPARE(view.lines(), sent);
        // Indexes run from 0 to size() - 1; one step outside on either side gives an empty string.
        QCOMPARE(view.line(-1), QString());
        QCOMPARE(view.line(view.size()), QString());
        view.clear();
        QCOMPARE(view.size(), 0);
        view.append(QStringLiteral("after"));
        QCOMPARE(view.lines(), QStringList{"after"});
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("lines");
        // "four" has no line end, so it is held back and does not show.
        QTest::newRow("three CR LF lines and an unfinished fourth")
            << QByteArray("one\r\ntwo\r\nthree\r\nfour") << QStringList{"one", "two", "three"};
        QTest::newRow("LF alone ends a line") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
        // A CR may be the first half of CR LF, but here a letter follows it: the line ends and the
        // "t" of "two" stays.
        QTest::newRow("lone CR ends a line and eats nothing")
            << QByteArray("one\rtwo\r\n") << QStringList{"one", "two"};
        // Each CR LF is one end, not two: the second pair makes exactly one empty line.
        QTest::newRow("blank lines between CR LF pairs stay")
            << QByteArray("one\r\n\r\ntwo\r\n") << QStringList{"one", "", "two"};
        // A line of blanks that has its line end is kept as it is; only a blank tail without one
        // may be dropped.
        QTest::newRow("leading blanks of a block kept")
            << QByteArray("\r\n  \r\n  one\r\n") << (QStringList{"", "  ", "  one"});
        // Bells go, and only they: the character after one is the node's text.
        QTest::newRow("a bell before a letter") << QByteArray("ab\aXcd\r\n") << QStringList{"abXcd"};
        // The escape \a takes no digits, so the 1 and the 2 are characters of their own and must
        // survive.
        QTest::newRow("every bell") << QByteArray("a\a1b\a2c\r\n") << QStringList{"a1b2c"};
        QTest::newRow("node bells before the line end") << QByteArray("DX\a\a\r\n") << QStringList{"DX"};
        QTest::newRow("CC Cluster's three bells")
            << QByteArray("DX de W3LPL:     14025.0  K1ABC        CQ                             1200Z\a\a\a\r\n")
            << QStringList{"DX de W3LPL:     14025.0  K1ABC        CQ                             1200Z"};
        // Left in place, this bell would stand before "DX de" and the line would no longer begin
        // as a spot.
        QTest::newRow("a bell left over after the line end")
            << QByteArray("one\r\n\aDX de W3LPL:     14025.0  K1ABC\r\n")
            << QStringList{"one", "DX de W3LPL:     14025.0  K1ABC"};
        // CW Skimmer Server and DXSpider write the prompt and the next spot with no line end between.
        QTest::newRow("a spot right after the prompt")
            << QByteArray("G0TST de SKIMMER 3-Jan-2027 0548Z CwSkimmer >DX de SK0-#:      7012.5  K1ABC        "
                          "CW 0 dB 22 WPM CQ              0548Z\r\n")
            << QStringList{"G0TST de SKIMMER 3-Jan-2027 0548Z CwSkimmer >",
                           "DX de SK0-#:      7012.5  K1ABC        CW 0 dB 22 WPM CQ              0548Z"};
        // Cutting after the prompt also drops the blank between ">" and the bells, so the first
        // line ends at ">".
        QTest::newRow("WWV after the prompt and its bells")
            << QByteArray("G0TST de GB7DJK  3-Jan-2027 0548Z dxspider > \a\aWWV de W0MU <18>:   SFI=113, A=18, K=2\r\n")
            << QStringList{"G0TST de GB7DJK  3-Jan-2027 0548Z dxspider >", "WWV de W0MU <18>:   SFI=113, A=18, K=2"};
        // "DX de" inside a line is not enough to cut it: in neither line does it come straight
        // after a prompt's ">".
        QTest::newRow("a talk line that names a spot stays whole")
            << QByteArray("To G0TST de K1ABC: see DX de W1AW > there\r\nheard DX de W1AW: 14025\r\n")
            << QStringList{"To G0TST de K1ABC: see DX de W1AW > there", "heard DX de W1AW: 14025"};
        // Each byte becomes one character; read as UTF-8, a lone 0xE9 would be invalid.
        QTest::newRow("Latin-1 byte by byte") << QByteArray("caf\xe9\r\n") << QStringList{QString::fromLatin1("caf\xe9")};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, block);
        QFETCH(QStringList, lines);
        SpotPathFixture f;
        f.feed(block);
        // Compared straight after the feed, with no event loop run between, so a held piece cannot
        // have been shown by the pause.
        QCOMPARE(f.terminal(), lines);
    }

    // The line's CR ends one block and its LF opens the next. They must count as one end: two
    // lines, not three with an empty one between.
    void unfinishedLineWaitsForItsEnd()
    {
        SpotPathFixture f;
        f.feed("DX de G0TST:     14025.0  JA1XYZ       cq te");
        QVERIFY(f.terminal().isEmpty());
        f.feed("st tnx                    1038Z JO62\r");
        f.feed("\nTo ALL de G0TST: hi\r\n");
        QCOMPARE(f.terminal().size(), 2);
        // The comment was cut inside "test", so it is right only if the spot was read from the
        // joined line. The talk line that follows is no spot and leaves lastSpot() as it was.
        QCOMPARE(f.lastSpot().comment(), QStringLiteral("cq test tnx"));
        QCOMPARE(f.lastSpot().grid(), QStringLiteral("JO62"));
        QCOMPARE(f.core.grids().allGrid.rowCount(), 1);
    }

    void unfinishedTextShowsAfterAPause()
    {
        SpotPathFixture f;
        f.feed("\r\nPlease wait ");
        QCOMPARE(f.terminal(), QStringList{""});
        // The piece is shown from the event loop, which this macro keeps running while it retries
        // for up to 2 seconds. The trailing blank is gone from the shown line.
        QTRY_COMPARE_WITH_TIMEOUT(f.terminal(), (QStringList{"", "Please wait"}), 2000);
        // Its line end, when it comes, belongs to the line already shown.
        f.feed("\r\nG0TST de N0CALL-2 >\r\n");
        QCOMPARE(f.terminal(), (QStringList{"", "Please wait", "G0TST de N0CALL-2 >"}));
    }

    // What a node writes without a line end must not swallow the spot that follows it.
    void heldPiecesAndTheBlocksAfterThem_data()
    {
        // Expected lines carry no line end, so the two bytes CR LF are chopped off.
        const QByteArray spot = "DX de N9AAA:     14010.0  XX1AA        cq                             1331Z\r\n";
        const QString spotLine = QString::fromLatin1(spot.chopped(2));
        const QString prompt = QStringLiteral("N1TST de NODE-1 15-Dec-2026 1330Z >");
        QTest::addColumn<QByteArrayList>("blocks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("lastCall");
        QTest::newRow("command prompt, spot 100 ms later")
            << QByteArrayList{prompt.toLatin1(), spot} << QStringList{prompt, spotLine} << QStringLiteral("XX1AA");
        // The CR LF closes the prompt already shown; taken as a new line it would put an empty one
        // before the spot.
        QTest::newRow("prompt with a blank, then its line end and a spot")
            << QByteArrayList{prompt.toLatin1() + ' ', "\r\n" + spot} << QStringList{prompt, spotLine} << QStringLiteral("XX1AA");
        QTest::newRow("line end of a prompt cut between CR and LF")
            << QByteArrayList{prompt.toLatin1(), "\r", "\n" + spot} << QStringList{prompt, spotLine} << QStringLiteral("XX1AA");
        // An empty lastCall means that no row may reach the grid.
        QTest::newRow("login prompt, then the greeting")
            << QByteArrayList{"login: ", "Hello N1TST, this is NODE-1\r\n"}
            << QStringList{"login:", "Hello N1TST, this is NODE-1"} << QString();
        // The first piece does not look finished and is held; only with the second does the joined
        // text end as a prompt, so it shows as one line.
        QTest::newRow("login prompt cut in two, then the greeting")
            << QByteArrayList{"Please enter your c", "all: ", "Hello N1TST, this is RELAY\r\n"}
            << QStringList{"Please enter your call:", "Hello N1TST, this is RELAY"} << QString();
        QTest::newRow("unfinished text ends where a spot begins")
            << QByteArrayList{"Please wait", spot} << QStringList{"Please wait", spotLine} << QStringLiteral("XX1AA");
        QTest::newRow("unfinished text ends where talk begins")
            << QByteArrayList{"Please wait", "To ALL de G0TST: hi\r\n"} << QStringList{"Please wait", "To ALL de G0TST: hi"}
            << QString();
        // Joined to the next block, the two blanks would push "DX de" away from the start of the
        // line.
        QTest::newRow("blank tail dropped before a spot")
            << QByteArrayList{"abc\r\n  ", spot} << QStringList{"abc", spotLine} << QStringLiteral("XX1AA");
        QTest::newRow("blank tail with control characters dropped")
            << QByteArrayList{"abc\r\n \x01\t\x7f", spot} << QStringList{"abc", spotLine} << QStringLiteral("XX1AA");
        // "DX de N9AAA:" is 12 characters, so mid(12) is exactly the rest. The closing colon must
        // not make the piece pass for a prompt such as "login: ".
        QTest::newRow("spot cut after the spotter's colon waits for its rest")
            << QByteArrayList{"DX de N9AAA:", spot.mid(12)} << QStringList{spotLine} << QStringLiteral("XX1AA");
        // One blank comes from each block and the reply keeps both, where the same kind of tail
        // before a spot is dropped. What follows decides, so blanks cannot be thrown away on
        // arrival.
        QTest::newRow("reply cut in its leading blanks keeps them")
            << QByteArrayList{"abc\r\n ", " 1851.4  XE1RCS    <XE1TS>\r\n"}
            << QStringList{"abc", "  1851.4  XE1RCS    <XE1TS>"} << QString();
        // The second block alone looks like a short text ending in a colon; it has to be judged
        // together with the "N1TST de G0" held before it.
        QTest::newRow("line cut after a colon it began earlier")
            << QByteArrayList{"N1TST de G0", "ABC:", " hello\r\n"} << QStringList{"N1TST de G0ABC: hello"} << QString();
    }
    void heldPiecesAndTheBlocksAfterThem()
    {
        QFETCH(QByteArrayList, blocks);
        QFETCH(QStringList, lines);
        QFETCH(QString, lastCall);
        SpotPathFixture f;
        // The blocks go in one right after another, so it is the next block, not the pause, that
        // settles a held piece.
        for (const QByteArray &b : blocks)
            f.feed(b);
        QCOMPARE(f.terminal(), lines);
        const SpotGrid &all = f.core.grids().allGrid;
        // cell() takes the column first; 3 is the call, and the last row is the newest spot.
        QCOMPARE(all.rowCount() > 0 ? all.cell(3, all.rowCount() - 1) : QString(), lastCall);
    }

    void blankPieceIsDroppedAfterAPause()
    {
        SpotPathFixture f;
        f.feed("abc\r\n  \t");
        // Called directly, so the test need not wait for the pause.
        f.core.intake().flushFragment();
        QCOMPARE(f.terminal(), QStringList{"abc"});
        QVERIFY(f.core.intake().heldFragment().isEmpty());
    }

    // Any split of a recorded stream, at any byte, gives the same lines as the stream in one piece.
    void blockBordersDoNotChangeTheLines_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        // Larger than the stream, so the first cut takes all of it.
        QTest::newRow("whole") << QList<int>{1 << 30};
        QTest::newRow("1 byte") << QList<int>{1};
        QTest::newRow("2 bytes (splits CR LF pairs)") << QList<int>{2};
        QTest::newRow("3 bytes") << QList<int>{3};
        QTest::newRow("71 bytes (cuts spot lines)") << QList<int>{71};
        QTest::newRow("75 bytes (cuts replies in their leading blanks)") << QList<int>{75};
        QTest::newRow("TCP segments") << QList<int>{1448};
        QTest::newRow("mixed") << QList<int>{5, 80, 1, 2, 77, 300, 13};
        QList<int> random;
        // A fixed seed makes the same cuts on every run, so a failure can be repeated.
        QRandomGenerator gen(20261215);
        // The upper bound is excluded: sizes run from 1 to 119.
        for (int i = 0; i < 200; ++i)
            random << gen.bounded(1, 120);
        QTest::newRow("random") << random;
    }
    void blockBordersDoNotChangeTheLines()
    {
        QFETCH(QList<int>, sizes);
        const QByteArray stream = test::recordedStream() + test::shdxStream();
        // A test data file that cannot be opened gives an empty stream, and two empty results
        // would compare as equal.
        QVERIFY(stream.size() > 5000);

        // The stream in one block sets what is expected; the split run is measured against it.
        SpotPathFixture whole;
        whole.feed(stream);
        whole.core.intake().flushFragment();

        SpotPathFixture split;
        qsizetype pos = 0;
        // The sizes are used in turn and then from the start: in "mixed" the eighth block is 5
        // bytes again. pos may run past the end on the last block, where mid() gives just what is
        // left.
        for (int i = 0; pos < stream.size(); ++i) {
            const int n = sizes[i % sizes.size()];
            split.feed(stream.mid(pos, n));
            pos += n;
        }
        // Both runs are flushed, so text still held at the end shows in both without waiting for
        // the pause.
        split.core.intake().flushFragment();

        QCOMPARE(split.terminal(), whole.terminal());
        QCOMPARE(split.gridRows(split.core.grids().allGrid), whole.gridRows(whole.core.grids().allGrid));
        QCOMPARE(split.core.wwvText().lines(), whole.core.wwvText().lines());
        QCOMPARE(split.core.toMeText().lines(), whole.core.toMeText().lines());
        // Equal grids prove little if both are empty, so the stream must have given real spots.
        QCOMPARE(whole.core.grids().allGrid.rowCount() > 78, true);
    }

    void badInputLosesNothingAfterIt_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<int>("blockSize");
        // The length 13 is given because the text begins with NUL; without it QByteArray would
        // stop there and be empty.
        QTest::newRow("binary with NUL and 0xFF") << QByteArray("\x00\xff\xfe\x01\x1b[2J\xff\xfb\x01\r\n", 13) << 2048;
        QTest::newRow("64 KiB line") << QByteArray(64 * 1024, 'x') + "\r\n" << 2048;
        QTest::newRow("64 KiB spot line") << QByteArray("DX de ") + QByteArray(64 * 1024, ':') + "\r\n" << 2048;
        QTest::newRow("thousands of empty lines") << QByteArray(20000, '\n') << 2048;
        QTest::newRow("only CRs") << QByteArray(5000, '\r') << 2048;
        // Ends before any column of a spot, so nothing may be read at a fixed place without
        // looking at the length.
        QTest::newRow("5-character spot") << QByteArray("DX de\r\n") << 2048;
        QTest::newRow("spot without time") << QByteArray("DX de G0TST:     14025.0  JA1XYZ\r\n") << 2048;
        // The block size exceeds the rest of the input, so all 10 MB arrive at once behind the
        // held "abc".
        QTest::newRow("held piece joined with a 10 MB block")
            << QByteArray("abc") + QByteArray(10 * 1024 * 1024, 'z') + "\r\n" << 16 * 1024 * 1024;
        QTest::newRow("no line end for 1 MiB") << QByteArray(1024 * 1024, 'y') + "\r\n" << 2048;
    }
    void badInputLosesNothingAfterIt()
    {
        QFETCH(QByteArray, bad);
        QFETCH(int, blockSize);
        SpotPathFixture f;
        f.feed(bad.left(3)); // held, then joined with what follows
        for (qsizetype pos = 3; pos < bad.size(); pos += blockSize)
            f.feed(bad.mid(pos, blockSize));
        // A good spot after the bad input shows that nothing of it is still held or joined to this
        // line.
        f.feed("DX de G0TST:      7012.5  DL0TST       grid slots                     1039Z IO91\r\n");
        // A new day may follow the spot line when the bad line carried an odd time.
        QVERIFY(f.terminal().lastIndexOf(QStringLiteral("DX de G0TST:      7012.5  DL0TST       grid slots                     1039Z IO91"))
                >= f.terminal().size() - 2);
        QCOMPARE(f.lastSpot().call(), QStringLiteral("DL0TST"));
        QCOMPARE(f.core.grids().allGrid.cell(3, f.core.grids().allGrid.rowCount() - 1), QStringLiteral("DL0TST"));
        QVERIFY(f.core.intake().heldFragment().isEmpty());
        // Counts the characters shown. For a long line the total must reach the size of the input
        // less its CR LF: at least 65536 for the 64 KiB line.
        qsizetype shown = 0;
        for (const QString &l : f.terminal()) {
            QVERIFY(l.size() <= LineIntake::maxFragment);
            shown += l.size();
        }
        // Long lines go on in pieces; nothing of them is lost.
        if (bad.size() > LineIntake::maxFragment)
            QVERIFY(shown >= bad.size() - 2);
    }

    // A block that arrives while a line is being handled waits until that block is done.
    void nestedBlockIsHandledAfterTheCurrentOne()
    {
        SpotPathFixture f;
        bool nested = false;
        // The row is inserted while the first spot line is still being handled, so the feed below
        // enters LineIntake from inside itself.
        QObject::connect(&f.core.grids().allGrid, &QAbstractItemModel::rowsInserted, [&] {
            if (nested)
                return;
            // Set before the feed, since the nested spot inserts a row too and would otherwise
            // feed the block again.
            nested = true;
            f.feed("DX de W1TST:      3525.0  K1ABC        nested                         1039Z\r\nnext\r\n");
            // Nothing of the nested block is handled before the line being handled is done.
            QVERIFY(!f.last.spot.has_value());
        });
        f.feed("DX de G0TST:     14025.0  JA1XYZ       first                          1038Z\r\nafter\r\n");
        // "after" comes before the nested spot: the rest of the current block goes first, not just
        // the current line.
        QCOMPARE(f.terminal(), (QStringList{
            "DX de G0TST:     14025.0  JA1XYZ       first                          1038Z", "after",
            "DX de W1TST:      3525.0  K1ABC        nested                         1039Z", "next"}));
        QCOMPARE(f.core.callsSpotted().entries(), (QStringList{"JA1XYZ", "K1ABC"}));
        QCOMPARE(f.core.dxSpotters().entries(), (QStringList{"G0TST", "W1TST"}));
        QCOMPARE(f.core.grids().allGrid.cell(3, 1), QStringLiteral("K1ABC"));
    }

    void nestedBlockDuringAPromptWaitsToo()
    {
        SpotPathFixture f;
        // No prompt is opened here; the handler below calls this function itself.
        f.prompt.whileOpen = [&] { f.feed("To ALL de G0TST: during the prompt\r\n"); };
        QObject::connect(&f.core.terminalText(), &TextView::appended, [&](const QString &line) {
            // What a window's own event loop would do, opened from a handler of the line.
            if (line == u"ask")
                f.prompt.whileOpen();
        });
        f.feed("ask\r\nsame block\r\n");
        QCOMPARE(f.terminal(), (QStringList{"ask", "same block", "To ALL de G0TST: during the prompt"}));
    }

    // A session that closes mid-line: its last words show at once, and the next stream starts
    // clean (a CR at the end of one is not paired with an LF at the start of the next).
    void closedSessionShowsItsLastWordsAndLeavesNothing()
    {
        // Needs the whole program, as the spot path alone has no telnet session to close.
        CoreFixture f;
        f.feed("To ALL de G0TST: first\r");
        f.feed("Sorry G0TST is locked out");
        QVERIFY(!f.terminal().contains(QStringLiteral("Sorry G0TST is locked out")));
        // Emitted by hand, so no connection is needed.
        Q_EMIT f.core.telnet().sessionClosed();
        QVERIFY(f.terminal().contains(QStringLiteral("Sorry G0TST is locked out")));
        const qsizetype before = f.terminal().size();
        // After a pause this CR LF would belong to the piece just shown. After a close it must
        // make an empty line of its own, as it does in the fresh fixture.
        f.feed("\r\nlogin: ");
        SpotPathFixture fresh;
        fresh.feed("\r\nlogin: ");
        QCOMPARE(f.terminal().mid(before), fresh.terminal());
    }

    void blockTracesAndHooks()
    {
        SpotPathFixture f;
        f.core.settings().debugOn = true;
        f.core.debug().showTelnet = f.core.debug().showTelnetCluster = true;
        f.core.switches().lineLengthTrace = true;
        f.core.switches().lineLengthSound = true;
        f.core.settings().soundsOn = true;
        QStringList blocks;
        QList<int> sounds;
        QObject::connect(&f.core.intake(), &LineIntake::blockReceived, [&](const QString &b) { blocks << b; });
        QObject::connect(&f.core.intake(), &LineIntake::soundAsked, [&](Sound code) { sounds << int(code); });
        // Nine bytes go in, but the block is reported without the blanks around it: "login:", the
        // 6 characters that the length trace counts below.
        f.feed("  login: ");
        f.feed(QByteArray(81, 'a') + "\r\n");
        QCOMPARE(blocks, (QStringList{"login:", QString(81, u'a')}));
        // The two blocks together ask for a single sound.
        QCOMPARE(sounds, QList<int>{11});
        const QStringList &log = f.core.debug().lines();
        QCOMPARE(log.size(), 4);
        QCOMPARE(log[0], QStringLiteral("Tlnt in : ") + u' ' + QStringLiteral("Mtype 5: login:"));
        QCOMPARE(log[1], QStringLiteral("DX     : ") + u' ' + QStringLiteral("Mtype 5: 6:login:"));
    }
};

// Runs with an event loop but without a GUI, which is enough for the test that waits for the
// pause.
QTEST_GUILESS_MAIN(TestLineIntake)
#include "tst_lineintake.moc"
