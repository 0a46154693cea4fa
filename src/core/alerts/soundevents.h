#pragma once

#include "config/sound.h"

#include <QObject>
#include <QString>

namespace kyv {

class Attention;
class SoundPlayer;
struct Settings;

// Sounds by code: the code names a file of the settings' sound table, played when sounds are on.
// A sound never waits for another: while one plays, only the newest request waits its turn and
// older waiting ones are dropped.
class SoundEvents : public QObject
{
    Q_OBJECT
public:
    SoundEvents(Settings &settings, Attention &attention, const QString &folder);

    void setPlayer(SoundPlayer &player);
    // Where the program's own sounds are installed: a relative name missing from the program's
    // folder is looked for there.
    void setShippedFolder(const QString &folder) { m_shippedFolder = folder; }
    void playSound(kyv::Sound sound);
    void playFile(const QString &soundfile);
    // The same, with a warning when its file is missing (the events-and-timers window's).
    void playEvent(kyv::Sound sound);
    // The file a table entry names: "\" separates folders, a relative name is in the program's
    // folder or else among the shipped sounds.
    QString resolve(const QString &soundfile) const;

    // The "Sound" button: sounds on or off for the rest of the run (saved with the settings).
    void toggleSound();
    void setSoundOn(bool on);
    // Whether a table entry names a file that is there.
    bool exists(const QString &soundfile) const;

    const QString &waiting() const { return m_waiting; }
    // What the operator is told when the device fails: what happened, and what to do.
    static QString soundsOffText(const QString &cause);

Q_SIGNALS:
    // soundsOn changed, by the operator or because the sound device failed.
    void soundSwitched(bool on);
    // A sound was asked for and did not play: "<file> not found", "no audio device".
    void soundFailed(const QString &cause);

private:
    void start(const QString &path);
    static QString notFound(const QString &soundfile);
    void deviceFailed();

    Settings &m_settings;
    Attention &m_attention;
    QString m_folder;
    QString m_shippedFolder;
    SoundPlayer *m_player;
    QString m_waiting;
};

} // namespace kyv
