#include "clustercore.h"
#include "mainwindow.h"
#include "signalcloser.h"
#include "spot/clock.h"
#include "userdialog.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KYV Cluster"));
    QApplication::setApplicationVersion(QStringLiteral("6.3.3"));

    // The settings, lists and every other file named bare live in the program's folder,
    // or where KYVCLUSTER_HOME says.
    QString folder = qEnvironmentVariable("KYVCLUSTER_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    QDir().mkpath(folder);
    QDir::setCurrent(folder);

    kyv::SystemClock clock;
    kyv::UserDialog prompt;
    kyv::ClusterCore core(prompt, clock, folder);
    core.sounds.setShippedFolder(QCoreApplication::applicationDirPath());
    prompt.setPlace(&core.controls.FormUserdialog);
    kyv::MainWindow window(core, prompt);
    kyv::SignalCloser closer;
    QObject::connect(&closer, &kyv::SignalCloser::closeRequested, &window, &kyv::MainWindow::closeWithoutAsking);
    QObject::connect(&window, &kyv::MainWindow::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}
