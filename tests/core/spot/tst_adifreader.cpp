/*
 * Feeds short ADIF texts to AdifReader and compares the contacts it hands out, each flattened to
 * one line of text. One table of files serves two tests: the first feeds each file whole, the
 * second feeds it in small slices and takes the finished contacts after each slice. Both must give
 * the same contacts, so the reader has to carry a half-read tag, value or contact over to the next
 * feed. A last test counts the tags the reader gives up on.
 */
#include "spot/adifreader.h"

#include <QTest>

using namespace kyv;

namespace {
// A contact in one line: call, band, mode, frequency, confirmed.
QStringList shown(const std::vector<AdifRecord> &records)
{
    QStringList out;
    for (const AdifRecord &r : records) {
        // A missing field leaves its place empty and a missing frequency reads 0, so a contact
        // with nothing but a call shows as "W1AW", three blanks, "0 N".
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(r.call, r.band, r.mode, QString::number(r.freqMHz), r.confirmed ? u"Y" : u"N");
    }
    return out;
}

std::vector<AdifRecord> readWhole(const QByteArray &file)
{
    AdifReader reader;
    reader.feed(file);
    return reader.takeRecords();
}
} // namespace

class TestAdifReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contactsAreRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("contacts");
        // Text before the first tag marks a header, and contacts count from <EOH> on. A file that
        // begins with a tag, as in the next row, has its contacts read from the start.
        QTest::newRow("header, then contacts")
            << QByteArray("Log of N0CALL <ADIF_VER:5>3.1.4\r\n<PROGRAMID:6>Logger\r\n<EOH>\r\n"
                          "<CALL:5>DL1AB <BAND:3>20m <MODE:2>CW <QSL_RCVD:1>Y <EOR>\r\n"
                          "<CALL:4>W1AW<BAND:3>40m<MODE:3>SSB<EOR>\r\n")
            << QStringList{"DL1AB 20m CW 0 Y", "W1AW 40m SSB 0 N"};
        QTest::newRow("no header when the file starts with a tag")
            << QByteArray("<CALL:4>W1AW<BAND:3>40m<EOR>") << QStringList{"W1AW 40m  0 N"};
        // Calls come out in upper case and bands in lower case. The value "v" of lotw_qsl_rcvd
        // confirms a contact just as "Y" does in qsl_rcvd.
        QTest::newRow("names in any case, fields in any order, types after the length")
            << QByteArray("<eoh><Mode:4:E>RTTY<band:3:E>15M<call:6:S>k1abc/<lotw_qsl_rcvd:1>v<eor>")
            << QStringList{"K1ABC/ 15m RTTY 0 Y"};
        // The comment's two letters outside ASCII take two bytes each, which makes 6. The 5 bytes
        // of NOTES are the text "<EOR>" itself, so the second one ends the contact.
        QTest::newRow("lengths count bytes, and a value may hold tags")
            << QByteArray("<EOH><COMMENT:6>Gr\xc3\xbc\xc3\x9f<CALL:4>W1AW<NOTES:5><EOR><EOR>")
            << QStringList{"W1AW   0 N"};
        // SmartSDR and the QRZ logbook count characters: the value's last bytes are passed over
        // as text, and the next tag, right behind them, is read whole.
        QTest::newRow("lengths in characters before the next tag")
            << QByteArray("<EOH><NAME:6>J\xc3\xbcrgen<CALL:5>DL1AB<QTH:4>K\xc3\xb6ln<BAND:3>20m"
                          "<COMMENT:5>\xc3\x96l\xc3\xa7" "ek<MODE:2>CW<EOR>"
                          "<COMMENT:3>\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e<CALL:4>JA1X<EOR>")
            << QStringList{"DL1AB 20m CW 0 N", "JA1X   0 N"};
        QTest::newRow("a card not received is no confirmation")
            << QByteArray("<EOH><CALL:4>W1AW<QSL_RCVD:1>N<LOTW_QSL_RCVD:1>R<EOR>") << QStringList{"W1AW   0 N"};
        QTest::newRow("frequency in MHz without a band")
            << QByteArray("<EOH><CALL:4>W1AW<FREQ:6>14.025<EOR>") << QStringList{"W1AW   14.025 N"};
        // The three bytes of the mark must not pass for header text, or the contact would be
        // dropped for want of an <EOH>.
        QTest::newRow("a byte-order mark before the first tag")
            << QByteArray("\xEF\xBB\xBF<CALL:4>W1AW<EOR>") << QStringList{"W1AW   0 N"};
        QTest::newRow("header fields and contacts before <EOH> are no contacts")
            << QByteArray("x <CALL:4>W1AW<EOR><EOH><CALL:5>DL1AB<EOR>") << QStringList{"DL1AB   0 N"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("header without its end") << QByteArray("Log\r\n<CALL:4>W1AW<EOR>") << QStringList{};
        QTest::newRow("contact left open at the end") << QByteArray("<CALL:4>W1AW<EOR><CALL:5>DL1AB")
                                                      << QStringList{"W1AW   0 N"};
        // The length asks for 9 bytes and 5 are there, so the value stays open and its contact is
        // not handed out.
        QTest::newRow("value cut short at the end") << QByteArray("<CALL:4>W1AW<EOR><CALL:9>DL1AB")
                                                    << QStringList{"W1AW   0 N"};
        // The dropped contact's band must not leak into the next one: W1AW comes out without 20m.
        QTest::newRow("contact without a call") << QByteArray("<BAND:3>20m<EOR><CALL:4>W1AW<EOR>")
                                                << QStringList{"W1AW   0 N"};
        QTest::newRow("length that is no number is passed over")
            << QByteArray("<CALL:x>DL1AB<EOR><CALL:-4>DL1AB<EOR><CALL:4>W1AW<EOR>") << QStringList{"W1AW   0 N"};
        // Nine digits are still a length, so the second contact disappears inside the value. With
        // ten digits, in the next row, the tag is passed over and reading goes on right behind it.
        QTest::newRow("a huge length takes the rest of the file")
            << QByteArray("<CALL:4>W1AW<EOR><NOTES:999999999><CALL:5>DL1AB<EOR>") << QStringList{"W1AW   0 N"};
        QTest::newRow("a length of ten digits is no field")
            << QByteArray("<NOTES:9999999999>x<CALL:4>W1AW<EOR>") << QStringList{"W1AW   0 N"};
        QTest::newRow("a tag broken by another") << QByteArray("<CA<CALL:4>W1AW<EOR>") << QStringList{"W1AW   0 N"};
        // The overlong tag is given up and takes W1AW with it. The <EOR> behind it then ends a
        // contact without a call, and DL1AB is read normally.
        QTest::newRow("a tag that never closes")
            << QByteArray("<CALL:4" + QByteArray(200, '9') + "W1AW<EOR><CALL:5>DL1AB<EOR>")
            << QStringList{"DL1AB   0 N"};
        // The 8 bytes include two blanks, a line feed and a tab; removing them leaves "w1aw",
        // which is then put in upper case.
        QTest::newRow("controls and blanks leave the values")
            << QByteArray("<CALL:8> w1\naw\t <MODE:3>cw\r<EOR>") << QStringList{"W1AW  CW 0 N"};
        // All 100 bytes are still consumed although fewer are kept; otherwise the leftover would
        // stand in front of <EOR>.
        QTest::newRow("only the start of a long value is kept")
            << QByteArray("<CALL:100>" + QByteArray(100, 'K') + "<EOR>")
            << QStringList{QString(AdifReader::longestKeptValue, u'K') + "   0 N"};
    }
    void contactsAreRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, contacts);
        QCOMPARE(shown(readWhole(file)), contacts);
    }

    // A file read in pieces, as a logger is still writing it or as it is read in slices, gives the
    // contacts of the file read whole, wherever the cuts fall.
    void piecesGiveTheWholeFile_data() { contactsAreRead_data(); }
    void piecesGiveTheWholeFile()
    {
        QFETCH(QByteArray, file);
        const std::vector<AdifRecord> whole = readWhole(file);
        // A step of 1 cuts at each possible place, inside tags, lengths, the byte-order mark and
        // multi-byte letters; the others shift the cuts around.
        for (qsizetype step : {1, 2, 3, 7}) {
            AdifReader reader;
            std::vector<AdifRecord> got;
            for (qsizetype at = 0; at < file.size(); at += step) {
                // The last slice may be shorter than the step. Contacts are taken after each feed,
                // so one handed out twice or lost between feeds would show in the comparison.
                reader.feed(QByteArrayView(file).sliced(at, qMin(step, file.size() - at)));
                for (AdifRecord &r : reader.takeRecords())
                    got.push_back(std::move(r));
            }
            QCOMPARE(got, whole);
        }
    }

    void brokenTagsAreCounted()
    {
        AdifReader reader;
        reader.feed("<CALL:x>DL1AB<EOR><CA<CALL:4>W1AW<EOR><a b>");
        QCOMPARE(reader.takeRecords().size(), size_t(1));
        // The three are the length "x", the tag cut off by the next "<", and "a b", which has no
        // length.
        QCOMPARE(reader.brokenTags(), 3);
    }
};

QTEST_GUILESS_MAIN(TestAdifReader)
#include "tst_adifreader.moc"
