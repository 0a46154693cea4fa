#include "windowcommands.h"

#include "base/version.h"
#include "config/settings.h"
#include "desktop.h"
#include "diag/prompt.h"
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
NoDesktop &noDesktop()
{
    static NoDesktop desktop;
    return desktop;
}
} // namespace

WindowCommands::WindowCommands(PageViews views, Grids &grids, TabSet &tabs, ClusterSession &cluster,
                               const Settings &settings, Prompt &prompt, QObject *parent)
    : QObject(parent)
    , m_views(views)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_cluster(cluster)
    , m_settings(settings)
    , m_prompt(prompt)
    , m_desktop(&noDesktop())
{
}

void WindowCommands::clearEveryView()
{
    m_tabs.resetAllCounts();
    m_views.terminalText.clear();
    m_cluster.clearEcho();
    m_views.wwvText.clear();
    m_views.toMeText.clear();
    m_grids.alertCallGrid.setUp(m_settings.debugOn);
    for (int page = 1; page < pageCount; ++page) {
        SpotGrid *grid = m_grids.gridOfPage(Page(page));
        if (grid && grid != &m_grids.alertCallGrid)
            grid->clearRows();
    }
    m_views.callsSpotted.clear();
    m_views.dxSpotters.clear();
    Q_EMIT cleared();
}

bool WindowCommands::confirmClearAll()
{
    if (!m_prompt.askQuestion(programCaption(), QStringLiteral("Are you sure?"), false, clWindow))
        return false;
    clearEveryView();
    return true;
}

void WindowCommands::clearChosenGrid()
{
    if (tabtoclear < 1 || tabtoclear == int(Page::To) || tabtoclear == int(Page::WWV) || tabtoclear >= pageCount)
        return;
    if (SpotGrid *grid = m_grids.gridOfPage(Page(tabtoclear)))
        grid->clearRows();
    m_tabs.zeroCount(tabtoclear);
}

void WindowCommands::findInTerminal()
{
    if (!m_prompt.askQuestion(QStringLiteral("Text to find"), texttofind, true, clWindow))
        return;
    texttofind = m_prompt.userName();
    if (texttofind != last_search)
        it = 1;
    last_search = texttofind;
    const QString wanted = upperAscii(texttofind);
    if (!wanted.isEmpty()) {
        // Positions count through the whole text, a line end being one character.
        qsizetype start = 0;
        for (qsizetype line = 0; line < m_views.terminalText.size(); ++line) {
            const QString text = m_views.terminalText.line(line);
            const qsizetype from = qMax<qsizetype>(0, it - 1 - start);
            if (from <= text.size()) {
                const qsizetype at = upperAscii(text).indexOf(wanted, from);
                if (at >= 0) {
                    it = int(start + at + 2);
                    Q_EMIT foundInTerminal(line, at, wanted.size());
                    return;
                }
            }
            start += text.size() + 1;
        }
    }
    m_prompt.showError(QStringLiteral("Sorry"), texttofind + QStringLiteral(" not found!"), m_settings.errorColour);
    it = 1;
}

QUrl WindowCommands::qrzUrl(const QString &call)
{
    // Every character but letters, digits, ".", "-", "_" and "~" is escaped: the call cannot leave
    // its segment or add a query or a fragment. A call of dots alone is refused by the look-up.
    const QByteArray segment = QUrl::toPercentEncoding(call);
    return QUrl::fromEncoded(QByteArray(qrzService) + "/db/" + segment, QUrl::StrictMode);
}

void WindowCommands::lookUpOnQrz()
{
    const QString call = m_grids.chosenCall.trimmed();
    // A call of dots alone would still read as a folder step to a browser.
    if (call.isEmpty() || call.count(u'.') == call.size()) {
        m_prompt.showError(QStringLiteral("KYV Cluster error"), QStringLiteral("No call selected"), m_settings.errorColour);
        return;
    }
    m_desktop->openUrl(qrzUrl(call));
}

void WindowCommands::openManual()
{
    const QString path = QDir(m_shippedFolder).filePath(QString::fromLatin1(manualFile));
    if (!QFileInfo::exists(path)) {
        m_prompt.showError(QStringLiteral("KYV Cluster Help"), path + QStringLiteral(" not found"), m_settings.errorColour);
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
    if (n == adjustSystemTimeLink) {
        m_desktop->startProgram(target);
        return;
    }
    QByteArray address = target.toUtf8();
    // The call is one query value: it cannot add keys or a fragment.
    if (n == ft8AwardsLink)
        address += QUrl::toPercentEncoding(m_settings.myCall);
    m_desktop->openUrl(QUrl::fromEncoded(address, QUrl::TolerantMode));
}

} // namespace kyv
