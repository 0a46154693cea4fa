#pragma once

#include "alerts/speaker.h"

class QTextToSpeech;

namespace kyv {

// Speech through Qt TextToSpeech, which speaks through speech-dispatcher on a Linux desktop.
// The engine is made at the first need, so that a program that never speaks never starts it.
class QtSpeaker final : public Speaker
{
    Q_OBJECT
public:
    explicit QtSpeaker(QObject *parent = nullptr);

    bool isAvailable() const override;
    QString why() const override;
    void say(const QString &text) override;
    bool isSpeaking() const override;
    void setRate(double rate) override;

private:
    QTextToSpeech *engine() const;

    mutable QTextToSpeech *m_engine = nullptr;
    double m_rate = 0;
};

} // namespace kyv
