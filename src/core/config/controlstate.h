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
    WindowPlace FormCluster{50, 50, 1100, 700};
    int GroupBox7Height = 74; // the "Outgoing" box
    FontSetting Memo1Font{QStringLiteral("Courier New"), clWindowText, -12, 9, 0};
    FontSetting StringGridallFont{QStringLiteral("Courier New"), clWindowText, -11, 8, 0};
    FontSetting ListBox1Font{QStringLiteral("Courier New"), clWindowText, -11, 8, FontSetting::Bold};
    FontSetting ListBox2Font{QStringLiteral("Courier New"), clWindowText, -11, 8, FontSetting::Bold};

    QString ComboBoxHost; // the chosen node
    QStringList ComboBoxHostItems; // the host list
    bool DXAlert = false; // "Show DX Alert panel"
    bool CheckBoxTU = false; // "Add TU"
    // The DX alert panel
    QString ComboBoxcall;
    QString ComboBoxfrequency1;
    QString ComboBoxcomments;
    bool CheckBox3 = false; // "Auto alert"
    bool WWFFAlert1 = false; // menu "Scenarios" > "WWFF Alert "
    int SpinEdit4 = 0; // alarm clock hours
    int SpinEdit5 = 0; // alarm clock minutes

    // Other windows' places
    WindowPlace FormUserdialog;
    WindowPlace FormSettings;
    WindowPlace AboutBox;
    WindowPlace Formtimers;
    WindowPlace FormDebug;
};

} // namespace kyv
