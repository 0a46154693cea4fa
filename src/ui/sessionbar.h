#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kyv {

class ClusterSession;
class HostList;
class Attention;
class SoundEvents;
class FlowLayout;
struct ControlState;
struct SessionState;
struct Settings;

// The host box, the port box and the button row of the session.
class SessionBar : public QWidget
{
    Q_OBJECT
public:
    // What the bar shows and acts on.
    struct Parts
    {
        ClusterSession &cluster;
        HostList &hosts;
        const ControlState &controls;
        Attention &attention;
        const SessionState &session;
        Settings &settings;
        SoundEvents &sounds;
    };

    SessionBar(Parts parts, QWidget *parent = nullptr);

    // Shows the buttons that fit the session's state.
    void adjustToolbarButtons();
    // Takes what the core holds into the boxes (after settings were loaded).
    void refresh();
    // What the Connect and Disconnect buttons do, when they are offered.
    void connectNow();
    void disconnectNow();
    bool connectable() const;
    // A widget that flows with the row, after its buttons.
    void addTrailing(QWidget *widget);

Q_SIGNALS:
    // "Settings" was clicked.
    void settingsWanted();
    // Connect or Disconnect is now offered in the other's place.
    void buttonsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSoundState();
    void hostMenu(const QPoint &pos);

    Parts m_parts;
    FlowLayout *m_layout = nullptr;
    QComboBox *m_host;
    QLineEdit *m_port;
    QPushButton *m_connect;
    QPushButton *m_disconnect;
    QPushButton *m_login;
    QPushButton *m_showDx;
    QPushButton *m_showUsers;
    QComboBox *m_custom;
    QPushButton *m_logOff;
    QPushButton *m_sound;
    std::function<void()> m_sendCustom;
};

} // namespace kyv
