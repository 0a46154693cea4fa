#pragma once

#include <QString>

namespace kyv {

class ActivityList;
class CriterionMarks;
class Grids;
class Prompt;
class SpotState;
class UdpSender;
struct ControlState;
struct Criteria;
struct Settings;

// The operator's actions that hand a call, a comment or a frequency to the logger, the link
// program or the radio.
class LogActions
{
public:
    LogActions(UdpSender &sender, SpotState &spot, Grids &grids, ActivityList &callsSpotted, Settings &settings,
               ControlState &controls, const Criteria &criteria, CriterionMarks &marks, Prompt &prompt);

    void sendCallToLog(bool Foverride);

    // Pop-up menu of the spot grids.
    void checkInLog();
    void commentToLog();
    void callToLink();
    void tuneRadio();
    // Pop-up menu of the terminal. On opening, a selection holding a letter becomes His_call;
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
    UdpSender &m_sender;
    SpotState &m_spot;
    Grids &m_grids;
    ActivityList &m_calls;
    Settings &m_settings;
    ControlState &m_controls;
    const Criteria &m_criteria;
    CriterionMarks &m_marks;
    Prompt &m_prompt;
};

} // namespace kyv
