#include "speechworker.h"

#include <QTextToSpeech>

namespace kyv {

void SpeechWorker::open(double rate)
{
    // Only a real speech service: Qt's mock engine says nothing aloud.
    const QStringList engines = QTextToSpeech::availableEngines();
    if (!engines.contains(QStringLiteral("speechd"))) {
        Q_EMIT failed(QStringLiteral("Qt's speech-dispatcher plugin is not installed"));
        return;
    }
    m_engine = new QTextToSpeech(QStringLiteral("speechd"), this);
    if (m_engine->state() == QTextToSpeech::Error) {
        Q_EMIT failed(m_engine->errorString().isEmpty() ? QStringLiteral("speech-dispatcher does not answer")
                                                        : m_engine->errorString());
        return;
    }
    m_engine->setRate(rate);
    connect(m_engine, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { Q_EMIT speaking(state == QTextToSpeech::Speaking); });
    connect(m_engine, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString &why) { Q_EMIT failed(why); });
}

void SpeechWorker::say(const QString &text)
{
    if (!m_engine)
        return;
    m_engine->say(text);
    // An engine that says nothing (the text empty, the service gone quiet) ends it here.
    if (m_engine->state() != QTextToSpeech::Speaking)
        Q_EMIT speaking(false);
}

void SpeechWorker::setRate(double rate)
{
    if (m_engine)
        m_engine->setRate(rate);
}

} // namespace kyv
