/*
 * Joins the subsystems of the program and carries requests between them and the files in one
 * folder. The constructor puts the defaults in memory, sets the first captions and then calls
 * wire(), after which a spot or line heard in one part reaches the log, the sounds, the station
 * link and WSJT-X through signals. The other methods either move settings and lists between memory
 * and disk or hand the request to the subsystem that does the work. Settings have to be in place
 * before the lists and the start captions, because both take their names and texts from them.
 */
#include "clustercore.h"

#include "base/version.h"
#include "config/inifile.h"
#include "config/listfile.h"
#include "link/linkmessages.h"
#include "spot/spottext.h"

#include <QDir>

namespace kyv {

namespace {
const QString kAlertCallsFile = QStringLiteral("AlercallsFile.txt");
}

// An empty folder stands for the working directory at the time of construction. m_folder is const,
// so a later change of working directory does not move the settings file or the lists.
ClusterCore::ClusterCore(Attention &attention_, Clock &clock_, const QString &folder_)
    : m_attention(attention_)
    , m_clock(clock_)
    , m_folder(folder_.isEmpty() ? QDir::currentPath() : folder_)
{
    // The reset writes base captions of its own, so it has to run before the table below; the
    // other way round it would overwrite those captions.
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
        tabs().setBaseCaption(page, QString::fromLatin1(caption));
    // Connected last, so nothing set above travels through these connections.
    wire();
}

// Must run once only: a second call would double the connections, and each tick or spot would then
// be handled twice. The lambdas are tied to a context object, and Qt drops the connection when
// that object is destroyed, so a lambda does not outlive the part it is tied to. Ports and
// switches are read from m_settings when a signal arrives, not here, so a changed setting works
// without wiring again.
void ClusterCore::wire()
{
    SpotClassifier &classifier = m_spotPath.classifier();
    LineRouter &router = m_spotPath.router();
    SessionClock &ticker = m_sessions.clockTicker();
    LinkInterpreter &link = m_stationLink.link();
    UdpSender &sender = m_stationLink.sender();
    RigControl &rig = m_stationLink.rig();

    QObject::connect(&router, &LineRouter::lineReceived, &ticker, &SessionClock::lineReceived);
    // Direct connections to one signal run in the order they are made, so the event timers see a
    // second before the grids, the radio and the link do.
    QObject::connect(&ticker, &SessionClock::secondPassed, &timers(), &EventTimers::everySecond);
    // Ages turn and old rows fade in step with the clock; what old rows leave free goes back.
    QObject::connect(&ticker, &SessionClock::secondPassed, &ticker, [this] {
        grids().setNow(m_spotClock.utcSeconds());
        m_heap.tick(m_spotClock.utcSeconds());
    });
    // The band map marks the radio's frequency while it shows.
    QObject::connect(&ticker, &SessionClock::secondPassed, &rig, [this] {
        // Tested at each tick, so the radio is left alone while the band map is hidden. The
        // reading is not returned here: it comes back through frequencyRead, connected below.
        if (m_settings.bandMapVisible)
            m_stationLink.rig().readFrequency();
    });
    QObject::connect(&rig, &RigControl::frequencyRead, &bandMapSource(), &BandMapSource::setRadio);
    QObject::connect(&ticker, &SessionClock::secondPassed, &link, [this] {
        // Repeated each second for as long as the session is connected; without a session nothing
        // is shown from here.
        if (m_session.connected)
            m_stationLink.link().showLinkState(QStringLiteral("KYVCluster"), LinkState::Active);
    });

    // Shared by the router and the classifier, so a tune request takes the same path whichever of
    // them raises it, the same path tuneToSpot uses.
    const auto tune = [this](const QString &frequency) { m_stationLink.tune(frequency); };
    QObject::connect(&router, &LineRouter::tuneAsked, &sender, tune);
    QObject::connect(&classifier, &SpotClassifier::tuneAsked, &sender, tune);
    const auto logCheck = [this](const QString &call, const QString &frequency) {
        logActions().sendCallToLog(call, frequency, false);
    };
    QObject::connect(&router, &LineRouter::logCheckAsked, &sender, logCheck);
    QObject::connect(&classifier, &SpotClassifier::logCheckAsked, &sender, logCheck);
    // Runs for every classified spot, notable or not, and passes on the frequency text alone.
    QObject::connect(&classifier, &SpotClassifier::classified, &sender,
                     [this](const Spot &spot) { logActions().spotHeard(spot.frequencyText()); });
    // The signal connected next tells only of later choices, so the tab already chosen has to be
    // handed over once by hand.
    classifier.followPage(link.contestFilterTab());
    QObject::connect(&link, &LinkInterpreter::contestFilterTabChosen, &classifier, &SpotClassifier::followPage);
    // The page of the hit is left unnamed because the message carries only call and frequency.
    QObject::connect(&classifier, &SpotClassifier::hitForwarded, &sender, [this](Page, const Spot &hit) {
        m_stationLink.sender().sendTo(m_settings.contestPort,
                                      LinkMessages::contestForward(hit.call(), hit.frequencyText()), Traffic::Spot);
    });
    QObject::connect(&classifier, &SpotClassifier::commentSeen, &sender,
                     [this](const QString &call, const QString &band, const QString &comment) {
                         m_stationLink.sender().sendTo(m_settings.logPort,
                                                       LinkMessages::logCommentSeen(call, band, comment), Traffic::Spot);
                     });
    QObject::connect(&classifier, &SpotClassifier::notable, &notifications(), &Notifications::spotNoted);
    QObject::connect(&classifier, &SpotClassifier::notable, &speech(), &SpeechAlerts::spotNoted);
    // Intake, classifier and session clock only ask for a sound; the playing is left to
    // SoundEvents, so one object answers all three.
    QObject::connect(&intake(), &LineIntake::soundAsked, &sounds(), &SoundEvents::playSound);
    QObject::connect(&classifier, &SpotClassifier::soundAsked, &sounds(), &SoundEvents::playSound);
    QObject::connect(&ticker, &SessionClock::soundAsked, &sounds(), &SoundEvents::playSound);

    QObject::connect(&link, &LinkInterpreter::nodeLineAsked, &cluster(),
                     [this](const QString &line) { cluster().sendToNode(line, true); });
    QObject::connect(&link, &LinkInterpreter::loggedContactArrived, &announcer(), &DxAnnouncer::loggedContactAlert);
    QObject::connect(&link, &LinkInterpreter::spotSendAsked, &announcer(), &DxAnnouncer::sendSpot);
    // Keeps the linked program's copy of the tab list in step whenever an edited criterion changes
    // it.
    QObject::connect(&criteriaEditor(), &CriteriaEditor::tabListChanged, &link, &LinkInterpreter::sendTabList);
    QObject::connect(&announcer(), &DxAnnouncer::frequencyCriterionAsked, &criteriaEditor(), [this] {
        const QString frequency = m_criteria.frequencyText; // a copy: choosing rewrites it
        criteriaEditor().choose(CriterionBox::Frequency, frequency);
    });
    QObject::connect(&cluster(), &ClusterSession::terminalWanted, &tabs(), [this] { tabs().showPage(Page::Terminal); });
    // After the block being handled: the login's line follows the prompt that brought it.
    QObject::connect(&cluster(), &ClusterSession::stateLine, &terminalText(), &TextView::append, Qt::QueuedConnection);
    // WSJT-X's decodes are spots of the local feed; its logged contacts count in the log at once
    // and fill the DX alert panel as a sibling's do; its highlights follow the marks.
    QObject::connect(&m_wsjtx, &WsjtxLink::spotDecoded, &router, &LineRouter::decodedSpot);
    QObject::connect(&m_wsjtx, &WsjtxLink::contactLogged, &m_wsjtx,
                     [this](const LoggedContact &contact, const AdifRecord &record) {
                         // The contact goes into the log first: WsjtxLink gets its marks from the
                         // worked log through the function given to it in the class, so marks
                         // renewed before this line would still show the call as it stood before
                         // the contact.
                         m_spotPath.addLoggedContact(record);
                         m_wsjtx.marksChanged();
                         announcer().loggedContactAlert(contact);
                     });
    // Only an ADIF record comes with this signal and no LoggedContact, so log and marks are
    // brought up to date but the DX alert panel is not filled.
    QObject::connect(&m_wsjtx, &WsjtxLink::adifLogged, &m_wsjtx, [this](const AdifRecord &record) {
        m_spotPath.addLoggedContact(record);
        m_wsjtx.marksChanged();
    });
    // A freshly loaded log can change any mark, so the highlights are renewed as a whole.
    QObject::connect(&logFile(), &LogFile::loaded, &m_wsjtx, &WsjtxLink::marksChanged);
    QObject::connect(&ticker, &SessionClock::secondPassed, &m_wsjtx, &WsjtxLink::checkAlive);
    QObject::connect(&m_attention, &Attention::noticeRaised, &m_attention, [this](const Message &notice) {
        m_debug.note(6, QStringLiteral("Notice"), notice.caption + QStringLiteral(": ") + notice.text);
    });
}

// Replays the restored criteria as if they had been entered by hand. The alert call is only
// announced as changed here, since takeOverAlertCall has already put it in its box.
void ClusterCore::takeOverCriteria()
{
    // Nobody may be there at start: a missing sound is a notice, and the start goes on.
    Attention::Receiving unattended(m_attention);
    CriteriaEditor &e = criteriaEditor();
    const Criteria &c = m_criteria;
    e.selectBand(1, c.filtered1BandItem);
    e.selectBand(2, c.filtered2BandItem);
    // Copied because c refers to the live criteria, which the editor may rewrite while it applies
    // the text; the second call must still get the restored value. The same holds for the
    // frequency below.
    const QString ignore = c.ignoredSpotterText;
    e.apply(CriterionBox::IgnoredSpotter, ignore);
    e.textChanged(CriterionBox::IgnoredSpotter, ignore);
    const QString frequency = c.frequencyText;
    e.apply(CriterionBox::Frequency, frequency);
    e.textChanged(CriterionBox::Frequency, frequency);
    e.textChanged(CriterionBox::AlertCall, c.alertCall);
}

void ClusterCore::takeOverAlertCall()
{
    criteriaEditor().apply(CriterionBox::AlertCall, m_criteria.alertCall);
}

bool ClusterCore::openListener()
{
    return m_stationLink.openListener();
}

void ClusterCore::sendClosingNotices()
{
    m_stationLink.sendClosingNotices();
}

// A relative name is taken from the program's folder, while an absolute one comes back as it is.
// With the folder /opt/kyv, "a.txt" gives /opt/kyv/a.txt and "/tmp/a.txt" stays /tmp/a.txt.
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
    fresh.hostsFile = std::move(m_settings.hostsFile);
    m_settings = std::move(fresh);
    m_criteria.resetOptions();
    // Bands is not replaced as a whole: only the fields named here return to their defaults, and
    // the rows of the band table keep what they hold.
    m_bands.defaultDigitalMode = QStringLiteral("FT8");
    m_bands.lowMode = QStringLiteral("CW");
    m_bands.highMode = QStringLiteral("SSB");
    m_bands.foundBand.clear();
    // In kHz: from 144 MHz up to 999 GHz.
    m_bands.microwaveLowKhz = 144000;
    m_bands.microwaveHighKhz = 999000000;
    // Has to follow the replacement of m_settings, or it would keep the root of the old call.
    m_criteria.myRootCall = m_settings.myCall;
    logActions().forget();
    m_spotClock.dateText.clear();
    m_spotClock.resetRunningTime();
    tabs().resetBaseCaptions({{1, QStringLiteral("All")}, {2, QStringLiteral("Digital mode")},
                            {3, QStringLiteral("Alert call")}, {6, QStringLiteral("Look for")},
                            {8, QStringLiteral("Self spot")}, {9, QStringLiteral("Spotter Px")},
                            {10, QStringLiteral("Spotter call")}, {11, QStringLiteral("Ignore call")},
                            {14, QStringLiteral("To")}, {15, QStringLiteral("WCY-WWV")}, {17, QStringLiteral("Micro")}});
}

void ClusterCore::applyKeepLimits()
{
    m_spotPath.applyKeepLimits();
}

// When the file cannot be read, this returns before any setting in memory is touched. The keep
// limits come from the settings, so they are applied only after these are in.
bool ClusterCore::loadSettings(QString *error)
{
    IniFile ini(settingsFilePath());
    if (!ini.load(error))
        return false;
    settingsFile().loadSettings(ini);
    applyKeepLimits();
    return true;
}

bool ClusterCore::saveSettings(QString *error)
{
    // Keys of the file that the program does not write (the band lines, a custom command) stay.
    IniFile ini(settingsFilePath());
    // Loading first is what preserves the foreign keys. If that read fails nothing is written,
    // since saving then would lose them.
    if (!ini.load(error))
        return false;
    settingsFile().saveSettings(ini);
    // Asked for after the settings are written into ini, as that is when values are cleaned; only
    // the key is logged, not its value.
    for (const QString &key : ini.cleanedKeys())
        m_debug.note(6, QStringLiteral("Settings"), QStringLiteral("Control characters left out of ") + key);
    return ini.save(error);
}

// The host list's name comes from the settings, so these must be loaded first. A list whose file
// does not exist keeps its present content.
void ClusterCore::loadLists()
{
    if (QFile::exists(filePath(m_settings.hostsFile)))
        m_controls.hostList = readListFile(filePath(m_settings.hostsFile));
    if (QFile::exists(filePath(kAlertCallsFile)))
        m_criteria.alertCalls.setItems(readListFile(filePath(kAlertCallsFile)));
}

// The alert calls are written only if the host list was, so a false result can mean that the
// second file was not tried.
bool ClusterCore::saveLists(QString *error)
{
    return writeListFile(filePath(m_settings.hostsFile), m_controls.hostList, error)
        && writeListFile(filePath(kAlertCallsFile), m_criteria.alertCalls.items(), error);
}

void ClusterCore::applyStartCaptions()
{
    // The fallback keeps a page from having an empty caption when its criterion is not set. My
    // call and the alert call go in without one.
    const auto orElse = [](const QString &text, const char *fallback) {
        return text.isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    // Set before the captions, because the page for the own call shows this root and not the full
    // call.
    m_criteria.myRootCall = rootCall(m_settings.myCall);
    // Cut to 12 characters: "FT8" stays whole, a name of 15 loses its last three.
    m_bands.digitalModeName = orElse(m_bands.defaultDigitalMode.left(12), "Digital mode");
    tabs().setBaseCaption(Page::Spottedme, m_criteria.myRootCall);
    tabs().setBaseCaption(Page::AlertCalls, m_criteria.alertCall);
    tabs().setBaseCaption(Page::LookFor, orElse(m_criteria.lookFor, "Look for"));
    tabs().setBaseCaption(Page::Prefix, orElse(m_criteria.spotterPrefix, "Spotter Px"));
    tabs().setBaseCaption(Page::Spotter, orElse(m_criteria.spotterCall, "Spotter call"));
    tabs().setBaseCaption(Page::IgnoreDXSpotter, orElse(m_criteria.ignoredSpotterText, "Ignore DX spotter"));
    tabs().setBaseCaption(Page::DXpx, orElse(m_criteria.dxPrefix, "DX Px"));
    tabs().setBaseCaption(Page::DigitalMode, m_bands.digitalModeName);
    tabs().setBaseCaption(Page::Combo, QStringLiteral("Combo"));
    tabs().setBaseCaption(Page::Frequency, orElse(m_criteria.frequencyText, "Frequency"));
    criteriaEditor().showRestoredCaptions();
}

QString ClusterCore::describe(const QString &call, const QString &grid) const
{
    return m_spotPath.describe(call, grid);
}

void ClusterCore::tuneToSpot(const QString &call, const QString &frequency)
{
    m_stationLink.tune(frequency);
    announcer().takeSpot(call, frequency);
    // A call WSJT-X decoded is answered there too, as a click on its decode would.
    m_wsjtx.replyTo(call);
}

void ClusterCore::loadCountries()
{
    m_spotPath.loadCountries();
}

QString ClusterCore::windowCaption() const
{
    // An empty call is not replaced, so the caption then begins with "'s".
    return m_settings.myCall + QStringLiteral("'s KYV Cluster v  ") + programVersion();
}

} // namespace kyv
