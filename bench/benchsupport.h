#pragma once

#include "clustercore.h"
#include "diag/prompt.h"
#include "spot/clock.h"

#include <QFile>
#include <QRandomGenerator>

namespace kyv::bench {

// Benchmarks answer no prompt: every question is Cancel.
class SilentPrompt final : public Prompt
{
public:
    bool AskQuestion(const QString &, const QString &, bool, Colour) override { return false; }
    QString UserName() const override { return {}; }
    void Notice(const QString &, const QString &, Colour) override {}
    void showError(const QString &, const QString &, Colour) override {}
    bool choose(const QString &, const QString &, const QString &, const QString &, Colour) override { return false; }
};

class FixedClock final : public Clock
{
public:
    QDateTime currentUtc() const override { return QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC); }
    quint32 tickCount() const override { return 0; }
};

// Spot lines in the node's columns, with calls, spotters, frequencies and comments drawn from
// pools the size of a busy day's feed (3,000 spotters, 15,000 DX calls), the time running on
// across midnight. The same lines in the same order at every run.
class SpotFeed
{
public:
    SpotFeed()
    {
        QFile f(QStringLiteral(KYV_TEST_DATA "/spots-real.txt"));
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
    c.Lookfor_String = QStringLiteral("CQ");
    c.DXpx = QStringLiteral("K");
    c.SpotterPrefix = QStringLiteral("S1");
    c.comboboxfrequency = c.DXFreqstr = QStringLiteral("14074");
    c.DX_Filterfreq1 = 14;
    c.DX_Filterfreq2 = 7;
    c.combination.CheckBox9 = c.combination.CheckBox13 = true;
    c.autotuneoption = -1;
}

// A station that is set up and does not connect, for the benchmarks that show the window: the
// start asks nothing, and the lines come from the benchmark.
inline bool writeStationSettings(const QString &folder)
{
    QFile ini(folder + QStringLiteral("/KYVCluster.ini"));
    return ini.open(QIODevice::WriteOnly)
        && ini.write("[DXCluster]\nHost=127.0.0.1:1\nAuto Connect=0\n[Station]\nMycall=N0BENCH\nMygrid=JO62\n"
                     "[UDP]\nPortCluster=0\n")
               > 0;
}

} // namespace kyv::bench
