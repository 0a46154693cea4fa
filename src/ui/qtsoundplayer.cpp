/*
 * Plays a local sound file through one player, made at the first play and reused by later ones.
 * The end of a sound and errors are passed on through the finished and failed callbacks, each
 * called only if set.
 */
#include "qtsoundplayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace kyv {

QtSoundPlayer::QtSoundPlayer(QObject *parent)
    : QObject(parent)
{
}

bool QtSoundPlayer::play(const QString &path)
{
    // Tested before the player is made, so a machine without an output never creates one.
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia && finished)
                finished();
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
            if (failed)
                failed();
        });
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
    // Loading goes on after play returns, so this catches only errors already known; later ones
    // come through failed.
    return m_player->error() == QMediaPlayer::NoError;
}

bool QtSoundPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

QString QtSoundPlayer::problem() const
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return QStringLiteral("no audio device");
    if (m_player && !m_player->errorString().isEmpty())
        return m_player->errorString();
    return SoundPlayer::problem();
}

} // namespace kyv
