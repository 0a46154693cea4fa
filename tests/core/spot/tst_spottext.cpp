/*
 * Checks the small text helpers that clean calls, cut off suffixes, make lookup keys and trim
 * lines, and the date and running time kept by SpotClock. The helpers are tested as plain
 * functions, mostly from tables whose rows pin down edge cases. The SpotClock tests use a
 * FakeClock whose time is set by hand, so midnight can be crossed without waiting.
 */
#include "fakes.h"
#include "spot/spotclock.h"
#include "spot/spottext.h"

#include <QTest>

using namespace kyv;

class TestSpotText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trimcallRemovesBracketsAndColons_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bracketed with colon") << "<DL0TST>:" << "DL0TST";
        QTest::newRow("two colons") << "G0TST::" << "G0TST";
        QTest::newRow("blanks and controls around") << " \t<K1ABC> " << "K1ABC";
        // Brackets and colons go from the middle too, not just from the ends.
        QTest::newRow("inside") << "A<B>C:D" << "ABCD";
        QTest::newRow("empty") << "" << "";
    }
    void trimcallRemovesBracketsAndColons()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(trimmedCall(input), expected);
    }

    void rootcallIsTextBeforeFirstDash_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no dash") << "DL0TST" << "DL0TST";
        QTest::newRow("node suffix") << "KM3T-2-#" << "KM3T";
        // Nothing stands before the first dash, so the root is empty.
        QTest::newRow("leading dash") << "-7" << "";
        QTest::newRow("slash kept, no trim") << " VP2V/W1ABC-1" << " VP2V/W1ABC";
    }
    void rootcallIsTextBeforeFirstDash()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(rootCall(input), expected);
        // Both forms must agree on each row, so a change to one needs the same change in the
        // other.
        QCOMPARE(rootCallView(input), expected);
    }

    void lookupKeyIsTheCallInCapitals_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("copied");
        QTest::newRow("capitals") << "K1ABC/P" << "K1ABC/P" << false;
        QTest::newRow("small letters") << "k1abc" << "K1ABC" << true;
        // Capitals are made beyond ASCII too: é becomes É, which needs a new text.
        QTest::newRow("not ASCII") << "\u00e91ABC" << "\u00c91ABC" << true;
        QTest::newRow("empty") << "" << "" << false;
    }
    void lookupKeyIsTheCallInCapitals()
    {
        QFETCH(QString, call);
        QFETCH(QString, key);
        QFETCH(bool, copied);
        const QString made = callLookupKey(call);
        QCOMPARE(made, key);
        // A call already in capitals must share its buffer with the key, which equal data pointers
        // show. An empty text is left out, as its pointer says nothing about copying.
        if (!call.isEmpty())
            QCOMPARE(made.constData() != call.constData(), copied);
    }

    void containsNumberAndLetter_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("letter");
        // FT8 and PSK31 count as having no digit, so a mode is not taken for a call by its number.
        // FT4 gets no such exception, nor does ft8 in small letters.
        QTest::newRow("FT8 is a mode") << "FT8" << false << true;
        QTest::newRow("PSK31 is a mode") << "PSK31" << false << true;
        QTest::newRow("FT4") << "FT4" << true << true;
        QTest::newRow("lower ft8") << "ft8" << true << false;
        QTest::newRow("callsign") << "3B9FR" << true << true;
        QTest::newRow("IDIOT") << "IDIOT" << false << true;
        // These are capitals, but not from A to Z, so they do not count as letters.
        QTest::newRow("accented upper") << QString::fromUtf8("ÄÖ") << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void containsNumberAndLetter()
    {
        QFETCH(QString, input);
        QFETCH(bool, number);
        QFETCH(bool, letter);
        QCOMPARE(containsDigit(input), number);
        QCOMPARE(containsLetter(input), letter);
    }

    void trimRemovesCodesUpTo32Only()
    {
        QCOMPARE(miscTrim(QStringLiteral("\x07\x07 DX \r\n")), QStringLiteral("DX"));
        // The no-break space has code 160, above 32, and must stay; QString::trimmed() would
        // remove it.
        QCOMPARE(miscTrim(QString(QChar(0xA0)) + u'x'), QString(QChar(0xA0)) + u'x');
    }

    // A line's end loses blanks, control characters and DEL, never what comes before them.
    void lineEndLosesJunk()
    {
        QCOMPARE(trimmedEnd(u"dxspider >\x7f\r\n"), u"dxspider >");
        // Trimming stops at the colon, so the blank and DEL at the start survive.
        QCOMPARE(trimmedEnd(u" \x7f login: \x7f \x07"), u" \x7f login:");
        QCOMPARE(trimmedEnd(u"\x7f\t "), u"");
        QCOMPARE(trimmedEnd(QString(QChar(0xA0))), QString(QChar(0xA0)));
    }

    void datestringFollowsUtcAcrossMidnight()
    {
        test::FakeClock clock;
        SpotClock state(clock);
        clock.now = QDateTime(QDate(2024, 3, 4), QTime(23, 59, 59), Qt::UTC);
        state.takeDate();
        QCOMPARE(state.dateText, QStringLiteral("2024-03-04"));
        clock.now = QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1), Qt::UTC);
        state.takeDate();
        QCOMPARE(state.dateText, QStringLiteral("2024-03-05"));
        // A clock reading given in another zone still names the UTC day.
        clock.now = QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::OffsetFromUTC, -3600);
        // 23:30 at one hour behind UTC is 00:30 UTC on the 6th. FakeClock hands the reading over
        // unconverted, so SpotClock must convert it.
        state.takeDate();
        QCOMPARE(state.dateText, QStringLiteral("2024-03-06"));
    }

    void uptimeResets()
    {
        test::FakeClock clock;
        SpotClock state(clock);
        // All four values are nonzero, so a part left out of the reset would show.
        state.runningTime = {5, 4, 3, 2};
        state.resetRunningTime();
        QCOMPARE(state.runningTime, Uptime{});
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSpotText)
#include "tst_spottext.moc"
