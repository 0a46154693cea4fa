/*
 * Clicks through the real debug window and compares what its check boxes and actions do with the
 * core's settings and debug state. Each test builds its own Fixture, so core, ticker and window
 * start fresh and no switch set in one test reaches the next. Widgets are looked up by object
 * name, so those names are part of what is tested.
 */
#include "../core/lines/corefixture.h"
#include "base/version.h"
#include "debugwindow.h"
#include "refreshticker.h"
#include "textlinesview.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

using namespace kyv;

namespace {
struct Fixture : test::CoreFixture
{
    // Declared before window, which is constructed with it; members are destroyed in reverse
    // order, so the ticker outlives the window.
    RefreshTicker ticker;
    DebugWindow window{{core.debug(), core.settings(), core.settingsEditor(), core.pages(), core.link(), core.controls().debugWindowPlace},
                       ticker};

    QCheckBox *box(const char *name) { return window.findChild<QCheckBox *>(QString::fromLatin1(name)); }
    // The comparisons below read the list in this order: all, log, link, radio, contest, none.
    QList<bool> sources()
    {
        QList<bool> out;
        for (const char *name : {"allSources", "logSource", "linkSource", "radioSource", "contestSource", "noSource"})
            out << box(name)->isChecked();
        return out;
    }
};
} // namespace

class TestDebugWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void switchesShowAndSetTheFilters()
    {
        Fixture f;
        f.core.settings().debugOn = true;
        f.window.show();
        QCOMPARE(f.window.windowTitle(), QStringLiteral("KYVCluster : Test and debugging ") + programVersion());
        QVERIFY(f.box("debugTest")->isChecked());
        f.box("allSources")->click();
        QCOMPARE(f.sources(), (QList<bool>{true, true, true, true, true, false}));
        f.box("radioSource")->click();
        // Taking one source out of "all" clears allSources too and leaves the other three on.
        QCOMPARE(f.sources(), (QList<bool>{false, true, true, false, true, false}));
        QVERIFY(f.core.debug().logProgram && !f.core.debug().radioProgram);
        f.box("noSource")->click();
        QCOMPARE(f.sources(), (QList<bool>{false, false, false, false, false, true}));
        f.box("showUdpOut")->click();
        QVERIFY(f.core.debug().showUdpOut);
        f.box("debugTest")->click();
        QVERIFY(!f.core.settings().debugOn);
    }

    // The view follows the log while the window is hidden too; "Hide" leaves the logging on.
    void viewFollowsTheLog()
    {
        Fixture f;
        f.core.settings().debugOn = true;
        f.core.debug().showUdpOut = true;
        auto *view = f.window.findChild<TextLinesView *>(QStringLiteral("debugLines"));
        QVERIFY(view);
        f.core.debug().note(6, QStringLiteral("Telnet"), QStringLiteral("Connected"));
        f.window.show();
        // The line was noted before the first show, so the view was filling while the window had
        // never been visible.
        QCOMPARE(view->lineCount(), 1);
        f.window.findChild<QAction *>(QStringLiteral("exit"))->trigger();
        QVERIFY(!f.window.isVisible());
        f.core.debug().note(6, QStringLiteral("Telnet"), QStringLiteral("Disconnected"));
        QCOMPARE(view->lineCount(), 2);
        QSignalSpy wanted(&f.window, &DebugWindow::settingsWanted);
        f.window.findChild<QAction *>(QStringLiteral("settings"))->trigger();
        QCOMPARE(wanted.count(), 1);
    }

    // Esc closes it, as it closes the dialogs.
    void escapeClosesIt()
    {
        Fixture f;
        f.window.show();
        // Activation comes from the window system later than show(), so the key waits for it.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(&f.window, Qt::Key_Escape);
        QVERIFY(!f.window.isVisible());
    }
};

QTEST_MAIN(TestDebugWindow)
#include "tst_debugwindow.moc"
