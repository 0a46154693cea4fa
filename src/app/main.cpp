#include "clustercore.h"
#include "mainwindow.h"
#include "messageboxprompt.h"
#include "spot/clock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KYV Cluster"));
    QApplication::setApplicationVersion(QStringLiteral("6.3.3"));

    kyv::SystemClock clock;
    kyv::MessageBoxPrompt prompt;
    kyv::ClusterCore core(prompt, clock);
    kyv::MainWindow window(core);
    prompt.setParent(&window);
    window.show();
    return QApplication::exec();
}
