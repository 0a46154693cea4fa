#pragma once

#include "../core/link/linkfixture.h"
#include "clustercore.h"
#include "samplenodeoptions.h"
#include "fakes.h"
#include "shippedsounds.h"
#include "aboutbox.h"
#include "bandactivitywindow.h"
#include "bandmapview.h"
#include "heatmap.h"
#include "spot/bandplan.h"
#include "mainwindow.h"
#include "refreshticker.h"
#include "spotgridview.h"
#include "signalcloser.h"
#include "textlinesview.h"
#include "userdialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QListView>
#include <QListWidget>
#include <QTextBrowser>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTcpServer>
#include <QTableView>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QAbstractButton>
#include <QSplitter>
#include <QTabBar>
#include <QToolButton>
#include <QTextBlock>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <csignal>


namespace kyv::test {

// Answers the first run's "Set up now?" with Cancel: most tests start without a settings file.
class SetUpDeclined : public QObject
{
public:
    explicit SetUpDeclined(QDialog &prompt)
        : m_prompt(prompt)
    {
        prompt.installEventFilter(this);
    }
    int declined = 0;
    bool accept = false; // answer OK instead

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_prompt.windowTitle() == u"Set up now?") {
            if (accept) {
                QTimer::singleShot(0, &m_prompt, &QDialog::accept);
                return false;
            }
            ++declined;
            QTimer::singleShot(0, &m_prompt, &QDialog::reject);
        }
        return false;
    }

private:
    QDialog &m_prompt;
};

struct WindowFixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    Attention attention;
    UserDialog prompt{attention};
    SetUpDeclined setUp{prompt};
    ClusterCore core{attention, clock, dir.path()};
    MainWindow window{core, prompt};

    // Any free port: tests run side by side.
    WindowFixture()
    {
        core.settings().clusterPort = QStringLiteral("0");
        test::linkSounds(dir.path());
    }

    // Clicks the open prompt's OK or Cancel, as the operator would; false when none is open.
    bool answerPrompt(bool ok)
    {
        auto *button = prompt.findChild<QPushButton *>(QLatin1String(ok ? "promptOk" : "promptCancel"));
        if (!prompt.isVisible() || !button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // The settings file the window loads when first shown.
    bool writeSettings(const QByteArray &text)
    {
        QFile ini(core.settingsFilePath());
        return ini.open(QIODevice::WriteOnly) && ini.write(text) == text.size();
    }

    bool showExposed()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// The sample node and a window whose host list names it.
struct NodeWindow
{
    tools::SampleNode node{test::instantSampleNode()};
    WindowFixture f;

    bool start()
    {
        return node.listen()
            && f.writeSettings("[DXCluster]\nHost=127.0.0.1:" + QByteArray::number(node.port())
                               + "\n[Station]\nMycall=G0TST\n")
            && f.showExposed();
    }
};

// QObject::receivers is protected; a derived class's using-declaration lends it out.
struct Receivers : QObject
{
    using QObject::receivers;
};

} // namespace kyv::test
