// The node's byte stream, cut into blocks where the input holds 0xFE (0xFD: a cut followed by a
// pause long enough to end a held line), through the intake and the router into the grids.
// Invariants: no line handed on exceeds the cap; cutting the stream only at points where a cut
// cannot matter (after a line end, or between two letters or digits that do not begin a line the
// node always starts afresh) gives exactly the lines and rows of the stream taken whole.
#include "fuzzsupport.h"

#include "grids/grids.h"
#include "grids/spotrow.h"
#include "lines/lineintake.h"
#include "lines/textview.h"

#include <vector>

using namespace kyv;

namespace {

struct Cut
{
    qsizetype at;
    bool pause;
    bool operator==(const Cut &) const = default;
};

// A grid row as stored: the shown columns are worked out from it.
struct StoredRow
{
    quint32 heardAt;
    quint32 flags;
    SpotRow::Cells cells;
    bool operator==(const StoredRow &) const = default;
};

struct Result
{
    QStringList terminal;
    std::vector<StoredRow> all;
    bool operator==(const Result &) const = default;
};

Result run(int program, const QByteArray &stream, const std::vector<Cut> &cuts)
{
    ClusterCore &core = fuzz::FuzzCore::reused(program);
    LineIntake &intake = core.intake();
    qsizetype from = 0;
    for (const Cut &cut : cuts) {
        intake.takeBytes(stream.mid(from, cut.at - from));
        if (cut.pause)
            intake.flushFragment();
        from = cut.at;
    }
    intake.takeBytes(stream.mid(from));
    intake.flushFragment();

    Result r;
    r.terminal = core.terminalText().lines();
    for (const QString &line : std::as_const(r.terminal))
        FUZZ_REQUIRE(line.size() <= LineIntake::maxFragment);
    const SpotGrid &all = core.grids().allGrid;
    r.all.reserve(size_t(all.rowCount()));
    for (int row = 0; row < all.rowCount(); ++row)
        r.all.push_back({.heardAt = all.heardAt(row), .flags = all.flagsAt(row), .cells = all.row(row).cells()});
    return r;
}

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool cutCannotMatter(const QByteArray &stream, qsizetype at)
{
    if (at <= 0 || at >= stream.size())
        return true;
    const char before = stream[at - 1];
    const char after = stream[at];
    if (before == '\n')
        return true;
    // Letters that may begin "DX de ", "WWV de ", "WCY de " or "To " are left out.
    return isWordChar(before) && isWordChar(after) && after != 'D' && after != 'W' && after != 'T';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray stream;
    std::vector<Cut> cuts;
    for (size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == fuzz::cutMarker || c == fuzz::pauseMarker)
            cuts.push_back({stream.size(), c == fuzz::pauseMarker});
        else
            stream += c;
    }
    const Result whole = run(0, stream, {});
    if (cuts.empty())
        return 0;
    std::vector<Cut> harmless;
    for (const Cut &cut : cuts) {
        if (cutCannotMatter(stream, cut.at))
            harmless.push_back({cut.at, cut.pause && cut.at > 0 && stream[cut.at - 1] == '\n'});
    }
    // A run the same as one made already is not made again.
    if (!harmless.empty())
        FUZZ_REQUIRE(run(1, stream, harmless) == whole);
    if (harmless != cuts)
        run(2, stream, cuts);
    return 0;
}
