#pragma once

#include "fontsetting.h"
#include "windowplace.h"

#include <QString>
#include <QStringList>

namespace kyv {

// Options whose state is a control's: window places and fonts, box texts, ticks and selected
// items, named after the control. The windows mirror them; a reset of the settings in memory
// leaves them alone, as it leaves the controls.
struct ControlState
{
    WindowPlace mainWindowPlace{50, 50, 1100, 700};
    int outgoingBoxHeight = 74; // the "Outgoing" box
    FontSetting terminalFont{QStringLiteral("Courier New"), clWindowText, -12, 9, 0};
    FontSetting gridFont{QStringLiteral("Courier New"), clWindowText, -11, 8, 0};
    FontSetting callsSpottedFont{QStringLiteral("Courier New"), clWindowText, -11, 8, FontSetting::Bold};
    FontSetting spottersFont{QStringLiteral("Courier New"), clWindowText, -11, 8, FontSetting::Bold};

    QString chosenHost;   // the chosen node
    QStringList hostList; // the host list
    bool alertPanelShown = false; // "Show DX Alert panel"
    bool addTu = false;   // "Add TU"
    // The DX alert panel
    QString alertPanelCall;
    QString alertPanelFrequency;
    QString alertPanelComment;
    bool autoAlert = false; // "Auto alert"
    bool wwffAlert = false; // menu "Scenarios" > "WWFF Alert "
    int alarmHour = 0;      // alarm clock hours
    int alarmMinute = 0;    // alarm clock minutes

    // Other windows' places
    WindowPlace userDialogPlace;
    WindowPlace settingsWindowPlace;
    WindowPlace aboutBoxPlace;
    WindowPlace timersWindowPlace;
    WindowPlace debugWindowPlace;
};

} // namespace kyv
