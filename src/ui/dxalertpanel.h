#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kyv {

class ClusterSession;
class DxAnnouncer;
class LinkInterpreter;
class LogActions;
class SessionClock;
struct ControlState;
struct SessionState;
struct Settings;

// The DX alert panel under the tabs: call, frequency and comment of a spot to announce.
class DxAlertPanel : public QGroupBox
{
    Q_OBJECT
public:
    // What the panel shows and acts on.
    struct Parts
    {
        DxAnnouncer &announcer;
        ControlState &controls;
        LogActions &logActions;
        const SessionState &session;
        const Settings &settings;
        ClusterSession &cluster;
        SessionClock &clockTicker;
        LinkInterpreter &link;
    };

    DxAlertPanel(Parts parts, QWidget *parent = nullptr);

    // Takes the texts, lists and ticks from the core, and the colours from the session state.
    void refresh();

private:
    void commentsMenu(const QPoint &pos);

    Parts m_parts;
    QPushButton *m_send;
    QComboBox *m_call;
    QComboBox *m_frequency;
    QComboBox *m_comments;
    QWidget *m_options;
    QCheckBox *m_autoAlert;
    QCheckBox *m_clearAfterSend;
    QCheckBox *m_addTu;
    bool m_refreshing = false;
};

} // namespace kyv
