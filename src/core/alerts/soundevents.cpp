/*
 * Decides whether a requested sound plays now, waits or is refused, and reports refusals to the
 * operator. Requests by code look up their file in the settings and go on through playFile(),
 * which either starts the player or puts the path in m_waiting. The player's finished callback
 * starts the waiting path, and its failed callback ends in deviceFailed(), which switches sounds
 * off. While soundsOn is false, requests return without a message.
 */
#include "soundevents.h"

#include "config/settings.h"
#include "diag/attention.h"
#include "soundplayer.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace kyv {

namespace {
SilentPlayer &silent()
{
    static SilentPlayer player;
    return player;
}
} // namespace

SoundEvents::SoundEvents(Settings &settings, Attention &attention, const QString &folder)
    : m_settings(settings)
    , m_attention(attention)
    , m_folder(folder)
    , m_player(&silent())
{
}

void SoundEvents::setPlayer(SoundPlayer &player)
{
    m_player = &player;
    // Both callbacks capture this, so the player must not call them after this object is gone. The
    // waiting path is taken out before start() runs, so it is not played a second time at the next
    // finish.
    player.finished = [this] {
        if (!m_waiting.isEmpty())
            start(std::exchange(m_waiting, QString()));
    };
    player.failed = [this] { deviceFailed(); };
}

// Blanks are trimmed and separators turned first, then leading slashes go until the name exists or
// has none left: "\sounds\dx.mp3" becomes "sounds/dx.mp3" unless that file is at the root. The
// program's folder wins over the shipped one, and is also the answer when neither has the file.
QString SoundEvents::resolve(const QString &soundfile) const
{
    QString name = soundfile.trimmed();
    name.replace(u'\\', u'/');
    // "\sounds\dx.mp3" was written relative to the program's drive: it is the program's folder here.
    while (name.startsWith(u'/') && !QFileInfo::exists(name))
        name.remove(0, 1);
    const QString own = QDir(m_folder).absoluteFilePath(name);
    if (m_shippedFolder.isEmpty() || QFileInfo::exists(own) || QDir::isAbsolutePath(name))
        return own;
    const QString shipped = QDir(m_shippedFolder).absoluteFilePath(name);
    return QFileInfo::exists(shipped) ? shipped : own;
}

bool SoundEvents::exists(const QString &soundfile) const
{
    // isFile() turns folders down, so an entry that names just a directory counts as missing.
    return !soundfile.trimmed().isEmpty() && QFileInfo(resolve(soundfile)).isFile();
}

void SoundEvents::playSound(Sound sound)
{
    if (!m_settings.soundsOn)
        return;
    const QString &file = m_settings.soundFile(sound);
    if (!exists(file)) {
        m_attention.error(QString(), file + QStringLiteral(" Does not exist"), m_settings.errorColour);
        Q_EMIT soundFailed(notFound(file));
        return;
    }
    playFile(file);
}

void SoundEvents::playFile(const QString &soundfile)
{
    if (!m_settings.soundsOn)
        return;
    if (!exists(soundfile)) {
        m_attention.error(QStringLiteral("Sorry"), QStringLiteral("Sound file does not exist"), m_settings.errorColour);
        Q_EMIT soundFailed(notFound(soundfile));
        return;
    }
    const QString path = resolve(soundfile);
    if (m_player->isPlaying()) {
        // The path is stored already resolved, and overwrites whatever was waiting.
        m_waiting = path;
        return;
    }
    start(path);
}

void SoundEvents::start(const QString &path)
{
    if (!m_player->play(path))
        deviceFailed();
}

void SoundEvents::deviceFailed()
{
    // Reached when play() returns false and from the player's failed callback. If both report the
    // same failure, the second finds soundsOn already false and says nothing more.
    m_waiting.clear();
    // Said once: sounds stay off until the operator switches them on again.
    if (!m_settings.soundsOn)
        return;
    setSoundOn(false);
    m_attention.error(QStringLiteral("Sound card problem"), soundsOffText(m_player->problem()), m_settings.errorColour);
    Q_EMIT soundFailed(m_player->problem());
}

QString SoundEvents::soundsOffText(const QString &cause)
{
    return QStringLiteral("A sound could not play (%1). Sounds are off: check the sound device, then switch them on "
                          "again with the Sound button.")
        .arg(cause.isEmpty() ? QStringLiteral("the sound device refused it") : cause);
}

QString SoundEvents::notFound(const QString &soundfile)
{
    return (soundfile.trimmed().isEmpty() ? QStringLiteral("no sound file set") : soundfile + QStringLiteral(" not found"));
}

void SoundEvents::toggleSound()
{
    setSoundOn(!m_settings.soundsOn);
}

void SoundEvents::setSoundOn(bool on)
{
    // No signal goes out when nothing changes. Switching off drops the waiting sound but does not
    // stop the one playing.
    if (m_settings.soundsOn == on)
        return;
    m_settings.soundsOn = on;
    if (!on)
        m_waiting.clear();
    Q_EMIT soundSwitched(on);
}

void SoundEvents::playEvent(Sound sound)
{
    if (!m_settings.soundsOn)
        return;
    // Checked ahead of playSound() so that a missing file brings this warning in place of the one
    // given there.
    if (!exists(m_settings.soundFile(sound))) {
        m_attention.error(QStringLiteral("Warning"), QStringLiteral("File does not exist"), m_settings.errorColour);
        Q_EMIT soundFailed(notFound(m_settings.soundFile(sound)));
        return;
    }
    playSound(sound);
}

} // namespace kyv
