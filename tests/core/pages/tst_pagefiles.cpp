#include "../lines/corefixture.h"
#include "grids/gridcsv.h"

#include "writelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {
struct Fixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};

    Fixture()
    {
        core.criteria().autotuneoption = -1;
        // The captions of a shown window.
        core.takeOverAlertCall();
        core.takeOverCriteria();
        core.applyStartCaptions();
        core.criteriaEditor().textChanged(CriterionBox::LookFor, QStringLiteral("5/9"));
        core.criteriaEditor().apply(CriterionBox::LookFor, QStringLiteral("5/9"));
        prompt.calls.clear();
        core.intake().takeBytes(spotLine("G0TST", "14025.0", "K1ABC", "5/9 \u00e9") + spotLine("DL0TST", "7025.0", "JA1XYZ", "tnx")
                                         + "WWV de VE7CC <12>:   SFI=113, A=18, K=2\r\nTo ALL de G0TST: hello\r\n");
    }
    // Whether a save the operator started wrote its file.
    bool writes(const std::function<void()> &save)
    {
        QSignalSpy saved(&core.pages(), &PageFiles::saved);
        save();
        return saved.count() == 1;
    }
    bool saves(void (PageFiles::*save)())
    {
        return writes([this, save] { (core.pages().*save)(); });
    }
    // The file names the save dialog proposed.
    QStringList proposed() const
    {
        QStringList names;
        for (const test::PromptCall &file : prompt.files)
            names << file.prompt;
        return names;
    }
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};
} // namespace

class TestPageFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every page is written under its dated caption, "/" made "-", text pages as lines and grids
    // as comma-separated rows; a second run replaces the files.
    void saveAllWritesEveryPage()
    {
        Fixture f;
        QString error;
        QVERIFY2(f.core.pages().saveAll(&error), qPrintable(error));
        QStringList names = QDir(f.dir.path()).entryList({QStringLiteral("2026-12-15 *")}, QDir::Files);
        QCOMPARE(names.size(), 18);
        for (int page = 0; page < pageCount; ++page) {
            QString name = QStringLiteral("2026-12-15 ") + f.core.tabs().tabCaptions[size_t(page)]
                + PageFiles::extensionOf(Page(page));
            name.replace(u'/', u'-');
            QVERIFY2(names.contains(name), qPrintable(name));
        }
        QVERIFY2(names.contains(QStringLiteral("2026-12-15 5-9.csv")), qPrintable(names.join(u'|')));
        QVERIFY(names.contains(QStringLiteral("2026-12-15 All.csv")));
        QVERIFY(names.contains(QStringLiteral("2026-12-15 Terminal.txt")));

        const QByteArray all = f.read(QStringLiteral("2026-12-15 All.csv"));
        const QList<QByteArray> rows = all.split('\n');
        QCOMPARE(rows.size(), 5); // header, two spots, the empty row, nothing after the last line end
        QVERIFY(rows[0].startsWith(R"(,"Who heard it","DX Frequency","DX Call",Comments,GMT,Grid,MHz,)"));
        QVERIFY2(rows[1].startsWith("\"DX de \",G0TST,14025.0,K1ABC,"), rows[1].constData());
        QVERIFY(rows[1].contains("5/9 \xc3\xa9")); // UTF-8, whatever the node sent
        QCOMPARE(f.read(QStringLiteral("2026-12-15 WCY-WWV.txt")), QByteArray("WWV de VE7CC <12>:   SFI=113, A=18, K=2\r\n"));
        const QByteArray terminal = f.read(QStringLiteral("2026-12-15 Terminal.txt"));
        QVERIFY(terminal.contains("To ALL de G0TST: hello\r\n"));
        QCOMPARE(terminal.count("\r\n"), f.core.terminalText().size());

        // A new count names no new file: the save writes over the last.
        f.core.intake().takeBytes(spotLine("G0TST", "21025.0", "W1AW", ""));
        QVERIFY(f.core.pages().saveAll());
        QVERIFY(f.read(QStringLiteral("2026-12-15 Terminal.txt")).contains("W1AW"));
        QVERIFY(f.read(QStringLiteral("2026-12-15 All.csv")).contains("W1AW"));
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("2026-12-15 *")}, QDir::Files).size(), 18);
    }

    // Pages without a caption (as after Reset) or with another page's caption still get files of
    // their own, named by their design captions.
    void saveAllWritesEighteenDistinctFiles()
    {
        Fixture f;
        for (const Page page : {Page::Filtered1, Page::Filtered2, Page::DXpx, Page::Combo, Page::Frequency, Page::Spottedme})
            f.core.tabs().setBaseCaption(page, QString());
        f.core.tabs().setBaseCaption(Page::IgnoreDXSpotter, QStringLiteral("5/9"));
        f.core.tabs().countHit(Page::IgnoreDXSpotter); // the same caption and count as page 6
        f.core.tabs().setBaseCaption(Page::Spotter, QStringLiteral(" "));
        QVERIFY(f.core.pages().saveAll());
        const QStringList names = QDir(f.dir.path()).entryList({QStringLiteral("2026-12-15 *")}, QDir::Files);
        QCOMPARE(names.size(), 18);
        for (const char *name : {"Filtered-1.csv", "Filtered-2.csv", "DX px.csv", "Combo.csv", "Frequency.csv",
                                 "Spottedme.csv", "Spotter.csv", "5-9.csv", "Ignore DX spotter.csv"})
            QVERIFY2(names.contains(QStringLiteral("2026-12-15 ") + QLatin1String(name)), name);
        QVERIFY(f.read(QStringLiteral("2026-12-15 5-9.csv")).contains("K1ABC"));
    }

    // The page in front goes through the dialog with its dated name proposed; an existing file
    // is replaced only when the operator agrees.
    void savePageAsksBeforeReplacing()
    {
        Fixture f;
        f.core.tabs().showPage(Page::All);
        QVERIFY(!f.saves(&PageFiles::saveShownPage)); // cancelled
        QCOMPARE(f.proposed(), QStringList{f.dir.filePath(QStringLiteral("2026-12-15 All.csv"))});
        const QString target = f.dir.filePath(QStringLiteral("mine.csv"));
        f.prompt.chosenFile = target;
        QVERIFY(f.saves(&PageFiles::saveShownPage));
        QVERIFY(f.prompt.calls.isEmpty());
        QCOMPARE(f.read(QStringLiteral("mine.csv")), csvOf(f.core.grids().allGrid));

        f.core.intake().takeBytes(spotLine("G0TST", "21025.0", "W1AW", ""));
        f.prompt.answer = false;
        QVERIFY(!f.saves(&PageFiles::saveShownPage));
        QCOMPARE(f.prompt.calls.size(), 1);
        QCOMPARE(f.prompt.calls[0].Question, QStringLiteral("Warning"));
        QCOMPARE(f.prompt.calls[0].prompt, QStringLiteral("mine.csv will be overwritten"));
        QVERIFY(!f.read(QStringLiteral("mine.csv")).contains("W1AW"));
        f.prompt.answer = true;
        QVERIFY(f.saves(&PageFiles::saveShownPage));
        QVERIFY(f.read(QStringLiteral("mine.csv")).contains("W1AW"));
    }

    // The side lists are written in their sorted order without a question; the outgoing box
    // line by line.
    void sideViewsSaveTheirLines()
    {
        Fixture f;
        const QString calls = f.dir.filePath(QStringLiteral("calls.txt"));
        f.prompt.chosenFile = calls;
        QVERIFY(f.saves(&PageFiles::saveCallsSpotted));
        QCOMPARE(f.proposed().last(), f.dir.filePath(QStringLiteral("2026-12-15 calls.txt")));
        QCOMPARE(f.read(QStringLiteral("calls.txt")), QByteArray("JA1XYZ\r\nK1ABC\r\n"));
        QVERIFY(f.saves(&PageFiles::saveDxSpotters));
        QCOMPARE(f.proposed().last(), f.dir.filePath(QStringLiteral("2026-12-15 grids.txt")));
        QCOMPARE(f.read(QStringLiteral("calls.txt")), QByteArray("DL0TST\r\nG0TST\r\n"));
        QVERIFY(f.prompt.calls.isEmpty());

        f.core.cluster().addEchoLine(QStringLiteral("sh/dx"));
        f.core.cluster().addEchoLine(QStringLiteral("bye"));
        f.prompt.chosenFile = f.dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(f.saves(&PageFiles::saveSentLines));
        QCOMPARE(f.proposed().last(), f.dir.filePath(QStringLiteral("2026-12-15 Outgoing.txt")));
        QCOMPARE(f.read(QStringLiteral("out.txt")), QByteArray("sh/dx\r\nbye\r\n"));

        f.core.settings().debugOn = true;
        f.core.debug().showUdpOut = true;
        f.core.debug().note(6, QStringLiteral("Telnet"), QStringLiteral("Connected"));
        QVERIFY(f.writes([&f] { f.core.pages().saveDebugLog(f.core.debug().shownLines()); }));
        QCOMPARE(f.proposed().last(), f.dir.filePath(QStringLiteral("2026-12-15 Debug.txt")));
        QCOMPARE(f.read(QStringLiteral("out.txt")), QByteArray("Telnet  :  Mtype 6: Connected\r\n"));
        QCOMPARE(f.core.debug().lines().size(), 1);
    }

    // A file that cannot be written is said, and nothing else changes.
    void unwritableFileIsSaid()
    {
        Fixture f;
        f.prompt.chosenFile = f.dir.filePath(QStringLiteral("no/such/folder/x.csv"));
        f.core.tabs().showPage(Page::All);
        QVERIFY(!f.saves(&PageFiles::saveShownPage));
        QVERIFY(f.prompt.calls.isEmpty());
        QCOMPARE(f.prompt.errors.size(), 1);
        QCOMPARE(f.prompt.errors[0].Question, QStringLiteral("KYV Cluster error"));
    }

    // A disk that takes only part of a file: the failure names its cause, never "Unknown error".
    void aShortWriteNamesItsCause()
    {
        Fixture f;
        for (int i = 0; i < 50; ++i)
            f.core.terminalText().append(QStringLiteral("DX de G0TST:     14025.0  K1ABC        tnx 73"));
        QString error;
        {
            test::WriteLimit limit(64);
            QVERIFY(!f.core.pages().saveAll(&error));
        }
        QVERIFY2(error.endsWith(QStringLiteral(": File too large")), qPrintable(error));
        f.prompt.chosenFile = f.dir.filePath(QStringLiteral("x.txt"));
        {
            test::WriteLimit limit(64);
            QVERIFY(!f.saves(&PageFiles::saveShownPage));
        }
        QVERIFY2(f.prompt.errors.value(0).prompt.endsWith(QStringLiteral("x.txt: File too large")),
                 qPrintable(f.prompt.errors.value(0).prompt));
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("x.txt"))));
    }
};

// No window system is needed, as the dialogs and prompts are fakes.
QTEST_GUILESS_MAIN(TestPageFiles)
#include "tst_pagefiles.moc"
