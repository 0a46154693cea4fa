#pragma once

#include <QObject>
#include <QString>

class QTextToSpeech;

namespace kyv {

// The speech engine's side of QtSpeaker, in the speech thread: everything that may wait for
// speech-dispatcher happens here.
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    void open(double rate);
    void say(const QString &text);
    void setRate(double rate);

Q_SIGNALS:
    void failed(const QString &why);
    void speaking(bool on);

private:
    QTextToSpeech *m_engine = nullptr;
};

} // namespace kyv
