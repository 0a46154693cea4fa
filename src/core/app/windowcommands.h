#pragma once

#include "pages/pageviews.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace kyv {

class ClusterSession;
class Desktop;
class Grids;
class Attention;
struct Answer;
class TabSet;
class TextView;
class ActivityList;
struct Settings;

// The main window's own commands: clearing, finding text in the terminal, the QRZ look-up.
class WindowCommands : public QObject
{
    Q_OBJECT
public:
    // The callsign service the look-ups open.
    static constexpr const char *qrzService = "https://www.qrz.com";

    WindowCommands(PageViews views, Grids &grids, TabSet &tabs, ClusterSession &cluster,
                   const Settings &settings, Attention &attention, QObject *parent = nullptr);

    void setDesktop(Desktop &desktop) { m_desktop = &desktop; }

    // Page number of the grid last pressed with the mouse: the target of the grid pop-up's "Clear".
    int tabtoclear = 0;
    QString texttofind;
    QString last_search;
    int it = 1; // 1-based position in the terminal text where the next search starts

    // Empties every view, as the start does.
    void clearEveryView();
    // "Window" > "Clear all": nothing comes back, so the operator confirms first.
    void confirmClearAll();
    // The grid pop-up's "Clear": the grid last pressed, its count zeroed.
    void clearChosenGrid();
    // Find in the terminal: asks for the text; found text is selected through the signal.
    void findInTerminal();
    void find(const QString &text);
    // The service's page of a call: the call is one path segment, whatever it holds.
    static QUrl qrzUrl(const QString &call);
    // The QRZ look-up of the last selected call.
    void lookUpOnQrz();
    // The QRZ service's home page.
    void openQrz();
    // An item of the Internet menu by its key number ("URL<n>"): the page in the browser; for
    // "FT8 awards" with the callsign added, for "Adjust system time" the program started.
    void openLink(int n);
    static constexpr int adjustSystemTimeLink = 7;
    // Where the program's own files are installed (the manual among them).
    void setShippedFolder(const QString &folder) { m_shippedFolder = folder; }
    // "Help" > "Help": the manual shipped with the program, or "Not found".
    void openManual();
    static constexpr const char *manualFile = "help/manual.html";
    static constexpr int ft8AwardsLink = 10;

Q_SIGNALS:
    // The manual is to be shown; path is its HTML file.
    void manualWanted(const QString &path);
    // Select length characters of the terminal from line, column.
    void foundInTerminal(qsizetype line, qsizetype column, qsizetype length);
    // The views under the pages lost their text (the outgoing box's is in the session).
    void cleared();

private:
    void answered(const Answer &answer);

    PageViews m_views;
    Grids &m_grids;
    TabSet &m_tabs;
    ClusterSession &m_cluster;
    const Settings &m_settings;
    Attention &m_attention;
    Desktop *m_desktop;
    QString m_shippedFolder;
};

} // namespace kyv
