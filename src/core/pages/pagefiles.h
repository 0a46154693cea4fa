#pragma once

#include "pages/pageviews.h"

#include "base/tabset.h"

#include <QObject>
#include <QString>

#include <functional>

namespace kyv {

class ActivityList;
class ClusterSession;
class Grids;
class Attention;
struct Answer;
class SpotClock;
class TextView;
struct Settings;
class LineSource;

// Writes what the window shows to text files: the page in front, every page at once, the
// outgoing box and the side lists. Grids are written as comma-separated rows, text views line by
// line; both in Latin-1, the node's own encoding, so that a saved terminal plays back as received.
class PageFiles : public QObject
{
    Q_OBJECT
public:
    PageFiles(PageViews views, Grids &grids, TabSet &tabs, ClusterSession &cluster, SpotClock &spot,
              const Settings &settings, Attention &attention, const QString &folder, QObject *parent = nullptr);

    static QString extensionOf(Page page);
    // dateText + " " + the page's caption as shown + its extension, "/" made "-". A page
    // without a caption, or whose name is in taken, goes by its caption in the window design.
    QString pageFileName(Page page, const QStringList &taken = {});
    // What the page's file holds.
    QByteArray pageBytes(Page page) const;
    bool writePage(Page page, const QString &fileName, QString *error = nullptr) const;

    // "Save page to file": the page in front, through the save dialog, asking before it
    // overwrites. What the file holds is taken when the operator has said where.
    void saveShownPage();
    // "Save All": the 18 pages into the program's folder, replacing what is there; stops at the
    // first page that cannot be written.
    bool saveAll(QString *error = nullptr);
    // "Save to file" of the outgoing box, of "Calls spotted" and of "DX spotters".
    void saveSentLines();
    void saveCallsSpotted();
    void saveDxSpotters();
    // "Save to file" of the debug window's log, replacing a file of that name without asking.
    void saveDebugLog(const LineSource &shownLines);

Q_SIGNALS:
    // A save through the dialog wrote its file.
    void saved(const QString &fileName);

private:
    QString dated(const QString &rest);
    void saveThroughDialog(const QString &proposed, bool askOverwrite, std::function<QByteArray()> content);
    void answered(const Answer &answer);
    void write();

    PageViews m_views;
    Grids &m_grids;
    TabSet &m_tabs;
    ClusterSession &m_cluster;
    SpotClock &m_spot;
    const Settings &m_settings;
    Attention &m_attention;
    QString m_folder;
    // The save the operator is being asked about.
    bool m_askOverwrite = false;
    QString m_chosen;
    std::function<QByteArray()> m_content;
};

} // namespace kyv
