/*
 * Sets up the program on main's stack and runs the event loop until the window reports that it has
 * finished. The folders are settled first, then come the clock, the prompt and the core, and last
 * the window, which is given the core and the prompt. Locals are destroyed in reverse order, so
 * the window goes before the objects it was built on.
 */
#include "clustercore.h"
#include "app/heapkeeper.h"
#include "base/version.h"
#include "artwork.h"
#include "mainwindow.h"
#include "programfolders.h"
#include "signalcloser.h"
#include "spot/clock.h"
#include "userdialog.h"

#include <QApplication>
#include <QIcon>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    kyv::HeapKeeper::keepLargeBlocksOffTheHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KYV Cluster"));
    QApplication::setApplicationVersion(kyv::programVersion());
    QApplication::setDesktopFileName(QStringLiteral("kyvcluster"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kyvcluster"), QIcon(kyv::mastPicture(64, 64, false))));

    // The settings, lists and every other file named bare live in the program's folder (the
    // desktop's config folder once installed), or where KYVCLUSTER_HOME says.
    const kyv::ProgramFolders folders = kyv::ProgramFolders::find(
        QCoreApplication::applicationDirPath(), qEnvironmentVariable("KYVCLUSTER_HOME"),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString &folder = folders.files;
    QDir().mkpath(folder);
    QDir::setCurrent(folder);

    kyv::SystemClock clock;
    kyv::Attention attention;
    kyv::UserDialog prompt(attention);
    kyv::ClusterCore core(attention, clock, folder);
    core.setShippedFolder(folders.sounds);
    // The prompt is built before the core, so it can be given the address of its place in the
    // core's control state only now.
    prompt.setPlace(&core.controls().userDialogPlace);
    kyv::MainWindow window(core, prompt);
    kyv::SignalCloser closer;
    QObject::connect(&closer, &kyv::SignalCloser::closeRequested, &window, &kyv::MainWindow::closeWithoutAsking);
    // Queued, so that quit runs from the event loop after the code that emitted finished has
    // returned.
    QObject::connect(&window, &kyv::MainWindow::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}
