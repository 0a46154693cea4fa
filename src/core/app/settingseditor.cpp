#include "app/settingseditor.h"

#include "base/version.h"
#include "alerts/soundevents.h"
#include "app/coreoperations.h"
#include "base/tabset.h"
#include "config/bandparameters.h"
#include "config/colourschemes.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"
#include "criteria/criterionmarks.h"
#include "criteria/rescans.h"
#include "diag/prompt.h"
#include "grids/grids.h"
#include "link/linkmessages.h"
#include "link/udpsender.h"
#include "pages/filechooser.h"
#include "session/feedsession.h"
#include "spot/bands.h"
#include "spot/clock.h"
#include "spot/spottext.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace kyv {

namespace {
using Effect = SettingsEditor::Effect;
using C = SettingsEditor::Parts;

const SettingsEditor::SwitchRow kSwitches[] = {
    {"CheckBox1", "Sounds enabled", [](const C &c) -> bool & { return c.settings.Flag_sound; }, Effect::None},
    {"CheckBox10", "Alert call seen", [](const C &c) -> bool & { return c.settings.flagsoundalertcallseen; }, Effect::None},
    {"CheckBox11", "Digital mode spotted", [](const C &c) -> bool & { return c.settings.flagsounddigitalmodeseen; }, Effect::None},
    {"CheckBox12", "Filtered-1 spotted", [](const C &c) -> bool & { return c.settings.flagsoundband1seen; }, Effect::BandSounds},
    {"CheckBox13", "Filtered-2 spotted", [](const C &c) -> bool & { return c.settings.flagsoundband2seen; }, Effect::BandSounds},
    {"CheckBox17", " Dx px spotted ", [](const C &c) -> bool & { return c.settings.flagsoundDXpxseen; }, Effect::None},
    {"CheckBox8", "Look for text spotted", [](const C &c) -> bool & { return c.settings.flagsoundlookfortextseen; }, Effect::None},
    {"CheckBox9", "Spottered by PX ", [](const C &c) -> bool & { return c.settings.flagsoundspotterpxseen; }, Effect::None},
    {"CheckBox18", "Combo spotted", [](const C &c) -> bool & { return c.settings.flagsoundcomboseen; }, Effect::None},
    {"CheckBox19", "Frequency", [](const C &c) -> bool & { return c.settings.flagsoundfrequencyseen; }, Effect::None},
    {"Disconnectoverride", "Disconnect override", [](const C &c) -> bool & { return c.settings.Flag_Disconnetoverride; },
     Effect::None},
    {"CheckBox2", "Auto connect", [](const C &c) -> bool & { return c.settings.flag_DXClusterAutoconnect; }, Effect::None},
    {"CheckBox5", "Visible", [](const C &c) -> bool & { return c.settings.Callspottedvisible; }, Effect::SidePanel},
    {"CheckBox3", "Right", [](const C &c) -> bool & { return c.settings.Callspottedright; }, Effect::SidePanel},
    {"CheckBox22", "Allow Link>DX", [](const C &c) -> bool & { return c.settings.flag_allowDXlinkAlert; }, Effect::None},
    {"CheckBox7", "Auto log check", [](const C &c) -> bool & { return c.settings.flagautologcheck; }, Effect::None},
    {"CheckBox4", "Ignore call", [](const C &c) -> bool & { return c.criteria.flagignorecall; }, Effect::None},
    {"CheckBox21", "Debug", [](const C &c) -> bool & { return c.settings.Flag_debug; }, Effect::Debug},
    {"CheckBox6", "Digital mode", [](const C &c) -> bool & { return c.bands.Flag_digitalmode; }, Effect::DigitalMode},
    {"CheckBox16", "Spot counters", [](const C &c) -> bool & { return c.settings.flagcountspots; }, Effect::Menu},
    {"cbModesubmode", "Mode submode", [](const C &c) -> bool & { return c.settings.flagmodeorsubmode; }, Effect::None},
    {"CheckBoxtoandfromme", "To and from me", [](const C &c) -> bool & { return c.criteria.flag_toandfromme; }, Effect::None},
    {"CheckBoxHistory", "History when changing tab value", [](const C &c) -> bool & { return c.criteria.Flag_history; },
     Effect::None},
    {"CheckBox20", "Auto QSY to alert frequency", [](const C &c) -> bool & { return c.criteria.flag_Autoqsy_tab; }, Effect::None},
    {"CheckBox25", "Autosave all data", [](const C &c) -> bool & { return c.settings.flagautosaveall; }, Effect::None},
    {"CheckBox14", "Enabled", [](const C &c) -> bool & { return c.settings.dxtimeoutoverride; }, Effect::None},
    {"CheckBox15", "Case sensitive", [](const C &c) -> bool & { return c.criteria.lookfortextCase; }, Effect::None},
    {"CheckBox24", "Active", [](const C &c) -> bool & { return c.criteria.flagalertonmm; }, Effect::None},
    {"CheckBox26", "Send enabled", [](const C &c) -> bool & { return c.settings.FlagUDPOK; }, Effect::None},
    {"MergeRepeats", "Merge repeats", [](const C &c) -> bool & { return c.settings.mergeRepeats; }, Effect::None},
    {"Backfill", "Fill in missed spots after each login", [](const C &c) -> bool & { return c.settings.backfill; },
     Effect::None},
};

const SettingsEditor::ColourRow kColours[] = {
    {"ClusterIn", "All", [](const C &c) -> Colour & { return c.settings.CLInWindow; }, true},
    {"Edit25", "Digital mode", [](const C &c) -> Colour & { return c.settings.ClDigitalmode; }, true},
    {"Alertcall1", "Alert call", [](const C &c) -> Colour & { return c.settings.CLDXAlertcall; }, true},
    {"Lookfor1", "Look for text", [](const C &c) -> Colour & { return c.settings.cllookfortext; }, true},
    {"Clusterout", "Outgoing", [](const C &c) -> Colour & { return c.settings.clOutWindow; }, true},
    {"Errorprompt1", "Error prompt", [](const C &c) -> Colour & { return c.settings.clError; }, true},
    {"Spotted1", "Calls spotted", [](const C &c) -> Colour & { return c.settings.CLcallsspotted; }, true},
    {"Edit20", "DX spotters", [](const C &c) -> Colour & { return c.settings.CLcallsspotted; }, false},
    {"Edit12", "DX de", [](const C &c) -> Colour & { return c.settings.ClDXAnnouncer; }, false},
    {"Edit11", "Frequency", [](const C &c) -> Colour & { return c.settings.clDXFrequency; }, false},
    {"Edit10", "DX call", [](const C &c) -> Colour & { return c.settings.clDXCall; }, false},
    {"Edit9", "Comments", [](const C &c) -> Colour & { return c.settings.clDXComment; }, false},
    {"Edit8", "Time", [](const C &c) -> Colour & { return c.settings.clDXTime; }, false},
    {"Edit13", "Grid", [](const C &c) -> Colour & { return c.settings.clDXGrid; }, false},
    {"Edit35", "Enabled", [](const C &c) -> Colour & { return c.settings.cltimer; }, false},
    {"Edit14", "Alert call", [](const C &c) -> Colour & { return c.settings.clalert; }, false},
    {"Edit17", "Self spot", [](const C &c) -> Colour & { return c.settings.clSelfspot; }, false},
    {"Edit19", "Spotter call", [](const C &c) -> Colour & { return c.settings.ClSpotter_Call; }, false},
    {"Edit30", "DX px", [](const C &c) -> Colour & { return c.settings.clDXpx; }, false},
    {"Edit28", "Spotter px", [](const C &c) -> Colour & { return c.settings.clspotter_px; }, false},
    {"Edit15", "Ignore Spotter", [](const C &c) -> Colour & { return c.settings.clignore; }, false},
    {"Edit16", "WWV/WCY", [](const C &c) -> Colour & { return c.settings.clWWV; }, false},
    {"Edit27", "Search found", [](const C &c) -> Colour & { return c.settings.clsearch; }, false},
};

const SettingsEditor::TextRow kPorts[] = {
    {"Edit64", "KYV Log", [](const C &c) -> QString & { return c.settings.portLog; }},
    {"Edit65", "KYV Cluster", [](const C &c) -> QString & { return c.settings.PortCluster; }},
    {"Edit66", "KYV Radio", [](const C &c) -> QString & { return c.settings.portradio; }},
    {"Edit67", "KYV Link", [](const C &c) -> QString & { return c.settings.portLink; }},
    {"Edit68", "KYV PSK", [](const C &c) -> QString & { return c.settings.PortPSK; }},
    {"Edit69", "KYV Editor", [](const C &c) -> QString & { return c.settings.PortEditor; }},
    {"Edit70", "WSJT", [](const C &c) -> QString & { return c.settings.Portwsjt; }},
    {"Edit51", "KYV Contest", [](const C &c) -> QString & { return c.settings.Portcontest; }},
};

const SettingsEditor::SoundRow kSounds[] = {
    {"Edit4", "Alert call seen", "Select Alert call heard sound file ?", 12},
    {"Edit29", "Combo spotted", "Select combo spotted sound file ?", 5},
    {"Edit22", "Digital mode spotted", "Digital mode heard sound file ?", 27},
    {"Edit31", " Dx px spotted ", "Select DX px spotted sound file ?", 15},
    {"Edit32", "Event alarm", "Select event alarm sound file ?", 11},
    {"Edit33", "Frequency spotted", "Select frequency spotted sound file ?", 45},
    {"Edit23", "Filtered-1 spotted", "Select Band 1 heard sound file ?", 43},
    {"Edit24", "Filtered-2 spotted", "Select Band 2 heard sound file ?", 44},
    {"Edit5", "Look for text spotted", "Select Look for text heard sound file ?", 26},
    {"Edit34", "Reconnected (disconnect override) alarm", "Select disconneted alarm sound file ?", 1},
    {"Edit18", "Spottered by PX ", "Select Spotter PX spotted sound file ?", 28},
};

const SettingsEditor::BandColourRow kBandColours[] = {
    {"Edit41", "160M", 1}, {"Edit40", "80M", 2}, {"Edit39", "60M", 3}, {"Edit38", "40M", 4},  {"Edit37", "30M", 5},
    {"Edit36", "20M", 6},  {"Edit26", "17M", 7}, {"Edit44", "15M", 8}, {"Edit43", "12M", 9},  {"Edit42", "10M", 10},
    {"Edit50", "8M", 15},  {"Edit47", "6M", 11}, {"Edit46", "4M", 12}, {"Edit45", "2M", 13},  {"Edit21", "70cM", 14},
};

template<typename Row>
const Row *findRow(std::span<const Row> rows, const char *objectName)
{
    for (const Row &row : rows) {
        if (qstrcmp(row.objectName, objectName) == 0)
            return &row;
    }
    return nullptr;
}

const QString kProgramCaption = programCaption();
} // namespace

std::span<const SettingsEditor::SwitchRow> SettingsEditor::switches() { return kSwitches; }
std::span<const SettingsEditor::ColourRow> SettingsEditor::colours() { return kColours; }
std::span<const SettingsEditor::TextRow> SettingsEditor::ports() { return kPorts; }
std::span<const SettingsEditor::SoundRow> SettingsEditor::sounds() { return kSounds; }
std::span<const SettingsEditor::BandColourRow> SettingsEditor::bandColours() { return kBandColours; }

SettingsEditor::SettingsEditor(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
}

QString SettingsEditor::caption() const
{
    return m_parts.settings.Mycall + QStringLiteral("'s KYV Cluster Settings v  ") + programVersion();
}

QHash<QString, QString> SettingsEditor::shownCaptions() const
{
    const auto tab = [this](Page page) { return m_parts.tabs.tabbednotebooktabstrings[size_t(page)]; };
    const Criteria &c = m_parts.criteria;
    const QString spotted = QStringLiteral(" spotted");
    QHash<QString, QString> out;
    const auto both = [&out](const char *box, const char *sound, const QString &text) {
        out.insert(QString::fromLatin1(box), text);
        out.insert(QString::fromLatin1(sound), text);
    };
    out.insert(QStringLiteral("CheckBox6"), m_parts.bands.Str_Digital_mode);
    both("CheckBox8", "Edit5", c.Lookfor_String + spotted);
    both("CheckBox9", "Edit18", QStringLiteral("Spotted by ") + tab(Page::Prefix));
    both("CheckBox10", "Edit4", tab(Page::AlertCalls) + spotted);
    both("CheckBox11", "Edit22", tab(Page::DigitalMode) + spotted);
    both("CheckBox12", "Edit23", tab(Page::Filtered1) + spotted);
    both("CheckBox13", "Edit24", tab(Page::Filtered2) + spotted);
    both("CheckBox17", "Edit31", tab(Page::DXpx) + spotted);
    both("CheckBox19", "Edit33", tab(Page::Frequency) + spotted);
    out.insert(QStringLiteral("GroupBoxLookfor"), c.Lookfor_String);
    out.insert(QStringLiteral("CheckBoxtoandfromme"), QStringLiteral("To and from ") + m_parts.settings.Mycall);
    out.insert(QStringLiteral("Alertcall1"), tab(Page::AlertCalls));
    out.insert(QStringLiteral("Lookfor1"), c.Lookfor_String);
    out.insert(QStringLiteral("Edit14"), c.DXAlertcall.isEmpty() ? QStringLiteral("Alert Call") : c.DXAlertcall);
    out.insert(QStringLiteral("Edit15"), tab(Page::IgnoreDXSpotter));
    out.insert(QStringLiteral("Edit16"), tab(Page::WWV));
    out.insert(QStringLiteral("Edit17"), tab(Page::SelfSpot));
    out.insert(QStringLiteral("Edit19"), tab(Page::Spotter));
    out.insert(QStringLiteral("Edit28"), tab(Page::Prefix));
    out.insert(QStringLiteral("Edit30"), tab(Page::DXpx));
    out.insert(QStringLiteral("Edit25"), m_parts.bands.Str_Digital_mode);
    return out;
}

QStringList SettingsEditor::autoQsyItems() const
{
    const auto tab = [this](Page page) { return m_parts.tabs.tabbednotebooktabstrings[size_t(page)]; };
    const Criteria &c = m_parts.criteria;
    return {QStringLiteral("All"), tab(Page::DigitalMode), tab(Page::AlertCalls), tab(Page::Filtered1),
            tab(Page::Filtered2), c.Lookfor_String, tab(Page::DXpx), tab(Page::Prefix), tab(Page::Spotter),
            QStringLiteral("Combo"), c.DXFreqstr + QStringLiteral(" kHz"), m_parts.bands.ModeLow, m_parts.bands.ModeHigh,
            c.currentband1 + u'M'};
}

bool SettingsEditor::switchState(const char *objectName) const
{
    const SwitchRow *row = findRow<SwitchRow>(kSwitches, objectName);
    return row && row->flag(m_parts);
}

void SettingsEditor::setSwitch(const char *objectName, bool on)
{
    const SwitchRow *row = findRow<SwitchRow>(kSwitches, objectName);
    if (!row)
        return;
    if (qstrcmp(objectName, "CheckBox1") == 0) {
        // The sound button shows the change through the sounds' own signal.
        m_parts.sounds.setSoundOn(on);
        return;
    }
    row->flag(m_parts) = on;
    switch (row->effect) {
    case Effect::Debug:
        m_parts.grids.syncdisplayedgrid(Page(m_parts.tabs.shownPage()));
        break;
    case Effect::DigitalMode:
        syncdigitalmodetabs();
        break;
    default:
        break;
    }
    if (qstrcmp(objectName, "CheckBox22") == 0)
        m_parts.sender.SendUDPMessage(m_parts.settings.portLink, LinkMessages::linkAllowSpots(on));
    Q_EMIT changed(row->effect);
}

Colour SettingsEditor::colour(const char *objectName) const
{
    const ColourRow *row = findRow<ColourRow>(kColours, objectName);
    return row ? row->colour(m_parts) : clWindow;
}

void SettingsEditor::setColour(const char *objectName, Colour colour)
{
    const ColourRow *row = findRow<ColourRow>(kColours, objectName);
    if (!row || qstrcmp(objectName, "Edit20") == 0)
        return;
    row->colour(m_parts) = colour;
    Q_EMIT changed(row->resync ? Effect::Colours : Effect::None);
}

void SettingsEditor::Edit20Click()
{
    m_parts.prompt.showError(kProgramCaption, QStringLiteral("Function not ready"), clWindow);
}

bool SettingsEditor::Randomize(const QPalette &palette)
{
    if (!m_parts.prompt.AskQuestion(kProgramCaption, QStringLiteral("Are you sure?"), false, clWindow))
        return false;
    QRandomGenerator random(quint32(m_parts.clock.currentUtc().toMSecsSinceEpoch()));
    const QColor background = toQColor(m_parts.settings.CLInWindow, palette);
    for (size_t slot = 1; slot < m_parts.settings.bandfontcolor.size(); ++slot) {
        // About a fifth of all colours stand out from white or black: a few draws are enough.
        Colour colour = 0;
        for (int tries = 0; tries < 1000; ++tries) {
            colour = Colour(random.bounded(16777208));
            if (contrastRatio(toQColor(colour, palette), background) >= readableContrast)
                break;
        }
        if (contrastRatio(toQColor(colour, palette), background) < readableContrast)
            colour = fromQColor(readableOn(background, background));
        m_parts.settings.bandfontcolor[slot] = colour;
    }
    Q_EMIT changed(Effect::None);
    return true;
}

void SettingsEditor::applyScheme(Scheme scheme)
{
    Settings &s = m_parts.settings;
    if (scheme == Scheme::Defaults) {
        const Settings defaults;
        for (const ColourScheme &row : colourSchemes())
            s.*row.field = defaults.*row.field;
        s.bandfontcolor = defaults.bandfontcolor;
    } else {
        const bool dark = scheme == Scheme::Dark;
        for (const ColourScheme &row : colourSchemes())
            s.*row.field = dark ? row.dark : row.light;
        s.bandfontcolor = bandScheme(dark);
    }
    Q_EMIT changed(Effect::Colours);
}

void SettingsEditor::setBandColour(int slot, Colour colour)
{
    if (slot < 1 || slot >= int(m_parts.settings.bandfontcolor.size()))
        return;
    m_parts.settings.bandfontcolor[size_t(slot)] = colour;
    Q_EMIT changed(Effect::None);
}

QString SettingsEditor::port(const char *objectName) const
{
    const TextRow *row = findRow<TextRow>(kPorts, objectName);
    return row ? row->text(m_parts) : QString();
}

void SettingsEditor::setPort(const char *objectName, const QString &text)
{
    if (const TextRow *row = findRow<TextRow>(kPorts, objectName))
        row->text(m_parts) = text;
}

void SettingsEditor::setSoundFile(int slot, const QString &file)
{
    if (slot < 0 || slot >= int(m_parts.settings.SoundFiles.size()))
        return;
    m_parts.settings.SoundFiles[size_t(slot)] = file;
}

bool SettingsEditor::chooseSoundFile(const SoundRow &row)
{
    FileChooser &chooser = m_parts.operations.fileChooser();
    const QString current = m_parts.sounds.resolve(m_parts.settings.SoundFiles[size_t(row.slot)]);
    const QString chosen = chooser.openFileName(QString::fromLatin1(row.title), current.isEmpty() ? m_parts.operations.filePath(QStringLiteral("sounds")) : current,
                                                QString::fromLatin1(fileFilters), QStringLiteral("Sound files (*.mp3)"));
    if (chosen.isEmpty())
        return false;
    setSoundFile(row.slot, QDir::toNativeSeparators(chosen));
    return true;
}

bool SettingsEditor::chooseHostsFile()
{
    const QString chosen = m_parts.operations.fileChooser().openFileName(QStringLiteral("Select host file ?"),
                                                             m_parts.operations.filePath(m_parts.settings.Hostsini),
                                                             QString::fromLatin1(fileFilters), QStringLiteral("INI files (*.ini)"));
    if (chosen.isEmpty())
        return false;
    setHostsini(chosen);
    return true;
}

void SettingsEditor::setMycall(const QString &call)
{
    m_parts.settings.Mycall = call.toUpper();
    m_parts.criteria.myrootcall = Miscrootcall(m_parts.settings.Mycall);
    m_parts.tabs.setBaseCaption(int(Page::Spottedme), m_parts.criteria.myrootcall);
    Q_EMIT changed(Effect::Captions);
}

void SettingsEditor::setMygrid(const QString &grid) { m_parts.settings.Mygrid = grid; }
void SettingsEditor::setConnectText(const QString &text) { m_parts.settings.DXclusterconnectedtxt = text.left(20); }
void SettingsEditor::setMmtext(const QString &text) { m_parts.criteria.mmtext = text; }
void SettingsEditor::setHostsini(const QString &file) { m_parts.settings.Hostsini = file; }

void SettingsEditor::setCheckcommentstext(const QString &text)
{
    m_parts.criteria.checkcommentstext = text;
    m_parts.controls.WWFFAlert1 = !text.isEmpty();
    m_parts.marks.setColour(CriterionBox::editcomments, clWindow);
    Q_EMIT changed(Effect::Menu);
}

bool SettingsEditor::setMicrowave(bool high, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    bool ok = false;
    const double kHz = trimmed.toDouble(&ok);
    if (!ok)
        return false;
    (high ? m_parts.bands.Microwave_freqH : m_parts.bands.Microwave_freqL) = kHz;
    return true;
}

void SettingsEditor::setDxtimeoutminutes(int minutes) { m_parts.settings.dxtimeoutminutes = qBound(1, minutes, 100); }

void SettingsEditor::setSpotNumber(SpotNumber which, int value)
{
    Settings &s = m_parts.settings;
    const Settings::Bounds range = spotNumberBounds(which);
    value = qBound(range.low, value, range.high);
    switch (which) {
    case SpotNumber::MergeMinutes: s.mergeMinutes = value; break;
    case SpotNumber::KeepHours: s.keepHours = value; break;
    case SpotNumber::KeepRows: s.keepRows = value; break;
    case SpotNumber::BackfillCount: s.backfillCount = value; break;
    }
    m_parts.operations.applyKeepLimits();
}

int SettingsEditor::spotNumber(SpotNumber which) const
{
    const Settings &s = m_parts.settings;
    switch (which) {
    case SpotNumber::MergeMinutes: return s.mergeMinutes;
    case SpotNumber::KeepHours: return s.keepHours;
    case SpotNumber::KeepRows: return s.keepRows;
    case SpotNumber::BackfillCount: return s.backfillCount;
    }
    return 0;
}

Settings::Bounds SettingsEditor::spotNumberBounds(SpotNumber which)
{
    switch (which) {
    case SpotNumber::MergeMinutes: return Settings::mergeMinutesBounds;
    case SpotNumber::KeepHours: return Settings::keepHoursBounds;
    case SpotNumber::KeepRows: return Settings::keepRowsBounds;
    case SpotNumber::BackfillCount: return Settings::backfillCountBounds;
    }
    return {};
}
void SettingsEditor::setFreqbandwidth(int kHz) { m_parts.criteriaEditor.setFreqbandwidth(kHz); }
void SettingsEditor::setAutotuneoption(int item) { m_parts.criteria.autotuneoption = qBound(0, item, 13); }

void SettingsEditor::setGridFont(const FontSetting &font)
{
    m_parts.controls.StringGridallFont = font;
    Q_EMIT changed(Effect::GridFont);
}

void SettingsEditor::setMemoFont(const FontSetting &font)
{
    m_parts.controls.Memo1Font = font;
    Q_EMIT changed(Effect::MemoFont);
}

QList<QStringList> SettingsEditor::bandGridRows() const
{
    QList<QStringList> rows{{QStringLiteral("Band"), QStringLiteral("Limit"), QStringLiteral("Lower"), QStringLiteral("Upper")}};
    const Bands &b = m_parts.bands;
    for (int k = 1; k <= b.number_of_bands && k < int(b.Band_data.size()); ++k) {
        const Band_Information &band = b.Band_data[size_t(k)];
        rows.append({band.Band_String, QString::number(band.High_Freq_Limit, 'f', 3), QString::number(band.ft8_lower, 'f', 3),
                     QString::number(band.FT8_upper, 'f', 3)});
    }
    return rows;
}

const QStringList &SettingsEditor::bandChoices()
{
    static const QStringList choices{"160", "80", "60", "40", "30", "20", "17", "15", "12", "10", "8", "6", "2"};
    return choices;
}

void SettingsEditor::setCurrentBand(const QString &band)
{
    m_parts.criteria.currentband1 = band;
    Q_EMIT changed(Effect::BandGrid);
}

bool SettingsEditor::LoadBandFlags()
{
    const QString chosen = m_parts.operations.fileChooser().openFileName(QStringLiteral("Band parameters file ?"), m_parts.operations.programFolder(),
                                                             QString::fromLatin1(fileFilters), QStringLiteral("INI files (*.ini)"));
    if (chosen.isEmpty())
        return false;
    m_parts.bandParameters.LoadDigitalmodeparameters(chosen);
    Label8 = chosen;
    syncdigitalmodetabs();
    m_parts.rescans.reloaddigitalmodetab();
    Q_EMIT changed(Effect::BandGrid);
    return true;
}

void SettingsEditor::syncdigitalmodetabs()
{
    m_parts.bandParameters.syncdigitalmodetabs(m_parts.tabs);
    Q_EMIT changed(Effect::DigitalMode);
}

void SettingsEditor::On1()
{
    setSwitch("CheckBox21", !switchState("CheckBox21"));
}

void SettingsEditor::Spotcounters1()
{
    setSwitch("CheckBox16", !switchState("CheckBox16"));
}

void SettingsEditor::setColumnShown(int index, bool shown)
{
    if (index < 0 || index >= optionalColumnCount)
        return;
    m_parts.settings.columnsShown[size_t(index)] = shown;
    m_parts.grids.applyColumns();
    Q_EMIT changed(Effect::Menu);
}

void SettingsEditor::setSecondFeed(bool enabled, const QString &host, const QString &login)
{
    Settings &s = m_parts.settings;
    s.secondFeedEnabled = enabled;
    // Kept as one word each: both go to the feed's connection and login.
    s.secondFeedHost = withoutControls(host).trimmed().section(u' ', 0, 0);
    s.secondFeedLogin = withoutControls(login).trimmed().section(u' ', 0, 0);
    m_parts.feed.apply();
    Q_EMIT changed(Effect::Menu);
}

bool SettingsEditor::Reset1()
{
    if (!m_parts.prompt.AskQuestion(kProgramCaption, QStringLiteral("Are you sure?"), false, clWindow))
        return false;
    m_parts.operations.Misc_initialisevariables();
    m_parts.feed.apply();
    return true;
}

bool SettingsEditor::Load(QString *error)
{
    if (!m_parts.operations.LoadINIData(error))
        return false;
    m_parts.feed.apply();
    // Spots are classified with the loaded criteria from now on; the boxes and captions say so.
    m_parts.operations.takeOverAlertCall();
    m_parts.operations.takeOverCriteria();
    m_parts.operations.applyStartCaptions();
    for (const Effect effect : {Effect::Colours, Effect::SidePanel, Effect::GridFont, Effect::MemoFont, Effect::Menu,
                                Effect::Captions, Effect::DigitalMode, Effect::BandGrid, Effect::Criteria})
        Q_EMIT changed(effect);
    return true;
}

bool SettingsEditor::Save(QString *error)
{
    return m_parts.operations.WriteINIData(error);
}

} // namespace kyv
