#include "clustercore.h"

#include "base/version.h"
#include "config/inifile.h"
#include "config/listfile.h"
#include "criteria/cellrenderer.h"
#include "link/linkmessages.h"
#include "spot/spotgeography.h"
#include "spot/spottext.h"

#include <QDir>

namespace kyv {

namespace {
const QString kAlertCallsFile = QStringLiteral("AlercallsFile.txt");
}

ClusterCore::ClusterCore(Prompt &prompt_, Clock &clock_, const QString &folder_)
    : prompt(prompt_)
    , clock(clock_)
    , folder(folder_.isEmpty() ? QDir::currentPath() : folder_)
{
    Misc_initialisevariables();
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
        tabs.setBaseCaption(page, QString::fromLatin1(caption));

    wireSpotPath();
    for (int p = int(Page::All); p < pageCount; ++p) {
        const Page page = Page(p);
        if (SpotGrid *grid = grids.gridOfPage(page)) {
            grid->setCallTip([this](const SpotRow &row) {
                return describe(row.cell(int(GridColumn::Call)), row.cell(int(GridColumn::Grid)));
            });
            grid->setLook([this, page](const SpotRow &row, int column, int rowNumber) {
                return Stringriddrawcell(row, column, rowNumber, page, criteria, settings, bands);
            });
        }
    }
    // Every radio message also tunes the radio through rigctld when that is set up.
    QObject::connect(&sender, &UdpSender::messageGiven, &rig, [this](const QString &port, const QString &text) {
        static const QString tune = LinkMessages::radioTune(QString());
        if (port == settings.portradio && text.startsWith(tune))
            rig.tune(text.mid(tune.size()));
    });
    QObject::connect(&criteriaEditor, &CriteriaEditor::tabListChanged, &link, &LinkInterpreter::Createandsendlistoftabs);
    QObject::connect(&announcer, &DxAnnouncer::frequencyCriterionAsked, &criteriaEditor, [this] {
        const QString frequency = criteria.comboboxfrequency; // a copy: choosing rewrites it
        criteriaEditor.choose(CriterionBox::comboboxfrequency, frequency);
    });
    // After the block being handled: the login's line follows the prompt that brought it.
    QObject::connect(&cluster, &ClusterSession::stateLine, &incoming2, &TextView::append, Qt::QueuedConnection);
}

void ClusterCore::wireSpotPath()
{
    QObject::connect(&TnCnx10, &TelnetClient::dataAvailable, &intake, &LineIntake::TnCnx10DataAvailable);
    QObject::connect(&TnCnx10, &TelnetClient::sessionClosed, &intake, &LineIntake::endOfStream);
    QObject::connect(&intake, &LineIntake::blockReceived, &cluster, &ClusterSession::autoLoginCheck);
    QObject::connect(&router, &LineRouter::lineReceived, &clockTicker, &SessionClock::lineReceived);
    QObject::connect(&clockTicker, &SessionClock::secondStarted, &cluster, &ClusterSession::tick);
    QObject::connect(&clockTicker, &SessionClock::secondPassed, &timers, &EventTimers::Timer_decrement);
    QObject::connect(&clockTicker, &SessionClock::secondPassed, &link, [this] {
        if (session.connected)
            link.showlanlinkstatus(QStringLiteral("KYVCluster"), 3);
    });

    // Handed over whether or not sending is on: rigctld tunes from what is handed over.
    const auto tune = [this](const QString &frequency) {
        sender.SendUDPMessage(settings.portradio, LinkMessages::radioTune(frequency), Traffic::Spot);
    };
    QObject::connect(&router, &LineRouter::tuneAsked, &sender, tune);
    QObject::connect(&classifier, &SpotClassifier::tuneAsked, &sender, tune);
    const auto logCheck = [this] { logActions.SendCalltoLog(false); };
    QObject::connect(&router, &LineRouter::logCheckAsked, &sender, logCheck);
    QObject::connect(&classifier, &SpotClassifier::logCheckAsked, &sender, logCheck);
    QObject::connect(&classifier, &SpotClassifier::hitForwarded, &sender, [this](Page page, const CurrentSpot &hit) {
        if (link.ContestFilterTab == int(page))
            sender.SendUDPMessage(settings.Portcontest, LinkMessages::contestForward(hit.DX_Call, hit.DX_freq_string),
                                  Traffic::Spot);
    });
    QObject::connect(&classifier, &SpotClassifier::commentSeen, &sender,
                     [this](const QString &call, const QString &band, const QString &comment) {
                         sender.SendUDPMessage(settings.portLog, LinkMessages::logCommentSeen(call, band, comment),
                                               Traffic::Spot);
                     });
    QObject::connect(&intake, &LineIntake::soundAsked, &sounds, &SoundEvents::Playsound);
    QObject::connect(&classifier, &SpotClassifier::soundAsked, &sounds, &SoundEvents::Playsound);
    QObject::connect(&clockTicker, &SessionClock::soundAsked, &sounds, &SoundEvents::Playsound);

    QObject::connect(&link, &LinkInterpreter::nodeLineAsked, &cluster,
                     [this](const QString &line) { cluster.Telnetsendstring(line, true); });
    QObject::connect(&link, &LinkInterpreter::loggedContactArrived, &announcer, &DxAnnouncer::loggedContactAlert);
    QObject::connect(&link, &LinkInterpreter::spotSendAsked, &announcer, &DxAnnouncer::Send);
}

void ClusterCore::setFileChooser(FileChooser &chooser)
{
    m_chooser = &chooser;
    pages.setFileChooser(chooser);
    playback.setFileChooser(chooser);
}

void ClusterCore::takeOverCriteria()
{
    // Nobody may be there at start: a missing sound is a notice, and the start goes on.
    ReceivingPrompt::Scope unattended(received);
    CriteriaEditor &e = criteriaEditor;
    const Criteria &c = criteria;
    e.selectBand(1, c.RadioGroup1);
    e.selectBand(2, c.RadioGroup2);
    const QString ignore = c.ComboBoxignoreDXspotter;
    e.apply(CriterionBox::ComboBoxignoreDXspotter, ignore);
    e.textChanged(CriterionBox::ComboBoxignoreDXspotter, ignore);
    const QString frequency = c.comboboxfrequency;
    e.apply(CriterionBox::comboboxfrequency, frequency);
    e.textChanged(CriterionBox::comboboxfrequency, frequency);
    e.textChanged(CriterionBox::ComboBoxalertcall, c.DXAlertcall);
}

void ClusterCore::takeOverAlertCall()
{
    criteriaEditor.apply(CriterionBox::ComboBoxalertcall, criteria.DXAlertcall);
}

bool ClusterCore::openListener()
{
    return listener.open(settings.PortCluster);
}

void ClusterCore::sendClosingNotices()
{
    using LinkMessages::Program;
    // What the spots asked for no longer matters; the goodbyes must go out before the end.
    sender.dropSpotTraffic();
    sender.SendUDPMessage(settings.portLog, LinkMessages::closing(Program::Log), Traffic::First);
    sender.SendUDPMessage(settings.portradio, LinkMessages::closing(Program::Radio), Traffic::First);
    sender.SendUDPMessage(settings.portLink, LinkMessages::closing(Program::Link), Traffic::First);
    sender.SendUDPMessage(settings.Portcontest, LinkMessages::closing(Program::Contest), Traffic::First);
}

QString ClusterCore::filePath(const QString &name) const
{
    return QDir(folder).absoluteFilePath(name);
}

QString ClusterCore::settingsFilePath() const
{
    return filePath(QStringLiteral("KYVCluster.ini"));
}

void ClusterCore::Misc_initialisevariables()
{
    // The host list's file stays: the list read from it is written back to it at close.
    Settings fresh;
    fresh.Hostsini = std::move(settings.Hostsini);
    settings = std::move(fresh);
    criteria.resetOptions();
    bands.Default_Digital_Mode = QStringLiteral("FT8");
    bands.ModeLow = QStringLiteral("CW");
    bands.ModeHigh = QStringLiteral("SSB");
    bands.bandstring.clear();
    bands.Microwave_freqL = 144000;
    bands.Microwave_freqH = 999000000;
    criteria.myrootcall = settings.Mycall;
    spot.His_call.clear();
    CurrentSpot s = spot.spot();
    s.DX_comment.clear();
    spot.setSpot(s);
    spot.Filedatestring.clear();
    spot.MISC_ResetRunningtime();
    spot.MiSc_ClearMSFlags();
    tabs.resetBaseCaptions({{1, QStringLiteral("All")}, {2, QStringLiteral("Digital mode")},
                            {3, QStringLiteral("Alert call")}, {6, QStringLiteral("Look for")},
                            {8, QStringLiteral("Self spot")}, {9, QStringLiteral("Spotter Px")},
                            {10, QStringLiteral("Spotter call")}, {11, QStringLiteral("Ignore call")},
                            {14, QStringLiteral("To")}, {15, QStringLiteral("WCY-WWV")}, {17, QStringLiteral("Micro")}});
}

bool ClusterCore::LoadINIData(QString *error)
{
    IniFile ini(settingsFilePath());
    if (!ini.load(error))
        return false;
    settingsFile.LoadINIData(ini);
    return true;
}

bool ClusterCore::WriteINIData(QString *error)
{
    // Keys of the file that the program does not write (the band lines, a custom command) stay.
    IniFile ini(settingsFilePath());
    if (!ini.load(error))
        return false;
    settingsFile.WriteINIData(ini);
    for (const QString &key : ini.cleanedKeys())
        debug.Debugdisplay(6, QStringLiteral("Settings"), QStringLiteral("Control characters left out of ") + key);
    return ini.save(error);
}

void ClusterCore::loadLists()
{
    if (QFile::exists(filePath(settings.Hostsini)))
        controls.ComboBoxHostItems = readListFile(filePath(settings.Hostsini));
    if (QFile::exists(filePath(kAlertCallsFile)))
        criteria.alertCalls.setItems(readListFile(filePath(kAlertCallsFile)));
}

bool ClusterCore::saveLists(QString *error)
{
    return writeListFile(filePath(settings.Hostsini), controls.ComboBoxHostItems, error)
        && writeListFile(filePath(kAlertCallsFile), criteria.alertCalls.items(), error);
}

void ClusterCore::applyStartCaptions()
{
    const auto orElse = [](const QString &text, const char *fallback) {
        return text.isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    criteria.myrootcall = Miscrootcall(settings.Mycall);
    bands.Str_Digital_mode = orElse(bands.Default_Digital_Mode.left(12), "Digital mode");
    tabs.setBaseCaption(Page::Spottedme, criteria.myrootcall);
    tabs.setBaseCaption(Page::AlertCalls, criteria.DXAlertcall);
    tabs.setBaseCaption(Page::LookFor, orElse(criteria.Lookfor_String, "Look for"));
    tabs.setBaseCaption(Page::Prefix, orElse(criteria.SpotterPrefix, "Spotter Px"));
    tabs.setBaseCaption(Page::Spotter, orElse(criteria.Spotter_Call, "Spotter call"));
    tabs.setBaseCaption(Page::IgnoreDXSpotter, orElse(criteria.ComboBoxignoreDXspotter, "Ignore DX spotter"));
    tabs.setBaseCaption(Page::DXpx, orElse(criteria.DXpx, "DX Px"));
    tabs.setBaseCaption(Page::DigitalMode, bands.Str_Digital_mode);
    tabs.setBaseCaption(Page::Combo, QStringLiteral("Combo"));
    tabs.setBaseCaption(Page::Frequency, orElse(criteria.comboboxfrequency, "Frequency"));
    criteriaEditor.showRestoredCaptions();
}

QString ClusterCore::describe(const QString &call, const QString &grid) const
{
    return describeSpot(countries, settings.Mygrid, call, grid);
}

void ClusterCore::loadCountries()
{
    QString error;
    if (!countries.load(settings.ctyFile, &error)) {
        countries = CountryFile{};
        debug.Debugdisplay(6, QStringLiteral("Country"), error);
    }
}

QString ClusterCore::setformcaption() const
{
    return settings.Mycall + QStringLiteral("'s KYV Cluster v  ") + programVersion();
}

} // namespace kyv
