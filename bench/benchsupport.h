#pragma once

#include "clustercore.h"
#include "sourcepaths.h"
#include "diag/attention.h"
#include "spot/clock.h"

#include <QFile>
#include <QRandomGenerator>

#include <cmath>
#include <vector>

namespace kyv::bench {

// Benchmarks answer no prompt: every question is Cancel.
class SilentPrompt final : public Attention
{
public:
    SilentPrompt()
    {
        connect(this, &Attention::asked, this, [this] { answer(false); });
    }
};

class FixedClock final : public Clock
{
public:
    QDateTime currentUtc() const override { return QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC); }
    // The sender's spacing runs on real time.
    quint32 tickCount() const override { return m_running.tickCount(); }

private:
    SystemClock m_running;
};

// Spot lines in the node's columns, with calls, spotters, frequencies and comments drawn from
// pools the size of a busy day's feed (3,000 spotters, 15,000 DX calls), the time running on
// across midnight. The same lines in the same order at every run.
class SpotFeed
{
public:
    SpotFeed()
    {
        QFile f(test::testData() + QStringLiteral("/spots-real.txt"));
        if (f.open(QIODevice::ReadOnly)) {
            while (!f.atEnd()) {
                const QByteArray line = f.readLine();
                if (line.startsWith("DX de") && line.size() > 70)
                    m_comments << line.mid(39, 31).trimmed();
            }
        }
        if (m_comments.isEmpty())
            m_comments << "CW 15 dB 18 WPM CQ";
    }

    QRandomGenerator &random() { return m_gen; }

    QByteArray next()
    {
        static const char *freqs[] = {"1840.0",  "3525.0",  "7018.3",  "7074.0",  "10136.0", "14025.0",  "14074.0",
                                      "18100.0", "21074.0", "24915.0", "28074.0", "50313.0", "144300.0", "432100.0"};
        if (m_count++ % 40 == 0)
            m_minute = (m_minute + 1) % 1440;
        const QByteArray spotter = "S" + QByteArray::number(m_gen.bounded(3000)) + "AB-#";
        const int c = m_gen.bounded(15000);
        const QByteArray call = char('A' + c % 26) + QByteArray::number(c % 10) + QByteArray::number(c, 36).toUpper();
        const QByteArray freq = freqs[m_gen.bounded(int(std::size(freqs)))];
        QByteArray line = "DX de " + spotter + ':';
        line = field(line, 24 - int(freq.size())) + freq + "  " + field(call, 13);
        line += field(m_comments[m_gen.bounded(int(m_comments.size()))], 31);
        line += QByteArray::number(m_minute / 60).rightJustified(2, '0')
              + QByteArray::number(m_minute % 60).rightJustified(2, '0');
        return line + "Z JO62\a\a\r\n";
    }

private:
    static QByteArray field(const QByteArray &text, int width) { return text.leftJustified(width, ' ', true); }

    QRandomGenerator m_gen{42};
    QList<QByteArray> m_comments;
    int m_minute = 600;
    qint64 m_count = 0;
};

// A clock the benchmark moves on.
class SteppingClock final : public Clock
{
public:
    QDateTime currentUtc() const override { return QDateTime::fromSecsSinceEpoch(m_seconds, Qt::UTC); }
    quint32 tickCount() const override { return quint32(m_seconds * 1000); }
    void setSeconds(qint64 seconds) { m_seconds = seconds; }
    qint64 seconds() const { return m_seconds; }

private:
    qint64 m_seconds = QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
};

// A skimmer feed: stations on the air (some heard often, most rarely: ranks drawn skewed over
// 40,000 calls), each reported by several of 300 skimmers within
// seconds and again while it stays on its frequency; repeats share "ratio" of the lines. The time
// column follows the clock given to next().
class SkimmerFeed
{
public:
    explicit SkimmerFeed(double repeats = 0.8)
        : m_repeats(repeats)
    {
    }

    QByteArray next(qint64 utcSeconds)
    {
        static const int bandsKHz[] = {1820, 3500, 7000, 10100, 14000, 18068, 21000, 24890, 28000};
        Station *s = nullptr;
        if (!m_onAir.empty() && m_gen.generateDouble() < m_repeats) {
            s = &m_onAir[m_gen.bounded(int(m_onAir.size()))];
        } else {
            // Ranks skewed to the front: the common calls come back often, most now and then.
            const double u = m_gen.generateDouble();
            const int rank = qMin(39999, int(40000 * u * u * u));
            Station fresh{callOf(rank), bandsKHz[m_gen.bounded(int(std::size(bandsKHz)))] * 10 + m_gen.bounded(600),
                          int(m_gen.bounded(5, 40)), int(m_gen.bounded(16, 40))};
            if (m_onAir.size() < 3000) {
                m_onAir.push_back(fresh);
                s = &m_onAir.back();
            } else {
                s = &m_onAir[m_gen.bounded(int(m_onAir.size()))];
                *s = fresh;
            }
        }
        const int tenths = s->tenthsKHz + m_gen.bounded(-1, 2);
        const QByteArray freq = QByteArray::number(tenths / 10) + '.' + QByteArray::number(tenths % 10);
        const QByteArray spotter = "SK" + QByteArray::number(m_gen.bounded(300)) + "-#";
        const int minute = int((utcSeconds / 60) % 1440);
        QByteArray line = "DX de " + spotter + ':';
        line = field(line, 24 - int(freq.size())) + freq + "  " + field(s->call, 13);
        line += field("CW " + QByteArray::number(s->snr + m_gen.bounded(-3, 4)) + " dB " + QByteArray::number(s->wpm)
                          + " WPM CQ",
                      31);
        line += QByteArray::number(minute / 60).rightJustified(2, '0') + QByteArray::number(minute % 60).rightJustified(2, '0');
        return line + "Z\r\n";
    }

private:
    struct Station
    {
        QByteArray call;
        int tenthsKHz;
        int snr;
        int wpm;
    };
    static QByteArray field(const QByteArray &text, int width) { return text.leftJustified(width, ' ', true); }
    static QByteArray callOf(int rank)
    {
        static const char *prefixes[] = {"K", "W", "N", "DL", "G", "F", "I", "EA", "JA", "UA", "VE", "PY", "LU", "ZS",
                                         "VK", "OH", "SM", "OK", "SP", "YO", "LZ", "HA", "9A", "S5", "ON", "PA"};
        const QByteArray prefix = prefixes[rank % int(std::size(prefixes))];
        const int n = rank / int(std::size(prefixes));
        return prefix + QByteArray::number(n % 10) + char('A' + (n / 10) % 26) + char('A' + (n / 260) % 26)
            + char('A' + (n / 6760) % 26);
    }

    QRandomGenerator m_gen{7};
    double m_repeats;
    std::vector<Station> m_onAir;
};

// Every criterion in use, as on a busy station: 1,000 alert calls, a look-for text, prefixes,
// a watched frequency, both bands and a combination.
inline void setCriteria(ClusterCore &core)
{
    Criteria &c = core.criteria();
    QStringList alerts;
    for (int i = 0; i < 1000; ++i) {
        const int n = i * 15;
        alerts << QString(QChar(u'A' + n % 26)) + QString::number(n % 10) + QString::number(n, 36).toUpper();
    }
    c.alertCalls.setItems(alerts);
    c.lookFor = QStringLiteral("CQ");
    c.dxPrefix = QStringLiteral("K");
    c.spotterPrefix = QStringLiteral("S1");
    c.frequencyText = c.watchedFrequency = QStringLiteral("14074");
    c.watchedBand1Key = 14;
    c.watchedBand2Key = 7;
    c.combination.alertCall = c.combination.dxPrefix = true;
    c.autotuneoption = -1;
}

// A station that is set up and does not connect, for the benchmarks that show the window: the
// start asks nothing, and the lines come from the benchmark, every spot its own row.
inline bool writeStationSettings(const QString &folder)
{
    QFile ini(folder + QStringLiteral("/KYVCluster.ini"));
    return ini.open(QIODevice::WriteOnly)
        && ini.write("[DXCluster]\nHost=127.0.0.1:1\nAuto Connect=0\n[Station]\nMycall=N0BENCH\nMygrid=JO62\n"
                     "[UDP]\nPortCluster=0\n[Spots]\nMerge repeats=0\n")
               > 0;
}

} // namespace kyv::bench
