#pragma once

// What every fuzz target shares: a core with fake prompt and clock in a folder of its own, the
// input split at marker bytes, and a check that stops the run (libFuzzer then keeps the input
// as a finding).

#include "clustercore.h"
#include "config/inifile.h"
#include "../tests/fakes.h"

#include <QList>
#include <QTemporaryDir>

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

// A fresh program state for one input, so that every run of an input ends the same way.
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
};

// The settings file as the program would write it now.
inline QString writtenSettings(ClusterCore &core)
{
    IniFile ini;
    core.settingsFile.WriteINIData(ini);
    return ini.text();
}

} // namespace kyv::fuzz
