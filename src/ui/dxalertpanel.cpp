/*
 * Shows the call, frequency and comment of the spot to announce, and passes the buttons and the
 * Enter key to the announcer. The texts live in the shared control state: typing writes them
 * there, and refresh() copies them back whenever the announcer, the link, the clock or the cluster
 * session signals. m_refreshing keeps the two directions apart, so that filling a box is not taken
 * for typing. What is enabled, visible or coloured depends on the session and is set in refresh()
 * as well.
 */
#include "dxalertpanel.h"

#include "accessiblename.h"

#include "alerts/dxannouncer.h"
#include "base/sessionstate.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "link/linkinterpreter.h"
#include "link/logactions.h"
#include "session/clustersession.h"
#include "session/sessionclock.h"
#include "colours.h"
#include "flowlayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kyv {

namespace {
QComboBox *box(const QString &name, int width)
{
    auto *b = new QComboBox;
    b->setObjectName(name);
    b->setEditable(true);
    // Enter must not add the typed text to the list. The lists belong to the announcer, and
    // refresh() would find an extra item different and rebuild the box.
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setMinimumContentsLength(width);
    // Sized by that length alone: a long history must not widen the window past a small screen.
    b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return b;
}

// The caption beside its field, not above it: the panel takes one row of the window's height.
QWidget *captioned(const QString &caption, QWidget *content)
{
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption);
    label->setBuddy(content);
    setAccessibleCaption(*content, caption);
    l->addWidget(label);
    // The field, not the label, takes whatever width is left over.
    l->addWidget(content, 1);
    return w;
}
} // namespace

// Builds the widgets first, then connects them, and ends with a refresh() that needs all of them
// in place.
DxAlertPanel::DxAlertPanel(Parts parts, QWidget *parent)
    : QGroupBox(QStringLiteral("DX alert panel"), parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("alertPanel"));
    m_call = box(QStringLiteral("alertPanelCall"), 8);
    m_call->setToolTip(QStringLiteral("The call to announce"));
    m_frequency = box(QStringLiteral("alertPanelFrequency"), 8);
    m_frequency->setToolTip(QStringLiteral("Its frequency in kHz; Enter watches it on the Frequency page"));
    m_comments = box(QStringLiteral("alertPanelComment"), 12);
    m_comments->setToolTip(QStringLiteral("Comments for DXCluster"));
    // In an editable box the line edit is the widget under the mouse, so the menu is set there; it
    // replaces the standard edit menu.
    m_comments->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_comments->lineEdit(), &QWidget::customContextMenuRequested, this, &DxAlertPanel::commentsMenu);

    auto *send = new QPushButton(QStringLiteral("Send"));
    send->setObjectName(QStringLiteral("alertPanelSend"));
    m_send = send;
    auto *clear = new QPushButton(QStringLiteral("Clear"));
    clear->setObjectName(QStringLiteral("alertPanelClear"));
    clear->setToolTip(QStringLiteral("Empties the call, frequency and comment"));
    auto *actions = new QWidget;
    auto *actionLayout = new QHBoxLayout(actions);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    actionLayout->addWidget(send);
    actionLayout->addWidget(clear);

    m_autoAlert = new QCheckBox(QStringLiteral("Auto alert"));
    m_autoAlert->setObjectName(QStringLiteral("autoAlert"));
    m_autoAlert->setToolTip(QStringLiteral("Spots when WSJT-X logs contact, reset by closing window, or log is edited"));
    m_clearAfterSend = new QCheckBox(QStringLiteral("Clear after send"));
    m_clearAfterSend->setObjectName(QStringLiteral("clearAfterSend"));
    m_clearAfterSend->setToolTip(QStringLiteral("Empties the panel once the spot is sent"));
    m_addTu = new QCheckBox(QStringLiteral("Add TU"));
    m_addTu->setObjectName(QStringLiteral("addTu"));
    m_addTu->setToolTip(QStringLiteral("Adds TU at end of auto message"));
    // The three options share one widget so that refresh() can hide and show them together.
    m_options = new QWidget;
    m_options->setObjectName(QStringLiteral("alertPanelOptions"));
    m_options->setToolTip(QStringLiteral("Options"));
    // Two by two: in one row the options alone would push a window on a 1024-pixel screen past it.
    auto *optionLayout = new QGridLayout(m_options);
    optionLayout->setContentsMargins(2, 2, 2, 2);
    optionLayout->setVerticalSpacing(0);
    optionLayout->addWidget(m_autoAlert, 0, 0);
    optionLayout->addWidget(m_addTu, 0, 1);
    optionLayout->addWidget(m_clearAfterSend, 1, 0, 1, 2);

    // A narrow window wraps the row rather than growing past the screen.
    auto *layout = new FlowLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(captioned(QStringLiteral("DX callsign"), m_call));
    layout->addWidget(captioned(QStringLiteral("Frequency [kHz]"), m_frequency));
    layout->addWidget(captioned(QStringLiteral("Comments"), m_comments));
    actions->setToolTip(QStringLiteral("Action to take"));
    layout->addWidget(actions);
    layout->addWidget(m_options);

    // Refers to the state object itself, not to a local copy, so the slots below may go on using
    // it after the constructor returns.
    ControlState &c = m_parts.controls;
    // Runs for typing, for a choice from the list and for setCurrentText() alike, hence the guard.
    connect(m_call, &QComboBox::currentTextChanged, this, [this, &c](const QString &t) {
        if (m_refreshing)
            return;
        // The state gets capitals before the box does. Typing "a" stores "A" and sets the box to
        // "A"; that emits the signal again, this time with equal texts, and the recursion ends.
        c.alertPanelCall = t.toUpper();
        if (t != c.alertPanelCall)
            m_call->setCurrentText(c.alertPanelCall);
    });
    connect(m_frequency, &QComboBox::currentTextChanged, this, [this, &c](const QString &t) {
        if (!m_refreshing)
            c.alertPanelFrequency = t;
    });
    connect(m_comments, &QComboBox::currentTextChanged, this, [this, &c](const QString &t) {
        if (!m_refreshing)
            c.alertPanelComment = t;
    });
    // Enter passes no text along: the slots above have already stored each change in the control
    // state.
    connect(m_call->lineEdit(), &QLineEdit::returnPressed, this, [this] { m_parts.announcer.callEntered(); });
    connect(m_comments->lineEdit(), &QLineEdit::returnPressed, this, [this] { m_parts.announcer.commentEntered(); });
    connect(m_frequency->lineEdit(), &QLineEdit::returnPressed, this, [this] { m_parts.announcer.frequencyEntered(); });
    connect(send, &QPushButton::clicked, this, [this] { m_parts.announcer.sendSpot(); });
    connect(clear, &QPushButton::clicked, this, [this] { m_parts.announcer.clearPanel(); });
    // toggled also fires when refresh() sets the box, without harm: it writes back the value just
    // read. The same holds for the other two options.
    connect(m_autoAlert, &QCheckBox::toggled, this, [&c](bool on) { c.autoAlert = on; });
    connect(m_clearAfterSend, &QCheckBox::toggled, this, [this](bool on) { m_parts.announcer.clearAfterSend = on; });
    connect(m_addTu, &QCheckBox::toggled, this, [&c](bool on) { c.addTu = on; });
    connect(&m_parts.announcer, &DxAnnouncer::changed, this, &DxAlertPanel::refresh);
    connect(&m_parts.link, &LinkInterpreter::dxAlertPanelFilled, this, &DxAlertPanel::refresh);
    // Each tick runs the whole refresh(), so it must not disturb a box the operator is typing in.
    connect(&m_parts.clockTicker, &SessionClock::ticked, this, &DxAlertPanel::refresh);
    connect(&m_parts.cluster, &ClusterSession::toolbarChanged, this, &DxAlertPanel::refresh);
    refresh();
}

void DxAlertPanel::refresh()
{
    // Set before the first fill, because clearing a list also changes the box's text. Unguarded,
    // that change would be stored as an empty call, and `text` below, a reference into the same
    // state, would be lost with it.
    m_refreshing = true;
    const ControlState &c = m_parts.controls;
    // Brings one box to the given list and text, touching only what differs.
    const auto fill = [](QComboBox *b, const QStringList &items, const QString &text) {
        QStringList now;
        for (int i = 0; i < b->count(); ++i)
            now << b->itemText(i);
        // An unchanged list is left alone, so a tick does not rebuild it while it is dropped down.
        if (now != items) {
            b->clear();
            b->addItems(items);
        }
        // Compared after the list, since a rebuild can alter the text. Writing an equal text would
        // throw the cursor to the end at each tick.
        if (b->currentText() != text)
            b->setCurrentText(text);
    };
    fill(m_call, m_parts.announcer.callItems, c.alertPanelCall);
    // The frequency keeps no history, so its list stays empty.
    fill(m_frequency, {}, c.alertPanelFrequency);
    fill(m_comments, m_parts.announcer.commentItems, c.alertPanelComment);
    m_autoAlert->setChecked(c.autoAlert);
    // This option is held by the announcer, while the other two are in the control state.
    m_clearAfterSend->setChecked(m_parts.announcer.clearAfterSend);
    m_addTu->setChecked(c.addTu);
    // The options need only an open connection; sending, below, needs a completed login.
    m_options->setVisible(m_parts.session.connected);
    // A spot sent at the login prompt would be taken for the callsign.
    m_send->setEnabled(m_parts.session.loggedIn);
    m_send->setToolTip(m_parts.session.loggedIn ? QStringLiteral("Send the spot to the cluster")
                                               : QStringLiteral("Available once logged in to the cluster"));
    // Boxes in the inhibit colour while no session is open.
    const Colour background = m_parts.session.connected ? clWindow : m_parts.settings.inhibitColour;
    for (QComboBox *b : {m_call, m_frequency, m_comments})
        applyViewColours(*b, background, clWindowText);
    setVisible(m_parts.announcer.panelShown);
    // Must be reached on every path: while the flag is set, typed text is not stored.
    m_refreshing = false;
}

// `pos` is in the line edit's coordinates, as the signal comes from there, so the same widget maps
// it to the screen.
void DxAlertPanel::commentsMenu(const QPoint &pos)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Clear"), this, [this] { m_parts.announcer.clearComments(); });
    // The clipboard is read when the item is chosen, not when the menu opens.
    menu.addAction(QStringLiteral("Paste"), this,
                   [this] { m_parts.announcer.pasteComment(QApplication::clipboard()->text()); });
    // A comment of blanks alone trims to nothing, and the item is then left out.
    if (!m_parts.controls.alertPanelComment.trimmed().isEmpty())
        menu.addAction(QStringLiteral("Copy to comments in KYV Log"), this, [this] { m_parts.logActions.commentBoxToLog(); });
    menu.exec(m_comments->lineEdit()->mapToGlobal(pos));
}

} // namespace kyv
