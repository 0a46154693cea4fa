#pragma once

#include "clustercore.h"
#include "fakeplayer.h"
#include "fakes.h"
#include "shippedsounds.h"

#include <QTemporaryDir>

namespace kyv::test {

// A core with the shipped sounds in its folder, sounds on, played into a fake player.
struct SoundCore
{
    QTemporaryDir dir;
    FakeClock clock;
    FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};
    FakePlayer player;

    SoundCore()
    {
        linkSounds(dir.path());
        core.sounds().setPlayer(player);
        core.settings().soundsOn = true;
        core.settings().mergeRepeats = false;
    }
};

} // namespace kyv::test
