/*
 * Runs an IniFile through its public calls: text or a file is loaded, values are read and written
 * by section and key, and the text that results is compared with the exact lines expected. Most
 * tests work in memory with loadText and text; those about limits, odd bytes and saving use a file
 * in a temporary directory, since load and save work on the path given at construction. Each test
 * builds its own IniFile, so none depends on another having run. Two of them load the written text
 * into a second IniFile, to show that it reads back as it was meant.
 */
#include "config/inifile.h"
#include "writelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesMatchWithoutCaseAndBlanks()
    {
        // The blanks stand inside the brackets, around the stored key, before the value and in the
        // name asked for, so both the stored and the asked side must be trimmed before they are
        // compared.
        IniFile ini;
        ini.loadText(QStringLiteral("[ sounds ]\r\n  active  = 1\r\n[DX Cluster]\r\n timeout overide=1\r\n"));
        QCOMPARE(ini.ReadBool(QStringLiteral("Sounds"), QStringLiteral(" Active"), false), true);
        QCOMPARE(ini.ReadBool(QStringLiteral("DX Cluster"), QStringLiteral(" timeout overide"), false), true);
        // A blank inside a name is part of it.
        QCOMPARE(ini.ReadBool(QStringLiteral("DXCluster"), QStringLiteral("timeout overide"), false), false);
    }

    // The same text asked for again finds its section without a look-up; what it found must
    // follow every change of the file's sections.
    void sectionsAskedForAgainFollowTheFile()
    {
        // Kept in variables so that later reads pass the same string again, which is the case
        // where a remembered section could be out of date.
        const QString section = QStringLiteral("New");
        const QString sameName = QStringLiteral("nEW");
        IniFile ini;
        ini.loadText(QStringLiteral("[Old]\r\nk=1\r\n"));
        // This read misses on purpose: if "not there" is remembered, the write below must undo it.
        QCOMPARE(ini.ReadString(section, QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("none"));
        ini.WriteString(section, QStringLiteral("k"), QStringLiteral("2"));
        QCOMPARE(ini.ReadString(section, QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("2"));

        // Asking for another absent section in between means that New is no longer the name asked
        // for last when the write below uses it in other letters.
        QCOMPARE(ini.ReadString(QStringLiteral("Other"), QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("none"));
        // Must find the existing [New] and not open a second section; the text compared below
        // shows j under k and the header in its first spelling.
        ini.WriteString(sameName, QStringLiteral("j"), QStringLiteral("3"));
        QCOMPARE(ini.ReadString(section, QStringLiteral("j"), QStringLiteral("none")), QStringLiteral("3"));
        QCOMPARE(ini.text(), QStringLiteral("[Old]\r\nk=1\r\n[New]\r\nk=2\r\nj=3\r\n"));

        // Taken while [New] holds k=2. The copy must go on answering from its own lines after ini
        // is loaded anew, which the last check of this test proves.
        const IniFile copy = ini;
        ini.loadText(QStringLiteral("[Old]\r\nk=1\r\n"));
        QCOMPARE(ini.ReadString(section, QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("none"));
        // [New] was the second section and is now the third, so a position kept from before would
        // lead to [b] and the read would miss.
        ini.loadText(QStringLiteral("[a]\r\n[b]\r\n[New]\r\nk=4\r\n"));
        QCOMPARE(ini.ReadString(section, QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("4"));
        QCOMPARE(copy.ReadString(section, QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("2"));
    }

    void valuesReadByType_data()
    {
        // An integer of 7 or a real of 2.5 in a row means that the reader gave back the caller's
        // default because the value did not parse as that type.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("integer"); // default 7
        QTest::addColumn<double>("real");  // default 2.5
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << "42" << 42 << 42.0 << "42";
        QTest::newRow("negative colour") << "-16777211" << -16777211 << -16777211.0 << "-16777211";
        // A fraction is not cut down to 144: ReadInteger wants a whole number and otherwise
        // returns the default.
        QTest::newRow("point decimal") << "144.2" << 7 << 144.2 << "144.2";
        QTest::newRow("comma decimal is text") << "144,2" << 7 << 2.5 << "144,2";
        // The key is there, so ReadString returns its empty text and not "def", while both number
        // readers fall back to their defaults.
        QTest::newRow("empty value") << "" << 7 << 2.5 << "";
        // ReadInteger takes a leading $ as hexadecimal, 15 * 16 + 15 = 255; ReadFloat does not and
        // returns 2.5.
        QTest::newRow("hex") << "$FF" << 255 << 2.5 << "$FF";
        QTest::newRow("garbage") << "x1" << 7 << 2.5 << "x1";
        // Larger than 2147483647, the most an int holds, so the integer falls back instead of
        // wrapping; a double holds it exactly.
        QTest::newRow("too big") << "99999999999" << 7 << 99999999999.0 << "99999999999";
        QTest::newRow("commas kept") << "SH/DX,SH/U" << 7 << 2.5 << "SH/DX,SH/U";
    }
    void valuesReadByType()
    {
        QFETCH(QString, value);
        QFETCH(int, integer);
        QFETCH(double, real);
        QFETCH(QString, text);
        IniFile ini;
        // These lines end in a bare line feed, where other tests use carriage return and line
        // feed; both must load.
        ini.loadText(QStringLiteral("[S]\nK=") + value + u'\n');
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 7), integer);
        QCOMPARE(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("K"), 2.5), real);
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), text);
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("missing"), QStringLiteral("def")), QStringLiteral("def"));
    }

    void writesKeepTheOrderOfWhatIsThere()
    {
        IniFile ini;
        // The blank line after x=1 matters: keys added to [A] have to land in front of it, next to
        // the others, and not right above [B].
        ini.loadText(QStringLiteral("; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"));
        // Replaces the line in place. The key takes the spelling of the write, so x=1 becomes
        // X=10, but the header stays [A].
        ini.WriteString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10"));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
        ini.WriteString(QStringLiteral("C"), QStringLiteral("w"), QStringLiteral("4"));
        // From here on the writes go to sections that have others behind them, so the lines of the
        // later sections move down each time.
        ini.WriteString(QStringLiteral("B"), QStringLiteral("v"), QStringLiteral("5"));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("u"), QStringLiteral("6"));
        QCOMPARE(ini.text(), QStringLiteral("; comment\r\n[A]\r\nX=10\r\nz=3\r\nu=6\r\n\r\n[B]\r\ny=2\r\nv=5\r\n"
                                            "[C]\r\nw=4\r\n"));
        // [B] and [C] have been pushed down by the keys added to [A] and must still be found where
        // they are now.
        QCOMPARE(ini.ReadString(QStringLiteral("B"), QStringLiteral("v"), QString()), QStringLiteral("5"));
        QCOMPARE(ini.ReadString(QStringLiteral("C"), QStringLiteral("w"), QString()), QStringLiteral("4"));
    }

    // A section whose keys are names of things: listed in order (the first of a name only), and
    // one taken out leaves the others where they were; a key may name an IPv6 host.
    void keysAreListedAndRemoved()
    {
        IniFile ini;
        // The second key begins with a bracket like a header, but text follows its closing
        // bracket, so it must be taken as a key and must not end [Hosts].
        ini.loadText(QStringLiteral("[Hosts]\r\nb:7300=1\r\n[2001:db8::7]:7300=2\r\n; note\r\nB:7300=dup\r\na=3\r\n[Next]\r\nx=1\r\n"));
        QCOMPARE(ini.keys(QStringLiteral("hosts")), (QStringList{"b:7300", "[2001:db8::7]:7300", "a"}));
        QCOMPARE(ini.ReadString(QStringLiteral("Hosts"), QStringLiteral("[2001:db8::7]:7300"), QString()), QStringLiteral("2"));
        QCOMPARE(ini.keys(QStringLiteral("None")), QStringList());
        // Takes out only the first line that matches without regard to case, b:7300=1. The repeat
        // B:7300=dup then becomes the first of its name, so it is listed and read from now on.
        ini.removeKey(QStringLiteral("Hosts"), QStringLiteral("B:7300"));
        // Removing a key that is not there changes nothing.
        ini.removeKey(QStringLiteral("Hosts"), QStringLiteral("missing"));
        QCOMPARE(ini.keys(QStringLiteral("Hosts")), (QStringList{"[2001:db8::7]:7300", "B:7300", "a"}));
        QCOMPARE(ini.ReadString(QStringLiteral("Hosts"), QStringLiteral("b:7300"), QString()), QStringLiteral("dup"));
        // Goes after a=3 and before [Next], although the removal has just moved those lines up by
        // one.
        ini.WriteString(QStringLiteral("Hosts"), QStringLiteral("c"), QStringLiteral("4"));
        QCOMPARE(ini.text(), QStringLiteral("[Hosts]\r\n[2001:db8::7]:7300=2\r\n; note\r\nB:7300=dup\r\na=3\r\nc=4\r\n"
                                            "[Next]\r\nx=1\r\n"));
    }

    void firstOfDuplicatesCountsAndStrayKeysAreIgnored()
    {
        IniFile ini;
        // Three cases in one text: a key before any section, a key repeated in its section, and a
        // section repeated in other letters, whose keys are not merged into the first.
        ini.loadText(QStringLiteral("stray=1\n[A]\nk=first\nk=second\n[a]\nk=third\nj=only in the repeat\n"));
        QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("first"));
        QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("j"), QStringLiteral("def")), QStringLiteral("def"));
        QCOMPARE(ini.ReadString(QString(), QStringLiteral("stray"), QStringLiteral("def")), QStringLiteral("def"));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
        // Only the first k is changed. The text comes out with carriage returns although it was
        // loaded without them.
        QVERIFY(ini.text().contains(QStringLiteral("k=new\r\nk=second")));
    }

    // A value can never become a key or a section of its own, whatever it holds.
    void valueWithLineBreaksStaysOneLine()
    {
        IniFile ini;
        ini.loadText(QStringLiteral("[UDP]\r\nPortCluster=8673\r\n[Files]\r\nDXCluster Host file=Hosts.ini\r\n"));
        // The value holds both kinds of line break and imitates headers and keys that exist above.
        // If a break got through, the next load would see a second [Files] or [UDP].
        ini.WriteString(QStringLiteral("Station"), QStringLiteral("Mygrid"),
                        QStringLiteral("JO62\n[Files]\r\nDXCluster Host file=/some/file\n[UDP]\nPortCluster=9999"));
        // A value that had to be changed is reported as section and key joined by a slash, so a
        // caller can tell that it was not stored as given.
        QCOMPARE(ini.cleanedKeys(), QStringList{"Station/Mygrid"});
        IniFile again;
        again.loadText(ini.text());
        QCOMPARE(again.text(), ini.text());
        QCOMPARE(ini.text().count(QStringLiteral("\r\n[")), 2); // [Files] and [Station] after [UDP]
        // Three headers with one key each make six lines; a break left in the value would make
        // more.
        QCOMPARE(ini.text().count(u'\n'), 6);
        QCOMPARE(again.ReadString(QStringLiteral("Station"), QStringLiteral("Mygrid"), QString()),
                 QStringLiteral("JO62[Files]DXCluster Host file=/some/file[UDP]PortCluster=9999"));
        QCOMPARE(again.ReadString(QStringLiteral("Files"), QStringLiteral("DXCluster Host file"), QString()),
                 QStringLiteral("Hosts.ini"));
        QCOMPARE(again.ReadInteger(QStringLiteral("UDP"), QStringLiteral("PortCluster"), 0), 8673);
    }

    // Keys added to the first of very many sections land there, and nothing else moves.
    void manySectionsKeepTheirKeys()
    {
        // With 50000 sections, each key added to S0 has 49999 sections behind it whose places must
        // stay right.
        QString text;
        for (int i = 0; i < 50000; ++i)
            text += QStringLiteral("[S%1]\r\nk=%1\r\n").arg(i);
        IniFile ini;
        ini.loadText(text);
        for (int i = 0; i < 200; ++i)
            ini.WriteInteger(QStringLiteral("S0"), QStringLiteral("n%1").arg(i), i);
        // The last section now starts 200 lines further down than when it was loaded, and its k
        // must be replaced there.
        ini.WriteInteger(QStringLiteral("S49999"), QStringLiteral("k"), -1);
        IniFile again;
        again.loadText(ini.text());
        QCOMPARE(again.ReadInteger(QStringLiteral("S0"), QStringLiteral("n199"), 0), 199);
        QCOMPARE(again.ReadInteger(QStringLiteral("S1"), QStringLiteral("k"), 0), 1);
        QCOMPARE(again.ReadInteger(QStringLiteral("S49999"), QStringLiteral("k"), 0), -1);
        QVERIFY(ini.text().startsWith(QStringLiteral("[S0]\r\nk=0\r\nn0=0\r\n")));
    }

    // Only what was read can be written back: a file past the limit keeps its tail.
    void fileNotReadWholeIsNeverWrittenOver()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("big.ini"));
        {
            // The inner block closes the file before load opens it by name.
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[S]\r\nK=1\r\n");
            QVERIFY(f.resize(IniFile::maxFileSize + 10)); // sparse: no disk is spent
        }
        IniFile ini(name);
        // A file past the limit still loads, and its first part can be read; only readWhole tells
        // that the rest is missing.
        QVERIFY(ini.load());
        QVERIFY(!ini.readWhole());
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 0), 1);
        // The change is accepted in memory. It is save that refuses, because writing would cut the
        // file down to the part that was read.
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("K"), 2);
        QString error;
        QVERIFY(!ini.save(&error));
        QVERIFY(error.contains(QStringLiteral("not read whole")));
        QCOMPARE(QFileInfo(name).size(), IniFile::maxFileSize + 10);
    }

    void garbageLoadsWithoutHarm()
    {
        QByteArray garbage;
        // 131 is odd, so any 256 steps in a row pass through all byte values once; 4096 bytes hold
        // each of them 16 times, zero bytes, brackets and line breaks included.
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 131) % 256));
        // The leading line break ends the garbage, so that [S] starts a line. The ten million z
        // form one line without an equals sign, and L after it must still belong to [S].
        garbage += "\n[S]\nK=5\n" + QByteArray(10 * 1024 * 1024, 'z') + "\nL=6\n";
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("g.ini"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
        f.close();
        IniFile ini(name);
        QVERIFY(ini.load());
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 0), 5);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("L"), 0), 6);
    }

    void saveIsAtomicAndBytesAreLatin1()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("s.ini"));
        IniFile ini(name);
        QVERIFY(ini.load()); // missing file: empty
        // 0xe9 is one byte in Latin-1 and would be two in UTF-8, so the bytes read back show which
        // encoding was written.
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QString::fromLatin1("caf\xe9"));
        QVERIFY(ini.save());
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[S]\r\nK=caf\xe9\r\n"));
        // Closed so that the later open looks the name up again; a handle kept open could go on
        // showing the old file after a save that replaces it.
        f.close();

        // The disk refuses the new text half way: the old file stays whole.
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("changed"));
        QString error;
        {
            // Writing is limited only while this object lives. The block ends before the file is
            // checked and saved again.
            test::WriteLimit limit;
            QVERIFY(!ini.save(&error));
        }
        QVERIFY(!error.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[S]\r\nK=caf\xe9\r\n"));
        // The failed save lost nothing in memory: the same object saves once the limit is gone.
        QVERIFY(ini.save());
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
