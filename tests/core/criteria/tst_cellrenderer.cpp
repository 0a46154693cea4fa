/*
 * Checks how a grid cell gets its background colour and strike-out from the spot, the column, the
 * page, the criteria and the band table. The first tests call cellLook directly on rows of the All
 * grid, after Colours has given the settings distinct values so that a wrong choice cannot pass by
 * chance. The last test goes through the grid model, which turns the same look into a brush
 * colour, a font and a readable text colour. Criteria and colours are read when a cell is asked
 * for, so a later change shows without a new row.
 */
#include "../lines/corefixture.h"

#include "criteria/cellrenderer.h"

#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {
// Every colour a cell can take, each different, by the name of its setting.
struct Colours
{
    std::map<QString, Colour> byName;

    // Writes the test colours into the settings it is given and remembers them by name, so it must
    // run before a look is computed.
    explicit Colours(Settings &s)
    {
        // Counts up from 0x10. The twelve named settings get 0x10 to 0x1b and the bands 0x1c to
        // 0x2c, so band4 is 0x1f.
        Colour next = 0x10;
        const std::pair<const char *, Colour *> all[] = {
            {"CLInWindow", &s.incomingColour},       {"ClDXAnnouncer", &s.dxDeColour}, {"ClSpotter_Call", &s.spotterCallColour},
            {"clspotter_px", &s.spotterPrefixColour},   {"clSelfspot", &s.selfSpotColour},       {"CLDXAlertcall", &s.alertCallBoxColour},
            {"clDXCall", &s.dxCallColour},           {"cllookfortext", &s.lookForColour}, {"clDXComment", &s.commentsColour},
            {"clDXTime", &s.timeColour},           {"clDXGrid", &s.gridColour},           {"ClDigitalmode", &s.digitalModeColour}};
        // The assignment runs from right to left: the setting gets the number first, then the map
        // gets the same one.
        for (const auto &[name, colour] : all)
            byName[QString::fromLatin1(name)] = *colour = next++;
        // Band slots start at 1, and slot 0 is left as it was.
        for (int slot = 1; slot < 18; ++slot)
            byName[QStringLiteral("band%1").arg(slot)] = s.bandFontColours[size_t(slot)] = next++;
        byName[QStringLiteral("silver")] = clSilver;
    }
};
} // namespace

class TestCellRenderer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellLooks_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("struck");
        const int all = int(Page::All);
        // The data columns hold plain int, so the enum must be converted for the row to match its
        // declared type.
        const auto col = [](GridColumn c) { return int(c); };
        const QByteArray plain = spotLine("G0TST", "7025.0", "K1ABC", "tnx");
        QTest::newRow("marker") << plain << all << col(GridColumn::DXde) << "ClDXAnnouncer" << false;
        QTest::newRow("spotter") << plain << all << col(GridColumn::WhoHeardIt) << "ClDXAnnouncer" << false;
        // The page is DigitalMode on purpose: a spot outside the digital range keeps its band
        // colour there as well.
        QTest::newRow("40 m frequency everywhere")
            << plain << int(Page::DigitalMode) << col(GridColumn::Frequency) << "band4" << false;
        QTest::newRow("call") << plain << all << col(GridColumn::Call) << "clDXCall" << false;
        QTest::newRow("comment") << plain << all << col(GridColumn::Comments) << "clDXComment" << false;
        QTest::newRow("time") << plain << all << col(GridColumn::Time) << "clDXTime" << false;
        QTest::newRow("grid") << plain << all << col(GridColumn::Grid) << "clDXGrid" << false;
        // The watched band is 14, so the MHz cell of a 7025.0 spot falls back to the window
        // colour, while 14025.0 in the next row takes its band's colour.
        QTest::newRow("MHz of an unwatched band") << plain << all << col(GridColumn::MHz) << "CLInWindow" << false;
        QTest::newRow("MHz of a watched band") << spotLine("G0TST", "14025.0", "K1ABC", "") << all
                                               << col(GridColumn::MHz) << "band6" << false;
        const QByteArray ft8 = spotLine("G0TST", "14074.0", "K1ABC", "FT8 -10");
        // The digital colour marks the frequency on All. On the digital page, in the next row, the
        // same cell shows the colour of its band.
        QTest::newRow("digital on All") << ft8 << all << col(GridColumn::Frequency) << "ClDigitalmode" << false;
        QTest::newRow("digital on its page") << ft8 << int(Page::DigitalMode) << col(GridColumn::Frequency) << "band6"
                                             << false;
        QTest::newRow("6 m") << spotLine("G0TST", "50150.0", "K1ABC", "") << all << col(GridColumn::Frequency)
                             << "band11" << false;
        QTest::newRow("8 m box") << spotLine("G0TST", "40150.0", "K1ABC", "") << all << col(GridColumn::Frequency)
                                 << "band15" << false;
        // 29600.0 takes none of the band colours and is expected to show the digital mode colour
        // instead.
        QTest::newRow("10 m at 29.6 MHz has no band colour")
            << spotLine("G0TST", "29600.0", "K1ABC", "") << all << col(GridColumn::Frequency) << "ClDigitalmode"
            << false;
        // K1ABC is both the watched spotter and the spotted call, so two rules match and their
        // order decides. The W1AW row below matches the self spot rule alone.
        QTest::newRow("watched spotter wins over self spot")
            << spotLine("K1ABC", "7025.0", "K1ABC", "") << all << col(GridColumn::WhoHeardIt) << "ClSpotter_Call"
            << false;
        // DL0TST begins with the watched prefix DL but is not the watched spotter call.
        QTest::newRow("spotter prefix") << spotLine("DL0TST", "7025.0", "K1ABC", "") << all
                                        << col(GridColumn::WhoHeardIt) << "clspotter_px" << false;
        QTest::newRow("self spot") << spotLine("W1AW", "7025.0", "W1AW", "") << all << col(GridColumn::WhoHeardIt)
                                   << "clSelfspot" << false;
        // The list holds 3B9FR in capitals, and the spot says 3b9fr.
        QTest::newRow("alert call, any case") << spotLine("G0TST", "7025.0", "3b9fr", "") << all
                                              << col(GridColumn::Call) << "CLDXAlertcall" << false;
        QTest::newRow("look-for text, case kept") << spotLine("G0TST", "7025.0", "K1ABC", "calling CQ") << all
                                                  << col(GridColumn::Comments) << "cllookfortext" << false;
        // Strike-out is separate from colour: the cell is struck yet keeps the call colour.
        QTest::newRow("ignored spotter struck") << spotLine("IGNORED", "7025.0", "K1ABC", "") << all
                                                << col(GridColumn::Call) << "clDXCall" << true;
        // Here the ignored spotter is the very thing the page lists, so nothing is struck.
        QTest::newRow("ignored spotter not struck on its page")
            << spotLine("IGNORED", "7025.0", "K1ABC", "") << int(Page::IgnoreDXSpotter) << col(GridColumn::Call)
            << "clDXCall" << false;
        // A bad call strikes the comment cell as well, so the strike-out is not limited to the
        // call itself.
        QTest::newRow("call without digit struck") << spotLine("G0TST", "7025.0", "TEST", "") << all
                                                   << col(GridColumn::Comments) << "clDXComment" << true;
        // FT8 contains a digit and is struck all the same, unlike FT4 in the next row, which the
        // digit test lets through.
        QTest::newRow("FT8 is no call") << spotLine("G0TST", "7025.0", "FT8", "") << all << col(GridColumn::Call)
                                        << "clDXCall" << true;
        QTest::newRow("FT4 holds a digit") << spotLine("G0TST", "7025.0", "FT4", "") << all << col(GridColumn::Call)
                                           << "clDXCall" << false;
    }

    void cellLooks()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, page);
        QFETCH(int, column);
        QFETCH(QString, background);
        QFETCH(bool, struck);
        test::SpotPathFixture f;
        // Has to come before cellLook below, which reads these settings.
        const Colours colours(f.core.settings());
        Criteria &c = f.core.criteria();
        c.ignoredSpotter = QStringLiteral("IGNORED");
        c.spotterCall = QStringLiteral("K1ABC");
        c.spotterPrefix = QStringLiteral("DL");
        c.alertCalls.setItems({QStringLiteral("3B9FR")});
        c.lookFor = QStringLiteral("CQ");
        // Text, not a number: it stands for the MHz part of the 20 m frequencies used in the rows.
        c.watchedBand1KeyText = QStringLiteral("14");
        f.core.bands().digitalModeName = QStringLiteral("FT8");
        f.feed(line);
        // The row is taken from the All grid for the other pages too. The page reaches the rules
        // as an argument, so the spot need not be on that page's own grid.
        const SpotGrid &all = f.core.grids().allGrid;
        const CellLook look = cellLook(all.row(0), column, Page(page), c, f.core.settings(), f.core.bands());
        // An unknown colour name in a data row makes at() throw instead of comparing with a
        // default.
        QCOMPARE(look.background, colours.byName.at(background));
        QCOMPARE(look.strikeOut, struck);
    }

    // Header cells are silver; a date row and a row past the spots show no colours and no strike-out.
    void headerAndEmptySpotterRows()
    {
        test::SpotPathFixture f;
        const Colours colours(f.core.settings());
        f.feed(spotLine("G0TST", "7025.0", "TEST", "") );
        // Adds the date row after the spot, so the spot is row 0 and the date is row 1.
        f.core.router().shownewdate(f.lastSpot().time());
        const SpotGrid &all = f.core.grids().allGrid;
        const auto look = [&](int column, int row) {
            return cellLook(all.row(row), column, Page::All, f.core.criteria(), f.core.settings(), f.core.bands());
        };
        QCOMPARE(all.headerData(2, Qt::Horizontal, Qt::BackgroundRole), QVariant(toQColor(clSilver, QPalette())));
        // Row 0 is struck because TEST has no digit, which shows that strike-out works here before
        // the plain rows are checked.
        QVERIFY(look(3, 0).strikeOut);
        // The second value is one past the last row, so row() must cope with an index for which no
        // spot exists.
        for (int row : {1, all.rowCount()})
            for (int column = 0; column < gridColumnCount; ++column)
                QCOMPARE(look(column, row), (CellLook{colours.byName.at("CLInWindow"), false}));
    }

    // The model serves the look: background in the palette's terms, a plain struck-out font, text
    // that reads on the cell.
    void modelServesTheLook()
    {
        test::SpotPathFixture f;
        f.core.settings().dxCallColour = clRed;
        f.feed(spotLine("G0TST", "7025.0", "TEST", ""));
        SpotGrid &all = f.core.grids().allGrid;
        QFont bold(QStringLiteral("DejaVu Sans Mono"));
        bold.setBold(true);
        const QColor navy(0, 0, 64);
        // The font is bold on purpose: the test then shows that the struck-out font does not take
        // over the weight.
        all.setAppearance(QPalette(), bold, navy);
        const QModelIndex call = all.index(0, int(GridColumn::Call));
        QCOMPARE(call.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        const QFont font = call.data(Qt::FontRole).value<QFont>();
        QVERIFY(font.strikeOut());
        QVERIFY(!font.bold());
        // Navy is readable on red, so the chosen font colour is used unchanged.
        QCOMPARE(call.data(Qt::ForegroundRole).value<QColor>(), navy);
        // A font colour that cannot be read on the cell gives way to black or white.
        all.setAppearance(QPalette(), bold, Qt::blue);
        QCOMPARE(call.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        // An alert call's cell is bold, so it stands apart with the desktop's own colours too.
        f.core.criteria().alertCalls.setItems({QStringLiteral("K1ABC")});
        // Becomes row 1, and the index held for row 0 stays in use further down.
        f.feed(spotLine("G0TST", "7026.0", "K1ABC", ""));
        all.setAppearance(QPalette(), QFont(QStringLiteral("DejaVu Sans Mono")), navy);
        // The alert colour is the plain window colour here, so bold type is what sets the cell
        // apart.
        QCOMPARE(f.core.settings().alertCallBoxColour, clWindow);
        QVERIFY(all.index(1, int(GridColumn::Call)).data(Qt::FontRole).value<QFont>().bold());
        // An invalid value leaves the view to its own font, so cells without a special look carry
        // none.
        QVERIFY(!all.index(1, int(GridColumn::Comments)).data(Qt::FontRole).isValid());
        all.setAppearance(QPalette(), bold, navy);
        // A changed colour shows at once, without touching the row.
        f.core.settings().dxCallColour = clLime;
        // The index is the one taken at the start, and no spot was fed since the setting changed,
        // so the model must look the colour up anew.
        QCOMPARE(call.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
        QCOMPARE(all.index(0, int(GridColumn::Frequency)).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
    }
};

// Fonts and palettes need a GUI application object, which the guiless main would not create.
QTEST_MAIN(TestCellRenderer)
#include "tst_cellrenderer.moc"
