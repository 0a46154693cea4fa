#pragma once

#include "alerts/soundplayer.h"

#include <QFileInfo>
#include <QStringList>

namespace kyv::test {

// Keeps the names of the files it is asked to play; a sound plays until end().
class FakePlayer final : public SoundPlayer
{
public:
    QStringList played;
    bool playing = false;
    bool fails = false;
    QString cause = QStringLiteral("the sound device failed");

    bool play(const QString &path) override
    {
        if (fails)
            return false;
        played << QFileInfo(path).fileName();
        playing = true;
        return true;
    }
    bool isPlaying() const override { return playing; }
    QString problem() const override { return cause; }
    void end()
    {
        playing = false;
        if (finished)
            finished();
    }
};

} // namespace kyv::test
