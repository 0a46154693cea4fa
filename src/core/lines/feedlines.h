#pragma once

#include "linesink.h"

namespace kyv {

class DebugLog;
class LineRouter;

// The lines of the second feed: its spots join the first session's on the grids, marked as its
// own; the rest (its banner and prompts) only goes to the debug log, so that the terminal stays
// the conversation with the node that takes commands.
class FeedLines : public LineSink
{
public:
    FeedLines(LineRouter &router, DebugLog &debug);
    void takeLine(const QString &linestring) override;

private:
    LineRouter &m_router;
    DebugLog &m_debug;
};

} // namespace kyv
