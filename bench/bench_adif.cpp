// The operator's log: a 100,000-contact ADIF file as a logger writes it (about 30 MB) read and
// indexed through the program's reader, a slice per turn of the event loop; how long the read
// takes, the longest the event loop was held, and what one spot's mark costs.
#include "config/logfile.h"
#include "diag/debuglog.h"
#include "grids/rowneed.h"
#include "grids/spotrow.h"
#include "spot/countryfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace kyv;

namespace {
// Generated contacts go into a temporary file, and a run inside the event loop has LogFile read
// that file into WorkedLog while a zero-interval timer records the gaps between its own runs. The
// loaded signal stops the clocks and ends the loop. Only then, and only if the log counts every
// contact written, are 1,000 prepared spot rows marked over and over, first from the row itself
// and then from ready-made values. callOf() links the two halves, since the same number gives the
// same call in the file and in the spot rows.
const char *const kPrefixes[] = {"DL", "G", "F", "I", "EA", "OH", "SM", "LA", "OZ", "PA", "ON", "HB9", "OE", "OK", "OM",
                                 "SP", "HA", "YO", "LZ", "UA", "UA9", "UR", "YL", "LY", "ES", "K", "W", "N", "VE", "XE",
                                 "PY", "LU", "CE", "JA", "BY", "HL", "VK", "ZL", "ZS", "5B", "4X", "A6", "VU", "9M2",
                                 "YB", "DU", "KH6", "KL7", "CT", "EI", "GM", "GW", "TF", "OY", "OX", "9A", "S5", "E7",
                                 "Z3", "SV", "TA", "EX", "UN", "4L", "CO", "HI", "KP4", "YV", "HK", "OA", "CX", "ZP"};
const char *const kBands[] = {"160m", "80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m", "6m"};
// Parallel to kBands: index 4 gives both "20m" and 14.02. The two arrays must keep the same length
// and order, because one index picks from both.
const double kBandMHz[] = {1.83, 3.52, 7.02, 10.11, 14.02, 18.08, 21.02, 24.90, 28.02, 50.10};
const char *const kModes[] = {"CW", "SSB", "FT8", "FT4", "RTTY"};

// Writes one ADIF field, whose tag carries the value's length in bytes: CALL with DL0AAA becomes
// "<CALL:6>DL0AAA ". The closing space lies outside the counted length and only separates fields.
QByteArray field(const char *name, const QByteArray &value)
{
    return '<' + QByteArray(name) + ':' + QByteArray::number(value.size()) + '>' + value + ' ';
}

// Turns a number into a call, the same one every time. Number 100 with 72 prefixes takes prefix 28
// (VE) and leaves a rest of 1, which gives digit 1 and suffix BAA: VE1BAA. Different numbers give
// different calls while the rest stays below 26 * 26 * 26.
QByteArray callOf(int n)
{
    const QByteArray prefix = kPrefixes[n % int(std::size(kPrefixes))];
    const int rest = n / int(std::size(kPrefixes));
    QByteArray suffix;
    // The lowest base-26 digit comes first, so the first suffix letter changes fastest.
    for (int i = 0, v = rest; i < 3; ++i, v /= 26)
        suffix += char('A' + v % 26);
    return prefix + QByteArray::number(rest % 10) + suffix;
}

// A contact with the fields a desktop logger writes.
QByteArray contact(QRandomGenerator &random, int n)
{
    const int band = int(random.bounded(quint32(std::size(kBands))));
    const char *mode = kModes[random.bounded(quint32(std::size(kModes)))];
    // 100,000 contacts draw from 30,000 numbers, so many calls are worked repeatedly, on differing
    // bands and modes.
    QByteArray out = field("CALL", callOf(int(random.bounded(30000))));
    // The remainder keeps the day between 01 and 28, so adding to the number never leaves January:
    // n = 27 gives 20200128 and n = 28 starts again at 20200101.
    out += field("QSO_DATE", QByteArray::number(20200101 + n % 28));
    out += field("TIME_ON", "1234");
    out += field("BAND", kBands[band]);
    out += field("FREQ", QByteArray::number(kBandMHz[band], 'f', 4));
    out += field("MODE", mode);
    out += field("RST_SENT", "599");
    out += field("RST_RCVD", "599");
    out += field("NAME", "Operator Name");
    out += field("GRIDSQUARE", "JO62QM");
    out += field("QSL_SENT", "Y");
    out += field("QSL_RCVD", random.bounded(2) ? "Y" : "N");
    out += field("STATION_CALLSIGN", "DL1BENCH");
    out += field("MY_GRIDSQUARE", "JO62");
    out += field("COMMENT", "tnx fer QSO, 73");
    return out + "<EOR>\n";
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CountryFile countries;
    QString error;
    if (!countries.load(QStringLiteral("/usr/share/hamradio-files/cty.dat"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    constexpr int kContacts = 100000;
    // The fixed seed makes every run write the same contacts, so timings from different runs
    // compare.
    QRandomGenerator random(7);
    QByteArray adi = "Bench log <ADIF_VER:5>3.1.4 <EOH>\n";
    for (int n = 0; n < kContacts; ++n)
        adi += contact(random, n);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.adi"));
    {
        // The file object's scope ends before the reader starts, which closes the file and flushes
        // what is still buffered.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(adi) != adi.size())
            return 1;
    }

    bool on = false;
    QString port;
    QString time;
    DebugLog debug{DebugSources{on, on, port, port, port, port}, time};
    WorkedLog log{countries};
    LogFile file{log, countries, debug};
    // A timer that wants to run at every turn: the gaps between its runs are how long a slice holds
    // the window.
    QElapsedTimer gap;
    qint64 longestGapNs = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        // A slice that runs between two timer turns lengthens this gap, so the maximum follows the
        // longest one measured.
        longestGapNs = std::max(longestGapNs, gap.nsecsElapsed());
        gap.restart();
    });
    QElapsedTimer t;
    QObject::connect(&file, &LogFile::loaded, &app, [&](qsizetype) {
        const qint64 ms = t.elapsed();
        turn.stop();
        std::printf("adif: %d contacts, %.1f MB read and indexed in %lld ms; longest hold of the event loop %.1f ms\n",
                    kContacts, double(adi.size()) / 1e6, static_cast<long long>(ms), double(longestGapNs) / 1e6);
        app.quit();
    });
    // Starting from inside the event loop keeps the setup out of the figures. The clocks start
    // before setSource(), so work it does before returning counts too.
    QTimer::singleShot(0, &app, [&] {
        t.start();
        gap.start();
        turn.start();
        file.setSource(path, false);
    });
    app.exec();
    // Repeated calls must count as separate contacts here, or the total would fall short.
    if (log.contacts() != kContacts)
        return 1;

    // Marks of spots: half of them calls in the log, half not, on bands in and out of it.
    std::vector<SpotRow> rows;
    for (int i = 0; i < 1000; ++i) {
        const int band = i % int(std::size(kBands));
        SpotRow::Cells cells;
        cells[int(GridColumn::WhoHeardIt)] = QStringLiteral("DL0XX-#");
        cells[int(GridColumn::Frequency)] = QString::number(kBandMHz[band] * 1000.0, 'f', 1);
        // Even rows use numbers from 40,000 up, beyond the 0 to 29,999 that contact() draws from,
        // so their calls cannot be in the log. Row 3 uses number 93, which is inside that range.
        cells[int(GridColumn::Call)] = QString::fromLatin1(callOf(i % 2 ? i * 31 : 40000 + i));
        cells[int(GridColumn::Mode)] = QString::fromLatin1(kModes[i % 5]);
        rows.emplace_back(cells);
    }
    constexpr int kLookups = 1000000;
    int marked = 0;
    t.restart();
    for (int i = 0; i < kLookups; ++i)
        marked += needOfRow(log, rows[size_t(i) % rows.size()]) != NeedMark::None ? 1 : 0;
    const double rowNs = double(t.nsecsElapsed()) / kLookups;
    t.restart();
    for (int i = 0; i < kLookups; ++i) {
        const SpotRow &row = rows[size_t(i) % rows.size()];
        // Frequency and mode are constants here, so this loop leaves out taking them from the
        // row's text. Both loops add to marked, hence the total of 2 * kLookups in the output.
        marked += log.markOf(row.cell(int(GridColumn::Call)), 14025.0, u"CW") != NeedMark::None ? 1 : 0;
    }
    const double markNs = double(t.nsecsElapsed()) / kLookups;
    std::printf("adif: a spot's mark %.0f ns from its row (%.0f ns from call, frequency and mode); %d of %d marked\n",
                rowNs, markNs, marked, 2 * kLookups);
    return 0;
}
