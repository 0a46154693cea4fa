#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kyv {

class ClusterCore;

// The DX alert panel under the tabs: call, frequency and comment of a spot to announce.
class DxAlertPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit DxAlertPanel(ClusterCore &core, QWidget *parent = nullptr);

    // Takes the texts, lists and ticks from the core, and the colours from the session state.
    void refresh();

private:
    void commentsMenu(const QPoint &pos);

    ClusterCore &m_core;
    QPushButton *m_send;
    QComboBox *m_call;
    QComboBox *m_frequency;
    QComboBox *m_comments;
    QGroupBox *m_options;
    QCheckBox *m_autoAlert;
    QCheckBox *m_clearAfterSend;
    QCheckBox *m_addTu;
    bool m_refreshing = false;
};

} // namespace kyv
