/*
 * Turns the operator's picks and newly heard spots into messages for the logger, the link program
 * and the radio program. The menu actions read the choice that Grids or ControlState holds, have
 * LinkMessages format it and hand it to the shared UdpSender. sendCallToLog serves both the
 * automatic check of a spot and the operator's look-up. The grid, terminal and "Calls spotted"
 * actions share m_pickedCall, and spotHeard must have run before checkInLog has a frequency to
 * send.
 */
#include "logactions.h"

#include "spot/spottext.h"

#include "criteria/criteria.h"
#include "criteria/criterionmarks.h"

#include "config/controlstate.h"
#include "config/settings.h"
#include "diag/attention.h"
#include "grids/grids.h"
#include "lines/activitylist.h"
#include "linkmessages.h"
#include "udpsender.h"

#include <cmath>

namespace kyv {

LogActions::LogActions(UdpSender &sender, Grids &grids, ActivityList &callsSpotted, Settings &settings,
                       ControlState &controls, const Criteria &criteria, CriterionMarks &marks, Attention &attention)
    : m_sender(sender)
    , m_grids(grids)
    , m_calls(callsSpotted)
    , m_settings(settings)
    , m_controls(controls)
    , m_criteria(criteria)
    , m_marks(marks)
    , m_attention(attention)
{
}

void LogActions::sendCallToLog(QString call, const QString &frequency, bool byOperator)
{
    if (call.isEmpty())
        return;
    // Cuts the first colon, so "7012.5:" becomes "7012.5" and can be read as a number below.
    const qsizetype colon = call.indexOf(u':');
    if (colon >= 0)
        call.remove(colon, 1);
    if (call.contains(u'.')) {
        // A frequency picked instead of a call. Text that reads as no number at all tunes nothing.
        bool ok = false;
        const double value = call.toDouble(&ok);
        if (ok && (std::isnan(value) || value >= 2147483647.0)) {
            m_attention.error(QStringLiteral("Sorry"), call + QStringLiteral(" is too high!"), m_settings.errorColour);
        } else if (ok && byOperator) {
            // Stands before the test of sendEnabled, so a tune the operator asks for is handed to
            // the sender even with that setting off.
            m_sender.sendTo(m_settings.radioPort, LinkMessages::radioTune(frequency));
        }
    }
    // Every spot comes here: with sending off, no message is even built.
    if (!m_settings.sendEnabled)
        return;
    // The automatic check runs for every spot; the operator's own look-up goes ahead of that traffic.
    const Traffic traffic = byOperator ? Traffic::Normal : Traffic::Spot;
    m_sender.sendTo(m_settings.linkPort, LinkMessages::linkCallWithFrequency(call, frequency), traffic);
    m_sender.sendTo(m_settings.logPort, byOperator ? LinkMessages::logLookupAsked(call) : LinkMessages::logLookup(call),
                            traffic);
}

void LogActions::checkInLog()
{
    if (m_grids.chosenCall.isEmpty())
        return;
    // Kept as the picked call too, so terminalCallToLog sends this one until another is picked.
    m_pickedCall = m_grids.chosenCall;
    sendCallToLog(m_pickedCall, m_lastFrequency, true);
}

void LogActions::commentToLog()
{
    if (!m_grids.chosenComment.isEmpty())
        m_sender.sendTo(m_settings.logPort, LinkMessages::logComment(m_grids.chosenComment));
}

void LogActions::callToLink()
{
    if (!m_grids.chosenCall.isEmpty())
        m_sender.sendTo(m_settings.linkPort, LinkMessages::linkCopyCall(m_grids.chosenCall));
}

void LogActions::tuneRadio()
{
    m_sender.sendTo(m_settings.radioPort, LinkMessages::radioTune(m_grids.chosenFrequency));
}

// Has to run as the menu opens, so that m_pickedCall is set before terminalCallToLog sends it. A
// selection such as "14025" holds no letter and changes neither field.
QString LogActions::prepareTerminalMenu(const QString &selection)
{
    if (containsLetter(selection)) {
        m_pickedCall = trimmedCall(selection);
        m_terminalMenuCaption = QStringLiteral("Copy ") + m_pickedCall + QStringLiteral("  to log");
    }
    return m_terminalMenuCaption;
}

void LogActions::terminalCallToLog()
{
    if (!m_pickedCall.isEmpty())
        m_sender.sendTo(m_settings.logPort, LinkMessages::logLookup(m_pickedCall));
}

void LogActions::commentBoxToLog()
{
    if (!m_controls.alertPanelComment.isEmpty())
        m_sender.sendTo(m_settings.logPort, LinkMessages::logComment(m_controls.alertPanelComment));
}

void LogActions::callSpottedClicked(int row)
{
    // A row outside the list, such as -1, keeps the former pick and sends nothing.
    if (row < 0 || row >= m_calls.rowCount())
        return;
    m_pickedCall = m_calls.data(m_calls.index(row)).toString();
    m_sender.sendTo(m_settings.logPort, LinkMessages::logLookup(m_pickedCall));
    m_grids.allGrid.findCall(m_pickedCall);
}

// The flag is flipped first, because the message reports the new state: from off to on the logger
// gets logWatchStart with the comment words, from on to off logWatchStop. The mark's colour is
// reset both ways. LinkInterpreter sets the same flag directly, without coming through here.
void LogActions::toggleWwffAlert()
{
    m_controls.wwffAlert = !m_controls.wwffAlert;
    m_marks.setColour(CriterionBox::CommentWords, clWindow);
    m_sender.sendTo(m_settings.logPort, m_controls.wwffAlert ? LinkMessages::logWatchStart(m_criteria.commentWords)
                                                                      : LinkMessages::logWatchStop(m_criteria.commentWords));
}

} // namespace kyv
