#pragma once

#include <QObject>
#include <QStringList>

namespace kyv {

class ClusterSession;
class DebugLog;
struct LoggedContact;
class Attention;
struct Answer;
struct ControlState;
struct SessionState;
struct Settings;

// The DX alert panel: announcing a station to the cluster by hand, or at once when a sibling
// program reports a logged contact.
class DxAnnouncer : public QObject
{
    Q_OBJECT
public:
    DxAnnouncer(ControlState &controls, const Settings &settings, const SessionState &session, ClusterSession &cluster,
                DebugLog &debug, Attention &attention, QObject *parent = nullptr);

    static QStringList presetComments();

    void sendSpot();
    void clearPanel();
    // A spot chosen elsewhere (the band map): its call and frequency in the panel, the comment kept.
    void takeSpot(const QString &call, const QString &frequency);
    // A sibling logged a contact: the panel takes it, and "Auto alert" sends it.
    void loggedContactAlert(const LoggedContact &contact);
    // Enter or a choice in the call or comments box keeps the text in that box's list.
    void callEntered();
    void commentEntered();
    // Pop-up menu of the comments box.
    void clearComments();
    void pasteComment(const QString &clipboardText);
    // Pop-up menu of the spot grids: the last selected comment cell.
    void copyComment(const QString &gridcomments);
    // Enter in the frequency box: the top bar's frequency criterion applies again.
    void frequencyEntered();

    QStringList callItems;
    QStringList commentItems = presetComments();
    bool clearAfterSend = false; // "Clear after send"
    bool showSpotsSent = false;       // menu "Debug" > "Show" > "DX alert": each spot sent goes to the debug log
    // Shown while "Show DX Alert panel" is ticked, or after a logged contact that was not sent.
    bool panelShown = false;
    // "Show DX Alert panel": the panel and the setting that keeps it.
    void setPanelShown(bool on);
Q_SIGNALS:
    void changed();
    // The top bar's frequency criterion is to apply again, as a choice in its box would.
    void frequencyCriterionAsked();

private:
    bool maySend() const;
    // Sends, first asking for the fields still empty from this step on.
    enum class SendStep { Frequency, Call, Command };
    void sendFrom(SendStep step);
    void answered(const Answer &answer);
    static void keep(QStringList &list, const QString &text, bool sorted);

    ControlState &m_controls;
    const Settings &m_settings;
    const SessionState &m_session;
    ClusterSession &m_cluster;
    DebugLog &m_debug;
    Attention &m_attention;
};

} // namespace kyv
