/*
 * Checks which mark a spot gets when it is compared with the operator's log: new entity, band,
 * mode, unconfirmed, duplicate or none. A small country file is parsed first, a WorkedLog is built
 * on it and filled with contacts, and markOf is then asked about a call, a frequency in kHz and a
 * mode. Calls are tied to entities by their prefix, so contacts with one station affect the marks
 * of others in the same country. Further tests run through the bands of the ADIF list and the
 * empty log.
 */
#include "spot/countryfile.h"
#include "spot/workedlog.h"

#include <QTest>

using namespace kyv;

namespace {
// Each entry has a heading with the name, zones, continent, position, time offset and main prefix,
// then a list of prefixes closed by a semicolon. No entry covers XX9, which makes XX9ZZ a call of
// no known country. K and KH6 overlap on purpose, as the longer prefix has to win.
const QByteArray kCty =
    "Germany:                  14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
    "    DA,DB,DC,DD,DF,DG,DH,DJ,DK,DL,DM,DO,DP,DQ,DR;\r\n"
    "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\r\n"
    "    2E,G,M;\r\n"
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n"
    "    AA,AB,K,N,W;\r\n"
    "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\r\n"
    "    AH6,KH6,NH6,WH6;\r\n"
    "British Virgin Islands:   08:  11:  NA:   18.45:    64.62:     4.0:  VP2V:\r\n"
    "    VP2V;\r\n";

// The operator's log: Germany confirmed on 20 m CW, England worked on 40 m phone and never
// confirmed, the USA confirmed on 20 m data (by frequency), the BVI without a band, a call
// of no known country.
const AdifRecord kLog[] = {
    {.call = "DL1AB", .band = "20m", .mode = "CW", .freqMHz = 0, .confirmed = true},
    {.call = "G0TST", .band = "40m", .mode = "SSB", .freqMHz = 0, .confirmed = false},
    {.call = "W1AW", .band = "", .mode = "FT8", .freqMHz = 14.074, .confirmed = true},
    {.call = "VP2VXX", .band = "", .mode = "CW", .freqMHz = 0, .confirmed = true},
    {.call = "XX9ZZ", .band = "20m", .mode = "CW", .freqMHz = 0, .confirmed = false},
};
} // namespace

class TestWorkedLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows rely on the contacts in kLog, so a change there can alter many expected marks at
    // once. An empty mark means that the spot needs no attention.
    void spotsGetTheFirstMarkThatHolds_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("khz");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("mark");
        // KH6ABC also begins with K, whose entity has been worked. It is NEW only because KH6 is
        // the longer match and leads to Hawaii.
        QTest::newRow("entity never worked") << "KH6ABC" << 14025.0 << "CW" << "NEW";
        QTest::newRow("entity not on this band") << "DL2XX" << 7025.0 << "CW" << "BAND";
        // 14074 kHz lies in 20 m, where Germany has been worked, but only in CW. FT8 counts as
        // data, so the mode is what is missing.
        QTest::newRow("entity not in this mode on this band") << "DL2XX" << 14074.0 << "FT8" << "MODE";
        QTest::newRow("voice modes are one") << "K1ABC" << 14200.0 << "USB" << "MODE";
        // The only contact with the USA was in FT8 on 20 m. RTTY falls into the same group of data
        // modes, so nothing is missing.
        QTest::newRow("data modes are one") << "K1ABC" << 14080.0 << "RTTY" << "";
        QTest::newRow("worked and confirmed, another call") << "DL2XX" << 14025.0 << "CW" << "";
        QTest::newRow("call worked on this band") << "DL1AB" << 14025.0 << "CW" << "DUPE";
        QTest::newRow("call in small letters") << "dl1ab" << 14030.0 << "CW" << "DUPE";
        QTest::newRow("same call on another band") << "DL1AB" << 7025.0 << "CW" << "BAND";
        QTest::newRow("entity never confirmed") << "G4ABC" << 7100.0 << "SSB" << "UNCNF";
        // G0TST itself was worked on 40 m by voice, so this spot is also a duplicate. The missing
        // confirmation for England is reported instead, as it tells the operator more.
        QTest::newRow("unconfirmed comes before dupe") << "G0TST" << 7100.0 << "LSB" << "UNCNF";
        // Without a mode the mode test is skipped and the next one applies. W1AW has already been
        // worked on 20 m, which gives DUPE.
        QTest::newRow("mode unknown: no mode mark") << "W1AW" << 14025.0 << "" << "DUPE";
        QTest::newRow("band from the contact's frequency") << "W1AW" << 3525.0 << "CW" << "BAND";
        // The BVI contact has neither a band nor a frequency. It keeps the entity from being NEW,
        // but it fills no band, so a spot on 20 m still gets BAND.
        QTest::newRow("contact without a band counts for its entity") << "VP2VAB" << 14025.0 << "CW" << "BAND";
        // 11000000 kHz is 11 GHz, which belongs to no amateur band. Marks that depend on a band
        // cannot apply, while NEW still can, as the next row shows.
        QTest::newRow("outside every band: entity marks only") << "K1ABC" << 11000000.0 << "CW" << "";
        QTest::newRow("outside every band, entity new") << "KH6ABC" << 11000000.0 << "CW" << "NEW";
        QTest::newRow("call of no known country worked") << "XX9ZZ" << 14025.0 << "CW" << "DUPE";
        // With no entity there is nothing to say about band or mode, so only a duplicate of the
        // same call on the same band can be marked.
        QTest::newRow("call of no known country, other band") << "XX9ZZ" << 7025.0 << "CW" << "";
        // The /MM ending takes away the entity, and the call with it is not a duplicate of plain
        // DL1AB.
        QTest::newRow("maritime mobile has no entity") << "DL1AB/MM" << 14025.0 << "CW" << "";
        QTest::newRow("no call") << "" << 14025.0 << "CW" << "";
    }
    void spotsGetTheFirstMarkThatHolds()
    {
        QFETCH(QString, call);
        QFETCH(double, khz);
        QFETCH(QString, mode);
        QFETCH(QString, mark);
        CountryFile countries;
        // The countries must be loaded before contacts are added and spots are asked about, since
        // both need the entity of a call.
        QVERIFY(countries.parse(kCty));
        WorkedLog log(countries);
        for (const AdifRecord &contact : kLog)
            log.add(contact);
        // Contacts without a band or a known country are counted too, giving five here. The cast
        // gives both sides of the comparison the same type.
        QCOMPARE(log.contacts(), qsizetype(std::size(kLog)));
        QCOMPARE(needMarkText(log.markOf(call, khz, mode)), mark);
    }

    // Every band of ADIF's list has its marks, by the contact's band name or frequency, with
    // spots on frequencies operators use there.
    void everyAdifBandHasItsMarks_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<double>("khz");
        QTest::newRow("2190m") << "2190m" << 136.5;
        QTest::newRow("630m") << "630m" << 474.2;
        QTest::newRow("560m") << "560m" << 502.0;
        QTest::newRow("5m") << "5m" << 60100.0;
        QTest::newRow("33cm") << "33cm" << 903100.0;
        QTest::newRow("23cm") << "23cm" << 1296200.0;
        QTest::newRow("13cm") << "13cm" << 2400040.0;
        QTest::newRow("9cm") << "9cm" << 3400100.0;
        QTest::newRow("6cm") << "6cm" << 5760100.0;
        QTest::newRow("3cm") << "3cm" << 10368100.0;
        QTest::newRow("1.25cm") << "1.25cm" << 24048100.0;
        QTest::newRow("6mm") << "6mm" << 47088100.0;
        QTest::newRow("4mm") << "4mm" << 76032100.0;
        QTest::newRow("2.5mm") << "2.5mm" << 122250100.0;
        QTest::newRow("2mm") << "2mm" << 134928100.0;
        QTest::newRow("1mm") << "1mm" << 241920100.0;
        QTest::newRow("submm") << "submm" << 403000000.0;
        // Band names in a log are matched in any case.
        QTest::newRow("70cm, in capitals") << "70CM" << 432100.0;
    }
    void everyAdifBandHasItsMarks()
    {
        QFETCH(QString, band);
        QFETCH(double, khz);
        CountryFile countries;
        QVERIFY(countries.parse(kCty));
        WorkedLog byName(countries);
        // A frequency of zero means that none was logged, so this log has only the band name to go
        // by.
        byName.add({.call = "DL1AB", .band = band, .mode = "CW", .freqMHz = 0, .confirmed = true});
        WorkedLog byFrequency(countries);
        // The log holds MHz and spots hold kHz: 1296200 kHz becomes 1296.2 MHz. With the band name
        // left empty, the band must come from this number.
        byFrequency.add({.call = "DL1AB", .band = "", .mode = "CW", .freqMHz = khz / 1000, .confirmed = true});
        // Both logs must give the same marks, whichever way the band was found.
        for (const WorkedLog *log : {&byName, &byFrequency}) {
            QCOMPARE(log->markOf(u"DL1AB", khz, u"CW"), NeedMark::Dupe);
            // The other German call in the same band has only CW behind it, so voice gives MODE
            // and CW in the next check gives nothing.
            QCOMPARE(log->markOf(u"DL2XX", khz, u"SSB"), NeedMark::Mode);
            QCOMPARE(log->markOf(u"DL2XX", khz, u"CW"), NeedMark::None);
            // 14025 kHz is in 20 m, which is none of the bands in the rows, so the band is missing
            // there for both calls.
            QCOMPARE(log->markOf(u"DL2XX", 14025.0, u"CW"), NeedMark::Band);
            QCOMPARE(log->markOf(u"DL1AB", 14025.0, u"CW"), NeedMark::Band);
        }
    }

    // Without a log, or after it is cleared, nothing is marked: not every spot "NEW".
    void noLogNoMarks()
    {
        CountryFile countries;
        QVERIFY(countries.parse(kCty));
        WorkedLog log(countries);
        // Hawaii is just as unworked here as after the next line. The mark is held back only
        // because the log has no contacts.
        QCOMPARE(log.markOf(u"KH6ABC", 14025.0, u"CW"), NeedMark::None);
        // One contact, with Germany, is enough to make the log count, and Hawaii becomes NEW.
        log.add(kLog[0]);
        QCOMPARE(log.markOf(u"KH6ABC", 14025.0, u"CW"), NeedMark::New);
        log.clear();
        QCOMPARE(log.markOf(u"KH6ABC", 14025.0, u"CW"), NeedMark::None);
        // The cleared log must also forget the calls it held, or DL1AB would still be a duplicate.
        QCOMPARE(log.markOf(u"DL1AB", 14025.0, u"CW"), NeedMark::None);
    }
};

QTEST_GUILESS_MAIN(TestWorkedLog)
#include "tst_workedlog.moc"
