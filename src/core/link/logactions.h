#pragma once

#include <QString>

namespace kyv {

class ActivityList;
class CriterionMarks;
class Grids;
class Attention;
class UdpSender;
struct ControlState;
struct Criteria;
struct Settings;

// The operator's actions that hand a call, a comment or a frequency to the logger, the link
// program or the radio.
class LogActions
{
public:
    LogActions(UdpSender &sender, Grids &grids, ActivityList &callsSpotted, Settings &settings,
               ControlState &controls, const Criteria &criteria, CriterionMarks &marks, Attention &attention);

    // A call to the link program with a frequency, and to the logger to look it up; byOperator:
    // asked by the operator (ahead of the spots' traffic), not the automatic check of a spot.
    // A call that is a frequency tunes the radio when asked.
    void sendCallToLog(QString call, const QString &frequency, bool byOperator);
    // The newest spot heard: the operator's look-ups send its frequency with their call.
    void spotHeard(const QString &frequency) { m_lastFrequency = frequency; }
    // The call the operator last picked (terminal selection, "Calls spotted", a grid's call).
    const QString &pickedCall() const { return m_pickedCall; }
    // No call picked and no spot heard, as at start.
    void forget()
    {
        m_pickedCall.clear();
        m_lastFrequency.clear();
    }

    // Pop-up menu of the spot grids.
    void checkInLog();
    void commentToLog();
    void callToLink();
    void tuneRadio();
    // Pop-up menu of the terminal. On opening, a selection holding a letter becomes the picked call;
    // the caption names it. Otherwise call and caption stay as they were.
    QString prepareTerminalMenu(const QString &selection);
    void terminalCallToLog();
    // Pop-up menu of the DX alert panel's comments box.
    void commentBoxToLog();
    // A click on an entry of "Calls spotted".
    void callSpottedClicked(int row);
    // Menu "Scenarios" > "WWFF Alert ": also acknowledges the comment watch's mark.
    void toggleWwffAlert();

private:
    QString m_terminalMenuCaption = QStringLiteral("Copy call to log");
    QString m_pickedCall;
    QString m_lastFrequency;
    UdpSender &m_sender;
    Grids &m_grids;
    ActivityList &m_calls;
    Settings &m_settings;
    ControlState &m_controls;
    const Criteria &m_criteria;
    CriterionMarks &m_marks;
    Attention &m_attention;
};

} // namespace kyv
