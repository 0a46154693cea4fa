/*
 * Feeds one cluster line through the router, classifier and grids for each data row and compares
 * everything that follows with the row. A row names its criteria as short keys, which the setters
 * table applies on top of a neutral setup. Pages are collected from the grids' row insertions, and
 * actions from signals of both the router and the classifier, in the order they happen. The match
 * flags are compared separately, because a spot can land on a page without setting a flag.
 */
#include "../lines/nodelines.h"
#include "../lines/spotpathparts.h"

#include "criteria/spottests.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

using namespace kyv;
using test::SpotPathParts;
using test::spotLine;

namespace {


// Criteria by name, as the rows of the table set them.
using Setter = std::function<void(SpotPathParts &, const QString &)>;
// The table is built on first use and then shared by the rows. Keys such as "nomm" or "sounds"
// ignore their value. The alert list is split at "/", so an entry such as K1ABC/MM cannot be given
// through it.
const std::map<QString, Setter> &setters()
{
    static const std::map<QString, Setter> table{
        {"ignore", [](SpotPathParts &c, const QString &v) { c.criteria.ignoredSpotter = v; }},
        {"ignorecall", [](SpotPathParts &c, const QString &) { c.criteria.ignoreSpotsWithoutCall = true; }},
        {"alerts", [](SpotPathParts &c, const QString &v) { c.criteria.alertCalls.setItems(v.split(u'/')); }},
        {"nomm", [](SpotPathParts &c, const QString &) { c.criteria.maritimeMobileAlert = false; }},
        {"band1", [](SpotPathParts &c, const QString &v) { c.criteria.watchedBand1Key = v.toInt(); }},
        {"band2", [](SpotPathParts &c, const QString &v) { c.criteria.watchedBand2Key = v.toInt(); }},
        {"digital", [](SpotPathParts &c, const QString &v) { c.bands.digitalModeName = v; }},
        {"freq",
         [](SpotPathParts &c, const QString &v) {
             // One key fills both members, so a row cannot leave the text and the watched value
             // different.
             c.criteria.frequencyText = v;
             c.criteria.watchedFrequency = v;
         }},
        {"spotter", [](SpotPathParts &c, const QString &v) { c.criteria.spotterCall = v; }},
        {"me", [](SpotPathParts &c, const QString &v) { c.criteria.myRootCall = v; }},
        {"px", [](SpotPathParts &c, const QString &v) { c.criteria.dxPrefix = v; }},
        {"spotterpx", [](SpotPathParts &c, const QString &v) { c.criteria.spotterPrefix = v; }},
        {"lookfor", [](SpotPathParts &c, const QString &v) { c.criteria.lookFor = v; }},
        {"anycase", [](SpotPathParts &c, const QString &) { c.criteria.lookForCase = false; }},
        {"watch", [](SpotPathParts &c, const QString &v) { c.criteria.commentWords = v; }},
        {"combo-alert", [](SpotPathParts &c, const QString &) { c.criteria.combination.alertCall = true; }},
        {"combo-px", [](SpotPathParts &c, const QString &) { c.criteria.combination.dxPrefix = true; }},
        {"combo-band1", [](SpotPathParts &c, const QString &) { c.criteria.combination.filtered1 = true; }},
        {"tune", [](SpotPathParts &c, const QString &v) { c.criteria.autotuneoption = v.toInt(); }},
        {"qsyband", [](SpotPathParts &c, const QString &v) { c.criteria.currentBand = v; }},
        {"contest", [](SpotPathParts &c, const QString &v) { c.classifier.followPage(v.toInt()); }},
        {"logcheck", [](SpotPathParts &c, const QString &) { c.settings.autoLogCheck = true; }},
        {"sounds", [](SpotPathParts &c, const QString &) {
             // Turns on two sounds at once. Which of them is asked for still depends on the
             // criteria the spot meets.
             c.settings.dxPrefixSound = c.settings.alertCallSound = true;
         }},
    };
    return table;
}

// Joins the names of the set flags with commas. The order is that of the array, not that in which
// the tests matched, so a row must say "alert,px" and not "px,alert". No set flag gives an empty
// text.
QString flagNames(const CriteriaMet &f)
{
    QStringList out;
    const std::pair<bool, const char *> names[] = {
        {f.watchedBand1, "band1"},        {f.watchedBand2, "band2"}, {f.alertCall, "alert"},
        {f.lookFor, "lookfor"},           {f.dxPrefix, "px"},        {f.spotterCall, "spotter"},
        {f.spotterPrefix, "spotterpx"},   {f.digitalMode, "digital"}};
    for (const auto &[set, name] : names) {
        if (set)
            out << QString::fromLatin1(name);
    }
    return out.join(u',');
}

} // namespace

class TestClassifier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One spot against one set of criteria: the pages it lands on (in order), its match flags,
    // and what it asks of the other programs, in order.
    void spotMeetsCriteria_data()
    {
        // An entry is "key=value" or just "key", and several of them are applied in the order
        // given.
        QTest::addColumn<QStringList>("criteria");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("actions");

        QTest::newRow("nothing set") << QStringList{} << spotLine("G0TST", "14025.0", "JA1XYZ", "cq")
                                     << QStringList{} << "" << QStringList{};
        // An empty criterion equals an empty spotter field. The spot then stops there: JA1XYZ
        // would fit the prefix JA, but the prefix page is not in the list.
        QTest::newRow("empty ignore criterion takes a spot without spotter")
            << QStringList{"ignore=", "px=JA"} << QByteArray("DX de:           14025.0  JA1XYZ       cq\r\n")
            << QStringList{"ignoredSpotterGrid"} << "" << QStringList{};
        // Ignoring keeps the spot off the prefix page, yet the hit for the followed page 11 is
        // still forwarded.
        QTest::newRow("ignored spotter goes nowhere else")
            << QStringList{"ignore=G0TST", "px=JA", "contest=11"} << spotLine("G0TST", "14025.0", "JA1XYZ", "cq")
            << QStringList{"ignoredSpotterGrid"} << "" << QStringList{"forward 11 JA1XYZ"};
        // The empty prefix must not turn this line without a call into a hit.
        QTest::newRow("no call, ignored when asked") << QStringList{"ignorecall", "px="}
                                                     << QByteArray("DX de G0TST:     14025.0\r\n") << QStringList{}
                                                     << "" << QStringList{};
        // The spot meets both band criteria and lands on two pages, but the radio must be tuned
        // once, not twice.
        QTest::newRow("both bands on 40 m, one radio message")
            << QStringList{"band1=7", "band2=7", "tune=4"} << spotLine("G0TST", "7025.0", "K1ABC", "")
            << QStringList{"filtered1Grid", "filtered2Grid"} << "band1,band2" << QStringList{"radio 7025.0"};
        // 1840.0 kHz is 1.84 MHz, the low digital edge of the built-in 160 m entry, so the edge
        // itself counts as inside. The comment "tnx" does not name the mode, which leaves the
        // table as the reason.
        QTest::newRow("digital mode by the band table")
            << QStringList{"digital=FT8", "tune=1"} << spotLine("G0TST", "1840.0", "K1ABC", "tnx")
            << QStringList{"digitalModeGrid"} << "digital" << QStringList{"radio 1840.0"};
        // The name is found in any letter case, which is enough for the page. The flag stands for
        // the band table alone, and 7030.0 is not digital there.
        QTest::newRow("digital mode by its name in the line, flag stays off")
            << QStringList{"digital=FT8"} << spotLine("G0TST", "7030.0", "K1ABC", "ft8 loud")
            << QStringList{"digitalModeGrid"} << "" << QStringList{};
        // An empty text is contained in every string, so without a special case this spot would
        // land on the digital page.
        QTest::newRow("empty digital mode name is named nowhere")
            << QStringList{"digital="} << spotLine("G0TST", "7030.0", "K1ABC", "ft8") << QStringList{} << ""
            << QStringList{};
        // 14070.0 is 4 kHz below the watched value and still a hit. In the next row 14080.0 is 6
        // kHz above it and is none.
        QTest::newRow("watched frequency, window below it")
            << QStringList{"freq=14074", "tune=10"} << spotLine("G0TST", "14070.0", "K1ABC", "")
            << QStringList{"frequencyGrid"} << "" << QStringList{"radio 14070.0"};
        QTest::newRow("watched frequency, above it") << QStringList{"freq=14074"}
                                                     << spotLine("G0TST", "14080.0", "K1ABC", "") << QStringList{}
                                                     << "" << QStringList{};
        // Both frequencies begin with the digits 144, so comparing text instead of numbers would
        // wrongly match them.
        for (const char *freq : {"1440.0", "14400.0"})
            QTest::addRow("watched 144 kHz is no prefix of %s", freq)
                << QStringList{"freq=144"} << spotLine("G0TST", freq, "K1ABC", "") << QStringList{} << "" << QStringList{};
        // Begins with 144 as well, but lands on the microwave page because of its own frequency,
        // not because of the watch.
        QTest::newRow("watched 144 kHz is no prefix of 144300.0, a microwave spot")
            << QStringList{"freq=144"} << spotLine("G0TST", "144300.0", "K1ABC", "") << QStringList{"microwaveGrid"}
            << "" << QStringList{};
        QTest::newRow("watched frequency with decimals")
            << QStringList{"freq=14025.5"} << spotLine("G0TST", "14025.5", "K1ABC", "")
            << QStringList{"frequencyGrid"} << "" << QStringList{};
        // Text that does not convert must switch the watch off and not be taken as some frequency.
        QTest::newRow("watched frequency that is no number is no watch")
            << QStringList{"freq=abc"} << spotLine("G0TST", "14070.0", "K1ABC", "") << QStringList{} << ""
            << QStringList{};
        // The spot is a hit twice, by the watched spotter and by spotting itself. The self spot
        // has a page but no name in flagNames, so "spotter" stands alone.
        QTest::newRow("spotter call and self spot")
            << QStringList{"spotter=K1ABC", "tune=8"} << spotLine("K1ABC", "14025.0", "K1ABC", "")
            << QStringList{"spotterCallGrid", "selfSpotGrid"} << "spotter" << QStringList{"radio 14025.0"};
        // The suffix alone makes the hit, since the alert list is empty. The forward must come
        // before the radio message.
        QTest::newRow("/MM is an alert call with an empty list")
            << QStringList{"tune=2", "contest=3"} << spotLine("G0TST", "14025.0", "K1ABC/MM", "")
            << QStringList{"alertCallGrid"} << "alert"
            << QStringList{"forward 3 K1ABC/MM", "radio 14025.0"};
        QTest::newRow("/MM test switched off") << QStringList{"nomm"} << spotLine("G0TST", "14025.0", "K1ABC/MM", "")
                                               << QStringList{} << "" << QStringList{};
        // The log check runs for every spot, and again for an alert hit.
        QTest::newRow("alert list ignores letter case, log check, sound when on")
            << QStringList{"alerts=3B9FR/k1abc", "sounds", "logcheck"} << spotLine("G0TST", "14025.0", "K1ABC", "")
            << QStringList{"alertCallGrid"} << "alert" << QStringList{"log K1ABC", "log K1ABC", "sound 12"};
        // The endings -1 and -2 are left out of the comparison with the root call. Both sides
        // match, yet the spot is added to the page once.
        QTest::newRow("operator spotted, and spotting")
            << QStringList{"me=G0TST"} << spotLine("G0TST-2", "14025.0", "G0TST-1", "")
            << QStringList{"spottedMeGrid"} << "" << QStringList{};
        QTest::newRow("microwaves") << QStringList{} << spotLine("G0TST", "10368100.0", "DL0TST", "")
                                    << QStringList{"microwaveGrid"} << "" << QStringList{};
        // "g0" and "G0" differ here, unlike in the alert list. The next row has the same spot with
        // the capital letter and is a hit.
        QTest::newRow("spotter prefix is case-sensitive")
            << QStringList{"spotterpx=g0"} << spotLine("G0TST", "14025.0", "K1ABC", "") << QStringList{} << ""
            << QStringList{};
        QTest::newRow("spotter prefix") << QStringList{"spotterpx=G0"} << spotLine("G0TST", "14025.0", "K1ABC", "")
                                        << QStringList{"spotterPrefixGrid"} << "spotterpx" << QStringList{};
        // Without "anycase" the letter case counts, so "cq" does not find "CQ".
        QTest::newRow("look-for with case kept misses") << QStringList{"lookfor=cq"}
                                                        << spotLine("G0TST", "14025.0", "K1ABC", "CQ") << QStringList{}
                                                        << "" << QStringList{};
        // The text stands in the spotter's field and not in the comment, which shows that the
        // search covers the line as a whole.
        QTest::newRow("look-for in any case, over the whole line")
            << QStringList{"lookfor=g0tst", "anycase"} << spotLine("G0TST", "14025.0", "K1ABC", "CQ")
            << QStringList{"lookForGrid"} << "lookfor" << QStringList{};
        // This text has 23 characters, and the next row changes just the last one, so the two rows
        // together show that the comparison runs to the end of a long text.
        QTest::newRow("long look-for in any case")
            << QStringList{"lookfor=special event stn k1abc", "anycase"}
            << spotLine("G0TST", "14025.0", "K1ABC", "Special Event STN K1ABC") << QStringList{"lookForGrid"}
            << "lookfor" << QStringList{};
        QTest::newRow("long look-for differing past its 16th letter")
            << QStringList{"lookfor=special event stn k1abd", "anycase"}
            << spotLine("G0TST", "14025.0", "K1ABC", "Special Event STN K1ABC") << QStringList{} << ""
            << QStringList{};
        // The comment is passed on without its outer spaces, together with the band "20" worked
        // out from 14025.0. A watched comment adds no page and no flag.
        QTest::newRow("comment watch on every comment")
            << QStringList{"watch=*"} << spotLine("G0TST", "14025.0", "K1ABC", "  up 2  ") << QStringList{} << ""
            << QStringList{"comment K1ABC 20 up 2"};
        // With no part ticked the combination must stay empty, even though the prefix criterion is
        // met.
        QTest::newRow("combination with nothing ticked") << QStringList{"px=K"}
                                                         << spotLine("G0TST", "14025.0", "K1ABC", "") << QStringList{
                                                                "dxPrefixGrid"} << "px" << QStringList{};
        // Ticked parts must match together: the call is on the alert list but does not begin with
        // DL, so the combination page stays out.
        QTest::newRow("combination: alert call lacking the prefix")
            << QStringList{"alerts=K1ABC", "px=DL", "combo-alert", "combo-px"}
            << spotLine("G0TST", "14025.0", "K1ABC", "") << QStringList{"alertCallGrid"} << "alert"
            << QStringList{};
        // Now both parts match and the spot reaches three pages. The sounds come in the order of
        // their criteria, and a single radio message follows them.
        QTest::newRow("combination: alert call with the prefix, tuned once")
            << QStringList{"alerts=K1ABC", "px=K1", "combo-alert", "combo-px", "tune=9", "sounds"}
            << spotLine("G0TST", "14025.0", "K1ABC", "")
            << QStringList{"alertCallGrid", "dxPrefixGrid", "combinationGrid"} << "alert,px"
            << QStringList{"sound 12", "sound 15", "radio 14025.0"};
        // Meeting the prefix after the alert call must not repeat the forward or the tuning.
        QTest::newRow("two criteria, one radio message, after the forward")
            << QStringList{"alerts=K1ABC", "px=K1", "tune=2", "contest=3"} << spotLine("G0TST", "14025.0", "K1ABC", "")
            << QStringList{"alertCallGrid", "dxPrefixGrid"} << "alert,px"
            << QStringList{"forward 3 K1ABC", "radio 14025.0"};
        // Page 0 forwards a spot that meets no criterion, so the setup below has to use -1 to keep
        // the forward quiet.
        QTest::newRow("contest program's choice 0 means All")
            << QStringList{"contest=0"} << spotLine("G0TST", "14025.0", "K1ABC", "") << QStringList{} << ""
            << QStringList{"forward 0 K1ABC"};
        QTest::newRow("option 0 tunes every spot") << QStringList{"tune=0"}
                                                   << spotLine("G0TST", "14025.0", "K1ABC", "") << QStringList{} << ""
                                                   << QStringList{"radio 14025.0"};
        // 14025.0 lies in the 20 m band, the same as the current band "20", so the spot is tuned
        // without meeting a criterion.
        QTest::newRow("tuning by the current band") << QStringList{"tune=13", "qsyband=20"}
                                                    << spotLine("G0TST", "14025.0", "K1ABC", "") << QStringList{} << ""
                                                    << QStringList{"radio 14025.0"};
        // A missing current band must not be taken as a match for a spot far above the bands it
        // could name.
        QTest::newRow("no current band tunes nothing, a microwave spot neither")
            << QStringList{"tune=13", "qsyband="} << spotLine("G0TST", "10368100.0", "K1ABC", "")
            << QStringList{"microwaveGrid"} << "" << QStringList{};
    }

    void spotMeetsCriteria()
    {
        QFETCH(QStringList, criteria);
        QFETCH(QByteArray, line);
        QFETCH(QStringList, pages);
        QFETCH(QString, flags);
        QFETCH(QStringList, actions);

        SpotPathParts core;
        // From here to the -1 below the setup is made neutral, so that defaults add no pages or
        // actions. An empty ignored spotter would match a spot without one, page 0 would forward
        // and tuning option 0 would tune, hence NOBODY and the two -1 values. Setting them after
        // the criteria would undo the row.
        core.criteria.lookFor.clear();
        core.criteria.ignoredSpotter = QStringLiteral("NOBODY");
        core.settings.autoLogCheck = false;
        core.classifier.followPage(-1);
        core.criteria.autotuneoption = -1;
        for (const QString &c : criteria) {
            // The split is at the first "=". "px=JA" gives px and JA, while "nomm" has no sign, so
            // the whole text is the key and the value is empty.
            const qsizetype eq = c.indexOf(u'=');
            const QString key = eq < 0 ? c : c.left(eq);
            // A misspelt key fails the test with its name shown, before at() could throw.
            QVERIFY2(setters().count(key), qPrintable(key));
            setters().at(key)(core, eq < 0 ? QString() : c.mid(eq + 1));
        }

        QStringList done;
        // One shared list takes the messages of the different signals, so their order across
        // senders can be compared as well.
        const auto autoQsySeen = [&](const QString &frequency) { done << QStringLiteral("radio ") + frequency; };
        // Both the router and the classifier can ask for tuning, so listening to one of them would
        // miss a message or hide a double one.
        QObject::connect(&core.router, &LineRouter::tuneAsked, autoQsySeen);
        QObject::connect(&core.classifier, &SpotClassifier::tuneAsked, autoQsySeen);
        QObject::connect(&core.classifier, &SpotClassifier::hitForwarded, [&](Page p, const Spot &hit) {
            done << QStringLiteral("forward %1 %2").arg(int(p)).arg(hit.call());
        });
        const auto sendCalltoLogSeen = [&](const QString &call) { done << QStringLiteral("log ") + call; };
        QObject::connect(&core.router, &LineRouter::logCheckAsked, sendCalltoLogSeen);
        QObject::connect(&core.classifier, &SpotClassifier::logCheckAsked, sendCalltoLogSeen);
        QObject::connect(&core.classifier, &SpotClassifier::commentSeen, [&](const QString &call, const QString &band, const QString &comment) {
            done << QStringLiteral("comment %1 %2 %3").arg(call, band, comment);
        });
        QObject::connect(&core.classifier, &SpotClassifier::soundAsked, [&](Sound code) { done << QStringLiteral("sound %1").arg(int(code)); });
        QStringList landed;
        // Starts at the digital page because the All grid takes the spot as well and would stand
        // in every result. Pages without a grid give a null pointer and are skipped.
        for (int page = int(Page::DigitalMode); page < pageCount; ++page) {
            if (SpotGrid *grid = core.grids.gridOfPage(Page(page)))
                connect(grid, &QAbstractItemModel::rowsInserted, this, [&landed, grid] { landed << grid->name(); });
        }
        // The connections must be in place before this call, since the insertions and signals are
        // recorded while the line is handled.
        core.feed(line);
        QCOMPARE(landed, pages);
        // The flags are read from the last spot after it has been classified.
        QCOMPARE(flagNames(core.last.met), flags);
        QCOMPARE(done, actions);
        // The line counts once on All whatever the criteria say, so ignored spots and those
        // without a call are included.
        QCOMPARE(core.tabs.hitCounts[size_t(Page::All)], 1);
    }
};

QTEST_MAIN(TestClassifier)
#include "tst_classifier.moc"
