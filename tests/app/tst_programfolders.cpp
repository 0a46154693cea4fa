/*
 * Checks which folders ProgramFolders::find picks for files and sounds, given a program folder, a
 * home override and a config folder. Each row runs in its own temporary tree, with or without a
 * sounds folder beside the program.
 */
#include "../../src/app/programfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

class TestProgramFolders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filesAndSounds_data()
    {
        QTest::addColumn<bool>("soundsBeside");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("sounds");
        QTest::newRow("build folder") << true << QString() << "bin" << "bin";
        QTest::newRow("installed") << false << QString() << "config/KYVCluster" << "share/kyvcluster";
        // The override moves the files alone; the sounds still depend on whether bin/sounds
        // exists.
        QTest::newRow("installed, KYVCLUSTER_HOME") << false << "/srv/kyv" << "/srv/kyv" << "share/kyvcluster";
        QTest::newRow("build folder, KYVCLUSTER_HOME") << true << "/srv/kyv" << "/srv/kyv" << "bin";
    }
    void filesAndSounds()
    {
        QFETCH(bool, soundsBeside);
        QFETCH(QString, home);
        QFETCH(QString, files);
        QFETCH(QString, sounds);
        QTemporaryDir root;
        const QDir dir(root.path());
        // The share and config folders are never made, so find must name them without their
        // existing.
        QVERIFY(dir.mkpath(QStringLiteral("bin")));
        if (soundsBeside)
            QVERIFY(dir.mkpath(QStringLiteral("bin/sounds")));
        const ProgramFolders found = ProgramFolders::find(dir.filePath(QStringLiteral("bin")), home, dir.filePath(QStringLiteral("config")));
        // "bin" becomes a path under the temporary root, while "/srv/kyv" is compared as it
        // stands.
        const auto inRoot = [&dir](const QString &path) { return path.startsWith(u'/') ? path : dir.filePath(path); };
        QCOMPARE(found.files, inRoot(files));
        QCOMPARE(found.sounds, inRoot(sounds));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
