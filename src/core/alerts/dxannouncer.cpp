/*
 * Fills the alert panel's call, frequency and comment and turns them into one command line for the
 * node. Sending can span several questions: sendSpot checks the session, sendFrom asks for a
 * missing field and returns, and the reply comes back through answered, which re-enters sendFrom
 * one step further on. The texts live in the shared control state, so they last from a question to
 * its answer.
 */
#include "dxannouncer.h"
#include "session/nodetext.h"

#include "config/controlstate.h"
#include "config/settings.h"
#include "diag/attention.h"
#include "link/linkmessages.h"
#include "session/clustersession.h"
#include "base/sessionstate.h"
#include "spot/frequency.h"

namespace kyv {

DxAnnouncer::DxAnnouncer(ControlState &controls, const Settings &settings, const SessionState &session,
                         ClusterSession &cluster, DebugLog &debug, Attention &attention,
                         QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_settings(settings)
    , m_session(session)
    , m_cluster(cluster)
    , m_debug(debug)
    , m_attention(attention)
{
    connect(&m_attention, &Attention::answered, this, &DxAnnouncer::answered);
}

QStringList DxAnnouncer::presetComments()
{
    return {QStringLiteral("calling (((CQ DX)))"), QStringLiteral("calling (((CQ)))"), QStringLiteral("in QSO"),
            QStringLiteral("Lonely, no callers"), QStringLiteral("No ears"), QStringLiteral("Tnx QSO")};
}

// The duplicate test is case-sensitive although the sort is not, so "tnx qso" is kept beside "Tnx
// QSO".
void DxAnnouncer::keep(QStringList &list, const QString &text, bool sorted)
{
    if (text.isEmpty() || list.contains(text))
        return;
    list.append(text);
    if (sorted)
        list.sort(Qt::CaseInsensitive);
}

// Also tells the operator why sending is refused, so call it only when a spot is really about to
// be sent.
bool DxAnnouncer::maySend() const
{
    if (!m_session.connected) {
        m_attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("Not connected"), m_settings.errorColour);
        return false;
    }
    if (!m_session.loggedIn) {
        // At the login prompt the node would take the spot for a callsign.
        m_attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("Not logged in yet: the spot is not sent"),
                          m_settings.errorColour);
        return false;
    }
    return true;
}

void DxAnnouncer::sendSpot()
{
    if (maySend())
        sendFrom(SendStep::Frequency);
}

// With both fields empty, the Frequency step asks for the frequency, its answer resumes at Call,
// which asks for the call, and that answer resumes at Command, which sends. If only the call is
// empty, the Frequency step falls through to the second question.
void DxAnnouncer::sendFrom(SendStep step)
{
    // A field still empty is asked for, each once; the answer may leave it empty.
    if (step == SendStep::Frequency && m_controls.alertPanelFrequency.isEmpty()) {
        m_attention.ask(
            Ask::typed(Question::AlertFrequency, QStringLiteral("Enter a frequency in kHz)"), QString(), clWindow));
        return;
    }
    if (step != SendStep::Command && m_controls.alertPanelCall.isEmpty()) {
        m_attention.ask(Ask::typed(Question::AlertCall, QStringLiteral("Enter a Callsign)"), QString(), clWindow));
        return;
    }
    // The session may have ended while the operator typed.
    if (!maySend())
        return;
    // A panel that was opened just for this spot closes again, while one kept by the setting
    // stays.
    panelShown = m_controls.alertPanelShown;
    keep(commentItems, m_controls.alertPanelComment, true);
    // Call K1ABC, frequency 14025.0 and comment CW give "Dx K1ABC 14025.0 CW". An empty comment
    // leaves a blank at the end.
    const QString command = QStringLiteral("Dx ") + m_controls.alertPanelCall + u' ' + m_controls.alertPanelFrequency + u' '
        + m_controls.alertPanelComment;
    m_cluster.sendToNode(command, showSpotsSent);
    // Clearing has to wait until here, because the command and the comment list are both taken
    // from these fields.
    if (clearAfterSend)
        clearPanel();
    Q_EMIT changed();
}

void DxAnnouncer::answered(const Answer &answer)
{
    // Declining a question ends the sending; what was filled in before stays in the panel.
    if (!answer.yes)
        return;
    if (answer.question == Question::AlertFrequency) {
        m_controls.alertPanelFrequency = answer.text;
        sendFrom(SendStep::Call);
    } else if (answer.question == Question::AlertCall) {
        // Only a call typed as an answer is put in upper case; one already in the panel is sent as
        // it stands.
        m_controls.alertPanelCall = answer.text.toUpper();
        sendFrom(SendStep::Command);
    }
}

void DxAnnouncer::clearPanel()
{
    m_controls.alertPanelCall.clear();
    m_controls.alertPanelFrequency.clear();
    m_controls.alertPanelComment.clear();
    Q_EMIT changed();
}

void DxAnnouncer::takeSpot(const QString &call, const QString &frequency)
{
    m_controls.alertPanelCall = call;
    m_controls.alertPanelFrequency = frequency;
    // What fills the panel is there to be seen: it shows, as after a logged contact, without
    // changing the setting that keeps it.
    panelShown = true;
    Q_EMIT changed();
}

void DxAnnouncer::loggedContactAlert(const LoggedContact &contact)
{
    // Without a connection the contact is passed over and the panel keeps what it held.
    if (!m_session.connected)
        return;
    m_controls.alertPanelCall = contact.call;
    m_controls.alertPanelFrequency = contact.frequency;
    m_controls.alertPanelComment = contact.comments;
    if (m_controls.addTu)
        m_controls.alertPanelComment += QStringLiteral(" TU");
    // A frequency that cannot be read, or is zero, is not sent automatically; the contact waits in
    // the panel instead.
    bool ok = false;
    const double frequency = frequencyValue(m_controls.alertPanelFrequency, &ok);
    // Not logged in yet: the panel holds the contact for the operator to send.
    if (m_controls.autoAlert && ok && frequency != 0 && m_session.loggedIn) {
        // The session has passed both checks by now, but an empty call still makes sendSpot ask
        // for one.
        sendSpot();
        return;
    }
    panelShown = true;
    Q_EMIT changed();
}

void DxAnnouncer::callEntered()
{
    // Calls stay in the order they were entered, unlike the comments, which are sorted.
    keep(callItems, m_controls.alertPanelCall, false);
    Q_EMIT changed();
}

void DxAnnouncer::commentEntered()
{
    keep(commentItems, m_controls.alertPanelComment, true);
    Q_EMIT changed();
}

void DxAnnouncer::clearComments()
{
    // The presets go too, as they are ordinary entries of the same list.
    commentItems.clear();
    m_controls.alertPanelComment.clear();
    Q_EMIT changed();
}

void DxAnnouncer::pasteComment(const QString &clipboardText)
{
    // A comment is one line, however many the clipboard holds.
    m_controls.alertPanelComment = oneNodeLine(clipboardText);
    Q_EMIT changed();
}

void DxAnnouncer::copyComment(const QString &gridcomments)
{
    // An empty cell must not wipe out a comment already in the panel.
    if (gridcomments.isEmpty())
        return;
    m_controls.alertPanelComment = gridcomments;
    Q_EMIT changed();
}

void DxAnnouncer::frequencyEntered()
{
    Q_EMIT frequencyCriterionAsked();
}

void DxAnnouncer::setPanelShown(bool on)
{
    // Sets the lasting choice and the present state together. Showing the panel for a single spot
    // changes panelShown alone, which lets sendFrom return to the lasting choice afterwards.
    m_controls.alertPanelShown = on;
    panelShown = on;
}

} // namespace kyv
