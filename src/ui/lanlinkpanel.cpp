/*
 * Builds a row of small boxes and keeps each in step with one link of the program. The constructor
 * makes the LinkInterpreter boxes and the rig box in one loop, then the WSJT-X and local node
 * boxes through addBox. Each kind of box has a show method that sets its text and colour; the
 * link's change signals call it, and so does textEdited, which overwrites what was typed. The
 * links are held by reference and must outlive the panel.
 */
#include "lanlinkpanel.h"

#include "accessiblename.h"

#include "colours.h"
#include "link/linkinterpreter.h"
#include "link/rigcontrol.h"
#include "link/wsjtxlink.h"
#include "session/localnode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kyv {

namespace {
// Both arrays are indexed by the number that showBox casts to LinkInterpreter::Box, so their order
// must follow that enum. Another box there needs an entry in each of them and a place in m_boxes.
constexpr const char *kNames[] = {"lanLinkCluster", "lanLinkLog", "lanLinkLink", "lanLinkRadio", "lanLinkContest"};
constexpr const char *kTips[] = {"KYV Cluster", "KYV Log", "KYV Link", "KYV Radio", "KYV Contest"};
} // namespace

LanLinkPanel::LanLinkPanel(const LinkInterpreter &link, const RigControl &rig, const WsjtxLink &wsjtx,
                           const LocalNode &node, QWidget *parent)
    : QWidget(parent)
    , m_link(link)
    , m_wsjtx(wsjtx)
    , m_node(node)
{
    setObjectName(QStringLiteral("LanLinkstatus"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(2);
    // Beside the boxes, not above them: the bar keeps to one row of the window's height.
    layout->addWidget(new QLabel(QStringLiteral("LanLink status")));
    layout->addSpacing(4);
    // Runs one turn past the last link box; that extra turn makes the rig box and must not read
    // kNames or kTips.
    for (int b = 0; b <= LinkInterpreter::BoxCount; ++b) {
        auto *edit = new QLineEdit;
        const bool rigBox = b == LinkInterpreter::BoxCount;
        edit->setObjectName(rigBox ? QStringLiteral("lanLinkHamlib") : QString::fromLatin1(kNames[b]));
        edit->setToolTip(rigBox ? QStringLiteral("Hamlib rigctld ([Rig] in the settings file)") : QString::fromLatin1(kTips[b]));
        setAccessibleCaption(*edit, rigBox ? QStringLiteral("Hamlib") : QString::fromLatin1(kTips[b]));
        edit->setAlignment(Qt::AlignCenter);
        // Room for two wide letters and a margin: with a W of 12 pixels the box is 34 wide.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u'W') * 2 + 10);
        QFont bold = edit->font();
        bold.setBold(true);
        edit->setFont(bold);
        layout->addWidget(edit);
        if (rigBox) {
            m_rig = edit;
            // No member keeps the rig; this capture refers to the caller's object.
            connect(edit, &QLineEdit::textEdited, this, [this, &rig] { showRig(rig.isConnected()); });
            showRig(false);
            // The rig box lives in m_rig and has no place in m_boxes, so the code below must not
            // run for it.
            continue;
        }
        // The box shows a letter only: what the operator types is put back at once.
        connect(edit, &QLineEdit::textEdited, this, [this, b] { showBox(b); });
        m_boxes[size_t(b)] = edit;
        showBox(b);
    }
    connect(&link, &LinkInterpreter::boxChanged, this, &LanLinkPanel::showBox);
    connect(&rig, &RigControl::stateChanged, this, &LanLinkPanel::showRig);

    // Boxes like the rig's, shown only while their feature is on; typing puts their text back.
    const auto addBox = [this, layout](const char *name, void (LanLinkPanel::*shower)()) {
        auto *box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignCenter);
        // setFixedWidth made the minimum and maximum of the rig box equal, so its maximum is its
        // width. The loop above must have run first, as m_rig is null before it.
        box->setFixedWidth(m_rig->maximumWidth());
        box->setFont(m_rig->font());
        layout->addWidget(box);
        connect(box, &QLineEdit::textEdited, this, shower);
        return box;
    };
    m_wsjtxBox = addBox("lanLinkWsjtx", &LanLinkPanel::showWsjtx);
    setAccessibleCaption(*m_wsjtxBox, QStringLiteral("WSJT-X"));
    connect(&wsjtx, &WsjtxLink::instancesChanged, this, &LanLinkPanel::showWsjtx);
    connect(&wsjtx, &WsjtxLink::aliveChanged, this, &LanLinkPanel::showWsjtx);
    // The first call sets text, colour, tool tip and visibility, which otherwise wait for a
    // signal.
    showWsjtx();
    m_nodeBox = addBox("lanLinkRelay", &LanLinkPanel::showNode);
    setAccessibleCaption(*m_nodeBox, QStringLiteral("Local node clients"));
    connect(&node, &LocalNode::clientsChanged, this, &LanLinkPanel::showNode);
    showNode();
}

void LanLinkPanel::showNode()
{
    m_nodeBox->setVisible(m_node.isListening());
    const int clients = m_node.clientCount();
    m_nodeBox->setText(QString::number(clients));
    // Having no clients gives the plain window colour, not the red that the rig and WSJT-X boxes
    // use when nothing is connected or alive.
    applyViewColours(*m_nodeBox, clients > 0 ? clLime : clWindow, clWindowText);
    const QStringList calls = m_node.clientCalls();
    // The brackets appear only if there are calls to list: two clients with calls read "2
    // connected (", both calls with a comma between, and ")".
    m_nodeBox->setToolTip(QStringLiteral("Local node on port %1: %2 connected").arg(m_node.port()).arg(clients)
                          + (calls.isEmpty() ? QString() : QStringLiteral(" (") + calls.join(QStringLiteral(", ")) + u')'));
}

void LanLinkPanel::showWsjtx()
{
    m_wsjtxBox->setVisible(m_wsjtx.isEnabled());
    m_wsjtxBox->setText(QStringLiteral("W"));
    const bool alive = m_wsjtx.isAlive();
    applyViewColours(*m_wsjtxBox, alive ? clLime : clRed, clWindowText);
    const QString instances = m_wsjtx.describeInstances();
    // The order matters: a link that is not listening says so even if instances are still
    // described; only a listening link can be "not heard yet".
    m_wsjtxBox->setToolTip(!m_wsjtx.isListening() ? QStringLiteral("WSJT-X: not listening")
                           : instances.isEmpty() ? QStringLiteral("WSJT-X: not heard yet")
                                                 : instances);
}

void LanLinkPanel::showRig(bool connected)
{
    m_rig->setText(QStringLiteral("H"));
    applyViewColours(*m_rig, connected ? clLime : clRed, clWindowText);
}

void LanLinkPanel::showBox(int box)
{
    // The number is not checked, so callers must pass the index of a box that the constructor has
    // already stored.
    QLineEdit *edit = m_boxes[size_t(box)];
    const LanLinkBox &state = m_link.box(LinkInterpreter::Box(box));
    edit->setText(QString(state.letter));
    applyViewColours(*edit, state.colour, clWindowText);
}

} // namespace kyv
