// The spot grids in the window: columns, selection, menus, colours, the activity views.
#include "grids/gridcsv.h"
#include "windowfixture.h"
#include "../core/link/scriptedwsjtx.h"

using namespace kyv;
using namespace kyv::test;

class TestWindowGrids : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // "View" > "Columns" shows an added column on every grid, keeps it in the settings, and the
    // page files carry the columns shown.
    void addedColumnsShowOnEveryGrid()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[Station]\nMycall=G0TST\n[Columns]\nSNR=1\n"));
        QVERIFY(f.showExposed());
        const auto views = f.window.findChildren<SpotGridView *>();
        QCOMPARE(views.size(), 15);
        const int mode = int(GridColumn::Mode);
        const int snr = int(GridColumn::SNR);
        for (SpotGridView *view : views) {
            QVERIFY(!view->isColumnHidden(snr));
            QVERIFY(view->isColumnHidden(mode));
        }
        auto *item = f.window.findChild<QAction *>(QStringLiteral("ColumnMode"));
        QVERIFY(item);
        QVERIFY(item->isCheckable());
        item->trigger();
        QVERIFY(f.core.settings().columnsShown[0]);
        for (SpotGridView *view : views)
            QVERIFY(!view->isColumnHidden(mode));
        f.core.intake().takeBytes(
            "DX de LZ3CB-#:    7018.20  RW1M         CW    10 dB  18 WPM  CQ      0649Z\r\n");
        const SpotGrid &all = f.core.grids().allGrid;
        QCOMPARE(all.cell(mode, 0), QStringLiteral("CW"));
        QVERIFY(csvOf(all).startsWith(",\"Who heard it\",\"DX Frequency\",\"DX Call\",Comments,GMT,Grid,MHz,,Mode,SNR\r\n"));
        item->trigger();
        for (SpotGridView *view : views)
            QVERIFY(view->isColumnHidden(mode));
        QVERIFY(csvOf(all).startsWith(",\"Who heard it\",\"DX Frequency\",\"DX Call\",Comments,GMT,Grid,MHz,,SNR\r\n"));
    }

    // A grid follows its newest row only while its end is in sight; otherwise it stays where
    // the operator put it and the "<n> new" mark leads back to the end.
    void gridStaysWhereTheOperatorReads()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        auto *ticker = f.window.findChild<RefreshTicker *>();
        QVERIFY(all && ticker);
        f.window.tabs()->setCurrentWidget(all);
        const auto feed = [&f](int from, int count) {
            QByteArray block;
            for (int i = from; i < from + count; ++i)
                block += "DX de G0TST:     14025.0  K" + QByteArray::number(i) + "AA         cq   1038Z\r\n";
            f.core.intake().takeBytes(block);
        };
        QScrollBar *bar = all->verticalScrollBar();
        feed(0, 100);
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());

        bar->setValue(0);
        QVERIFY(!all->isFollowing());
        feed(100, 3);
        auto *mark = all->findChild<QPushButton *>(QStringLiteral("NewRowsMark"));
        QVERIFY(mark);
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("3 new"));
        QSignalSpy ticks(ticker, &RefreshTicker::tick);
        feed(103, 2);
        QVERIFY(ticks.wait());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(mark->text(), QStringLiteral("5 new"));

        QTest::mouseClick(mark, Qt::LeftButton);
        QVERIFY(!mark->isVisible());
        QVERIFY(all->isFollowing());
        feed(105, 20);
        QTRY_VERIFY(bar->value() == bar->maximum());

        // Going back to the end by hand follows again and drops the mark.
        bar->setValue(0);
        feed(125, 1);
        QVERIFY(mark->isVisible());
        QTest::keyClick(all, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!mark->isVisible());
        QVERIFY(all->isFollowing());
    }

    // A click on the current cell of one grid after using another records that grid's call.
    void everyCellClickRecordsTheSelection()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        f.core.grids().addRow(f.core.grids().lookForGrid, f.core.grids().allGrid.row(0));
        f.core.intake().takeBytes("DX de G0TST:      7025.0  K1ABC        cq                             1039Z\r\n");
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        auto *lookFor = f.window.findChild<SpotGridView *>(QStringLiteral("lookForGrid"));
        QVERIFY(all && lookFor);
        const auto click = [&f](SpotGridView *view, int row) {
            f.window.tabs()->setCurrentWidget(view);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(row, 3)).center());
        };
        click(all, 1);
        QCOMPARE(f.core.grids().chosenCall, QStringLiteral("K1ABC"));
        click(lookFor, 0);
        QCOMPARE(f.core.grids().chosenCall, QStringLiteral("JA1XYZ"));
        QCOMPARE(f.core.grids().chosenGrid, &f.core.grids().lookForGrid);
        click(all, 1);
        QCOMPARE(f.core.grids().chosenCall, QStringLiteral("K1ABC"));
        QCOMPARE(f.core.grids().chosenGrid, &f.core.grids().allGrid);
    }

    // A right click on a grid's call offers the copy into a criterion, which rebuilds its page.
    void gridMenuCopiesACallIntoACriterion()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        f.window.tabs()->setCurrentWidget(all);
        const QRect spotter = all->visualRect(all->model()->index(0, int(GridColumn::WhoHeardIt)));
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *copy = menu->findChild<QAction *>(QStringLiteral("copyToSpotterCall"));
            QVERIFY(copy);
            copy->trigger();
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, spotter.center(), all->viewport()->mapToGlobal(spotter.center()));
        QApplication::sendEvent(all->viewport(), &click);
        QTRY_COMPARE(f.core.criteria().spotterCall, QStringLiteral("G0TST"));
        QCOMPARE(f.core.grids().spotterCallGrid.rowCount(), 1);
        auto *box = f.window.findChild<QLineEdit *>(QStringLiteral("spotterCallBox"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("G0TST"));
    }

    // With Debug off, no page shows the debug columns: not after a switch from grids set up while
    // it was on, nor after a sort or a grid cleared.
    void debugColumnsStayHidden()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        const QList<SpotGridView *> views = f.window.findChildren<SpotGridView *>();
        QCOMPARE(views.size(), 15);
        for (SpotGridView *view : views)
            view->grid().setDebugColumnWidths(true);
        f.core.settings().debugOn = false;
        const auto debugHidden = [](SpotGridView *view) {
            return view->isColumnHidden(int(GridColumn::MHz)) && view->isColumnHidden(int(GridColumn::Digital));
        };
        QTabWidget *tabs = f.window.tabs();
        for (SpotGridView *view : views) {
            // A page is the grid itself or the sheet that holds it beside its panel.
            const int page = tabs->indexOf(view) >= 0 ? tabs->indexOf(view) : tabs->indexOf(view->parentWidget());
            QVERIFY(page > 0);
            tabs->setCurrentIndex(page);
            QVERIFY2(debugHidden(view), qPrintable(view->objectName()));
        }
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        f.window.tabs()->setCurrentWidget(all);
        f.core.grids().sortGrid(&f.core.grids().allGrid, 3);
        QVERIFY(debugHidden(all));
        f.core.grids().allGrid.clearRows();
        QVERIFY(debugHidden(all));
        QVERIFY(!all->isColumnHidden(int(GridColumn::Call)));
    }

    // The grid font goes by its size in points when a pixel height is stored as well.
    void gridFontTakesItsSize()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[DXCluster]\nGrid Font.name=DejaVu Sans Mono\nGrid Font.height=-11\nGrid Font.size=14\n"));
        QVERIFY(f.showExposed());
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        QVERIFY(all);
        QCOMPARE(all->font().pointSize(), 14);
    }

    // A click on a notification: the spot's page in front, the newest row of its call selected.
    void notificationClickSelectsTheRow()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.criteria().alertCalls.add(QStringLiteral("JA1XYZ"));
        f.core.intake().takeBytes(
            "DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n"
            "DX de G0TST:     14030.0  K1ABC        cq                             1038Z\r\n"
            "DX de G0TST:      7025.0  JA1XYZ       cq                             1039Z\r\n"
            "DX de G0TST:     14031.0  K1ABC        cq                             1039Z\r\n");
        Q_EMIT f.core.notifications().rowWanted(Page::AlertCalls, QStringLiteral("JA1XYZ"));
        auto *tabs = f.window.findChild<QTabWidget *>(QStringLiteral("pageTabs"));
        QVERIFY(tabs);
        QCOMPARE(tabs->currentIndex(), int(Page::AlertCalls));
        const auto *view = qobject_cast<const SpotGridView *>(
            [&]() -> QWidget * {
                for (auto *v : f.window.findChildren<SpotGridView *>()) {
                    if (&v->grid() == &f.core.grids().alertCallGrid)
                        return v;
                }
                return nullptr;
            }());
        QVERIFY(view);
        QCOMPARE(view->currentIndex().row(), 1);
        QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("JA1XYZ"));
        // Spots that come after keep the row in sight, and its repeats take the choice along to
        // the newest end.
        for (int i = 0; i < 100; ++i)
            f.core.intake().takeBytes(
                "DX de G0TST:     14025.0  JA1XYZ       cq                             1040Z\r\n"
                "DX de DL0TST:     7025.1  JA1XYZ       cq                             1040Z\r\n");
        Q_EMIT f.window.findChild<RefreshTicker *>()->tick();
        QVERIFY(!view->isFollowing());
        QVERIFY(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
        QCOMPARE(view->currentIndex().siblingAtColumn(int(GridColumn::Frequency)).data().toString(), QStringLiteral("7025.1"));
    }

    // A cell of the band activity shows "All" with only that band's spots of that hour, until
    // the mark naming them is clicked.
    void bandActivityShowsAnHoursSpots()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        const auto spot = [&f](int hour, const char *line) {
            f.clock.now = QDateTime(QDate(2026, 12, 15), QTime(hour, 30), Qt::UTC);
            f.core.intake().takeBytes(line);
        };
        spot(9, "DX de G0TST:      7025.0  JA1XYZ       cq                             0930Z\r\n");
        spot(10, "DX de G0TST:      7026.0  K1ABC        cq                             1030Z\r\n");
        spot(10, "DX de G0TST:     14025.0  DL1AB        cq                             1030Z\r\n");
        auto *activity = f.window.findChild<BandActivityWindow *>(QStringLiteral("bandActivityWindow"));
        QVERIFY(activity);
        activity->show();
        auto *hours = activity->findChild<HeatMap *>(QStringLiteral("HeatMapHours"));
        QVERIFY(hours);
        int fortyMetres = -1;
        for (int row = 0; row < 20 && fortyMetres < 0; ++row) {
            if (hours->count(row, 23) == 1 && hours->count(row, 22) == 1)
                fortyMetres = row;
        }
        QVERIFY(fortyMetres >= 0); // one 40 m spot in this hour and one in the hour before
        QSignalSpy chosen(activity, &BandActivityWindow::hourChosen);
        QPoint cell;
        for (int y = 0; y < hours->height() && cell.isNull(); ++y) {
            if (hours->cellAt(QPoint(hours->width() - 3, y)) == QPoint(23, fortyMetres))
                cell = QPoint(hours->width() - 3, y);
        }
        QTest::mouseClick(hours, Qt::LeftButton, {}, cell);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toInt(), bandPlanIndexOf(7.0));
        QCOMPARE(chosen[0][1].toUInt(), quint32(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC).toSecsSinceEpoch()));
        SpotGridView *all = nullptr;
        for (auto *v : f.window.findChildren<SpotGridView *>()) {
            if (&v->grid() == &f.core.grids().allGrid)
                all = v;
        }
        QVERIFY(all);
        QTRY_VERIFY(all->isFiltered());
        QStringList shown;
        for (int r = 0; r < all->grid().rowCount(); ++r) {
            if (!all->isRowHidden(r))
                shown << all->grid().cell(int(GridColumn::Call), r);
        }
        QCOMPARE(shown, QStringList{QStringLiteral("K1ABC")});
        // The view lays the rows out again: the one kept is the top row in sight.
        QTRY_COMPARE(all->grid().cell(int(GridColumn::Call), all->rowAt(1)), QStringLiteral("K1ABC"));
        auto *mark = all->findChild<QPushButton *>(QStringLiteral("FilterMark"));
        QVERIFY(mark && mark->isVisible());
        QVERIFY(mark->text().startsWith(QStringLiteral("40m, 10:00")));
        mark->click();
        QVERIFY(!all->isFiltered());
        QVERIFY(!all->isRowHidden(1));
    }

    void callsSpottedClickTakesTheCall()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        auto *calls = f.window.findChild<QAbstractItemView *>(QStringLiteral("callsSpotted"));
        QVERIFY(calls);
        QVERIFY(f.core.logActions().pickedCall().isEmpty());
        const QRect cell = calls->visualRect(calls->model()->index(0, 0));
        QTest::mouseClick(calls->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(f.core.logActions().pickedCall(), QStringLiteral("JA1XYZ"));
    }

    // A call clicked on the band map fills the DX alert panel, and the panel shows though it was
    // hidden; the setting that keeps it stays as it was.
    void aBandMapClickShowsTheDxAlertPanel()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[Band map]\nVisible=1\nBand=40\n"));
        QVERIFY(f.showExposed());
        auto *panel = f.window.findChild<QWidget *>(QStringLiteral("alertPanel"));
        QVERIFY(panel && !panel->isVisible());
        f.core.intake().takeBytes("DX de G0TST:      7025.0  K1ABC        cq                             1038Z\r\n");
        auto *map = f.window.findChild<BandMapView *>();
        QVERIFY(map);
        QTRY_VERIFY(map->paints() > 0);
        map->repaint();
        const int y = int(map->yOf(7025.0));
        QPoint at;
        for (int x = 0; x < map->width() && at.isNull(); x += 4) {
            if (map->spotAt(QPoint(x, y)))
                at = QPoint(x, y);
        }
        QVERIFY(!at.isNull());
        QTest::mouseClick(map, Qt::LeftButton, {}, at);
        QTRY_VERIFY(panel->isVisible());
        auto *call = panel->findChild<QComboBox *>(QStringLiteral("alertPanelCall"));
        QVERIFY(call);
        QCOMPARE(call->currentText(), QStringLiteral("K1ABC"));
        QVERIFY(!f.core.controls().alertPanelShown);
    }

    // "All" colours the spot grids (their empty part and the cells left in the window colour);
    // the desktop's palette colours the rest, and text stays readable when the desktop goes dark.
    void gridAndDesktopColours()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14074.0  K1ABC        FT8                            1038Z\r\n");
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("terminal"));
        QVERIFY(all && terminal);
        const int last = all->model()->rowCount() - 1;
        const QModelIndex call = all->model()->index(last, int(GridColumn::Call));
        const QColor yellow = toQColor(clYellow, QPalette());
        f.core.settingsEditor().setColour(SettingsEditor::ColourSetting::Incoming, clYellow);
        QCOMPARE(all->palette().color(QPalette::Base), yellow);
        QCOMPARE(call.data(Qt::BackgroundRole).value<QColor>(), yellow);
        QVERIFY(terminal->palette().color(QPalette::Base) != yellow);

        f.core.settingsEditor().setColour(SettingsEditor::ColourSetting::Incoming, clWindow);
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(28, 28, 28));
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        QCOMPARE(all->palette().color(QPalette::Base), QColor(28, 28, 28));
        QCOMPARE(call.data(Qt::BackgroundRole).value<QColor>(), QColor(28, 28, 28));
        QCOMPARE(call.data(Qt::ForegroundRole).value<QColor>(), QColor(230, 230, 230));
        QCOMPARE(terminal->palette().color(QPalette::Base), QColor(28, 28, 28));
        QCOMPARE(terminal->palette().color(QPalette::Text), QColor(230, 230, 230));
        const QColor caption = all->model()->headerData(int(GridColumn::Call), Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
        QVERIFY(contrastRatio(caption, all->model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>()) >= 4.5);
        // A pale cell colour set by the operator keeps dark text on a dark desktop.
        f.core.settingsEditor().setColour(SettingsEditor::ColourSetting::DxCall, 0x00C0FFFF);
        QVERIFY(contrastRatio(call.data(Qt::ForegroundRole).value<QColor>(), call.data(Qt::BackgroundRole).value<QColor>()) >= 4.5);
    }

    // A call cell tells where the station is; selecting its row says it in the status bar. A
    // missing country file leaves both empty.
    void callsTellWhereTheStationIs()
    {
        WindowFixture f;
        QFile cty(f.dir.filePath(QStringLiteral("cty.dat")));
        QVERIFY(cty.open(QIODevice::WriteOnly));
        cty.write("United States:  05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n    K,N,W;\r\n");
        cty.close();
        QVERIFY(f.writeSettings("[Station]\nMygrid=JN47\n[Country]\nFile=" + cty.fileName().toUtf8() + "\n"));
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  W1AW         cq                             1038Z\r\n"
                                           "DX de G0TST:     14025.0  ZZ9ZZ        cq                             1039Z\r\n");
        const SpotGrid &all = f.core.grids().allGrid;
        const QModelIndex call = all.index(0, int(GridColumn::Call));
        QCOMPARE(call.data().toString(), QStringLiteral("W1AW"));
        QVERIFY2(call.data(Qt::ToolTipRole).toString().startsWith(u"United States, NA, CQ 5, "),
                 qPrintable(call.data(Qt::ToolTipRole).toString()));
        QCOMPARE(all.index(1, int(GridColumn::Call)).data(Qt::ToolTipRole).toString(), QString());
        f.window.tabs()->setCurrentIndex(int(Page::All));
        auto *view = qobject_cast<SpotGridView *>(f.window.tabs()->currentWidget());
        QVERIFY(view);
        view->setCurrentIndex(view->model()->index(0, int(GridColumn::Comments)));
        auto *label = f.window.findChild<QLabel *>(QStringLiteral("spotInfo"));
        QVERIFY(label);
        QCOMPARE(label->text(), call.data(Qt::ToolTipRole).toString());
    }

        // "+dF" asks for the watched frequency's window.

    // The menus come from one table: File saves every page; Find has its shortcut; a press on a grid makes it the target of "Clear", Esc there stops a playback.
    void menusAndGridEvents()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14074.0  K1ABC        FT8                            1038Z\r\n");
        QCOMPARE(f.window.windowTitle(), QStringLiteral("CALLSIGN's KYV Cluster v  6.3.3")); // no settings file: the default call
        QCOMPARE(f.setUp.declined, 1); // a first run offers the settings
        const auto action = [&](const char *name) { return f.window.findChild<QAction *>(QString::fromLatin1(name)); };
        for (const char *name : {"saveShownPage", "playback", "saveAll", "exit", "clearAll", "stayOnTop",
                                 "autoSwitchPages", "resetSpotCounters", "spotCounters", "about", "wwffAlert",
                                 "lookUpOnQrz", "adjustSystemTime", "qrz", "URL1", "URL0", "debugOn", "resetSettings"})
            QVERIFY2(action(name), name);
        QAction *find = action("find");
        QVERIFY(find);
        QCOMPARE(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QVERIFY(f.window.actions().contains(find));
        QVERIFY(!find->associatedObjects().isEmpty());

        action("saveAll")->trigger();
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("20* *")}, QDir::Files).size(), 18);

        f.core.criteria().commentWords = QStringLiteral("POTA");
        Q_EMIT f.window.findChild<QMenu *>(QStringLiteral("scenarios"))->aboutToShow();
        QCOMPARE(action("wwffAlert")->text(), QStringLiteral("POTA alert"));
        QVERIFY(!action("showBandKeys")->isChecked());
        action("showBandKeys")->trigger();
        QVERIFY(f.core.switches().showBandKeys);

        QVERIFY(action("spotCounters")->isChecked() == f.core.settings().spotCounters);
        action("spotCounters")->trigger();
        QCOMPARE(action("spotCounters")->isChecked(), f.core.settings().spotCounters);

        f.window.tabs()->setCurrentIndex(int(Page::DigitalMode));
        auto *grid = qobject_cast<SpotGridView *>(f.window.tabs()->currentWidget());
        QVERIFY(grid);
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(f.core.commands().tabtoclear, int(Page::DigitalMode));
        QFile recorded(f.dir.filePath(QStringLiteral("recorded.txt")));
        QVERIFY(recorded.open(QIODevice::WriteOnly) && recorded.write("DX de G0TST:     14025.0  JA1XYZ\n") > 0);
        recorded.close();
        QVERIFY(f.core.playback().start(recorded.fileName()));
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!f.core.playback().playing());
        action("clearAll")->trigger();
        QVERIFY(f.answerPrompt(true));
        QCOMPARE(f.core.grids().allGrid.rowCount(), 0);
    }

    // A double click on a spot WSJT-X decoded, or Enter on it, answers it in WSJT-X; on a spot of
    // the node, nothing.
    void doubleClickAnswersADecode()
    {
        WindowFixture f;
        f.core.settings().wsjtxEnabled = true;
        f.core.settings().wsjtPort = QStringLiteral("0");
        QVERIFY(f.showExposed());
        f.core.wsjtx().apply();
        test::ScriptedWsjtx wsjtx(f.core.wsjtx().port());
        wsjtx.status(14074000);
        wsjtx.decode("CQ K1ABC FN42");
        QTRY_COMPARE(f.core.grids().allGrid.rowCount(), 1);
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        f.window.tabs()->setCurrentWidget(all);
        QTRY_VERIFY(all->isVisible());
        Q_EMIT f.window.findChild<RefreshTicker *>()->tick(); // the rows arrived are laid out
        // As the window system delivers one: a click, then the second press as a double click.
        const auto doubleClick = [all](int row) {
            const QPoint at = all->visualRect(all->model()->index(row, int(GridColumn::Call))).center();
            QTest::mouseClick(all->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(all->viewport(), Qt::LeftButton, {}, at);
        };
        const auto replies = [&wsjtx] {
            return std::count_if(wsjtx.received.cbegin(), wsjtx.received.cend(),
                                 [](const wsjtx::Message &m) { return std::holds_alternative<wsjtx::Reply>(m.body); });
        };
        doubleClick(1); // the node's spot
        doubleClick(0);
        QTRY_COMPARE(replies(), 1);
        const auto reply = std::find_if(wsjtx.received.cbegin(), wsjtx.received.cend(), [](const wsjtx::Message &m) {
            return std::holds_alternative<wsjtx::Reply>(m.body);
        });
        QCOMPARE(std::get<wsjtx::Reply>(reply->body).line.message, QStringLiteral("CQ K1ABC FN42"));
        // From the keyboard: Enter on the decode's row answers it too.
        QTest::keyClick(all, Qt::Key_Down);
        QTest::keyClick(all, Qt::Key_Up);
        QTest::keyClick(all, Qt::Key_Return);
        QTRY_COMPARE(replies(), 2);
    }
};

QTEST_MAIN(TestWindowGrids)
#include "tst_windowgrids.moc"
