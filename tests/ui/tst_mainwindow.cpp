#include "clustercore.h"
#include "fakes.h"
#include "mainwindow.h"
#include "textlinesview.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTest>

using namespace kyv;

namespace {
struct WindowFixture
{
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock};
    MainWindow window{core};

    bool showExposed()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void showsTheEighteenPagesAndFedLines()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        ClusterCore &core = f.core;
        MainWindow &window = f.window;

        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("TabbedNotebook1"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 18);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Terminal"));
        QCOMPARE(tabs->tabText(17), QStringLiteral("Micro"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("StringGridall"));
        QCOMPARE(tabs->widget(10)->objectName(), QStringLiteral("stringgridspottercall"));
        QCOMPARE(tabs->widget(15)->objectName(), QStringLiteral("MemoWWV"));
        QCOMPARE(tabs->widget(14)->objectName(), QStringLiteral("memoTo"));
        QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1")));

        core.intake.TnCnx10DataAvailable(
            "DX de G0TST:     14025.0  JA1XYZ       cq test tnx                    1038Z JO62\a\a\r\n"
            "WWV de VE7CC <12>:   SFI=113, A=18, K=2\r\n"
            "To ALL de DL5ML: hello\r\n"
            "DX de DL0TST:     7074.0  K1ABC        FT8                            1039Z\r\n");

        auto *terminal = window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        auto *wwv = window.findChild<TextLinesView *>(QStringLiteral("MemoWWV"));
        auto *calls = window.findChild<QAbstractItemView *>(QStringLiteral("ListBox1"));
        auto *spotters = window.findChild<QAbstractItemView *>(QStringLiteral("ListBox2"));
        auto *callsCount = window.findChild<QLabel *>(QStringLiteral("Label2"));
        auto *all = window.findChild<QTableView *>(QStringLiteral("StringGridall"));
        QVERIFY(terminal && wwv && calls && spotters && callsCount && all);
        QCOMPARE(terminal->lineCount(), 4);
        wwv->selectAll();
        QCOMPARE(wwv->selectedText(), QStringLiteral("WWV de VE7CC <12>:   SFI=113, A=18, K=2"));
        QTRY_COMPARE(tabs->tabText(1), QStringLiteral("All [2]"));
        QCOMPARE(tabs->tabText(14), QStringLiteral("To [1]"));
        QTRY_COMPARE(callsCount->text(), QStringLiteral("2"));
        QCOMPARE(calls->model()->index(0, 0).data().toString(), QStringLiteral("JA1XYZ"));
        QTRY_COMPARE(calls->currentIndex().data().toString(), QStringLiteral("K1ABC"));
        QVERIFY(all->isRowHidden(0));
        QVERIFY(all->isColumnHidden(7));
        QCOMPARE(all->model()->index(2, 3).data().toString(), QStringLiteral("K1ABC"));

        // Selecting a cell records the call for the menu commands.
        all->setCurrentIndex(all->model()->index(1, 3));
        QCOMPARE(core.grids.GridCall, QStringLiteral("JA1XYZ"));
        QCOMPARE(core.grids.whichgrid, &core.grids.StringGridall);
    }

    // The terminal follows new lines unless the pointer rests on it; words can be picked and copied.
    void terminalFollowsAndSelects()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        ClusterCore &core = f.core;
        MainWindow &window = f.window;
        auto *terminal = window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        QVERIFY(terminal);
        QByteArray lines;
        for (int i = 0; i < 500; ++i)
            lines += "line " + QByteArray::number(i) + " <DL0TST>: text\r\n";
        core.intake.TnCnx10DataAvailable(lines);
        QTRY_COMPARE(terminal->firstVisibleLine() + terminal->visibleLineCount(), 500);

        core.switches.Pause_Flag2 = true;
        const int first = terminal->firstVisibleLine();
        core.intake.TnCnx10DataAvailable("one more\r\n");
        QTest::qWait(100);
        QCOMPARE(terminal->firstVisibleLine(), first);
        QCOMPARE(terminal->lineCount(), 501);

        // Double click on the second word of the top visible line.
        const QFontMetricsF fm(terminal->font());
        const QPoint at(int(2 + fm.horizontalAdvance(QStringLiteral("line 12"))) + 1, int(fm.height() / 2));
        QTest::mouseDClick(terminal->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(terminal->selectedText(), QString::number(first));
        QTest::mousePress(terminal->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(terminal->viewport(), QPoint(2, int(fm.height() * 1.5)));
        QCOMPARE(terminal->selectedText(), QStringLiteral("line %1 <DL0TST>: text\n").arg(first));
    }

    void hitOnAnotherPageBringsItToFrontWhenAsked()
    {
        WindowFixture f;
        ClusterCore &core = f.core;
        MainWindow &window = f.window;
        core.tabs.Autoswitchtabs1 = true;
        core.intake.TnCnx10DataAvailable("WCY de DK0WCY-1 <17> : K=2\r\n");
        QCOMPARE(window.tabs()->currentIndex(), 15);
        window.tabs()->setCurrentIndex(1);
        QCOMPARE(core.tabs.shownPage(), 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
