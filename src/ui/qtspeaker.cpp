#include "qtspeaker.h"

#include <QTextToSpeech>

namespace kyv {

QtSpeaker::QtSpeaker(QObject *parent)
    : Speaker(parent)
{
}

QTextToSpeech *QtSpeaker::engine() const
{
    if (m_engine)
        return m_engine;
    // Only a real speech service: Qt's mock engine says nothing aloud.
    const QStringList engines = QTextToSpeech::availableEngines();
    const QString chosen = engines.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd")
                           : engines.isEmpty()                            ? QString()
                                                                          : engines.first();
    if (chosen.isEmpty() || chosen == u"mock")
        return nullptr;
    auto *self = const_cast<QtSpeaker *>(this);
    m_engine = new QTextToSpeech(chosen, self);
    m_engine->setRate(m_rate);
    connect(m_engine, &QTextToSpeech::stateChanged, self, [self](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready)
            Q_EMIT self->finished();
    });
    return m_engine;
}

bool QtSpeaker::isAvailable() const
{
    const QTextToSpeech *e = engine();
    return e && e->state() != QTextToSpeech::Error;
}

QString QtSpeaker::why() const
{
    const QTextToSpeech *e = engine();
    if (!e)
        return QStringLiteral("no speech engine is installed");
    return e->errorString().isEmpty() ? QStringLiteral("the speech service failed") : e->errorString();
}

void QtSpeaker::say(const QString &text)
{
    if (QTextToSpeech *e = engine())
        e->say(text);
}

bool QtSpeaker::isSpeaking() const
{
    const QTextToSpeech *e = m_engine;
    return e && e->state() == QTextToSpeech::Speaking;
}

void QtSpeaker::setRate(double rate)
{
    m_rate = rate;
    if (m_engine)
        m_engine->setRate(rate);
}

} // namespace kyv
