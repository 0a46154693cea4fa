/*
 * Keeps a speech worker on its own thread and sends it each request as a queued call, so the
 * caller never waits for the speech service. The first prepare or say starts the thread; a rate
 * set earlier is stored and goes along with the opening call. The worker's signals come back to
 * this object's thread and set its flags. A failure is final: nothing is started or said after it.
 */
#include "qtspeaker.h"

#include "speechworker.h"

namespace kyv {

QtSpeaker::QtSpeaker(QObject *parent)
    : Speaker(parent)
{
    m_thread.setObjectName(QStringLiteral("speech"));
}

QtSpeaker::~QtSpeaker()
{
    if (!m_thread.isRunning())
        return;
    m_thread.quit();
    // A service that hangs keeps its thread: the program ends without it.
    if (!m_thread.wait(1000)) {
        m_thread.terminate();
        m_thread.wait(1000);
    }
}

void QtSpeaker::start()
{
    if (m_worker || m_failed)
        return;
    m_worker = new SpeechWorker;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::failed, this, [this](const QString &why) {
        m_failed = true;
        m_speaking = false;
        Q_EMIT failed(why);
    });
    connect(m_worker, &SpeechWorker::speaking, this, [this](bool on) {
        // Only a change from speaking to silent counts as an end, so a repeated "off" gives no
        // second finished.
        const bool ended = m_speaking && !on;
        m_speaking = on;
        if (ended)
            Q_EMIT finished();
    });
    m_thread.start();
    QMetaObject::invokeMethod(m_worker, [w = m_worker, rate = m_rate] { w->open(rate); }, Qt::QueuedConnection);
}

void QtSpeaker::prepare()
{
    start();
}

void QtSpeaker::say(const QString &text)
{
    start();
    if (!m_worker || m_failed)
        return;
    // Speaking from now: the next alert waits for the end of this one.
    m_speaking = true;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, text] { w->say(text); }, Qt::QueuedConnection);
}

void QtSpeaker::setRate(double rate)
{
    m_rate = rate;
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [w = m_worker, rate] { w->setRate(rate); }, Qt::QueuedConnection);
}

} // namespace kyv
