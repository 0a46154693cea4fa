#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kyv {

class ClusterCore;

// The host box, the port box and the button row of the session.
class SessionBar : public QWidget
{
    Q_OBJECT
public:
    explicit SessionBar(ClusterCore &core, QWidget *parent = nullptr);

    // Shows the buttons that fit the session's state.
    void AdjustToolbarbuttons();
    // Takes what the core holds into the boxes (after settings were loaded).
    void refresh();

Q_SIGNALS:
    // "Settings" was clicked.
    void settingsWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSoundState();
    void hostMenu(const QPoint &pos);

    ClusterCore &m_core;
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
