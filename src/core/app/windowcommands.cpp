/*
 * Carries out the main window's commands on the views, grids and tab counters, and opens web pages
 * through the desktop. Commands that need the operator's word work in two halves:
 * confirmClearAll() and findInTerminal() only ask through Attention, and answered() does the work
 * when the reply arrives. Repeated searches share texttofind, last_search and it, which carry the
 * position from one find to the next. Results that a window must show leave as signals.
 */
#include "windowcommands.h"

#include "base/version.h"
#include "config/settings.h"
#include "desktop.h"
#include "diag/attention.h"
#include "grids/grids.h"
#include "lines/activitylist.h"
#include "base/tabset.h"
#include "lines/textview.h"
#include "session/clustersession.h"
#include "spot/spottext.h"

#include <QDir>
#include <QFileInfo>

namespace kyv {

namespace {
// Stands in until setDesktop() is called, so m_desktop is never null and the commands use it
// without a check.
NoDesktop &noDesktop()
{
    static NoDesktop desktop;
    return desktop;
}
} // namespace

WindowCommands::WindowCommands(PageViews views, Grids &grids, TabSet &tabs, ClusterSession &cluster,
                               const Settings &settings, Attention &attention, QObject *parent)
    : QObject(parent)
    , m_views(views)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_cluster(cluster)
    , m_settings(settings)
    , m_attention(attention)
    , m_desktop(&noDesktop())
{
    connect(&m_attention, &Attention::answered, this, &WindowCommands::answered);
}

void WindowCommands::clearEveryView()
{
    m_tabs.resetAllCounts();
    m_views.terminalText.clear();
    m_cluster.clearEcho();
    m_views.wwvText.clear();
    m_views.toMeText.clear();
    // This grid is set up anew instead of just emptied, and the loop below therefore skips it.
    m_grids.alertCallGrid.setUp(m_settings.debugOn);
    for (int page = 1; page < pageCount; ++page) {
        // A page may have no grid, hence the null check. Page 0, the terminal, is left out because
        // its text was cleared above.
        SpotGrid *grid = m_grids.gridOfPage(Page(page));
        if (grid && grid != &m_grids.alertCallGrid)
            grid->clearRows();
    }
    m_views.callsSpotted.clear();
    m_views.dxSpotters.clear();
    Q_EMIT cleared();
}

void WindowCommands::confirmClearAll()
{
    m_attention.ask(Ask::confirm(Question::ClearAll, programCaption(), QStringLiteral("Are you sure?"), clWindow));
}

// The question's kind tells what to do; kinds not named here are ignored, and so is any answer
// other than yes.
void WindowCommands::answered(const Answer &answer)
{
    if (!answer.yes)
        return;
    if (answer.question == Question::ClearAll)
        clearEveryView();
    else if (answer.question == Question::FindText)
        find(answer.text);
}

void WindowCommands::clearChosenGrid()
{
    // The range check also guards the cast to Page below. The starting value 0 is the terminal, so
    // nothing happens before a grid has been pressed.
    if (tabtoclear < 1 || tabtoclear == int(Page::To) || tabtoclear == int(Page::WWV) || tabtoclear >= pageCount)
        return;
    if (SpotGrid *grid = m_grids.gridOfPage(Page(tabtoclear)))
        grid->clearRows();
    m_tabs.zeroCount(tabtoclear);
}

void WindowCommands::findInTerminal()
{
    // The last search text goes along with the question; the search itself starts from answered().
    m_attention.ask(Ask::typed(Question::FindText, QStringLiteral("Text to find"), texttofind, clWindow));
}

void WindowCommands::find(const QString &text)
{
    texttofind = text;
    // The comparison is made on the text as typed, so changing only its case also restarts from
    // the top, although the matching ignores case.
    if (texttofind != last_search)
        it = 1;
    last_search = texttofind;
    const QString wanted = upperAscii(texttofind);
    if (!wanted.isEmpty()) {
        // Positions count through the whole text, a line end being one character.
        qsizetype start = 0;
        for (qsizetype line = 0; line < m_views.terminalText.size(); ++line) {
            const QString lineText = m_views.terminalText.line(line);
            // Turns the position in the whole text into a column of this line. With it = 8 and a
            // line starting at offset 4, the search begins at column 3; a line that starts after
            // the position is searched from column 0.
            const qsizetype from = qMax<qsizetype>(0, it - 1 - start);
            // A start beyond the line's end means the line was already passed; its length must
            // still be added to start.
            if (from <= lineText.size()) {
                const qsizetype at = upperAscii(lineText).indexOf(wanted, from);
                if (at >= 0) {
                    // One to turn the offset into a 1-based position, one to step past the match's
                    // first character, so overlapping matches are found too: "aa" in "aaa" is
                    // found at 0, then at 1.
                    it = int(start + at + 2);
                    Q_EMIT foundInTerminal(line, at, wanted.size());
                    return;
                }
            }
            start += lineText.size() + 1;
        }
    }
    m_attention.error(QStringLiteral("Sorry"), texttofind + QStringLiteral(" not found!"), m_settings.errorColour);
    // Going back to the top lets the same search wrap round after this message. An empty text ends
    // up here as well.
    it = 1;
}

QUrl WindowCommands::qrzUrl(const QString &call)
{
    // Every character but letters, digits, ".", "-", "_" and "~" is escaped: the call cannot leave
    // its segment or add a query or a fragment. A call of dots alone is refused by the look-up.
    const QByteArray segment = QUrl::toPercentEncoding(call);
    // The slash of a portable call is escaped too: "DL1ABC/P" ends the address as
    // "/db/DL1ABC%2FP".
    return QUrl::fromEncoded(QByteArray(qrzService) + "/db/" + segment, QUrl::StrictMode);
}

void WindowCommands::lookUpOnQrz()
{
    const QString call = m_grids.chosenCall.trimmed();
    // A call of dots alone would still read as a folder step to a browser.
    if (call.isEmpty() || call.count(u'.') == call.size()) {
        m_attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("No call selected"), m_settings.errorColour);
        return;
    }
    m_desktop->openUrl(qrzUrl(call));
}

void WindowCommands::openManual()
{
    // setShippedFolder() has to come first, as the path is built from that folder.
    const QString path = QDir(m_shippedFolder).filePath(QString::fromLatin1(manualFile));
    if (!QFileInfo::exists(path)) {
        m_attention.error(QStringLiteral("KYV Cluster Help"), path + QStringLiteral(" not found"), m_settings.errorColour);
        return;
    }
    Q_EMIT manualWanted(path);
}

void WindowCommands::openQrz()
{
    m_desktop->openUrl(QUrl(QString::fromLatin1(qrzService)));
}

void WindowCommands::openLink(int n)
{
    if (n < 0 || n >= int(m_settings.links.size()))
        return;
    const QString &target = m_settings.links[size_t(n)].address;
    // This entry's address names a program, so it goes to startProgram as it stands and is not
    // parsed as a URL.
    if (n == adjustSystemTimeLink) {
        m_desktop->startProgram(target);
        return;
    }
    // The callsign is appended directly, so the stored address of that link must end where the
    // value belongs: one ending in "call=" becomes "call=DL1ABC%2FP".
    QByteArray address = target.toUtf8();
    // The call is one query value: it cannot add keys or a fragment.
    if (n == ft8AwardsLink)
        address += QUrl::toPercentEncoding(m_settings.myCall);
    m_desktop->openUrl(QUrl::fromEncoded(address, QUrl::TolerantMode));
}

} // namespace kyv
