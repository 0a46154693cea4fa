#include "clustercore.h"

#include "base/version.h"
#include "config/inifile.h"
#include "config/listfile.h"
#include "criteria/cellrenderer.h"
#include "grids/rowneed.h"
#include "link/linkmessages.h"
#include "spot/spotgeography.h"
#include "spot/spottext.h"

#include <QDir>

namespace kyv {

namespace {
const QString kAlertCallsFile = QStringLiteral("AlercallsFile.txt");
}

ClusterCore::ClusterCore(Prompt &prompt_, Clock &clock_, const QString &folder_)
    : m_prompt(prompt_)
    , m_clock(clock_)
    , m_folder(folder_.isEmpty() ? QDir::currentPath() : folder_)
{
    resetSettings();
    // The captions the pages show until the settings are loaded.
    const std::pair<Page, const char *> first[] = {
        {Page::Terminal, "Terminal"},     {Page::All, "All"},
        {Page::DigitalMode, "Digital mode"}, {Page::AlertCalls, "Alert Calls"},
        {Page::Filtered1, "Filtered-1"},  {Page::Filtered2, "Filtered-2"},
        {Page::LookFor, "Look for text"}, {Page::DXpx, "DX px"},
        {Page::SelfSpot, "Self spot"},    {Page::Spotter, "Spotter Call"},
        {Page::IgnoreDXSpotter, "Ignore Call"}, {Page::Combo, "Combination"},
        {Page::To, "To"},                 {Page::WWV, "WCY-WWV"},
        {Page::Spottedme, "My Call"}};
    for (const auto &[page, caption] : first)
        m_tabs.setBaseCaption(page, QString::fromLatin1(caption));

    wireSpotPath();
    applyKeepLimits();
    for (int p = int(Page::All); p < pageCount; ++p) {
        const Page page = Page(p);
        if (SpotGrid *grid = m_grids.gridOfPage(page)) {
            grid->setCallTip([this](const SpotRow &row) {
                return describe(row.cell(int(GridColumn::Call)), row.cell(int(GridColumn::Grid)));
            });
            grid->setPlaceOf([this](const SpotRow &row) {
                const auto w = whereaboutsOf(m_countries, m_settings.Mygrid, row.cell(int(GridColumn::Call)),
                                             row.cell(int(GridColumn::Grid)));
                if (!w)
                    return SpotPlace{};
                const auto number = [](int n) { return n < 0 ? QString() : QString::number(n); };
                return SpotPlace{w->country, w->continent, QString::number(w->cqZone), number(w->distanceKm),
                                 number(w->bearing)};
            });
            grid->setNeedOf([this](const SpotRow &row) { return needOfRow(m_worked, row); });
            QObject::connect(&m_logFile, &LogFile::loaded, grid, &SpotGrid::marksChanged);
            grid->setLook([this, page](const SpotRow &row, int column, int rowNumber) {
                const NeedMark need = looksByNeed(column) ? needOfRow(m_worked, row) : NeedMark::None;
                return Stringriddrawcell(row, column, rowNumber, page, m_criteria, m_settings, m_bands, need);
            });
        }
    }
    // Every radio message also tunes the radio through rigctld when that is set up.
    QObject::connect(&m_sender, &UdpSender::messageGiven, &m_rig, [this](const QString &port, const QString &text) {
        static const QString tune = LinkMessages::radioTune(QString());
        if (port == m_settings.portradio && text.startsWith(tune))
            m_rig.tune(text.mid(tune.size()));
    });
    QObject::connect(&m_criteriaEditor, &CriteriaEditor::tabListChanged, &m_link, &LinkInterpreter::sendTabList);
    QObject::connect(&m_announcer, &DxAnnouncer::frequencyCriterionAsked, &m_criteriaEditor, [this] {
        const QString frequency = m_criteria.frequencyText; // a copy: choosing rewrites it
        m_criteriaEditor.choose(CriterionBox::Frequency, frequency);
    });
    // After the block being handled: the login's line follows the prompt that brought it.
    QObject::connect(&m_cluster, &ClusterSession::stateLine, &m_terminalText, &TextView::append, Qt::QueuedConnection);
}

void ClusterCore::wireSpotPath()
{
    QObject::connect(&m_telnet, &TelnetClient::dataAvailable, &m_intake, &LineIntake::takeBytes);
    QObject::connect(&m_telnet, &TelnetClient::sessionClosed, &m_intake, &LineIntake::endOfStream);
    QObject::connect(&m_router, &LineRouter::lineReceived, &m_clockTicker, &SessionClock::lineReceived);
    QObject::connect(&m_clockTicker, &SessionClock::secondStarted, &m_cluster, &ClusterSession::tick);
    QObject::connect(&m_feedTelnet, &TelnetClient::dataAvailable, &m_feedIntake, &LineIntake::takeBytes);
    QObject::connect(&m_feedTelnet, &TelnetClient::sessionClosed, &m_feedIntake, &LineIntake::endOfStream);
    QObject::connect(&m_clockTicker, &SessionClock::secondStarted, &m_feed, &FeedSession::tick);
    QObject::connect(&m_clockTicker, &SessionClock::secondPassed, &m_timers, &EventTimers::everySecond);
    // Ages turn and old rows fade in step with the clock; what old rows leave free goes back.
    QObject::connect(&m_clockTicker, &SessionClock::secondPassed, &m_clockTicker, [this] {
        m_grids.setNow(m_spot.utcSeconds());
        m_heap.tick(m_spot.utcSeconds());
    });
    // The band map marks the radio's frequency while it shows.
    QObject::connect(&m_clockTicker, &SessionClock::secondPassed, &m_rig, [this] {
        if (m_settings.bandMapVisible)
            m_rig.readFrequency();
    });
    QObject::connect(&m_rig, &RigControl::frequencyRead, &m_bandMap, &BandMapSource::setRadio);
    // Every spot that lands on "All", new or merged, counts for the band activity.
    const auto countActivity = [this](int first, int last) {
        const SpotGrid &all = m_grids.allGrid;
        for (int r = first; r <= last; ++r) {
            const SpotRow &row = all.row(r);
            bool ok = false;
            const double khz = row.khz(&ok);
            if (ok)
                m_activity.count(khz, row.cell(int(GridColumn::WhoHeardIt)), all.heardAt(r));
        }
    };
    QObject::connect(&m_grids.allGrid, &QAbstractItemModel::rowsInserted, &m_grids.allGrid,
                     [countActivity](const QModelIndex &, int first, int last) { countActivity(first, last); });
    QObject::connect(&m_grids.allGrid, &SpotGrid::rowRewritten, &m_grids.allGrid,
                     [countActivity](int r) { countActivity(r, r); });
    QObject::connect(&m_clockTicker, &SessionClock::secondPassed, &m_link, [this] {
        if (m_session.connected)
            m_link.showLinkState(QStringLiteral("KYVCluster"), LinkState::Active);
    });

    // Handed over whether or not sending is on: rigctld tunes from what is handed over.
    const auto tune = [this](const QString &frequency) {
        m_sender.sendTo(m_settings.portradio, LinkMessages::radioTune(frequency), Traffic::Spot);
    };
    QObject::connect(&m_router, &LineRouter::tuneAsked, &m_sender, tune);
    QObject::connect(&m_classifier, &SpotClassifier::tuneAsked, &m_sender, tune);
    const auto logCheck = [this](const QString &call, const QString &frequency) {
        m_logActions.sendCallToLog(call, frequency, false);
    };
    QObject::connect(&m_router, &LineRouter::logCheckAsked, &m_sender, logCheck);
    QObject::connect(&m_classifier, &SpotClassifier::logCheckAsked, &m_sender, logCheck);
    QObject::connect(&m_classifier, &SpotClassifier::classified, &m_sender,
                     [this](const Spot &spot) { m_logActions.spotHeard(spot.frequencyText()); });
    m_classifier.followPage(m_link.contestFilterTab());
    QObject::connect(&m_link, &LinkInterpreter::contestFilterTabChosen, &m_classifier, &SpotClassifier::followPage);
    QObject::connect(&m_classifier, &SpotClassifier::hitForwarded, &m_sender, [this](Page, const Spot &hit) {
        m_sender.sendTo(m_settings.Portcontest, LinkMessages::contestForward(hit.call(), hit.frequencyText()),
                                Traffic::Spot);
    });
    QObject::connect(&m_classifier, &SpotClassifier::commentSeen, &m_sender,
                     [this](const QString &call, const QString &band, const QString &comment) {
                         m_sender.sendTo(m_settings.portLog, LinkMessages::logCommentSeen(call, band, comment),
                                               Traffic::Spot);
                     });
    QObject::connect(&m_classifier, &SpotClassifier::notable, &m_notifications, &Notifications::spotNoted);
    QObject::connect(&m_timers, &EventTimers::ended, &m_notifications, &Notifications::timerEnded);
    QObject::connect(&m_intake, &LineIntake::soundAsked, &m_sounds, &SoundEvents::playSound);
    QObject::connect(&m_classifier, &SpotClassifier::soundAsked, &m_sounds, &SoundEvents::playSound);
    QObject::connect(&m_clockTicker, &SessionClock::soundAsked, &m_sounds, &SoundEvents::playSound);

    // Spots missed while away: the node lists them after each login.
    QObject::connect(&m_cluster, &ClusterSession::loginSettled, &m_cluster, [this] {
        if (!m_settings.backfill)
            return;
        const QString count = QString::number(
            qBound(Settings::backfillCountBounds.low, m_settings.backfillCount, Settings::backfillCountBounds.high));
        // Each node program lists its spots in its own command; a skimmer feed keeps none.
        const NodeKindRow *row = nodeKindRow(m_cluster.nodeKind());
        if (row && !row->showSpots)
            return;
        m_cluster.sendToNode(row ? QString::fromLatin1(row->showSpots).arg(count) : QStringLiteral("SH/DX ") + count,
                                   true);
    });
    QObject::connect(&m_link, &LinkInterpreter::nodeLineAsked, &m_cluster,
                     [this](const QString &line) { m_cluster.sendToNode(line, true); });
    QObject::connect(&m_link, &LinkInterpreter::loggedContactArrived, &m_announcer, &DxAnnouncer::loggedContactAlert);
    QObject::connect(&m_link, &LinkInterpreter::spotSendAsked, &m_announcer, &DxAnnouncer::Send);
}

void ClusterCore::setFileChooser(FileChooser &chooser)
{
    m_chooser = &chooser;
    m_pages.setFileChooser(chooser);
    m_playback.setFileChooser(chooser);
}

void ClusterCore::takeOverCriteria()
{
    // Nobody may be there at start: a missing sound is a notice, and the start goes on.
    ReceivingPrompt::Scope unattended(m_received);
    CriteriaEditor &e = m_criteriaEditor;
    const Criteria &c = m_criteria;
    e.selectBand(1, c.filtered1BandItem);
    e.selectBand(2, c.filtered2BandItem);
    const QString ignore = c.ignoredSpotterText;
    e.apply(CriterionBox::IgnoredSpotter, ignore);
    e.textChanged(CriterionBox::IgnoredSpotter, ignore);
    const QString frequency = c.frequencyText;
    e.apply(CriterionBox::Frequency, frequency);
    e.textChanged(CriterionBox::Frequency, frequency);
    e.textChanged(CriterionBox::AlertCall, c.DXAlertcall);
}

void ClusterCore::takeOverAlertCall()
{
    m_criteriaEditor.apply(CriterionBox::AlertCall, m_criteria.DXAlertcall);
}

bool ClusterCore::openListener()
{
    return m_listener.open(m_settings.PortCluster);
}

void ClusterCore::sendClosingNotices()
{
    using LinkMessages::Program;
    // What the spots asked for no longer matters; the goodbyes must go out before the end.
    m_sender.dropSpotTraffic();
    m_sender.sendTo(m_settings.portLog, LinkMessages::closing(Program::Log), Traffic::First);
    m_sender.sendTo(m_settings.portradio, LinkMessages::closing(Program::Radio), Traffic::First);
    m_sender.sendTo(m_settings.portLink, LinkMessages::closing(Program::Link), Traffic::First);
    m_sender.sendTo(m_settings.Portcontest, LinkMessages::closing(Program::Contest), Traffic::First);
}

QString ClusterCore::filePath(const QString &name) const
{
    return QDir(m_folder).absoluteFilePath(name);
}

QString ClusterCore::settingsFilePath() const
{
    return filePath(QStringLiteral("KYVCluster.ini"));
}

void ClusterCore::resetSettings()
{
    // The host list's file stays: the list read from it is written back to it at close.
    Settings fresh;
    fresh.Hostsini = std::move(m_settings.Hostsini);
    m_settings = std::move(fresh);
    m_criteria.resetOptions();
    m_bands.Default_Digital_Mode = QStringLiteral("FT8");
    m_bands.ModeLow = QStringLiteral("CW");
    m_bands.ModeHigh = QStringLiteral("SSB");
    m_bands.bandstring.clear();
    m_bands.Microwave_freqL = 144000;
    m_bands.Microwave_freqH = 999000000;
    m_criteria.myrootcall = m_settings.Mycall;
    m_logActions.forget();
    m_spot.Filedatestring.clear();
    m_spot.resetRunningTime();
    m_tabs.resetBaseCaptions({{1, QStringLiteral("All")}, {2, QStringLiteral("Digital mode")},
                            {3, QStringLiteral("Alert call")}, {6, QStringLiteral("Look for")},
                            {8, QStringLiteral("Self spot")}, {9, QStringLiteral("Spotter Px")},
                            {10, QStringLiteral("Spotter call")}, {11, QStringLiteral("Ignore call")},
                            {14, QStringLiteral("To")}, {15, QStringLiteral("WCY-WWV")}, {17, QStringLiteral("Micro")}});
}

void ClusterCore::applyKeepLimits()
{
    m_grids.applyColumns();
    // The text pages keep as many lines as a grid keeps rows.
    for (TextView *view : {&m_terminalText, &m_wwvText, &m_toMeText})
        view->setLimit(m_grids.keepRules().keepRows);
}

bool ClusterCore::loadSettings(QString *error)
{
    IniFile ini(settingsFilePath());
    if (!ini.load(error))
        return false;
    m_settingsFile.loadSettings(ini);
    applyKeepLimits();
    return true;
}

bool ClusterCore::saveSettings(QString *error)
{
    // Keys of the file that the program does not write (the band lines, a custom command) stay.
    IniFile ini(settingsFilePath());
    if (!ini.load(error))
        return false;
    m_settingsFile.saveSettings(ini);
    for (const QString &key : ini.cleanedKeys())
        m_debug.note(6, QStringLiteral("Settings"), QStringLiteral("Control characters left out of ") + key);
    return ini.save(error);
}

void ClusterCore::loadLists()
{
    if (QFile::exists(filePath(m_settings.Hostsini)))
        m_controls.hostList = readListFile(filePath(m_settings.Hostsini));
    if (QFile::exists(filePath(kAlertCallsFile)))
        m_criteria.alertCalls.setItems(readListFile(filePath(kAlertCallsFile)));
}

bool ClusterCore::saveLists(QString *error)
{
    return writeListFile(filePath(m_settings.Hostsini), m_controls.hostList, error)
        && writeListFile(filePath(kAlertCallsFile), m_criteria.alertCalls.items(), error);
}

void ClusterCore::applyStartCaptions()
{
    const auto orElse = [](const QString &text, const char *fallback) {
        return text.isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    m_criteria.myrootcall = Miscrootcall(m_settings.Mycall);
    m_bands.Str_Digital_mode = orElse(m_bands.Default_Digital_Mode.left(12), "Digital mode");
    m_tabs.setBaseCaption(Page::Spottedme, m_criteria.myrootcall);
    m_tabs.setBaseCaption(Page::AlertCalls, m_criteria.DXAlertcall);
    m_tabs.setBaseCaption(Page::LookFor, orElse(m_criteria.Lookfor_String, "Look for"));
    m_tabs.setBaseCaption(Page::Prefix, orElse(m_criteria.SpotterPrefix, "Spotter Px"));
    m_tabs.setBaseCaption(Page::Spotter, orElse(m_criteria.Spotter_Call, "Spotter call"));
    m_tabs.setBaseCaption(Page::IgnoreDXSpotter, orElse(m_criteria.ignoredSpotterText, "Ignore DX spotter"));
    m_tabs.setBaseCaption(Page::DXpx, orElse(m_criteria.DXpx, "DX Px"));
    m_tabs.setBaseCaption(Page::DigitalMode, m_bands.Str_Digital_mode);
    m_tabs.setBaseCaption(Page::Combo, QStringLiteral("Combo"));
    m_tabs.setBaseCaption(Page::Frequency, orElse(m_criteria.frequencyText, "Frequency"));
    m_criteriaEditor.showRestoredCaptions();
}

QString ClusterCore::describe(const QString &call, const QString &grid) const
{
    return describeSpot(m_countries, m_settings.Mygrid, call, grid);
}

void ClusterCore::tuneToSpot(const QString &call, const QString &frequency)
{
    m_sender.sendTo(m_settings.portradio, LinkMessages::radioTune(frequency), Traffic::Spot);
    m_announcer.takeSpot(call, frequency);
}

void ClusterCore::loadCountries()
{
    QString error;
    if (!m_countries.load(m_settings.ctyFile, &error)) {
        m_countries = CountryFile{};
        m_debug.note(6, QStringLiteral("Country"), error);
    }
    // The log's marks are by country: read it again with the countries.
    m_logFile.setSource(m_settings.adifFile, m_settings.logWatch);
    m_activity.forgetSpotters();
}

QString ClusterCore::windowCaption() const
{
    return m_settings.Mycall + QStringLiteral("'s KYV Cluster v  ") + programVersion();
}

} // namespace kyv
