/*
 * Lays out the row of controls for the cluster session and keeps it in step with the session's
 * state. Clicks and typed text go to the session, the host list or the sounds, and their signals
 * bring the changes back. refresh reloads the boxes and captions from the shared settings and ends
 * in adjustToolbarButtons, which alone decides what is visible or enabled. The session's toolbar
 * signal runs just that second part, so it leaves text being typed alone. connectNow and
 * disconnectNow go through the buttons, so they act only where the button is offered.
 */
#include "sessionbar.h"

#include "accessiblename.h"

#include "alerts/soundevents.h"
#include "base/sessionstate.h"
#include "config/controlstate.h"
#include "config/hostlist.h"
#include "config/settings.h"
#include "diag/attention.h"
#include "session/clustersession.h"
#include "flowlayout.h"

#include <QComboBox>
#include <QEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace kyv {

namespace {
// A loudspeaker, with sound waves when sounds are on and a cross when they are off; the desktop's
// own icons are taken where the theme has them.
QIcon soundIcon(bool on)
{
    const QIcon themed = QIcon::fromTheme(on ? QStringLiteral("audio-volume-high") : QStringLiteral("audio-volume-muted"));
    // A theme without the icon gives a null one, and the picture is then drawn by hand.
    if (!themed.isNull())
        return themed;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    // The loudspeaker takes the left part, up to x 17, and leaves the right for the waves or the
    // cross.
    p.drawPolygon(QPolygonF{{3, 12}, {9, 12}, {17, 5}, {17, 27}, {9, 20}, {3, 20}});
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: from
        // -60 degrees over 120 the arc ends at +60 and bulges to the right, away from the
        // loudspeaker.
        p.drawArc(QRectF(12, 10, 10, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(11, 5, 18, 22), -60 * 16, 120 * 16);
    } else {
        p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21, 11), QPointF(29, 21));
        p.drawLine(QPointF(29, 11), QPointF(21, 21));
    }
    return QIcon(pixmap);
}

QPushButton *button(const QString &caption, const QString &name)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    // Inside a dialog, Enter in one of the boxes could otherwise press a button as well.
    b->setAutoDefault(false);
    return b;
}
} // namespace

SessionBar::SessionBar(Parts parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("SessionBar"));
    m_host = new QComboBox;
    m_host->setObjectName(QStringLiteral("hostBox"));
    m_host->setEditable(true);
    // Enter does not add the typed text by itself: the list is filled only from the host list in
    // refresh.
    m_host->setInsertPolicy(QComboBox::NoInsert);
    m_host->setMaxVisibleItems(16);
    m_host->setMinimumContentsLength(10);
    // The width follows the minimum length, not the longest host, so a long name in the list does
    // not stretch the row.
    m_host->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_host->setToolTip(QStringLiteral("DXCluster host URL: right click for options"));
    m_host->setContextMenuPolicy(Qt::CustomContextMenu);
    // The line edit covers most of the box and has a menu of its own, so both are told to ask for
    // the host menu.
    m_host->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_host, &QWidget::customContextMenuRequested, this, &SessionBar::hostMenu);
    connect(m_host->lineEdit(), &QWidget::customContextMenuRequested, this, &SessionBar::hostMenu);
    // This follows each letter typed; the host joins the list only at Enter or a choice from the
    // list, through keepHost.
    connect(m_host, &QComboBox::currentTextChanged, this, [this](const QString &text) { m_parts.cluster.setHostText(text); });
    const auto keepHost = [this] {
        // addChosenHost takes no argument, so the session needs the text first. refresh comes
        // last, to show the new list and the port.
        m_parts.cluster.setHostText(m_host->currentText());
        m_parts.hosts.addChosenHost();
        refresh();
    };
    connect(m_host->lineEdit(), &QLineEdit::returnPressed, this, keepHost);
    connect(m_host, &QComboBox::activated, this, keepHost);
    m_port = new QLineEdit;
    m_port->setObjectName(QStringLiteral("portBox"));
    m_port->setReadOnly(true);
    m_port->setToolTip(QStringLiteral("The port of the host chosen (TELNET: 23)"));
    m_port->setFixedWidth(m_port->fontMetrics().horizontalAdvance(QStringLiteral("TELNET0")) + 12);
    setAccessibleCaption(*m_host, QStringLiteral("Host"));
    setAccessibleCaption(*m_port, QStringLiteral("Port"));

    m_connect = button(QStringLiteral("Connect"), QStringLiteral("connectButton"));
    m_connect->setToolTip(QStringLiteral("Connect to the cluster host (F9)"));
    m_disconnect = button(QStringLiteral("Disconnect"), QStringLiteral("disconnectButton"));
    m_disconnect->setToolTip(QStringLiteral("Force disconnect (Shift+F9)"));
    m_login = button(QStringLiteral("Log in"), QStringLiteral("tblogin"));
    m_login->setToolTip(QStringLiteral("Sends your callsign to the node again"));
    m_showDx = button(QString(), QStringLiteral("tbshdx"));
    m_showUsers = button(QString(), QStringLiteral("tbshowu"));
    m_custom = new QComboBox;
    m_custom->setObjectName(QStringLiteral("customCommand"));
    m_custom->setEditable(true);
    m_custom->setInsertPolicy(QComboBox::NoInsert);
    m_custom->setMinimumContentsLength(6);
    m_custom->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_custom->setToolTip(QStringLiteral("Command you use often, double click to transmit"));
    setAccessibleCaption(*m_custom, QStringLiteral("Command"));
    m_logOff = button(QStringLiteral("Log off"), QStringLiteral("logOffButton"));
    m_logOff->setToolTip(QStringLiteral("Sends Bye to the node, which then ends the session"));
    auto *settings = button(QStringLiteral("Settings"), QStringLiteral("settingsButton"));
    settings->setToolTip(QStringLiteral("Every option of the program (Ctrl+,)"));
    connect(settings, &QPushButton::clicked, this, &SessionBar::settingsWanted);
    m_sound = button(QStringLiteral("Sound"), QStringLiteral("soundButton"));
    m_sound->setToolTip(QStringLiteral("Turns sound on and off"));
    m_sound->setCheckable(true);
    // A click has already flipped the check mark; showSoundState then sets it from the setting, so
    // the button ends up showing what is really in force.
    connect(m_sound, &QPushButton::clicked, this, [this] { m_parts.sounds.toggleSound(); });
    connect(&m_parts.sounds, &SoundEvents::soundSwitched, this, &SessionBar::showSoundState);

    connect(m_connect, &QPushButton::clicked, this, [this] {
        // refresh fills the box with its signals blocked, so the text shown is handed over once
        // more before connecting.
        m_parts.cluster.setHostText(m_host->currentText());
        m_parts.cluster.connectToNode();
        refresh();
    });
    // The flag is what separates the two ways out: false for the forced disconnect, true for
    // logging off.
    connect(m_disconnect, &QPushButton::clicked, this, [this] { m_parts.cluster.disconnectFromNode(false); });
    connect(m_logOff, &QPushButton::clicked, this, [this] { m_parts.cluster.disconnectFromNode(true); });
    connect(m_login, &QPushButton::clicked, this, [this] { m_parts.cluster.logIn(); });
    connect(m_showDx, &QPushButton::clicked, this, [this] { m_parts.cluster.showDx(); });
    connect(m_showUsers, &QPushButton::clicked, this, [this] { m_parts.cluster.showUsers(); });
    // The setting holds capitals while the box keeps what was typed: "sh/dx" is stored as "SH/DX",
    // and the box shows that after the next send or refresh.
    connect(m_custom, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { m_parts.settings.customCommandText = text.toUpper(); });
    const auto sendCustom = [this] {
        m_parts.cluster.customCommand();
        // Copied before the box is emptied. With signals on, clear would report an empty text and
        // the handler above would wipe the stored command.
        const QString text = m_parts.settings.customCommandText;
        m_custom->blockSignals(true);
        m_custom->clear();
        m_custom->addItems(m_parts.cluster.customCommands);
        m_custom->setCurrentText(text);
        m_custom->blockSignals(false);
    };
    connect(m_custom->lineEdit(), &QLineEdit::returnPressed, this, sendCustom);
    // Kept as a member so that the event filter can send on a double click just as Enter does.
    m_sendCustom = sendCustom;
    m_custom->lineEdit()->installEventFilter(this);
    connect(m_custom, &QComboBox::activated, this, sendCustom);
    connect(&m_parts.cluster, &ClusterSession::toolbarChanged, this, &SessionBar::adjustToolbarButtons);
    // Failing over shows the host now dialled, unless the operator is typing in the box.
    connect(&m_parts.cluster, &ClusterSession::hostChanged, this, [this] {
        if (!m_host->hasFocus())
            refresh();
    });

    // A narrow window wraps the row rather than squeezing the buttons.
    m_layout = new FlowLayout(this);
    for (QWidget *w : std::initializer_list<QWidget *>{m_host, m_port, m_connect, m_disconnect, m_login, m_showDx,
                                                       m_showUsers, m_custom, m_logOff, settings, m_sound})
        m_layout->addWidget(w);
    // Comes last, since it touches nearly every control made above.
    refresh();
}

bool SessionBar::eventFilter(QObject *watched, QEvent *event)
{
    // The double click lands on the line edit, not on the box around it. Returning true keeps it
    // from also selecting a word, and a box disabled before the login sends nothing.
    if (watched == m_custom->lineEdit() && event->type() == QEvent::MouseButtonDblClick && m_custom->isEnabled()) {
        m_sendCustom();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SessionBar::refresh()
{
    const QString host = m_parts.controls.chosenHost;
    // Emptying and refilling the box would otherwise pass an empty host to the session.
    m_host->blockSignals(true);
    m_host->clear();
    m_host->addItems(m_parts.controls.hostList);
    m_host->setCurrentText(host);
    m_host->blockSignals(false);
    m_port->setText(m_parts.cluster.portText);
    m_showDx->setText(m_parts.settings.showDxCommand);
    m_showUsers->setText(m_parts.settings.showUsersCommand);
    // Signals stay on here, so the handler stores the text again in capitals. Equal text is
    // skipped, which leaves the cursor where the operator has it.
    if (m_custom->currentText() != m_parts.settings.customCommandText)
        m_custom->setCurrentText(m_parts.settings.customCommandText);
    showSoundState();
    adjustToolbarButtons();
}

void SessionBar::showSoundState()
{
    const bool on = m_parts.settings.soundsOn;
    // setChecked raises no clicked, so showing the state does not switch the sound again.
    m_sound->setChecked(on);
    m_sound->setIcon(soundIcon(on));
}

void SessionBar::adjustToolbarButtons()
{
    const bool connected = m_parts.session.connected;
    const bool loggedIn = m_parts.session.loggedIn;
    // While a session is wanted (connecting, waiting for the login, retrying), Disconnect and
    // Log off stop it.
    const SessionPhase phase = m_parts.cluster.phase();
    // Connect and Disconnect are never offered together. While still dialling, for example,
    // Disconnect and Log off show, Log in stays hidden until the link is up, and the commands are
    // grey until the login.
    const bool stoppable = phase != SessionPhase::Idle && phase != SessionPhase::Stopped;
    m_connect->setVisible(!stoppable);
    m_disconnect->setVisible(stoppable);
    m_logOff->setVisible(stoppable);
    m_login->setVisible(connected);
    // Commands wait for the login: at the login prompt the node takes any line for a callsign.
    const QString waiting = QStringLiteral("Available once logged in to the cluster");
    m_showDx->setEnabled(loggedIn);
    m_showDx->setToolTip(loggedIn ? QStringLiteral("Show the latest spots") : waiting);
    m_showUsers->setEnabled(loggedIn);
    m_showUsers->setToolTip(loggedIn ? QStringLiteral("Show the users connected to the node") : waiting);
    m_custom->setEnabled(loggedIn);
    m_custom->setToolTip(loggedIn ? QStringLiteral("Command you use often, double click to transmit") : waiting);
    m_port->setText(m_parts.cluster.portText);
    // Sent after all buttons are set, so a listener that asks connectable gets the new answer.
    Q_EMIT buttonsChanged();
}

void SessionBar::addTrailing(QWidget *widget)
{
    m_layout->addWidget(widget);
}

bool SessionBar::connectable() const
{
    // isVisible would also be false whenever the window around the bar is hidden; isHidden tells
    // only what adjustToolbarButtons decided.
    return !m_connect->isHidden();
}

void SessionBar::connectNow()
{
    // Pressing the button, rather than calling the session, also hands over the host text and
    // refreshes the bar.
    if (connectable())
        m_connect->click();
}

void SessionBar::disconnectNow()
{
    if (!m_disconnect->isHidden())
        m_disconnect->click();
}

// The position is ignored: it comes from either the box or its line edit, each with its own
// coordinates, so the menu opens at the mouse pointer.
void SessionBar::hostMenu(const QPoint &)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Load hosts file"), this, [this] {
        m_parts.hosts.load();
        refresh();
    });
    menu.addAction(QStringLiteral("Save hosts file"), this, [this] {
        const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save hosts file"), m_parts.hosts.filePath(),
                                                          QStringLiteral("All files (*);;Hosts files (*.ini);;Text files (*.txt)"));
        QString error;
        // An empty name means the dialog was cancelled, which is no error. A failed save leaves
        // its reason in error, and that is what gets shown.
        if (!name.isEmpty() && !m_parts.hosts.save(name, &error))
            m_parts.attention.error(QStringLiteral("KYV Cluster error"), error, m_parts.settings.errorColour);
    });
    menu.addAction(QStringLiteral("Select hosts file"), this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Select hosts file"), m_parts.hosts.filePath(),
                                                          QStringLiteral("ini files (*.ini);;text files (*.txt)"));
        // The bar is reloaded only when the file was accepted; otherwise the list shown stays.
        if (!name.isEmpty() && m_parts.hosts.select(name))
            refresh();
    });
    menu.addAction(QStringLiteral("Edit hosts file (Notepad)"), this, [this] {
        // The desktop's own editor opens the file; no shell is involved.
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_parts.hosts.filePath()));
    });
    // exec returns once the menu is closed, so the menu can live on the stack.
    menu.exec(QCursor::pos());
}

} // namespace kyv
