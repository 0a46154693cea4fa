#pragma once

#include "alerts/speaker.h"

#include <QThread>

namespace kyv {

class SpeechWorker;

// Speech through Qt TextToSpeech, which speaks through speech-dispatcher on a Linux desktop. The
// engine lives in a thread of its own: its calls to the service wait for answers, and a service
// that hangs must not hang the window. It starts at the first need, so that a program that never
// speaks never starts it.
class QtSpeaker final : public Speaker
{
    Q_OBJECT
public:
    explicit QtSpeaker(QObject *parent = nullptr);
    ~QtSpeaker() override;

    bool isAvailable() const override { return !m_failed; }
    void say(const QString &text) override;
    bool isSpeaking() const override { return m_speaking; }
    void setRate(double rate) override;
    void prepare() override;

private:
    void start();

    QThread m_thread;
    SpeechWorker *m_worker = nullptr;
    double m_rate = 0;
    bool m_failed = false;
    bool m_speaking = false;
};

} // namespace kyv
