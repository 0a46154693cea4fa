/*
 * Drives the window's menu commands without a window: each test sets up a core, calls a command
 * and reads back what changed. Questions and error messages land in a fake prompt, pages and
 * programs in a fake desktop, and requests to the window are caught as signals. Text and spots
 * enter through the same feed, so terminal, grids and counts are filled by the core and not by
 * hand. The tests cover searching, looking up calls, the grid pop-up, settings reset, debug
 * columns, links, the manual, clearing and alert calls.
 */
#include "../lines/corefixture.h"

#include "app/desktop.h"
#include "app/gridmenuentries.h"

#include <QFile>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;
using test::CoreFixture;
using test::spotLine;

namespace {
// Stands in for the real desktop and keeps what it was asked to open or start, in order. Both
// methods report success, so the commands take the path where the desktop did its work and no
// browser or program appears during a test run.
class FakeDesktop final : public Desktop
{
public:
    QList<QUrl> urls;
    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return true;
    }
    QStringList programs;
    bool startProgram(const QString &command) override
    {
        programs << command;
        return true;
    }
};

// A prompt that answers Find with the text given.
struct Fixture : CoreFixture
{
    Fixture()
    {
        core.criteria().autotuneoption = -1;
        feed("abc Line one\r\nsecond ABC and abc\r\n\xe9t\xe9 \xc9T\xc9\r\n"); // Latin-1, as nodes send it
    }
    // The answer has to be in place before the command runs, because the command asks for the text
    // and reports its result before it returns.
    void find(const QString &text)
    {
        prompt.typedName = text;
        core.commands().findInTerminal();
    }
};
} // namespace

class TestWindowCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The same text again finds the next place; a new text starts at the top; a to z are folded,
    // other letters are not; no more places says so and starts again from the top.
    void findWalksThroughTheTerminal()
    {
        Fixture f;
        QSignalSpy found(&f.core.commands(), &WindowCommands::foundInTerminal);
        // Turns the signal's three arguments into one list of line, column and length, so {1, 7,
        // 3} reads as three characters from column 7 of the second line.
        const auto at = [&](int i) { return QList<qsizetype>{found.at(i).at(0).value<qsizetype>(), found.at(i).at(1).value<qsizetype>(), found.at(i).at(2).value<qsizetype>()}; };
        f.find(QStringLiteral("abc"));
        f.find(QStringLiteral("abc"));
        f.find(QStringLiteral("abc"));
        QCOMPARE(found.count(), 3);
        QCOMPARE(at(0), (QList<qsizetype>{0, 0, 3}));
        QCOMPARE(at(1), (QList<qsizetype>{1, 7, 3}));
        QCOMPARE(at(2), (QList<qsizetype>{1, 15, 3}));
        QCOMPARE(f.prompt.calls.last().Question, QStringLiteral("Text to find"));
        QCOMPARE(f.prompt.calls.last().prompt, QStringLiteral("abc")); // the last text offered again
        QVERIFY(f.prompt.calls.last().FEnable);

        // The fourth search has no place left: no signal comes, the message names the text, and
        // the search line is back at 1.
        f.find(QStringLiteral("abc"));
        QCOMPARE(found.count(), 3);
        QCOMPARE(f.prompt.errors.last().Question, QStringLiteral("Sorry"));
        QCOMPARE(f.prompt.errors.last().prompt, QStringLiteral("abc not found!"));
        QCOMPARE(f.core.commands().it, 1);
        f.find(QStringLiteral("LINE"));
        QCOMPARE(found.count(), 4);
        QCOMPARE(at(3), (QList<qsizetype>{0, 4, 4}));
        f.find(QStringLiteral("\u00c9T\u00c9"));
        QCOMPARE(found.count(), 5);
        QCOMPARE(at(4), (QList<qsizetype>{2, 4, 3})); // not the small-letter word before it

        // A declined prompt must end the search. "second" does occur in the text, so a command
        // that ignored the answer would add a sixth signal; the prompt itself is still counted
        // once more.
        const int asked = int(f.prompt.calls.size());
        f.prompt.answer = false;
        f.find(QStringLiteral("second"));
        QCOMPARE(found.count(), 5);
        QCOMPARE(f.prompt.calls.size(), asked + 1);
    }

    // The call is one segment of the service's path, whatever the network put in it.
    void qrzAddressKeepsTheCallInItsSegment_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "K1ABC" << "https://www.qrz.com/db/K1ABC";
        QTest::newRow("portable") << "VP2V/W1ABC" << "https://www.qrz.com/db/VP2V%2FW1ABC";
        // Slash, question mark and hash are percent-encoded, so none of them can end the segment
        // or begin a query or fragment. The dots may stay as they are, because with the slash
        // encoded they are only part of a longer segment.
        QTest::newRow("climbing, query, fragment") << "../x?y#z" << "https://www.qrz.com/db/..%2Fx%3Fy%23z";
        QTest::newRow("blank") << "A B" << "https://www.qrz.com/db/A%20B";
        QTest::newRow("scheme") << "javascript:alert(1)" << "https://www.qrz.com/db/javascript%3Aalert%281%29";
    }
    void qrzAddressKeepsTheCallInItsSegment()
    {
        QFETCH(QString, call);
        QFETCH(QString, encoded);
        const QUrl url = WindowCommands::qrzUrl(call);
        QVERIFY(url.isValid());
        // The encoded form is compared in full, and the decoded path further down must give the
        // call back unchanged, so encoding neither drops nor alters a character.
        QCOMPARE(QString::fromLatin1(url.toEncoded()), encoded);
        QCOMPARE(url.host(), QStringLiteral("www.qrz.com"));
        QVERIFY(!url.hasQuery() && !url.hasFragment());
        QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("/db/") + call);
    }

    void qrzLookUpOfTheSelectedCall()
    {
        Fixture f;
        FakeDesktop desktop;
        f.core.commands().setDesktop(desktop);
        // No call has been selected in a fresh core, so the command reports that and opens
        // nothing.
        f.core.commands().lookUpOnQrz();
        QCOMPARE(f.prompt.errors.last().prompt, QStringLiteral("No call selected"));
        // Two dots alone are a step up in a path, and encoding would not change that, as dots need
        // none. The command therefore treats such a call like a missing one.
        f.core.grids().chosenCall = QStringLiteral("..");
        f.core.commands().lookUpOnQrz();
        QCOMPARE(f.prompt.errors.last().prompt, QStringLiteral("No call selected"));
        f.core.grids().chosenCall = QString(300, u'W');
        f.core.commands().lookUpOnQrz();
        // One address in total also proves that the two refused look-ups before it opened nothing.
        // The long call arrives whole, not cut.
        QCOMPARE(desktop.urls.size(), 1);
        QCOMPARE(desktop.urls[0].path(), QStringLiteral("/db/") + QString(300, u'W'));
    }

    // The grid pop-up shows the items of the kind of cell last selected, naming what they act on.
    void gridMenuFollowsTheSelectedCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QStringList>("shown");
        // Captions are compared in menu order. These three can be appended after the call items,
        // but the frequency row has to spell them out, because its QSY item stands between "Save
        // page to file" and "Sort".
        const QStringList always{"Clear", "Save page to file", "Sort"};
        QTest::newRow("nothing selected") << "" << false << always;
        QTest::newRow("nothing selected, debug") << "" << true << (always + QStringList{"Repaint"});
        QTest::newRow("call") << "C" << false
                              << (QStringList{"Look up K1ABC/P on [QRZ.com]", "Check K1ABC/P in KYV Log",
                                              "Copy K1ABC/P to KYV Link call", "Copy K1ABC/P to alert call list",
                                              "Copy K1ABC/P to spottercall", "Copy K1ABC/P to ignore dx spotter"}
                                  + always);
        QTest::newRow("frequency") << "F" << false << QStringList{"Clear", "Save page to file", "QSY to 14025.0", "Sort"};
        // The caption carries only the start of a long comment, without its leading blank: "CQ CQ
        // de a long com" is 19 characters, or the first 20 of the comment when the blank is
        // counted.
        QTest::newRow("comment") << "M" << false
                                 << QStringList{"Copy to comments in KYV Log", "Copy to comments",
                                                "Copy CQ CQ de a long com to look for text", "Clear", "Save page to file", "Sort"};
    }
    void gridMenuFollowsTheSelectedCell()
    {
        QFETCH(QString, kind);
        QFETCH(bool, debug);
        QFETCH(QStringList, shown);
        CoreFixture f;
        Grids &g = f.core.grids();
        g.chosenKind = kind;
        g.chosenCall = QStringLiteral("K1ABC/P");
        g.chosenFrequency = QStringLiteral("14025.0");
        g.chosenComment = QStringLiteral(" CQ CQ de a long comment that goes on");
        QStringList captions;
        // The function returns hidden entries as well, marked as not shown, so the test filters
        // them as a menu would.
        for (const GridMenuEntry &e : gridMenuEntries(g, debug)) {
            if (e.shown)
                captions << e.caption;
        }
        QCOMPARE(captions, shown);
    }

    void gridMenuNamesWhatIsMissing()
    {
        CoreFixture f;
        f.core.grids().chosenKind = QStringLiteral("C");
        // With no call or comment chosen, the captions fall back to a general word. The indexes 1
        // and 6 count hidden entries too, so an entry inserted earlier in the list moves them.
        const QList<GridMenuEntry> entries = gridMenuEntries(f.core.grids(), false);
        QCOMPARE(entries[1].caption, QStringLiteral("Check call in KYV Log"));
        f.core.grids().chosenKind = QStringLiteral("M");
        QCOMPARE(gridMenuEntries(f.core.grids(), false)[6].caption, QStringLiteral("Copy comments to look for text"));
    }

    // "Debug" > "Reset" asks first; agreed, the defaults are what the next close writes.
    void resetRestoresTheDefaultsWhenAgreed()
    {
        // Folder, clock and prompt are declared outside the inner block so that they outlive both
        // cores. The second core reads what the first one left in the same folder.
        QTemporaryDir dir;
        test::FakeClock clock;
        test::FakePrompt prompt;
        {
            ClusterCore core{prompt, clock, dir.path()};
            core.settings().myCall = QStringLiteral("G0TST");
            // Answering No first shows that the question really guards the reset: the call is
            // still there afterwards.
            prompt.answer = false;
            core.settingsEditor().resetAll();
            QCOMPARE(core.settings().myCall, QStringLiteral("G0TST"));
            QCOMPARE(prompt.calls.last().prompt, QStringLiteral("Are you sure?"));
            prompt.answer = true;
            core.settingsEditor().resetAll();
            QVERIFY(core.saveSettings());
        }
        ClusterCore again{prompt, clock, dir.path()};
        // A new core might already hold the default call, and then a load that read nothing would
        // pass. The X makes sure that the default seen below came out of the file.
        again.settings().myCall = QStringLiteral("X");
        QVERIFY(again.loadSettings());
        QCOMPARE(again.settings().myCall, Settings{}.myCall);
    }

    // "Debug" > "On" switches the flag and the shown grid's debug columns with it.
    void debugOnShowsTheDebugColumns()
    {
        CoreFixture f;
        // The switch acts on the grid being shown, so the page is chosen before the flag is
        // changed.
        f.core.tabs().showPage(Page::All);
        const bool was = f.core.settings().debugOn;
        f.core.settingsEditor().toggleDebug();
        QCOMPARE(f.core.settings().debugOn, !was);
        // A width of zero means the column is hidden. Comparing with the earlier flag keeps the
        // test independent of the default: the first switch must give the opposite state, the
        // second the old one.
        QCOMPARE(f.core.grids().allGrid.columnWidth(int(GridColumn::MHz)) > 0, !was);
        f.core.settingsEditor().toggleDebug();
        QCOMPARE(f.core.grids().allGrid.columnWidth(int(GridColumn::MHz)) > 0, was);
    }

    // The Internet items open their pages; "FT8 awards" adds the callsign as the query's value
    // alone; "Adjust system time" starts its program.
    void internetItemsOpenTheirTargets()
    {
        Fixture f;
        FakeDesktop desktop;
        f.core.commands().setDesktop(desktop);
        // Each mark in this call could break the address: an ampersand would begin a second query
        // item and a hash a fragment. The checks below want exactly one item, whose decoded value
        // is the whole call.
        f.core.settings().myCall = QStringLiteral("G0TST/P&x=1#y");
        f.core.commands().openLink(1);
        f.core.commands().openLink(WindowCommands::ft8AwardsLink);
        f.core.commands().openQrz();
        f.core.commands().openLink(WindowCommands::adjustSystemTimeLink);
        // Number 14 leaves no trace in either record: the three pages come from the first two
        // links and openQrz, the one program from the system time item.
        f.core.commands().openLink(14);
        QCOMPARE(desktop.urls.size(), 3);
        QCOMPARE(desktop.urls[0].toString(), QStringLiteral("https://clublog.org/"));
        const QUrl awards = desktop.urls[1];
        QCOMPARE(awards.host(), QStringLiteral("ft8dmc.eu"));
        QVERIFY(!awards.hasFragment());
        const QUrlQuery query(awards);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(query.queryItemValue(QStringLiteral("call"), QUrl::FullyDecoded), QStringLiteral("G0TST/P&x=1#y"));
        QCOMPARE(desktop.urls[2].toString(), QStringLiteral("https://www.qrz.com"));
        QCOMPARE(desktop.programs, QStringList{"gnome-control-center datetime"});
    }

    // The manual comes from where the program's files are installed; missing, it is said.
    void helpShowsTheManualOrSaysNotFound()
    {
        Fixture f;
        QTemporaryDir dir;
        // An empty temporary folder guarantees that the manual is missing for the first attempt,
        // whatever is installed on the machine.
        f.core.setShippedFolder(dir.path());
        QSignalSpy wanted(&f.core.commands(), &WindowCommands::manualWanted);
        f.core.commands().openManual();
        QVERIFY(wanted.isEmpty());
        QCOMPARE(f.prompt.errors.last().prompt, dir.filePath(QStringLiteral("help/manual.html")) + QStringLiteral(" not found"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("help")));
        QFile manual(dir.filePath(QStringLiteral("help/manual.html")));
        // Opening for writing creates the file, and an empty one is enough: the command goes by
        // its presence and hands its full path to the window.
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        f.core.commands().openManual();
        QCOMPARE(wanted.size(), 1);
        QCOMPARE(wanted[0][0].toString(), manual.fileName());
    }

    // "Clear" of the grid pop-up clears the grid last pressed and zeroes its count only.
    void clearTakesTheGridLastPressed()
    {
        Fixture f;
        // Both spots are FT8, so each lands in the digital mode grid and in "All"; that gives two
        // grids of two rows, of which only one may be emptied.
        f.feed(spotLine("G0TST", "14074.0", "K1ABC", "FT8") + spotLine("G0TST", "7074.0", "K1ABD", "FT8"));
        QVERIFY(f.core.tabs().hitCounts[size_t(Page::DigitalMode)] == 2);
        f.core.commands().clearChosenGrid(); // nothing pressed yet
        QCOMPARE(f.core.grids().digitalModeGrid.rowCount(), 2);
        f.core.commands().tabtoclear = int(Page::DigitalMode);
        // Showing another page after the press separates the two notions: clearing must follow the
        // grid pressed, not the page in view, and "All" keeps its two rows and its count.
        f.core.tabs().showPage(Page::All);
        f.core.commands().clearChosenGrid();
        QCOMPARE(f.core.grids().digitalModeGrid.rowCount(), 0);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::DigitalMode)], 0);
        QCOMPARE(f.core.grids().allGrid.rowCount(), 2);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::All)], 2);
    }

    // "Clear all": counts, texts, grids and side lists; the side lists' counters are the views'.
    void clearAllEmptiesEveryView()
    {
        Fixture f;
        // A spot, a WWV line, a message to all and an echoed command give the different views
        // something to lose.
        f.feed(spotLine("G0TST", "14074.0", "K1ABC", "FT8") + "WWV de VE7CC <12>:   SFI=113\r\nTo ALL de G0TST: hi\r\n");
        f.core.cluster().addEchoLine(QStringLiteral("sh/dx"));
        QSignalSpy cleared(&f.core.commands(), &WindowCommands::cleared);
        // The menu's command asks first; No keeps everything.
        f.prompt.answer = false;
        f.core.commands().confirmClearAll();
        QCOMPARE(f.prompt.calls.last().prompt, QStringLiteral("Are you sure?"));
        QCOMPARE(cleared.count(), 0);
        QVERIFY(f.core.terminalText().size() > 0);
        f.prompt.answer = true;
        // The emptying is complete when the call returns, so the checks need no waiting; the
        // signal comes once for the whole clearing, not once per view.
        f.core.commands().confirmClearAll();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(f.core.terminalText().size(), 0);
        QCOMPARE(f.core.wwvText().size(), 0);
        QCOMPARE(f.core.toMeText().size(), 0);
        QVERIFY(f.core.cluster().echoText.isEmpty());
        // Counting starts at page 1, so page 0 is left out. A page may have no spot grid, in which
        // case the lookup gives null and only its hit count is checked.
        for (int page = 1; page < pageCount; ++page) {
            QCOMPARE(f.core.tabs().hitCounts[size_t(page)], 0);
            if (const SpotGrid *grid = f.core.grids().gridOfPage(Page(page)))
                QCOMPARE(grid->rowCount(), 0);
        }
        QCOMPARE(f.core.callsSpotted().rowCount(), 0);
        QCOMPARE(f.core.dxSpotters().rowCount(), 0);
    }

    // The terminal double click and the grid pop-up put the last selected call into the
    // alert-call box and apply it; with no call selected nothing happens.
    void selectedCallBecomesTheAlertCall()
    {
        Fixture f;
        // The spot has to arrive before the alert call is set: no further spot is fed, so the row
        // expected at the end can only come from one already held.
        f.feed(spotLine("G0TST", "14074.0", "K1ABC", "FT8"));
        QSignalSpy shown(&f.core.criteriaEditor(), &CriteriaEditor::boxTextSet);
        f.core.criteriaEditor().copyToAlertCall(QString());
        QCOMPARE(shown.count(), 0);
        f.core.criteriaEditor().copyToAlertCall(QStringLiteral("K1ABC"));
        QCOMPARE(shown.count(), 1);
        // The text of the box and the list made from it are stored separately, and both must hold
        // the call, or the box would show a call that is not applied.
        QCOMPARE(f.core.criteria().alertCall, QStringLiteral("K1ABC"));
        QVERIFY(f.core.criteria().alertCalls.items().contains(QStringLiteral("K1ABC")));
        QCOMPARE(f.core.grids().alertCallGrid.rowCount(), 1); // rebuilt from "All"
    }
};

// The guiless main creates a core application only, so these tests run without a display;
// everything they call must do without widgets.
QTEST_GUILESS_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
