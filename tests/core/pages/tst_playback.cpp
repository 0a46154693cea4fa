#include "../lines/corefixture.h"

#include "pages/playback.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;
using test::CoreFixture;
using test::spotLine;

namespace {
QStringList gridRows(const CoreFixture &f, const SpotGrid &grid)
{
    return f.gridRows(grid);
}

// True only if write() took the full length. The QFile closes, and so flushes, on return, which
// makes the file complete before a playback opens it.
bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestPlayback : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Page files are read as UTF-8, as they are written; a file of an older version, one byte a
    // character, reads as it was written.
    void pageFileLinesReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("DX de G0TST:  14025.0  K1ABC") << QStringLiteral("DX de G0TST:  14025.0  K1ABC");
        // The literal is split because a hex escape takes in the hex digits that follow it: \x97
        // and 2 together would read as \x972, too big for a char.
        QTest::newRow("spotters, UTF-8") << QByteArray("K1ABC,\xc3\x97" "2") << QStringLiteral("K1ABC,\u00D7" "2");
        QTest::newRow("a Cyrillic comment") << QByteArray("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82")
                                            << QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
        // 0xD7 opens a two-byte UTF-8 sequence, but 2 (0x32) is no continuation byte (0x80 to
        // 0xBF). The line is thus not valid UTF-8 and has to be read one byte a character, where
        // 0xD7 is U+00D7.
        QTest::newRow("an older file's spotters") << QByteArray("K1ABC,\xd7" "2") << QStringLiteral("K1ABC,\u00D7" "2");
        QTest::newRow("an older file's accent") << QByteArray("caf\xe9") << QStringLiteral("caf\u00E9");
    }
    void pageFileLinesReadAsWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Playback::pageFileLine(bytes), text);
    }

    // A recorded session played back gives the grids, counts and terminal lines that the same
    // bytes give when the node sends them.
    void playbackIsLikeReceiving()
    {
        const QByteArray stream = test::recordedStream();
        QVERIFY(!stream.isEmpty());
        CoreFixture live;
        for (qsizetype pos = 0; pos < stream.size(); pos += 700)
            live.feed(stream.mid(pos, 700));
        live.core.intake().flushFragment();

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("session.txt"));
        QVERIFY(writeFile(file, stream));
        CoreFixture played;
        played.core.controls().autoAlert = true;
        QSignalSpy finished(&played.core.playback(), &Playback::finished);
        QVERIFY(played.core.playback().start(file));
        QVERIFY(played.core.playback().playing());
        QVERIFY(!played.core.controls().autoAlert);
        QCOMPARE(played.core.cluster().echoText, QStringLiteral("Click on this window and touch Esc key to abort playback\n"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(played.core.playback().linesPlayed(), stream.count('\n'));

        QCOMPARE(gridRows(played, played.core.grids().allGrid), gridRows(live, live.core.grids().allGrid));
        QCOMPARE(played.core.tabs().hitCounts, live.core.tabs().hitCounts);
        QCOMPARE(played.nonEmptyTerminalLines(), live.nonEmptyTerminalLines());
        QCOMPARE(played.core.wwvText().lines(), live.core.wwvText().lines());
    }

    // Esc (or a close request) stops the playback before the next line; the event loop runs
    // between slices meanwhile.
    void stoppedBeforeTheNextLine()
    {
        QTemporaryDir dir;
        QByteArray lines;
        for (int i = 0; i < 200000; ++i)
            lines += spotLine(QStringLiteral("S%1").arg(i % 300), QStringLiteral("14025.0"), QStringLiteral("K1ABC"), QString());
        const QString file = dir.filePath(QStringLiteral("long.txt"));
        QVERIFY(writeFile(file, lines));
        CoreFixture f;
        f.core.criteria().autotuneoption = -1;
        QSignalSpy finished(&f.core.playback(), &Playback::finished);
        // Posted while the first line is handled: it runs once that slice has given the event
        // loop its turn, and stops the playback there.
        bool ranBetween = false;
        qint64 playedThen = -1;
        QObject::connect(&f.core.intake(), &LineIntake::blockReceived, [&](const QString &) {
            if (playedThen != -1 || ranBetween)
                return;
            ranBetween = true;
            QTimer::singleShot(0, [&] {
                playedThen = f.core.playback().linesPlayed();
                f.core.playback().stop();
            });
        });
        QVERIFY(f.core.playback().start(file));
        QVERIFY(finished.wait(5000));
        const qint64 played = f.core.playback().linesPlayed();
        QVERIFY2(played > 0 && played < 200000, qPrintable(QString::number(played)));
        QCOMPARE(played, playedThen);
        QCOMPARE(f.core.grids().allGrid.rowCount(), played);
    }

    // Text handed to the intake while a line is being handled waits its turn.
    void textDuringALineWaits()
    {
        CoreFixture f;
        f.core.criteria().autotuneoption = -1;
        bool once = false;
        QObject::connect(&f.core.intake(), &LineIntake::blockReceived, [&](const QString &) {
            // The exchange returns the old value: false on the first call, which goes on, and true
            // after that. Without it, a signal raised by the line added here would add another,
            // without end.
            if (std::exchange(once, true))
                return;
            f.core.intake().lineFromNode(QStringLiteral("To ALL de G0TST: played"));
        });
        f.feed("WWV de VE7CC <12>:   SFI=113\r\n");
        QCOMPARE(f.nonEmptyTerminalLines(), (QStringList{"WWV de VE7CC <12>:   SFI=113", "To ALL de G0TST: played"}));
    }

    // The file dialog's answer is played; a cancel or a file that cannot be read plays nothing.
    void askedFileIsPlayed()
    {
        CoreFixture f;
        f.core.playback().choosePlayback();
        QVERIFY(!f.core.playback().isRunning());
        QCOMPARE(f.prompt.files.last().prompt, f.core.folder());
        QVERIFY(f.prompt.fileFilters.last().endsWith(QStringLiteral("|text files (*.txt)")));
        QTemporaryDir dir;
        f.prompt.chosenFile = dir.filePath(QStringLiteral("missing.txt"));
        f.core.playback().choosePlayback();
        QVERIFY(!f.core.playback().isRunning());
        QVERIFY(!f.core.playback().playing());
        QVERIFY(f.core.cluster().echoText.startsWith(f.prompt.chosenFile));
        f.prompt.chosenFile = dir.filePath(QStringLiteral("empty.txt"));
        QVERIFY(writeFile(f.prompt.chosenFile, {}));
        QSignalSpy finished(&f.core.playback(), &Playback::finished);
        f.core.playback().choosePlayback();
        QVERIFY(finished.wait(2000));
        QVERIFY(f.core.cluster().echoText.endsWith(QStringLiteral("touch Esc key to abort playback\n")));
        QCOMPARE(f.core.grids().allGrid.rowCount(), 0);
    }
};

// The tests need an event loop but no windows. The moc output is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPlayback)
#include "tst_playback.moc"
