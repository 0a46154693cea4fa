#pragma once

#include "clustercore.h"
#include "fakes.h"
#include "lastspot.h"
#include "nodelines.h"
#include "spotpathprogram.h"

namespace kyv::test {

// A program with the spot path: the whole one, or the spot path alone.
template<typename Program>
struct CoreFixtureOf
{
    FakeClock clock;
    FakePrompt prompt;
    Program core{prompt, clock};

    // Every spot its own row, as the pages keep them with merging off.
    CoreFixtureOf()
    {
        core.settings().mergeRepeats = false;
        core.settings().keepHours = 0;
        core.settings().backfill = false;
    }

    LastSpot last{core.classifier()};
    const Spot &lastSpot() const { return last.spot.value(); }

    void feed(const QByteArray &bytes) { core.intake().takeBytes(bytes); }
    QStringList terminal() const { return core.terminalText().lines(); }
    QStringList nonEmptyTerminalLines() const
    {
        QStringList out;
        for (const QString &l : terminal()) {
            if (!l.isEmpty())
                out << l;
        }
        return out;
    }
    QStringList gridRows(const SpotGrid &grid) const
    {
        QStringList out;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < gridColumnCount; ++c)
                cells << grid.cell(c, r);
            out << cells.join(u'|');
        }
        return out;
    }
};

using CoreFixture = CoreFixtureOf<ClusterCore>;
using SpotPathFixture = CoreFixtureOf<SpotPathProgram>;

} // namespace kyv::test
