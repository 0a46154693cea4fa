#pragma once

#include "alertgate.h"
#include "lines/spotclassifier.h"
#include "speaker.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kyv {

class Attention;
class Clock;
class Spot;
struct Settings;

// What the operator waits for, spoken: an alert call, the own call spotted, a station the log
// marks NEW or BAND, the end of a timer, as [Speech] "What" chooses. One utterance at a time; a
// newer alert takes the place of one still waiting. The marks, which a busy feed brings every few
// seconds, at most one per markGapSeconds; alert calls and the own call are never held back. A
// call is said once per band within [Notify] "Minutes", as it is notified.
class SpeechAlerts : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 markGapSeconds = 3;

    // What "What" may name, in the order the settings page shows them.
    enum class Topic { AlertCalls, OwnCall, NewEntity, NewBand, Timers };
    struct TopicName
    {
        Topic topic;
        const char *name; // as the settings file writes it
    };
    static constexpr TopicName topics[] = {
        {.topic = Topic::AlertCalls, .name = "Alert calls"},
        {.topic = Topic::OwnCall, .name = "Own call"},
        {.topic = Topic::NewEntity, .name = "NEW"},
        {.topic = Topic::NewBand, .name = "BAND"},
        {.topic = Topic::Timers, .name = "Timers"},
    };
    static bool chooses(const QString &what, Topic topic);

    SpeechAlerts(const Settings &settings, const Clock &clock, Attention &attention, QObject *parent = nullptr);
    void setSpeaker(Speaker &speaker);

    // The settings changed: the pace follows, and with speech on the service is looked for; a
    // missing one is told once.
    void apply();
    void spotNoted(kyv::Notable why, const kyv::Spot &spot);
    void timerEnded(const QString &what);
    // Says the text now, whatever "What" holds (the settings page's test).
    void sayTest();

    // A call as a speech engine should read it, one character at a time: "K 1 A B C".
    static QString spelled(const QString &call);

private:
    void applyRate();
    void say(const QString &text);
    void speakerFinished();
    void speakerFailed(const QString &why);

    const Settings &m_settings;
    const Clock &m_clock;
    Attention &m_attention;
    NoSpeaker m_silent; // until the window gives the desktop's service
    Speaker *m_speaker;
    std::optional<QString> m_waiting;
    AlertGate m_gate{m_settings, markGapSeconds, 2000};
    bool m_toldMissing = false;
    bool m_testAsked = false; // the test's answer, when the service is missing, is a notice
    QString m_missing;        // why there is no service, once known
};

} // namespace kyv
