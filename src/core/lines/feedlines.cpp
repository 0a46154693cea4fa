/*
 * Passes lines that begin with exactly "DX de" to the router as second-feed spots and writes the
 * others to the debug log.
 */
#include "feedlines.h"

#include "diag/debuglog.h"
#include "linerouter.h"

namespace kyv {

FeedLines::FeedLines(LineRouter &router, DebugLog &debug)
    : m_router(router)
    , m_debug(debug)
{
}

void FeedLines::takeLine(const QString &linestring)
{
    if (linestring.startsWith(u"DX de")) {
        m_router.secondFeedSpot(linestring);
        return;
    }
    m_debug.note(5, QStringLiteral("Feed 2"), linestring);
}

} // namespace kyv
