/*
 * Builds the text of pages and lists and writes it to files in two ways. A save through a dialog
 * proposes a dated name, stores how to make the content, and goes on in answered() as the replies
 * come, perhaps by way of an overwrite question, ending in write(). saveAll() asks nothing and
 * writes each page straight into the folder. The dialog way keeps one pending save in m_content,
 * m_chosen and m_askOverwrite, so starting another replaces it.
 */
#include "pagefiles.h"

#include "config/atomicsave.h"
#include "config/settings.h"
#include "diag/attention.h"
#include "grids/gridcsv.h"
#include "grids/grids.h"
#include "lines/activitylist.h"
#include "lines/textview.h"
#include "session/clustersession.h"
#include "spot/spotclock.h"

#include <QDir>
#include <QFileInfo>

namespace kyv {

namespace {
const QString kSaveFilters = QStringLiteral("All files (*.*);;Hosts files (*.ini);;Text files (*.txt)");

QByteArray linesText(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QByteArray viewText(const LineSource &view)
{
    QByteArray out;
    for (qsizetype i = 0; i < view.size(); ++i) {
        out += view.line(i).toUtf8();
        out += "\r\n";
    }
    return out;
}
} // namespace

PageFiles::PageFiles(PageViews views, Grids &grids, TabSet &tabs, ClusterSession &cluster, SpotClock &spot,
                     const Settings &settings, Attention &attention, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_views(views)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_cluster(cluster)
    , m_spot(spot)
    , m_settings(settings)
    , m_attention(attention)
    , m_folder(folder)
{
    connect(&m_attention, &Attention::answered, this, &PageFiles::answered);
}

// Must agree with pageBytes(): the pages named here are saved as plain lines, the others as the
// CSV of their grid.
QString PageFiles::extensionOf(Page page)
{
    switch (page) {
    case Page::Terminal:
    case Page::To:
    case Page::WWV:
        return QStringLiteral(".txt");
    default:
        return QStringLiteral(".csv");
    }
}

QString PageFiles::dated(const QString &rest)
{
    m_spot.takeDate();
    QString name = m_spot.dateText + u' ' + rest;
    // A slash in the date or the caption would read as a folder: a caption A/B is saved as A-B.
    name.replace(u'/', u'-');
    return name;
}

// Tries the caption, the design caption, then that with the page number, and takes the first name
// not in taken. Names that differ only in case count as one file.
QString PageFiles::pageFileName(Page page, const QStringList &taken)
{
    // The caption without its count: each save writes over the files of the last.
    const QString &caption = m_tabs.tabCaptions[size_t(page)];
    const QString base = TabSet::designCaption(int(page));
    // Two pages may show the same caption; the design captions differ, the page number is a last resort.
    const QString candidates[] = {caption.trimmed().isEmpty() ? QString() : caption, base,
                                  base + QStringLiteral(" (page %1)").arg(int(page))};
    QString name;
    for (const QString &candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        name = dated(candidate + extensionOf(page));
        if (!taken.contains(name, Qt::CaseInsensitive))
            break;
    }
    return name;
}

QByteArray PageFiles::pageBytes(Page page) const
{
    switch (page) {
    case Page::Terminal:
        return viewText(m_views.terminalText);
    case Page::To:
        return viewText(m_views.toMeText);
    case Page::WWV:
        return viewText(m_views.wwvText);
    default:
        break;
    }
    const SpotGrid *grid = m_grids.gridOfPage(page);
    // A page without a grid gives no bytes, so its file is written empty.
    return grid ? csvOf(*grid) : QByteArray();
}

bool PageFiles::writePage(Page page, const QString &fileName, QString *error) const
{
    return saveAtomically(fileName, pageBytes(page), error);
}

void PageFiles::saveThroughDialog(const QString &proposed, bool askOverwrite, std::function<QByteArray()> content)
{
    // Stored before asking, because answered() needs both. The content is a function run at
    // writing time, so lines added while the dialog is open are included.
    m_askOverwrite = askOverwrite;
    m_content = std::move(content);
    m_attention.ask(Ask::saveFile(Question::PageFile, QDir(m_folder).filePath(proposed), kSaveFilters));
}

// The question is checked first because m_attention is shared. A cancel, an empty name or a
// refused overwrite ends without writing.
void PageFiles::answered(const Answer &answer)
{
    if (answer.question == Question::PageFile && answer.yes && !answer.text.isEmpty()) {
        m_chosen = answer.text;
        if (!m_askOverwrite || !QFileInfo::exists(m_chosen)) {
            write();
            return;
        }
        m_attention.ask(Ask::confirm(Question::Overwrite, QStringLiteral("Warning"),
                                     QFileInfo(m_chosen).fileName() + QStringLiteral(" will be overwritten"),
                                     m_settings.errorColour));
        return;
    }
    if (answer.question == Question::Overwrite && answer.yes)
        write();
}

void PageFiles::write()
{
    QString error;
    if (m_content && saveAtomically(m_chosen, m_content(), &error)) {
        Q_EMIT saved(m_chosen);
        return;
    }
    m_attention.error(QStringLiteral("KYV Cluster error"), m_chosen + QStringLiteral(": ") + error, m_settings.errorColour);
}

void PageFiles::saveShownPage()
{
    // Fixed when the save begins: changing tabs while the dialog is open does not change which
    // page is written.
    const Page page = Page(m_tabs.shownPage());
    saveThroughDialog(pageFileName(page), true, [this, page] { return pageBytes(page); });
}

// Stops at the first failure and leaves the files already written in place.
bool PageFiles::saveAll(QString *error)
{
    QStringList written;
    for (int page = 0; page < pageCount; ++page) {
        // Passing the names so far keeps two pages with the same caption apart: the second falls
        // back to its design caption.
        written << pageFileName(Page(page), written);
        const QString name = QDir(m_folder).filePath(written.back());
        QString reason;
        if (!writePage(Page(page), name, &reason)) {
            if (error)
                *error = name + QStringLiteral(": ") + reason;
            return false;
        }
    }
    return true;
}

void PageFiles::saveSentLines()
{
    saveThroughDialog(dated(QStringLiteral("Outgoing.txt")), true, [this] {
        QStringList lines = m_cluster.echoText.split(u'\n');
        // Text that ends in a newline splits into one extra empty entry, which would be saved as a
        // blank line.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return linesText(lines);
    });
}

void PageFiles::saveCallsSpotted()
{
    saveThroughDialog(dated(QStringLiteral("calls.txt")), false,
                             [this] { return linesText(m_views.callsSpotted.entries()); });
}

// The lambda holds shownLines by reference until the reply, so the source must outlive the dialog.
void PageFiles::saveDebugLog(const LineSource &shownLines)
{
    saveThroughDialog(dated(QStringLiteral("Debug.txt")), false, [&shownLines] { return viewText(shownLines); });
}

void PageFiles::saveDxSpotters()
{
    saveThroughDialog(dated(QStringLiteral("grids.txt")), false,
                             [this] { return linesText(m_views.dxSpotters.entries()); });
}

} // namespace kyv
