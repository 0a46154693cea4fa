#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kyv {

class StationSetup;
struct ControlState;
struct Settings;

// The first start's setup: callsign, locator and a cluster node, then "Connect now".
class SetupDialog : public QDialog
{
    Q_OBJECT
public:
    SetupDialog(StationSetup &setup, const Settings &settings, const ControlState &controls, QWidget *parent = nullptr);

    // Shows the dialog with what the settings hold (placeholders as empty boxes).
    void start();

Q_SIGNALS:
    // "More settings..." was clicked.
    void settingsWanted();

private:
    void check();
    void connectNow();

    StationSetup &m_setup;
    const Settings &m_settings;
    const ControlState &m_controls;
    QLineEdit *m_call;
    QLineEdit *m_locator;
    QComboBox *m_node;
    QLabel *m_callProblem;
    QLabel *m_locatorProblem;
    QLabel *m_nodeInfo;
    QCheckBox *m_wsjtx;
    QPushButton *m_connect;
};

} // namespace kyv
