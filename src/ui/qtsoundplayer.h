#pragma once

#include "alerts/soundplayer.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace kyv {

// Sounds through Qt Multimedia. The player is made at the first sound, so a program that never
// plays one never starts the audio back end.
class QtSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject *parent = nullptr);

    bool play(const QString &path) override;
    bool isPlaying() const override;
    QString problem() const override;

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};

} // namespace kyv
