#include "../../fakes.h"
#include "grids/repeatindex.h"
#include "spot/bands.h"

#include <QTest>

using namespace kyv;

namespace {
constexpr quint32 window = 600;

Spot facts(const QString &call, quint32 heard)
{
    static test::FakePrompt prompt;
    static const Colour error = 0;
    static const Bands bands(prompt, error);
    return Spot(SpotFields{QStringLiteral("SK1-#"), QStringLiteral("14025.0"), call, {}, {}, {}}, bands, heard);
}
} // namespace

class TestRepeatIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Four hours of a station heard every 30 s, a call whose row is made anew every minute, and
    // a new call each minute: what the index holds stays that of the last window or two.
    void holdsNoMoreThanTheWindow()
    {
        RowStore store;
        const RowStore::Id id = store.append({SpotRow(), 0, 0});
        RepeatIndex index;
        const KeepRules rules{.merge = true, .mergeSeconds = window};
        const QString steady = QStringLiteral("K1ABC");
        const QString remade = QStringLiteral("W1AW");
        index.add(RepeatIndex::Key(facts(steady, 0)), facts(steady, 0), id, 0);
        for (quint32 t = 30; t <= 4 * 3600; t += 30) {
            const Spot heard = facts(steady, t);
            const RepeatIndex::Key key(heard);
            RepeatIndex::Entry *entry = index.find(key, heard, rules, store);
            QVERIFY2(entry, qPrintable(QStringLiteral("lost at %1 s").arg(t)));
            entry->heard = t;
            index.requeue(*entry, t);
            if (t % 60 == 0) {
                index.add(RepeatIndex::Key(facts(remade, t)), facts(remade, t), id, t);
                const QString fresh = QStringLiteral("N%1").arg(t);
                index.add(RepeatIndex::Key(facts(fresh, t)), facts(fresh, t), id, t);
            }
            index.expire(t, window);
        }
        // The two calls heard throughout, and the new calls of at most two windows.
        QVERIFY2(index.size() <= 2 + 2 * window / 60, qPrintable(QString::number(index.size())));
        QVERIFY2(index.queueLength() <= size_t(index.size()) + window / 60 + 1,
                 qPrintable(QString::number(index.queueLength())));
        // A call silent for longer than the window is gone, one heard within it is there.
        QVERIFY(!index.entry(RepeatIndex::Key(facts(QStringLiteral("N60"), 0))));
        QVERIFY(index.entry(RepeatIndex::Key(facts(QStringLiteral("N14400"), 0))));
        QCOMPARE(index.entry(RepeatIndex::Key(facts(steady, 0)))->queued, 4u * 3600);
    }
};

QTEST_GUILESS_MAIN(TestRepeatIndex)
#include "tst_repeatindex.moc"
