/*
 * Builds the window that shows the debug log and the check boxes that filter it. A table pairs
 * each box with a function that reads its flag and one that changes it; the constructor makes one
 * box per table entry and refresh() matches the two by index. A click goes through the table to
 * the settings or the log, then every box is read back, so a change that moves other flags shows
 * at once. The menus hand their work to the settings editor and the link, or emit settingsWanted()
 * for the owner to act on.
 */
#include "debugwindow.h"
#include "accessiblename.h"

#include "activation.h"
#include "app/settingseditor.h"
#include "base/version.h"
#include "config/settings.h"
#include "config/windowplace.h"
#include "diag/debuglog.h"
#include "link/linkinterpreter.h"
#include "pages/pagefiles.h"
#include "placekeeper.h"
#include "textlinesview.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace kyv {

namespace {
// Where a box goes: Top beside the message types, Types inside that group, Sources in a row of its
// own below.
enum class Row { Top, Types, Sources };

// One entry per check box; a new switch needs only a new entry, since the boxes and refresh() both
// follow the table.
struct Switch
{
    Row row;
    const char *objectName;
    const char *caption;
    const char *hint;
    // Plain function pointers, so the table's lambdas can capture nothing and reach the flags
    // through Parts alone.
    bool (*checked)(const DebugWindow::Parts &);
    void (*click)(DebugWindow::Parts &, bool on);
};

// Each switch's box shows the core's flag; a click runs the core's reaction.
const Switch kSwitches[] = {
    {Row::Top, "debugTest", "Debug/test", "Must be checked for test data to be shown",
     [](const DebugWindow::Parts &c) { return c.settings.debugOn; },
     [](DebugWindow::Parts &c, bool on) {
         // The toggle takes no wanted state, so it runs only when flag and box differ. With
         // debugOn already true and the box just checked, a call would flip the flag the wrong
         // way.
         if (c.settings.debugOn != on)
             c.settingsEditor.toggleDebug();
     }},
    {Row::Top, "showTelnet", "Telnet", "", [](const DebugWindow::Parts &c) { return c.debug.showTelnet; },
     [](DebugWindow::Parts &c, bool on) { c.debug.showTelnet = on; }},
    {Row::Types, "showRadioInterface", "Radio interface", "", [](const DebugWindow::Parts &c) { return c.settings.debugRadioInterface; },
     [](DebugWindow::Parts &c, bool on) { c.settings.debugRadioInterface = on; }},
    {Row::Types, "showTelnetCluster", "Telnet: Cluster", "", [](const DebugWindow::Parts &c) { return c.debug.showTelnetCluster; },
     [](DebugWindow::Parts &c, bool on) { c.debug.showTelnetCluster = on; }},
    {Row::Types, "showUdpIn", "UDP in", "", [](const DebugWindow::Parts &c) { return c.debug.showUdpIn; },
     [](DebugWindow::Parts &c, bool on) { c.debug.showUdpIn = on; }},
    {Row::Types, "showUdpOut", "UDP  ", "", [](const DebugWindow::Parts &c) { return c.debug.showUdpOut; },
     [](DebugWindow::Parts &c, bool on) { c.debug.showUdpOut = on; }},
    {Row::Sources, "allSources", "All", "", [](const DebugWindow::Parts &c) { return c.debug.allPrograms; },
     [](DebugWindow::Parts &c, bool on) { c.debug.setAllPrograms(on); }},
    {Row::Sources, "logSource", "KYV Log", "", [](const DebugWindow::Parts &c) { return c.debug.logProgram; },
     [](DebugWindow::Parts &c, bool on) { c.debug.setProgram(&DebugLog::logProgram, on); }},
    {Row::Sources, "linkSource", "KYV Link", "", [](const DebugWindow::Parts &c) { return c.debug.linkProgram; },
     [](DebugWindow::Parts &c, bool on) { c.debug.setProgram(&DebugLog::linkProgram, on); }},
    {Row::Sources, "radioSource", "KYV Radio", "", [](const DebugWindow::Parts &c) { return c.debug.radioProgram; },
     [](DebugWindow::Parts &c, bool on) { c.debug.setProgram(&DebugLog::radioProgram, on); }},
    {Row::Sources, "contestSource", "KYV Contest", "", [](const DebugWindow::Parts &c) { return c.debug.contestProgram; },
     [](DebugWindow::Parts &c, bool on) { c.debug.setProgram(&DebugLog::contestProgram, on); }},
    {Row::Sources, "noSource", "None", "", [](const DebugWindow::Parts &c) { return c.debug.noProgram; },
     [](DebugWindow::Parts &c, bool on) { c.debug.setNoProgram(on); }},
};
} // namespace

// Parts is copied but holds references, so the log, settings and other objects behind it must
// outlive the window.
DebugWindow::DebugWindow(Parts parts, RefreshTicker &ticker, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("debugWindow"));
    new PlaceKeeper(*this, m_parts.place);
    // One version in every caption: the program's own.
    setWindowTitle(QStringLiteral("KYVCluster : Test and debugging ") + programVersion());
    // Esc closes it as it closes every other secondary window (those are dialogs).
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *top = new QHBoxLayout;
    auto *types = new QGroupBox(QStringLiteral("Message Types"));
    auto *typesLayout = new QHBoxLayout(types);
    auto *sources = new QWidget;
    sources->setToolTip(QStringLiteral("Controls which UDP messages are displayed"));
    auto *sourcesLayout = new QHBoxLayout(sources);
    sourcesLayout->setContentsMargins(0, 0, 0, 0);
    // Boxes appear within each row in the order of the table.
    for (const Switch &s : kSwitches) {
        auto *box = new QCheckBox(QString::fromLatin1(s.caption));
        box->setObjectName(QString::fromLatin1(s.objectName));
        box->setToolTip(QString::fromLatin1(s.hint));
        // The slot keeps its own copy of the function pointer rather than the loop's variable.
        const auto click = s.click;
        // The signal is clicked, not toggled: setChecked() does not emit it, so refresh() can move
        // the boxes without running the reactions again.
        connect(box, &QCheckBox::clicked, this, [this, click](bool on) {
            click(m_parts, on);
            refresh();
        });
        (s.row == Row::Top ? top : s.row == Row::Types ? typesLayout : sourcesLayout)->addWidget(box);
        // Appended once per entry and never reordered, because refresh() uses a box's position
        // here as its index into kSwitches.
        m_boxes << box;
    }
    // Added after the loop, so the group stands to the right of the Top boxes; the stretch keeps
    // them all to the left.
    top->addWidget(types);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(sources);
    auto *frame = new QGroupBox(QStringLiteral("UDP messages"));
    auto *frameLayout = new QVBoxLayout(frame);
    m_view = new TextLinesView(m_parts.debug.shownLines(), ticker);
    // The view has no label of its own, so it takes the frame's title as its accessible name.
    setAccessibleCaption(*m_view, frame->title());
    QFont fixed(QStringLiteral("Courier New"));
    // Lets the font matching fall back to another fixed-width font where Courier New is not
    // installed.
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(12);
    m_view->setFont(fixed);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this] {
        // exec() blocks until the menu closes, so the menu and its actions can live on the stack.
        QMenu menu;
        menu.addAction(QStringLiteral("Clear"), this, [this] { m_parts.debug.clear(); })->setObjectName(QStringLiteral("clearGrid"));
        menu.addAction(QStringLiteral("Save to file"), this, [this] { m_parts.pages.saveDebugLog(m_parts.debug.shownLines()); })
            ->setObjectName(QStringLiteral("savePage"));
        menu.exec(QCursor::pos());
    });
    frameLayout->addWidget(m_view);
    // Only the log frame stretches, so extra height goes to the lines and not to the switches.
    layout->addWidget(frame, 1);
    setCentralWidget(central);
    buildMenus();
    resize(720, 420);
    refresh();
}

// Hide and Settings are actions placed straight on the menu bar: they run at once instead of
// opening a menu.
void DebugWindow::buildMenus()
{
    menuBar()->addAction(QStringLiteral("Hide"), this, &QWidget::hide)->setObjectName(QStringLiteral("exit"));
    QMenu *options = menuBar()->addMenu(QStringLiteral("Test options"));
    options->addAction(QStringLiteral("Reset"), this, [this] { m_parts.settingsEditor.resetAll(); })->setObjectName(QStringLiteral("resetSettings"));
    options->addAction(QStringLiteral("UDP Hello"), this, [this] { m_parts.link.announceAlive(); })
        ->setObjectName(QStringLiteral("udpHello"));
    menuBar()->addAction(QStringLiteral("Settings"), this, &DebugWindow::settingsWanted)
        ->setObjectName(QStringLiteral("settings"));
}

// Copies the core's flags into the boxes and changes nothing in the core.
void DebugWindow::refresh()
{
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(kSwitches[i].checked(m_parts));
}

void DebugWindow::showEvent(QShowEvent *event)
{
    // Flags can change while the window is hidden and no signal reports it here, so they are read
    // again at each showing.
    refresh();
    QMainWindow::showEvent(event);
}

void DebugWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (activatedWithoutClick(*this, *event))
        takeFocusFrom(*this);
}

} // namespace kyv
