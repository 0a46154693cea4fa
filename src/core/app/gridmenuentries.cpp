/*
 * Builds the grids' menu from a fixed table and the last selected cell. Each row states when it
 * shows and how its caption is made; gridMenuEntries() walks the table once, testing the cell's
 * kind and filling in the call, comment or frequency. The result is a snapshot, so it has to be
 * built again after the selection or the debug switch changes.
 */
#include "gridmenuentries.h"

#include "grids/grids.h"

namespace kyv {

namespace {
// Call, Frequency and Comment depend on the kind of the selected cell, Debug on the debug switch,
// and Always on neither.
enum class Shown { Call, Frequency, Comment, Always, Debug };

struct Row
{
    const char *objectName;
    Shown shown;
    // The caption from the call, the comment and the frequency; nullptr keeps the design one.
    QString (*caption)(const QString &call, const QString &comment, const QString &frequency);
    // Used as the caption when the function pointer above is null.
    const char *designCaption;
};

// The order here is the order of the returned list. A comment cell, for example, shows
// commentsInLog, copyTextToComments and copyToLookFor, besides clearGrid, savePage and sort. The
// lambdas capture nothing, which lets them be stored as plain function pointers.
const Row kRows[] = {
    {"gridLookUpOnQrz", Shown::Call,
     [](const QString &call, const QString &, const QString &) { return QStringLiteral("Look up ") + call + QStringLiteral(" on [QRZ.com]"); },
     "Look up call [QRZ.com]"},
    {"checkInLog", Shown::Call,
     [](const QString &call, const QString &, const QString &) { return QStringLiteral("Check ") + call + QStringLiteral(" in KYV Log"); },
     "Check call in KYVLog"},
    {"commentsInLog", Shown::Comment, nullptr, "Copy to comments in KYV Log"},
    {"copyToLinkCall", Shown::Call,
     [](const QString &call, const QString &, const QString &) { return QStringLiteral("Copy ") + call + QStringLiteral(" to KYV Link call"); },
     "Copy call to KYV Link"},
    {"copyTextToComments", Shown::Comment, nullptr, "Copy to comments"},
    {"copyToAlertCall", Shown::Call,
     [](const QString &call, const QString &, const QString &) { return QStringLiteral("Copy ") + call + QStringLiteral(" to alert call list"); },
     "Copy to Alert call"},
    {"copyToLookFor", Shown::Comment,
     [](const QString &, const QString &comment, const QString &) { return QStringLiteral("Copy ") + comment + QStringLiteral(" to look for text"); },
     "Copy to \"Look for text\""},
    {"copyToSpotterCall", Shown::Call,
     [](const QString &call, const QString &, const QString &) { return QStringLiteral("Copy ") + call + QStringLiteral(" to spottercall"); },
     "Copy to Spotter Call"},
    {"copyToIgnoredSpotter", Shown::Call,
     [](const QString &call, const QString &, const QString &) { return QStringLiteral("Copy ") + call + QStringLiteral(" to ignore dx spotter"); },
     "Copy to Ignore DX spotter"},
    {"clearGrid", Shown::Always, nullptr, "Clear"},
    {"savePage", Shown::Always, nullptr, "Save page to file"},
    {"tuneRadio", Shown::Frequency,
     [](const QString &, const QString &, const QString &frequency) { return QStringLiteral("QSY to ") + frequency; },
     "QSY to frequency"},
    {"sort", Shown::Always, nullptr, "Sort"},
    {"repaint", Shown::Debug, nullptr, "Repaint"},
};
} // namespace

QList<GridMenuEntry> gridMenuEntries(const Grids &grids, bool debugOn)
{
    // Without a chosen call the word "call" stands in, giving "Look up call on [QRZ.com]".
    const QString call = grids.chosenCall.isEmpty() ? QStringLiteral("call") : grids.chosenCall;
    // Cut to 20 characters first and trimmed after, so leading blanks count towards the 20. A
    // comment that starts with 20 blanks ends up empty and gets the placeholder "comments".
    const QString cut = grids.chosenComment.left(20).trimmed();
    const QString comment = cut.isEmpty() ? QStringLiteral("comments") : cut;
    const QString &kind = grids.chosenKind;
    QList<GridMenuEntry> out;
    for (const Row &row : kRows) {
        // Stays false for a kind other than "C", "F" or "M", which leaves the Always rows and,
        // with debug on, the Debug row.
        bool shown = false;
        switch (row.shown) {
        case Shown::Call: shown = kind == u"C"; break;
        case Shown::Frequency: shown = kind == u"F"; break;
        case Shown::Comment: shown = kind == u"M"; break;
        case Shown::Always: shown = true; break;
        case Shown::Debug: shown = debugOn; break;
        }
        const QString caption = row.caption ? row.caption(call, comment, grids.chosenFrequency)
                                            : QString::fromUtf8(row.designCaption);
        // Hidden rows are added too, with shown false, so the list has the same length and order
        // at every call.
        out.append({QString::fromLatin1(row.objectName), caption, shown});
    }
    return out;
}

} // namespace kyv
