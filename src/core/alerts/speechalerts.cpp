/*
 * Words alerts for speech and passes them to a Speaker one at a time. A spot is mapped to a topic,
 * checked against the settings and m_gate, and then phrased; timers skip the gate, and the test
 * skips the settings' choice as well. All of them end in say(), which speaks at once or fills the
 * single m_waiting slot that speakerFinished() empties. When the speaker reports that it is
 * missing, speakerFailed() drops the waiting text and decides whether to tell the operator.
 */
#include "speechalerts.h"

#include "config/settings.h"
#include "diag/attention.h"
#include "speaker.h"
#include "spot/clock.h"
#include "spot/spot.h"

namespace kyv {

namespace {

// An empty result means the reason is not spoken, as with the look-for text. The last return
// covers a value outside the enum.
std::optional<SpeechAlerts::Topic> topicOf(Notable why)
{
    switch (why) {
    case Notable::AlertCall: return SpeechAlerts::Topic::AlertCalls;
    case Notable::OwnCall: return SpeechAlerts::Topic::OwnCall;
    case Notable::NewEntity: return SpeechAlerts::Topic::NewEntity;
    case Notable::NewBand: return SpeechAlerts::Topic::NewBand;
    case Notable::LookFor: return std::nullopt;
    }
    return std::nullopt;
}

QString bandWords(const Spot &spot)
{
    const QString band = spot.bandName();
    if (band.isEmpty())
        return {};
    // "70c" is 70 centimetres; the rest count metres.
    return band.endsWith(u'c') ? band.chopped(1) + QStringLiteral(" centimetres") : band + QStringLiteral(" metres");
}

} // namespace

SpeechAlerts::SpeechAlerts(const Settings &settings, const Clock &clock, Attention &attention, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_attention(attention)
    , m_speaker(&m_silent)
{
    // m_speaker already points at m_silent, because setSpeaker() first disconnects from the
    // current speaker.
    setSpeaker(m_silent);
}

void SpeechAlerts::setSpeaker(Speaker &speaker)
{
    disconnect(m_speaker, nullptr, this, nullptr);
    m_speaker = &speaker;
    // Connected before apply(), since prepare() may emit failed() before it returns, as NoSpeaker
    // does.
    connect(m_speaker, &Speaker::finished, this, &SpeechAlerts::speakerFinished);
    connect(m_speaker, &Speaker::failed, this, &SpeechAlerts::speakerFailed);
    apply();
}

// Whole names are compared, ignoring case and the blanks around them: " new , Timers" chooses
// NewEntity and Timers, while "NEW one" chooses nothing.
bool SpeechAlerts::chooses(const QString &what, Topic topic)
{
    for (const TopicName &t : topics) {
        if (t.topic != topic)
            continue;
        const QStringList chosen = what.split(u',');
        return std::any_of(chosen.cbegin(), chosen.cend(), [&](const QString &name) {
            return name.trimmed().compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0;
        });
    }
    return false;
}

void SpeechAlerts::applyRate()
{
    // The setting counts in tenths: after clamping to the bounds, 5 becomes 0.5.
    m_speaker->setRate(qBound(Settings::speechRateBounds.low, m_settings.speechRate, Settings::speechRateBounds.high)
                       / 10.0);
}

void SpeechAlerts::apply()
{
    applyRate();
    if (m_settings.speechEnabled)
        m_speaker->prepare();
}

void SpeechAlerts::speakerFailed(const QString &why)
{
    m_waiting.reset();
    m_missing = why;
    // With speech off the first exchange is not reached, so m_toldMissing stays unspent and only a
    // requested test brings the notice.
    const bool tell = (m_settings.speechEnabled && !std::exchange(m_toldMissing, true)) || std::exchange(m_testAsked, false);
    if (!tell)
        return;
    m_attention.notice(QStringLiteral("Speech"),
                       QStringLiteral("No speech service (%1): spoken alerts are silent. Install speech-dispatcher, "
                                      "then start the program again.")
                           .arg(why),
                       m_settings.errorColour);
}

QString SpeechAlerts::spelled(const QString &call)
{
    QString out;
    for (const QChar c : call) {
        if (!out.isEmpty())
            out += u' ';
        out += c == u'/' ? QStringLiteral("stroke") : QString(c);
    }
    return out;
}

void SpeechAlerts::spotNoted(Notable why, const Spot &spot)
{
    const std::optional<Topic> topic = topicOf(why);
    // These checks come before the gate, so a spot that would not be spoken anyway never reaches
    // admit().
    if (!m_settings.speechEnabled || !topic || spot.call().isEmpty() || !chooses(m_settings.speechWhat, *topic))
        return;
    const quint32 now = quint32(m_clock.currentUtc().toSecsSinceEpoch());
    const bool mark = *topic == Topic::NewEntity || *topic == Topic::NewBand;
    if (!m_gate.admit(spot.call(), spot.bandName(), now, mark))
        return;

    const QString call = spelled(spot.call());
    const QString band = bandWords(spot);
    const QString onBand = band.isEmpty() ? QString() : QStringLiteral(", ") + band;
    switch (*topic) {
    case Topic::AlertCalls: say(QStringLiteral("Alert call ") + call + onBand + QStringLiteral(", ") + spot.frequencyText()); break;
    // Here the spotter is spelled out, not the spotted call, which is the operator's own.
    case Topic::OwnCall:
        say(QStringLiteral("Your call spotted by ") + spelled(spot.spotter()) + QStringLiteral(", ") + spot.frequencyText());
        break;
    case Topic::NewEntity: say(QStringLiteral("New one, ") + call + onBand); break;
    case Topic::NewBand: say(QStringLiteral("New band, ") + call + onBand); break;
    // topicOf() never yields Timers; timerEnded() speaks for that topic.
    case Topic::Timers: break;
    }
}

void SpeechAlerts::timerEnded(const QString &what)
{
    if (m_settings.speechEnabled && chooses(m_settings.speechWhat, Topic::Timers))
        say(QStringLiteral("Timer, ") + what);
}

void SpeechAlerts::sayTest()
{
    applyRate();
    if (!m_speaker->isAvailable()) {
        // Asked for, a missing service is told again.
        m_testAsked = true;
        if (m_missing.isEmpty())
            m_speaker->prepare();
        else
            speakerFailed(m_missing);
        return;
    }
    say(QStringLiteral("KYV Cluster. Alert call ") + spelled(QStringLiteral("K1ABC")) + QStringLiteral(", 20 metres"));
}

void SpeechAlerts::say(const QString &text)
{
    if (!m_speaker->isAvailable())
        return;
    if (m_speaker->isSpeaking()) {
        m_waiting = text; // a newer alert takes the waiting one's place
        return;
    }
    m_speaker->say(text);
}

void SpeechAlerts::speakerFinished()
{
    // If something else is being spoken by now, the waiting text stays for the next finished
    // signal. The slot is emptied before say() is entered, so a text is not spoken twice.
    if (m_waiting && !m_speaker->isSpeaking())
        m_speaker->say(*std::exchange(m_waiting, std::nullopt));
}

} // namespace kyv
