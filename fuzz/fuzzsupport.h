#pragma once

// What every fuzz target shares: a core with fake prompt and clock in a folder of its own, the
// input split at marker bytes, and a check that stops the run (libFuzzer then keeps the input
// as a finding).

#include "clustercore.h"
#include "config/inifile.h"
#include "../tests/fakes.h"

#include <QList>
#include <QTemporaryDir>

#include <memory>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace kyv::fuzz {

// Bytes that a target reads as "cut here" rather than as data.
inline constexpr char cutMarker = char(0xFE);
inline constexpr char pauseMarker = char(0xFD);

inline QList<QByteArray> split(const uint8_t *data, size_t size, char marker)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split(marker);
}

// The program with a fake prompt and clock in a folder of its own.
struct FuzzCore
{
    static const QString &folder()
    {
        static QTemporaryDir dir;
        static const QString path = dir.path();
        return path;
    }

    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, folder()};

    // Building a program is most of an input's time: a target builds one per slot for the
    // whole run and takes it back to its starting state for each input (the settings at their
    // defaults, every view, grid, list and counter empty, nothing held in the intake or waiting
    // to be sent). A target that compares runs keeps one program per run, so both start alike.
    static ClusterCore &reused(int slot = 0)
    {
        static std::unique_ptr<FuzzCore> programs[3];
        std::unique_ptr<FuzzCore> &p = programs[slot];
        if (!p)
            p = std::make_unique<FuzzCore>();
        p->prompt.calls.clear();
        p->prompt.notices.clear();
        p->prompt.errors.clear();
        ClusterCore &core = p->core;
        core.telnet().close();
        core.intake().endOfStream();
        core.resetSettings();
        core.router().forgetLastSpot();
        core.commands().clearEveryView();
        core.sender().dropAll();
        return core;
    }
};

// The settings file as the program would write it now.
inline QString writtenSettings(ClusterCore &core)
{
    IniFile ini;
    core.settingsFile().saveSettings(ini);
    return ini.text();
}

} // namespace kyv::fuzz
