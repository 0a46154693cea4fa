/*
 * Asks for callsign, locator and node in a small form and hands them to StationSetup when the
 * operator connects. start() fills the boxes from the settings and controls, which are only read
 * here. check() runs from start() and after each text change in the three edits, and it alone
 * switches the connect button on or off. connectNow() passes the texts on and closes the dialog
 * only when apply() returns true. Later and "All settings..." pass nothing on.
 */
#include "setupdialog.h"

#include "app/stationsetup.h"
#include "capitals.h"
#include "config/controlstate.h"
#include "config/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kyv {

namespace {
// The label has no parent yet: the dialog takes it over once the form sits in its layout. The font
// is scaled from the one in use, so 10 points become 9.
QLabel *problemLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    return label;
}
} // namespace

// The three references are kept, not copied, so what they refer to must outlive the dialog.
SetupDialog::SetupDialog(StationSetup &setup, const Settings &settings, const ControlState &controls, QWidget *parent)
    : QDialog(parent)
    , m_setup(setup)
    , m_settings(settings)
    , m_controls(controls)
{
    setObjectName(QStringLiteral("SetupDialog"));
    setWindowTitle(QStringLiteral("Set up KYV Cluster"));
    auto *intro = new QLabel(QStringLiteral("Three things and the program is ready: your callsign, which the cluster "
                                            "node asks for at its login; your locator, for distances and bearings; "
                                            "and the node to connect to. Everything else can wait for Settings."));
    intro->setWordWrap(true);

    m_call = new QLineEdit;
    m_call->setObjectName(QStringLiteral("SetupCallsign"));
    m_call->setPlaceholderText(QStringLiteral("G0ABC"));
    m_call->setToolTip(QStringLiteral("Your callsign, as the node's login takes it (an SSID like -2 is allowed)"));
    m_call->setMaxLength(20);
    m_locator = new QLineEdit;
    m_locator->setObjectName(QStringLiteral("SetupLocator"));
    m_locator->setPlaceholderText(QStringLiteral("JO01 or JO01AB"));
    m_locator->setToolTip(QStringLiteral("Your Maidenhead locator, 4 or 6 characters"));
    m_locator->setMaxLength(6);
    m_node = new QComboBox;
    m_node->setObjectName(QStringLiteral("SetupNode"));
    m_node->setEditable(true);
    // Enter in an editable box would otherwise add the typed text to the list, and check() would
    // then take it for a known node without a description.
    m_node->setInsertPolicy(QComboBox::NoInsert);
    m_node->setToolTip(QStringLiteral("A public node from the list, or type another as host:port"));
    for (const StationSetup::KnownNode &node : StationSetup::knownNodes()) {
        m_node->addItem(QString::fromLatin1(node.host));
        QString description = QString::fromUtf8(node.description);
        // The kind is added only where the table has a row for it and the description does not
        // already name it: "Some node" with a kind named X becomes "Some node (X)".
        if (const NodeKindRow *row = nodeKindRow(node.kind); row && !description.contains(QLatin1String(row->name)))
            description += QStringLiteral(" (") + QLatin1String(row->name) + u')';
        // The description serves twice: as the tooltip in the open list and as the text check()
        // shows under the box. The item just added is the last one, hence count() - 1.
        m_node->setItemData(m_node->count() - 1, description, Qt::ToolTipRole);
    }
    m_callProblem = problemLabel(QStringLiteral("SetupCallsignProblem"));
    m_locatorProblem = problemLabel(QStringLiteral("SetupLocatorProblem"));
    m_nodeInfo = problemLabel(QStringLiteral("SetupNodeInfo"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Callsign"), m_call);
    form->addRow(QString(), m_callProblem);
    form->addRow(QStringLiteral("&Locator"), m_locator);
    form->addRow(QString(), m_locatorProblem);
    form->addRow(QStringLiteral("Cluster &node"), m_node);
    form->addRow(QString(), m_nodeInfo);
    m_wsjtx = new QCheckBox(QStringLiteral("&WSJT-X or JTDX runs on this computer"));
    m_wsjtx->setObjectName(QStringLiteral("SetupWsjtx"));
    m_wsjtx->setToolTip(QStringLiteral("Its decodes become spots and your log's needs are highlighted in it"));
    form->addRow(QString(), m_wsjtx);

    auto *buttons = new QDialogButtonBox;
    m_connect = buttons->addButton(QStringLiteral("Connect now"), QDialogButtonBox::AcceptRole);
    m_connect->setObjectName(QStringLiteral("SetupConnect"));
    m_connect->setToolTip(QStringLiteral("Keep these values and connect; the program logs in by itself"));
    m_connect->setDefault(true);
    QPushButton *later = buttons->addButton(QStringLiteral("Later"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("SetupLater"));
    later->setToolTip(QStringLiteral("Close without changing anything; Settings has every option"));
    QPushButton *more = buttons->addButton(QStringLiteral("All settings..."), QDialogButtonBox::ResetRole);
    more->setObjectName(QStringLiteral("SetupMore"));
    more->setToolTip(QStringLiteral("The settings window, with every option"));
    // The click is connected directly and the button box's accepted() is left alone, so pressing
    // the button does not close the dialog by itself.
    connect(m_connect, &QPushButton::clicked, this, &SetupDialog::connectNow);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    // Hidden before the signal, so that a window opened in answer does not meet this one still on
    // the screen. Neither accept() nor reject() runs.
    connect(more, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT settingsWanted();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Connected after everything is built, since check() writes to the labels and the connect
    // button. The box has a lineEdit() only because it was made editable above; choosing from the
    // list changes its text too.
    for (QLineEdit *edit : {m_call, m_locator, m_node->lineEdit()})
        connect(edit, &QLineEdit::textChanged, this, &SetupDialog::check);
    typeInCapitals(*m_call);
    typeInCapitals(*m_locator);
    setMinimumWidth(420);
}

void SetupDialog::start()
{
    m_call->setText(Settings::isCallsignSet(m_settings.myCall) ? m_settings.myCall : QString());
    m_locator->setText(Settings::isLocatorSet(m_settings.myGrid) ? m_settings.myGrid : QString());
    // With no host chosen before, the first node of the list is offered.
    m_node->setCurrentText(m_controls.chosenHost.isEmpty() ? m_node->itemText(0) : m_controls.chosenHost);
    m_wsjtx->setChecked(m_settings.wsjtxEnabled);
    // Called outright because textChanged stays silent when a box already held the same text, as
    // at a second start() with nothing altered.
    check();
    // Nothing typed yet is no mistake.
    m_callProblem->clear();
    // Only the two messages go: the button keeps the state check() gave it, and the next change in
    // any box writes both messages anew.
    m_locatorProblem->clear();
    show();
    raise();
    activateWindow();
    m_call->setFocus();
}

// An empty string from StationSetup means no problem, so the button needs all three to be empty.
void SetupDialog::check()
{
    const QString call = StationSetup::callsignProblem(m_call->text());
    const QString locator = StationSetup::locatorProblem(m_locator->text());
    const QString node = StationSetup::hostProblem(m_node->currentText());
    m_callProblem->setText(call);
    m_locatorProblem->setText(locator);
    // Looked up by text, as typing does not move the current index. Spaces around the name are
    // ignored but case counts: a listed host typed in other capitals is not found, and gives -1.
    const int known = m_node->findText(m_node->currentText().trimmed());
    // A problem goes first, then the description of a listed node, then the note for any other
    // host.
    m_nodeInfo->setText(!node.isEmpty() ? node
                        : known >= 0   ? m_node->itemData(known, Qt::ToolTipRole).toString()
                                       : StationSetup::hostNote(m_node->currentText()));
    m_connect->setEnabled(call.isEmpty() && locator.isEmpty() && node.isEmpty());
}

void SetupDialog::connectNow()
{
    // Passed on only when the tick differs from the setting.
    if (m_wsjtx->isChecked() != m_settings.wsjtxEnabled)
        m_setup.useWsjtx(m_wsjtx->isChecked());
    // When apply() returns false the dialog stays open with the texts as typed.
    if (m_setup.apply(m_call->text(), m_locator->text(), m_node->currentText(), true))
        accept();
}

} // namespace kyv
