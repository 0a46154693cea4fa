/*
 * Tests how the core loads and saves its settings file and the lists beside it. A test writes a
 * file into a fixture's folder, lets the core load it and looks at the options, or changes
 * options, saves and looks at the bytes. Round trips use a second fixture, so that a value can
 * only have come through the file. The remaining cases cover damaged input, saves that fail, keys
 * the program reads but does not write, and a reset in memory.
 */
#include "config/inifile.h"
#include "sourcepaths.h"
#include "core/config/configfixture.h"
#include "writelimit.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <functional>

using namespace kyv;

namespace {
using Fixture = test::ConfigFixture;

// Every key=value line of an INI text, with its section.
QList<std::pair<QString, QString>> keyLines(const QString &text)
{
    // Returns a list and not a hash, so the order of the lines and any repeated key survive.
    // "[UDP]" followed by "portLink=7000" gives the pair "UDP" and "portLink=7000"; the line is
    // left whole for the caller to split.
    QList<std::pair<QString, QString>> out;
    QString section;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line.mid(1, line.size() - 2);
        else
            out.append({section, line});
    }
    return out;
}

// Another value of the same kind, so that a key that comes back unchanged was really read.
QString mutated(const QString &value)
{
    // Whole numbers are tried first, because they would pass as reals too. "7386" becomes "7383",
    // and "Hosts.ini" becomes "Hosts.iniq".
    bool isNumber = false;
    const qlonglong n = value.toLongLong(&isNumber);
    // 0 and 1 swap places, so a switch gets its other legal value. Subtracting 3 would give it a
    // number that a switch cannot hold and the save could not write back.
    if (isNumber)
        return value == u"0" ? QStringLiteral("1") : value == u"1" ? QStringLiteral("0") : QString::number(n - 3);
    // The half is written with up to 15 significant digits and without trailing zeros, so "2.5"
    // becomes "3".
    if (IniFile::parseFloat(value))
        return QString::number(value.toDouble() + 0.5, 'g', 15);
    return value + QStringLiteral("q");
}

using Probe = std::function<QString(ClusterCore &)>;
// Maps a name used in the test tables to a function that reads one option as text. Every option
// can then be compared as a string, whatever its type. The table is built on the first call and
// shared by all rows.
const QHash<QString, Probe> &probes()
{
    static const QHash<QString, Probe> table{
        {QStringLiteral("grid font face"), [](ClusterCore &c) { return c.controls().gridFont.name; }},
        {QStringLiteral("grid font size"), [](ClusterCore &c) { return QString::number(c.controls().gridFont.size); }},
        {QStringLiteral("list font style"), [](ClusterCore &c) { return QString::number(c.controls().spottersFont.style); }},
        {QStringLiteral("link port"), [](ClusterCore &c) { return c.settings().linkPort; }},
        {QStringLiteral("radio port"), [](ClusterCore &c) { return c.settings().radioPort; }},
        {QStringLiteral("sounds on"), [](ClusterCore &c) { return QString::number(c.settings().soundsOn); }},
        {QStringLiteral("digital sound file"), [](ClusterCore &c) { return c.settings().soundFiles[27]; }},
        {QStringLiteral("160M sound file"), [](ClusterCore &c) { return c.settings().soundFiles[42]; }},
        {QStringLiteral("timeout"), [](ClusterCore &c) { return QString::number(c.settings().timeoutOverride); }},
        {QStringLiteral("error colour"), [](ClusterCore &c) { return QString::number(c.settings().errorColour); }},
        {QStringLiteral("8M colour slot"), [](ClusterCore &c) { return QString::number(c.settings().bandFontColours[15]); }},
        {QStringLiteral("autosave all"), [](ClusterCore &c) { return QString::number(c.settings().autosaveAll); }},
        {QStringLiteral("microwave low"), [](ClusterCore &c) { return QString::number(c.bands().microwaveLowKhz, 'g', 15); }},
        {QStringLiteral("ignore box"), [](ClusterCore &c) { return c.criteria().ignoredSpotterText; }},
        {QStringLiteral("band 2 item"), [](ClusterCore &c) { return QString::number(c.criteria().filtered2BandItem); }},
        {QStringLiteral("dialog top"), [](ClusterCore &c) { return QString::number(c.controls().userDialogPlace.top); }},
        {QStringLiteral("alarm minutes"), [](ClusterCore &c) { return QString::number(c.controls().alarmMinute); }},
        {QStringLiteral("look-for case"), [](ClusterCore &c) { return QString::number(c.criteria().lookForCase); }},
        {QStringLiteral("host file"), [](ClusterCore &c) { return c.settings().hostsFile; }},
        {QStringLiteral("mycall"), [](ClusterCore &c) { return c.settings().myCall; }},
        {QStringLiteral("auto tune"), [](ClusterCore &c) { return QString::number(c.criteria().autotuneoption); }},
        {QStringLiteral("qsy band"), [](ClusterCore &c) { return c.criteria().currentBand; }},
        {QStringLiteral("send enabled"), [](ClusterCore &c) { return QString::number(c.settings().sendEnabled); }},
        {QStringLiteral("custom command"), [](ClusterCore &c) { return c.settings().customCommandText; }},
    };
    return table;
}
} // namespace

// Each test builds its own fixtures and so works on its own settings file. The order of the tests
// does not matter as long as a test puts back what is shared by the whole process, such as the
// default locale.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every key the save writes is read back into the same option: change each value in the
    // file, load it, save again and the file is the same.
    void everySavedKeyComesBack()
    {
        Fixture first;
        QVERIFY(first.core.saveSettings());
        QString text = QString::fromLatin1(first.readFile());
        const auto lines = keyLines(text);
        // Guards the test against passing on a file that is nearly empty; the count of mutated
        // keys below does the same for the loop.
        QVERIFY(lines.size() > 180);

        // Filled in the order of the saved lines, because the final check compares whole texts and
        // not sets of keys.
        IniFile changed;
        int mutatedKeys = 0;
        for (const auto &[section, line] : lines) {
            const qsizetype eq = line.indexOf(u'=');
            const QString key = line.left(eq);
            QString value = line.mid(eq + 1);
            // Written for other programs only, never read: URL0 and the "New one" colour.
            const bool writeOnly = key == u"URL0" || key == u"New one";
            // The two unread keys keep their values. A changed one would be replaced by the
            // program's own value on the next save, and the texts would differ.
            if (!writeOnly) {
                value = mutated(value);
                ++mutatedKeys;
            }
            changed.WriteString(section, key, value);
        }
        // Keys that share one option must agree.
        changed.WriteString(QStringLiteral("Beacons"), QStringLiteral("Auto alert"),
                            *changed.value(QStringLiteral("Combo"), QStringLiteral("DXpx")));
        // Both keys are saved from one option, so the file can only come back unchanged if they
        // hold the same value. After mutation they may differ, and the tab's value is copied over.
        changed.WriteString(QStringLiteral("Colours"), QStringLiteral("Digital mode"),
                            *changed.value(QStringLiteral("Colours"), QStringLiteral("Digital mode tab")));
        QVERIFY(mutatedKeys > 180);

        // A fresh fixture holds the defaults, so a key that the load misses is saved with its
        // default and shows up as a difference from the mutated text.
        Fixture second;
        second.writeFile(changed.text().toLatin1());
        QVERIFY(second.core.loadSettings());
        QVERIFY(second.core.saveSettings());
        QCOMPARE(QString::fromLatin1(second.readFile()), changed.text());
        // Neither the load nor the save may ask or tell the user anything on the way.
        QVERIFY(second.prompt.calls.isEmpty());
    }

    void keysLandInTheirOptions_data()
    {
        // Each file holds just the lines its case needs; the rest stays at its default. "probe" is
        // a name in the table of probes above.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grid font face") << "[DXCluster]\nGrid Font.name=DejaVu Sans Mono" << "grid font face" << "DejaVu Sans Mono";
        QTest::newRow("grid font size") << "[DXCluster]\nGrid Font.size=11" << "grid font size" << "11";
        QTest::newRow("link port") << "[UDP]\nportLink=7000" << "link port" << "7000";
        QTest::newRow("radio port") << "[UDP]\nPortradio=8000" << "radio port" << "8000";
        // Section and key names match regardless of case, and blanks around the section, the key
        // and the value are dropped.
        QTest::newRow("lower-case active, blanks") << "[ sounds ]\n  active = 1" << "sounds on" << "1";
        QTest::newRow("digital sound key with blank") << "[Sounds]\nDigital mode =x.mp3" << "digital sound file" << "x.mp3";
        QTest::newRow("160M sound") << "[Sounds]\n160M=y.mp3" << "160M sound file" << "y.mp3";
        QTest::newRow("timeout with blank") << "[DX Cluster]\n timeout overide=1" << "timeout" << "1";
        // "DXCluster" and "DX Cluster" are two different sections. The key is known only in the
        // one with the blank, so here the option stays at 0.
        QTest::newRow("timeout needs its section") << "[DXCluster]\ntimeout overide=1" << "timeout" << "0";
        // System colours stand in the file as negative numbers. Both sides pass through
        // QString::number, so the row holds however the colour type represents them.
        QTest::newRow("colour signed") << "[Colours]\nError prompt=-16777208" << "error colour" << QString::number(clWindowText);
        // The key is named after the 1.2M band, but its value lands in colour slot 15, which the
        // probe reads as the 8M slot.
        QTest::newRow("8M colour under 1.2M") << "[Digital mode]\n1.2M colour=255" << "8M colour slot" << "255";
        QTest::newRow("microwave low") << "[Microwaves]\nLow=1296000.5" << "microwave low" << "1296000.5";
        QTest::newRow("autosave all") << "[Pages]\nAutosave all=1" << "autosave all" << "1";
        // A value that is no number leaves the option as it was. The same rule gives 144000 for
        // the microwave limit and 10 for the band selector.
        QTest::newRow("autosave all garbage keeps") << "[Pages]\nAutosave all=x" << "autosave all" << "0";
        QTest::newRow("microwave garbage keeps") << "[Microwaves]\nLow=abc" << "microwave low" << "144000";
        QTest::newRow("ignore box") << "[DXCluster]\nIgnore spotter=K1ABC" << "ignore box" << "K1ABC";
        QTest::newRow("band selector") << "[DXCluster]\nFiltered band-2=3" << "band 2 item" << "3";
        QTest::newRow("band selector garbage") << "[DXCluster]\nFiltered band-2=x" << "band 2 item" << "10";
        QTest::newRow("dialog place") << "[Dialogue]\nTop=123" << "dialog top" << "123";
        QTest::newRow("alarm minutes") << "[Timers]\nUTC min=45" << "alarm minutes" << "45";
        QTest::newRow("look-for case") << "[DX Alert line]\nLook for text case=0" << "look-for case" << "0";
        QTest::newRow("host file") << "[Files]\nDXCluster Host file=nodes.txt" << "host file" << "nodes.txt";
        // A key that is present but empty is not the same as a missing one: the callsign becomes
        // empty and does not fall back to its default.
        QTest::newRow("empty value is empty text") << "[Station]\nMycall=" << "mycall" << "";
        QTest::newRow("auto tune") << "[Radio]\nAutotuneoption=12" << "auto tune" << "12";
        QTest::newRow("qsy band") << "[AutoQSY]\nQSY Band=20" << "qsy band" << "20";
        QTest::newRow("send enabled") << "[UDP]\nSend enabled=1" << "send enabled" << "1";
        QTest::newRow("custom cmd") << "[Custom commands]\nCustom cmd=SH/DX G0TST" << "custom command" << "SH/DX G0TST";
        // The spotter list names a font but no style, so it takes the style read last before it,
        // the 3 of the memo font. The order in which the load reads the fonts is therefore part of
        // the result.
        QTest::newRow("missing style takes the last read")
            << "[DXCluster]\nMemo Font.style=3\n[Spotter Call]\nFont.name=x" << "list font style" << "3";
    }
    void keysLandInTheirOptions()
    {
        QFETCH(QString, file);
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        Fixture f;
        f.writeFile(file.toLatin1());
        QVERIFY(f.core.loadSettings());
        // Must come before the lookup. For an unknown name the constant hash gives an empty
        // function, and calling that throws instead of failing the row.
        QVERIFY(probes().contains(probe));
        QCOMPARE(probes()[probe](f.core), expected);
    }

    void sharedBoxesTakeTheLaterKey()
    {
        Fixture f;
        // Two pairs of keys, each pair feeding one option. The later one wins: 0 and then 1 leaves
        // the DX prefix box ticked, 1 and then 2 leaves colour 2.
        f.writeFile("[Combo]\nDXpx=0\n[Beacons]\nAuto alert=1\n[Colours]\nDigital mode=1\nDigital mode tab=2\n");
        QVERIFY(f.core.loadSettings());
        QCOMPARE(f.core.criteria().combination.dxPrefix, true);
        QCOMPARE(f.core.settings().digitalModeColour, Colour(2));
    }

    void customCommandsNeedACommaPastTheStart_data()
    {
        // The value is cut at its first comma, and only if something stands before it. "A,B,C"
        // gives "A" and "B,C"; with no comma, or with one at the start, both commands keep their
        // defaults.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("dx");
        QTest::addColumn<QString>("users");
        QTest::newRow("two") << "A,B" << "A" << "B";
        QTest::newRow("no comma") << "AB" << "SH/DX" << "SH/U";
        QTest::newRow("comma first") << ",B" << "SH/DX" << "SH/U";
        QTest::newRow("more commas") << "A,B,C" << "A" << "B,C";
    }
    void customCommandsNeedACommaPastTheStart()
    {
        QFETCH(QString, value);
        QFETCH(QString, dx);
        QFETCH(QString, users);
        Fixture f;
        f.writeFile("[Custom commands]\nCustom commands=" + value.toLatin1() + "\n");
        QVERIFY(f.core.loadSettings());
        QCOMPARE(f.core.settings().showDxCommand, dx);
        QCOMPARE(f.core.settings().showUsersCommand, users);
    }

    void internetKeysSplitAtTheFirstComma_data()
    {
        // Only the first comma separates caption and address, since an address may contain commas
        // itself. Without a comma the whole value is the address and the caption becomes empty. An
        // empty value leaves the slot's default link in place.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");
        QTest::newRow("caption and address") << "URL6=C,X" << "C" << "X";
        QTest::newRow("address with commas") << "URL6=C,https://x/?a=1,2" << "C" << "https://x/?a=1,2";
        QTest::newRow("no comma") << "URL6=X" << "" << "X";
        QTest::newRow("empty changes nothing") << "URL6=" << "WWFF" << "https://wwff.co/";
        QTest::newRow("URL0 is not read") << "URL0=C,X" << "WWFF" << "https://wwff.co/";
    }
    void internetKeysSplitAtTheFirstComma()
    {
        QFETCH(QString, line);
        QFETCH(QString, caption);
        QFETCH(QString, address);
        Fixture f;
        f.writeFile("[Internet]\n" + line.toLatin1() + "\n");
        QVERIFY(f.core.loadSettings());
        QCOMPARE(f.core.settings().links[6].caption, caption);
        QCOMPARE(f.core.settings().links[6].address, address);
        // Checked for each row but there for the URL0 one: slot 6 alone could not show whether
        // that key had changed slot 0.
        QCOMPARE(f.core.settings().links[0], Settings::defaultLinks()[0]);
    }

    void connectTextKeepsTwentyCharacters()
    {
        Fixture f;
        // The text has 30 characters and the load keeps the first 20, the same limit the editor
        // applies when the text is typed in.
        f.writeFile("[DXCluster]\nConnect text=123456789012345678901234567890\n");
        QVERIFY(f.core.loadSettings());
        QCOMPARE(f.core.settings().connectedText, QStringLiteral("12345678901234567890"));
    }

    void newFileHasItsSectionsInOrderAndOnlyWrittenKeys()
    {
        Fixture f;
        f.core.settings().contestPort = QStringLiteral("2000");
        QVERIFY(f.core.saveSettings());
        const QString text = QString::fromLatin1(f.readFile());
        QStringList sections;
        // Collects the headers in file order, so the comparison below fails on a missing, an extra
        // or a misplaced section.
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(u'['))
                sections << line.mid(1, line.size() - 2);
        }
        QCOMPARE(sections, (QStringList{"DXCluster", "Calls spotted", "Spotter Call", "Filtered-1", "Filtered-2",
                                        "Custom commands", "Combo", "Beacons", "Auto log", "Station", "Files", "Sounds",
                                        "Dialogue", "Settings", "About", "Colours", "DX Alert line", "Radio",
                                        "Digital mode", "DX Cluster", "Timers", "UDP", "AutoQSY", "Internet", "Debug",
                                        "Microwaves", "Rig", "Country", "Pages", "Spots", "Columns", "Second feed",
                                        "Log", "Notify", "Band map", "WSJT-X", "Relay", "Speech"}));
        // Matches a run that crosses section borders, so an additional key or blank line between
        // these sections would break it as well.
        QVERIFY(text.contains(QStringLiteral("[Rig]\r\nEnabled=0\r\nHost=127.0.0.1\r\nPort=4532\r\n"
                                             "[Country]\r\nFile=/usr/share/hamradio-files/cty.dat\r\n"
                                             "[Pages]\r\nAutosave all=0\r\n[Spots]")));
        // Pins everything from the spots section to the last byte, with the defaults. A new option
        // saved in these sections has to be added here, in its place.
        QVERIFY(text.endsWith(QStringLiteral("[Spots]\r\nMerge repeats=1\r\nMerge minutes=10\r\nKeep hours=24\r\n"
                                             "Keep rows=200000\r\nBackfill=1\r\nBackfill count=30\r\n"
                                             "[Columns]\r\nMode=0\r\nSNR=0\r\nSpeed=0\r\nSpotters=0\r\nAge=0\r\n"
                                             "Country=0\r\nContinent=0\r\nCQ zone=0\r\nDistance=0\r\nBearing=0\r\nFeed=0\r\nNeed=0\r\n"
                                             "[Second feed]\r\nEnabled=0\r\nHost=\r\nLogin=\r\nLogin commands=\r\n"
                                             "[Log]\r\nADIF file=\r\nWatch=1\r\nNEW colour=8421631\r\nBAND colour=6340863\r\n"
                                             "MODE colour=8454143\r\nUNCNF colour=16767136\r\nDUPE colour=12632256\r\n"
                                             "In combination=0\r\n[Notify]\r\nEnabled=1\r\nMinutes=10\r\n"
                                             "[Band map]\r\nVisible=0\r\nBand=\r\nMinutes=30\r\n"
                                             "[WSJT-X]\r\nEnabled=0\r\nMulticast group=\r\nSpots=1\r\nHighlight=1\r\n"
                                             "[Relay]\r\nEnabled=0\r\nPort=7310\r\nAll addresses=0\r\nClients=8\r\nPages=1\r\nUDP spots=\r\n"
                                             "[Speech]\r\nEnabled=0\r\nWhat=Alert calls,Own call,NEW,BAND,Timers\r\nRate=0\r\n")));
        QVERIFY(text.startsWith(QStringLiteral("[DXCluster]\r\nwidth=1100\r\nheight=700\r\ntop=50\r\nleft=50\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nInWindow color=-16777211\r\n")));
        QVERIFY(text.contains(QStringLiteral("[Custom commands]\r\nCustom commands=SH/DX,SH/U\r\n[Combo]")));
        QVERIFY(text.contains(QStringLiteral("\r\nNew one=-16777211\r\n")));
        QVERIFY(text.contains(QStringLiteral("[Microwaves]\r\nLow=144000\r\nHigh=999000000\r\n")));
        // The load accepts this key, as keysLandInTheirOptions shows, but the save does not create
        // it. The same goes for the band information section below: a new file has neither.
        QVERIFY(!text.contains(QStringLiteral("Custom cmd")));
        QVERIFY(!text.contains(QStringLiteral("1946")));
        QVERIFY(!text.contains(QStringLiteral("[DX Alert]")));
    }

    void keysTheProgramDoesNotWriteStayInTheFile()
    {
        Fixture f;
        // Holds one key in a section the program also writes, and one section it does not write.
        // Both must survive, so a save has to start from the lines already in the file.
        f.writeFile("[Custom commands]\r\nCustom cmd=SH/DX K1ABC\r\n[DX Alert]\r\n20m Band Information=20,14.15,14.074,14.080\r\n");
        QVERIFY(f.core.loadSettings());
        QVERIFY(f.core.saveSettings());
        const QString text = QString::fromLatin1(f.readFile());
        QVERIFY(text.contains(QStringLiteral("Custom cmd=SH/DX K1ABC\r\n")));
        QVERIFY(text.contains(QStringLiteral("[DX Alert]\r\n20m Band Information=20,14.15,14.074,14.080\r\n")));
    }

    // [Login commands]: one key per host of the host list, after every other section; a host
    // without commands leaves the file, and the feed's commands stand in [Second feed].
    void loginCommandsPerHost()
    {
        Fixture f;
        // A host is used as the key, colon and port included. The second one begins with a bracket
        // like a header, but the line does not end with one, so it is read as a key. The commands
        // of a host stay one text, semicolons included.
        f.writeFile("[DXCluster]\r\nHost=ve7cc.net:23\r\n[Login commands]\r\nve7cc.net:23=set/skimmer;set/noft8\r\n"
                    "[2001:db8::7]:7300=sh/dx\r\nold:7300=set/x\r\n[Second feed]\r\nLogin commands=set/nodupes\r\n");
        QVERIFY(f.core.loadSettings());
        QCOMPARE(f.core.settings().loginCommands,
                 (QMap<QString, QString>{{"ve7cc.net:23", "set/skimmer;set/noft8"}, {"[2001:db8::7]:7300", "sh/dx"},
                                         {"old:7300", "set/x"}}));
        QCOMPARE(f.core.settings().secondFeedLoginCommands, QStringLiteral("set/nodupes"));
        // One host goes and another comes, so a single save has to delete a line, add a line and
        // leave the rest.
        f.core.settings().loginCommands.remove(QStringLiteral("old:7300"));
        f.core.settings().loginCommands.insert(QStringLiteral("dxc.nc7j.com:7373"), QStringLiteral("set/dx/filter"));
        QVERIFY(f.core.saveSettings());
        const QString text = QString::fromLatin1(f.readFile());
        // Hosts already in the file keep their places and the new one follows them. This is not
        // the order of the map, which would put the bracketed address first.
        QVERIFY(text.contains(QStringLiteral("[Login commands]\r\nve7cc.net:23=set/skimmer;set/noft8\r\n"
                                             "[2001:db8::7]:7300=sh/dx\r\ndxc.nc7j.com:7373=set/dx/filter\r\n")));
        QVERIFY(!text.contains(QStringLiteral("old:7300")));
        // Loading the saved file in a second fixture shows that the rewritten section still reads
        // as the same hosts and commands.
        Fixture g;
        g.writeFile(f.readFile());
        QVERIFY(g.core.loadSettings());
        QCOMPARE(g.core.settings().loginCommands, f.core.settings().loginCommands);
        // A new file has no such section until there is a command.
        Fixture fresh;
        QVERIFY(fresh.core.saveSettings());
        QVERIFY(!fresh.readFile().contains("[Login commands]"));
    }

    void realsUseAPointInEveryLocale()
    {
        // German writes a comma as the decimal sign, so a conversion that used the default locale
        // would save "1296000,25" and fail the search below.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Fixture f;
        // A quarter has an exact binary form, so the value can be compared without rounding after
        // its way through the text.
        f.core.bands().microwaveLowKhz = 1296000.25;
        QVERIFY(f.core.saveSettings());
        QVERIFY(f.readFile().contains("Low=1296000.25\r\n"));
        Fixture g;
        g.writeFile(f.readFile());
        QVERIFY(g.core.loadSettings());
        QCOMPARE(g.core.bands().microwaveLowKhz, 1296000.25);
        // The default locale belongs to the whole process, so it is put back for the tests that
        // follow.
        QLocale::setDefault(QLocale::c());
    }

    void corruptFilesLoadAndLeaveDefaults_data()
    {
        // "logPort" is what the load should make of the file: 7386 is the default, and 7000 means
        // that the valid section was still found.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("logPort");
        QByteArray binary;
        // A fixed pattern, so a failure can be repeated. 7919 is odd, so each run of 256 bytes
        // holds every byte value once, line breaks, brackets and zero bytes among them.
        for (int i = 0; i < 8192; ++i)
            binary.append(char((i * 7919) % 256));
        QTest::newRow("binary") << binary << "7386";
        // The number is far too long for an integer, so the band selector must keep its 8, and
        // reading must go on to the next section.
        QTest::newRow("10 MB number") << QByteArray("[DXCluster]\nFiltered band-1=") + QByteArray(10 * 1024 * 1024, '9')
                + "\n[UDP]\nPortLog=7000\n" << "7000";
        // The first section of a name counts and a second one is ignored, so the log port is 7000
        // and the link port keeps its default.
        QTest::newRow("duplicate sections") << QByteArray("[UDP]\nPortLog=7000\n[UDP]\nPortLog=9999\nportLink=9999\n") << "7000";
        QTest::newRow("keys outside sections") << QByteArray("PortLog=9999\nportLink=9999\n[UDP]\nPortLog=7000\n") << "7000";
        // A header without its closing bracket opens no section, so the line after it belongs to
        // none. Lines without an equals sign are passed over.
        QTest::newRow("no equals, no closing bracket")
            << QByteArray("[UDP\nportLink 9999\n[UDP]\nPortLog=7000\nFiltered band-1\n") << "7000";
    }
    void corruptFilesLoadAndLeaveDefaults()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, logPort);
        Fixture f;
        f.writeFile(bytes);
        // Loading reports success even for such files; unusable lines are ignored and do not make
        // the load fail.
        QVERIFY(f.core.loadSettings());
        QCOMPARE(f.core.settings().logPort, logPort);
        QCOMPARE(f.core.settings().linkPort, QStringLiteral("7373"));
        QCOMPARE(f.core.criteria().filtered1BandItem, 8);
        QCOMPARE(f.core.settings().myCall, QStringLiteral("CALLSIGN"));
    }

    void failedSaveLeavesTheOldFile()
    {
        Fixture f;
        QVERIFY(f.core.saveSettings());
        const QByteArray before = f.readFile();
        // Changes an option after the good save, so a failed save that did touch the file would
        // leave different bytes.
        f.core.settings().myCall = QStringLiteral("G0TST");
        QString error;
        {
            // The limit lasts only as long as this block, so the file can be read and written
            // normally afterwards.
            test::WriteLimit limit;
            QVERIFY(!f.core.saveSettings(&error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(f.readFile(), before);

        // An unwritable folder fails the same way (where permissions bind the user running this).
        QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        // Tries to create a file instead of asking for the permission bits, because they do not
        // bind a user such as root. If the file can be created, the check is left out.
        const bool bound = !QFile(f.dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
        if (bound) {
            QVERIFY(!f.core.saveSettings(&error));
            QCOMPARE(f.readFile(), before);
        }
        // Gives the folder its write permission back, so that its contents can be removed again.
        QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The logged-contact message that once put its grid field's lines into the file as keys.
    void injectedGridAddsNoKeyToTheFile()
    {
        Fixture f;
        QVERIFY(f.core.saveSettings());
        const QByteArray before = f.readFile();
        // The grid field of this message contains line breaks, followed by text shaped like two
        // sections with a key each.
        f.core.link().interpretMessage(QStringLiteral("KYVLog,KYVCluster,2,K1ABC,14074,FT8,JO62\n[Files]\nDXCluster Host file=")
                                   + f.dir.filePath(QStringLiteral("victim")) + QStringLiteral("\n[UDP]\nPortCluster=9999,FN42,"));
        QVERIFY(f.core.saveSettings());
        const QByteArray after = f.readFile();
        // Compares the number of lines and then the headers, not the bytes: a new value in an
        // existing key would pass, an additional line would not.
        QCOMPARE(after.count('\n'), before.count('\n'));
        const auto headers = [](const QByteArray &file) {
            QByteArrayList out;
            for (const QByteArray &line : file.split('\n'))
                if (line.startsWith('['))
                    out << line;
            return out;
        };
        QCOMPARE(headers(after), headers(before));
        Fixture g;
        g.writeFile(after);
        QVERIFY(g.core.loadSettings());
        // Loads the result as a new session would. Port and host file must be the defaults, not
        // the 9999 and the path from the message.
        QCOMPARE(g.core.settings().clusterPort, QStringLiteral("8673"));
        QCOMPARE(g.core.settings().hostsFile, QStringLiteral("Hosts.ini"));
        // No locator at all: the operator's stays as it was.
        QCOMPARE(g.core.settings().myGrid, Settings{}.myGrid);
    }

    // Files the fuzzer found: a file saved and loaded again must save the same text, with
    // exactly the keys of a file saved from the defaults.
    void foundFilesSurviveASecondSave_data()
    {
        QTest::addColumn<QString>("path");
        // The rows come from the folder's contents at run time, so another file named settings-*
        // is tested as soon as it lies there.
        const QDir found(test::testData() + QStringLiteral("/fuzz"));
        for (const QString &name : found.entryList({QStringLiteral("settings-*")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << found.filePath(name);
    }

    void foundFilesSurviveASecondSave()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Loads the content, then deletes the file before saving. A save keeps unknown lines of an
        // existing file, so without the deletion they would come back and the keys could not match
        // those of a default file.
        const auto savedFrom = [](const QByteArray &content) {
            Fixture f;
            f.writeFile(content);
            f.core.loadSettings();
            QFile::remove(f.iniPath());
            f.core.saveSettings();
            return f.readFile();
        };
        // Reduces a text to its keys in file order, since the values may well differ from the
        // defaults.
        const auto keys = [](const QByteArray &text) {
            QStringList out;
            for (const auto &[section, line] : keyLines(QString::fromLatin1(text)))
                out << section + u'/' + line.left(line.indexOf(u'='));
            return out;
        };
        const QByteArray once = savedFrom(file.readAll());
        // The first save may still tidy up what was read. From then on the text has to be stable,
        // so a second pass must give the same bytes.
        QCOMPARE(savedFrom(once), once);
        QCOMPARE(keys(once), keys(savedFrom(QByteArray())));
    }

    void resetInMemoryKeepsControlsAndFile()
    {
        Fixture f;
        // Moves each option checked below away from its default first, so the checks can tell a
        // value that was reset from one that was kept.
        f.core.settings().myCall = QStringLiteral("G0TST");
        f.core.settings().logPort = QStringLiteral("1");
        f.core.settings().hostsFile = QStringLiteral("Contest hosts.ini");
        f.core.criteria().filtered1BandItem = 3;
        f.core.criteria().watchedBand1KeyText = QStringLiteral("14");
        f.core.criteria().watchedBand2KeyText = QStringLiteral("7");
        f.core.tabs().countHit(1);
        f.core.resetSettings();
        QCOMPARE(f.core.settings().hostsFile, QStringLiteral("Contest hosts.ini"));
        // Joins both texts, so a single comparison proves that the two of them are empty.
        QCOMPARE(f.core.criteria().watchedBand1KeyText + f.core.criteria().watchedBand2KeyText, QString());
        QCOMPARE(f.core.settings().myCall, QStringLiteral("CALLSIGN"));
        // The root call is derived from the callsign but stored with the criteria, so it has to be
        // reset along with it.
        QCOMPARE(f.core.criteria().myRootCall, QStringLiteral("CALLSIGN"));
        QCOMPARE(f.core.settings().logPort, QStringLiteral("7386"));
        // The band selector is a control of the window and keeps its 3, although the key texts
        // that belong to the watched bands are cleared.
        QCOMPARE(f.core.criteria().filtered1BandItem, 3);
        QCOMPARE(f.core.tabs().hitCounts[1], 0);
        QCOMPARE(f.core.tabs().tabCaptions[15], QStringLiteral("WCY-WWV"));
        QCOMPARE(f.core.tabs().tabCaptions[4], QString());
        // The reset works in memory only. No settings file may appear until something saves.
        QVERIFY(!QFile::exists(f.iniPath()));
    }

    void listsAreReadAndWrittenBesideTheSettings()
    {
        Fixture f;
        // Mixes both kinds of line end with a blank line. The load has to accept either and drop
        // the blank, which leaves two hosts in file order.
        f.writeFile("dxc.example.org:7300\r\n\r\nlocalhost:7300\n", QStringLiteral("Hosts.ini"));
        f.core.loadLists();
        QCOMPARE(f.core.controls().hostList, (QStringList{"dxc.example.org:7300", "localhost:7300"}));
        // No file of alert calls was written, so loading the lists must leave this one empty and
        // not fail.
        QVERIFY(f.core.criteria().alertCalls.items().isEmpty());
        // Handed over out of order on purpose: the saved file lists 3B9FR before VP8PJ, one call
        // per line.
        f.core.criteria().alertCalls.setItems({QStringLiteral("VP8PJ"), QStringLiteral("3B9FR")});
        QVERIFY(f.core.saveLists());
        QCOMPARE(f.readFile(QStringLiteral("AlercallsFile.txt")), QByteArray("3B9FR\r\nVP8PJ\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
