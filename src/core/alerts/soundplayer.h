#pragma once

#include <QString>

#include <functional>

namespace kyv {

// The audio back end: plays one file at a time and says when it is done.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Starts playing; false when the device or the file cannot be played.
    virtual bool play(const QString &path) = 0;
    virtual bool isPlaying() const = 0;
    // Why the last sound could not play, in a few words ("no audio device").
    virtual QString problem() const { return QStringLiteral("the sound device failed"); }
    // Called when a sound has ended, so that a waiting one can follow.
    std::function<void()> finished;
    // Called when the device failed after play() had started.
    std::function<void()> failed;
};

// Plays nothing: the core's player until the program gives it a real one.
class SilentPlayer final : public SoundPlayer
{
public:
    bool play(const QString &) override { return true; }
    bool isPlaying() const override { return false; }
};

} // namespace kyv
