/*
 * Changes the settings, criteria and controls on behalf of the settings window and tells the rest
 * of the program through changed(), whose Effect says what has to be refreshed. Switches, colours
 * and ports are found by key in row tables, and the row leads to the field itself. What needs a
 * file or a confirmation runs in two halves: a choose or ask method puts a question to Attention,
 * and answered() does the work when the reply comes. Texts and numbers are mostly cleaned or
 * bounded before they are stored, and the store comes before the service call and the signal.
 */
#include "app/settingseditor.h"

#include "base/version.h"
#include "alerts/soundevents.h"
#include "app/coreoperations.h"
#include "app/servicesettings.h"
#include "base/tabset.h"
#include "config/bandparameters.h"
#include "config/colourschemes.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"
#include "criteria/criterionmarks.h"
#include "criteria/rescans.h"
#include "diag/attention.h"
#include "grids/grids.h"
#include "link/linkmessages.h"
#include "link/udpsender.h"
#include "session/feedsession.h"
#include "spot/bands.h"
#include "spot/clock.h"
#include "spot/spottext.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace kyv {

namespace {
// Searches from the front and returns a pointer into the table, or null when no row has the key;
// callers have to check for null.
template<typename Row, typename Key>
const Row *findRow(std::span<const Row> rows, Key key)
{
    for (const Row &row : rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// Computed once during static initialisation, so programCaption() must not depend on
// namespace-scope objects of another source file, whose initialisation may come later.
const QString kProgramCaption = programCaption();
} // namespace

SettingsEditor::SettingsEditor(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    connect(&m_parts.attention, &Attention::answered, this, &SettingsEditor::answered);
}

// Second half of the methods that ask. The signal also carries answers to questions put by other
// objects; those fall to the default branch. A no changes nothing here.
void SettingsEditor::answered(const Answer &answer)
{
    if (!answer.yes)
        return;
    const QString &chosen = answer.text;
    switch (answer.question) {
    case Question::RandomBandColours:
        randomize();
        return;
    case Question::ResetSettings:
        // The settings are reset first, because the feed and the services read them when they are
        // applied. The signal comes last, when everything already follows the new values.
        m_parts.operations.resetSettings();
        m_parts.feed.apply();
        m_parts.services.apply();
        Q_EMIT changed(Effect::Files);
        return;
    case Question::SoundFile:
        // A yes can still come without a file name; the current setting is then kept. The other
        // file questions do the same.
        if (chosen.isEmpty())
            return;
        // The answer does not say which sound was meant, so chooseSoundFile() left that in
        // m_soundAsked when it asked.
        setSoundFile(m_soundAsked, QDir::toNativeSeparators(chosen));
        Q_EMIT changed(Effect::Files);
        return;
    case Question::HostFile:
        if (chosen.isEmpty())
            return;
        setHostsini(chosen);
        Q_EMIT changed(Effect::Files);
        return;
    case Question::LogFile:
        if (chosen.isEmpty())
            return;
        m_parts.services.setLog(chosen, m_parts.settings.logWatch);
        Q_EMIT changed(Effect::Files);
        return;
    case Question::BandParametersFile:
        if (chosen.isEmpty())
            return;
        m_parts.bandParameters.loadFile(chosen);
        bandFileLoaded = chosen;
        // The tabs are brought in line with the newly loaded parameters before the digital mode
        // page is reloaded.
        syncDigitalModeTabs();
        m_parts.rescans.reloaddigitalmodetab();
        Q_EMIT changed(Effect::BandGrid);
        return;
    default:
        return;
    }
}

QString SettingsEditor::caption() const
{
    return m_parts.settings.myCall + QStringLiteral("'s KYV Cluster Settings v  ") + programVersion();
}

// Maps control names to the captions they show. The texts are put together from the present tab
// captions and criteria on each call, so they have to be fetched again after one of those changes.
QHash<QString, QString> SettingsEditor::shownCaptions() const
{
    const auto tab = [this](Page page) { return m_parts.tabs.tabCaptions[size_t(page)]; };
    const Criteria &c = m_parts.criteria;
    const QString spotted = QStringLiteral(" spotted");
    QHash<QString, QString> out;
    // A sound's check box and its file button share one text: with "ABC" as the look-for text,
    // lookForSound and lookForSoundFile both get "ABC spotted".
    const auto both = [&out](const char *box, const char *sound, const QString &text) {
        out.insert(QString::fromLatin1(box), text);
        out.insert(QString::fromLatin1(sound), text);
    };
    out.insert(QStringLiteral("digitalMode"), m_parts.bands.digitalModeName);
    both("lookForSound", "lookForSoundFile", c.lookFor + spotted);
    both("spotterPrefixSound", "spotterPrefixSoundFile", QStringLiteral("Spotted by ") + tab(Page::Prefix));
    both("alertCallSound", "alertCallSoundFile", tab(Page::AlertCalls) + spotted);
    both("digitalModeSound", "digitalModeSoundFile", tab(Page::DigitalMode) + spotted);
    both("watchedBand1Sound", "watchedBand1SoundFile", tab(Page::Filtered1) + spotted);
    both("watchedBand2Sound", "watchedBand2SoundFile", tab(Page::Filtered2) + spotted);
    both("dxPrefixSound", "dxPrefixSoundFile", tab(Page::DXpx) + spotted);
    both("frequencySound", "frequencySoundFile", tab(Page::Frequency) + spotted);
    out.insert(QStringLiteral("lookForGroup"), c.lookFor);
    out.insert(QStringLiteral("toAndFromMe"), QStringLiteral("To and from ") + m_parts.settings.myCall);
    out.insert(QStringLiteral("alertCallBoxColour"), tab(Page::AlertCalls));
    out.insert(QStringLiteral("lookForColour"), c.lookFor);
    out.insert(QStringLiteral("alertCallColour"), c.alertCall.isEmpty() ? QStringLiteral("Alert Call") : c.alertCall);
    out.insert(QStringLiteral("ignoredSpotterColour"), tab(Page::IgnoreDXSpotter));
    out.insert(QStringLiteral("propagationColour"), tab(Page::WWV));
    out.insert(QStringLiteral("selfSpotColour"), tab(Page::SelfSpot));
    out.insert(QStringLiteral("spotterCallColour"), tab(Page::Spotter));
    out.insert(QStringLiteral("spotterPrefixColour"), tab(Page::Prefix));
    out.insert(QStringLiteral("dxPrefixColour"), tab(Page::DXpx));
    out.insert(QStringLiteral("digitalModeColour"), m_parts.bands.digitalModeName);
    return out;
}

QStringList SettingsEditor::autoQsyItems() const
{
    const auto tab = [this](Page page) { return m_parts.tabs.tabCaptions[size_t(page)]; };
    const Criteria &c = m_parts.criteria;
    // Fourteen items, indexes 0 to 13, which is the range setAutotuneoption() allows. The choice
    // is stored as a number, so adding or moving an item here means changing that bound and the
    // meaning of stored choices.
    return {QStringLiteral("All"), tab(Page::DigitalMode), tab(Page::AlertCalls), tab(Page::Filtered1),
            tab(Page::Filtered2), c.lookFor, tab(Page::DXpx), tab(Page::Prefix), tab(Page::Spotter),
            QStringLiteral("Combo"), c.watchedFrequency + QStringLiteral(" kHz"), m_parts.bands.lowMode, m_parts.bands.highMode,
            c.currentBand + u'M'};
}

bool SettingsEditor::switchState(SwitchSetting which) const
{
    // A switch without a row reads as off.
    const SwitchRow *row = findRow(switches(), which);
    return row && row->flag(m_parts);
}

void SettingsEditor::setSwitch(SwitchSetting which, bool on)
{
    const SwitchRow *row = findRow(switches(), which);
    if (!row)
        return;
    // Handled apart from the table: the flag is not written here and changed() is not emitted, so
    // code that waits for changed() does not hear of this switch.
    if (which == SwitchSetting::SoundsEnabled) {
        // The sound button shows the change through the sounds' own signal.
        m_parts.sounds.setSoundOn(on);
        return;
    }
    // flag() returns a reference into the settings or controls, so this assignment is the actual
    // store. It has to come before the steps below, which act on the new state.
    row->flag(m_parts) = on;
    switch (row->effect) {
    case Effect::Debug:
        m_parts.grids.syncShownGrid(Page(m_parts.tabs.shownPage()));
        break;
    case Effect::DigitalMode:
        syncDigitalModeTabs();
        break;
    default:
        break;
    }
    // The station link is told the new state at once, besides the signal to the windows.
    if (which == SwitchSetting::AllowLinkToDx)
        m_parts.sender.sendTo(m_parts.settings.linkPort, LinkMessages::linkAllowSpots(on));
    Q_EMIT changed(row->effect);
}

Colour SettingsEditor::colour(ColourSetting which) const
{
    const ColourRow *row = findRow(colours(), which);
    return row ? row->colour(m_parts) : clWindow;
}

void SettingsEditor::setColour(ColourSetting which, Colour colour)
{
    const ColourRow *row = findRow(colours(), which);
    // The DxSpotters entry is refused even though it can be asked for by key;
    // tellSpottersHaveNoColour() is the message that goes with it.
    if (!row || which == ColourSetting::DxSpotters)
        return;
    row->colour(m_parts) = colour;
    // The row decides whether the whole colour display must be refreshed. With Effect::None the
    // signal still goes out, but names nothing to refresh.
    Q_EMIT changed(row->resync ? Effect::Colours : Effect::None);
}

void SettingsEditor::tellSpottersHaveNoColour()
{
    m_parts.attention.error(kProgramCaption, QStringLiteral("Function not ready"), clWindow);
}

void SettingsEditor::randomizeBandColours(const QPalette &palette)
{
    // Kept because the colours are drawn only when the operator's yes arrives in answered(), and
    // by then the caller's palette is no longer at hand.
    m_randomPalette = palette;
    m_parts.attention.ask(
        Ask::confirm(Question::RandomBandColours, kProgramCaption, QStringLiteral("Are you sure?"), clWindow));
}

// Gives each band slot from 1 up a random colour that can be read on the incoming background. Slot
// 0 is left as it is, as in setBandColour().
void SettingsEditor::randomize()
{
    const QPalette &palette = m_randomPalette;
    // Seeded from the program's clock in milliseconds, cut to 32 bits: the same clock time and
    // background give the same colours again.
    QRandomGenerator random(quint32(m_parts.clock.currentUtc().toMSecsSinceEpoch()));
    const QColor background = toQColor(m_parts.settings.incomingColour, palette);
    for (size_t slot = 1; slot < m_parts.settings.bandFontColours.size(); ++slot) {
        // About a fifth of all colours stand out from white or black: a few draws are enough.
        Colour colour = 0;
        // With about one draw in five good enough, five draws are the average. The limit of 1000
        // keeps the loop finite on a background where hardly a colour passes.
        for (int tries = 0; tries < 1000; ++tries) {
            colour = Colour(random.bounded(16777208));
            if (contrastRatio(toQColor(colour, palette), background) >= readableContrast)
                break;
        }
        // Tested again because the loop also ends when its tries run out, and the last draw may
        // then be unreadable.
        if (contrastRatio(toQColor(colour, palette), background) < readableContrast)
            colour = fromQColor(readableOn(background, background));
        m_parts.settings.bandFontColours[slot] = colour;
    }
    Q_EMIT changed(Effect::BandColours);
}

void SettingsEditor::applyScheme(Scheme scheme)
{
    Settings &s = m_parts.settings;
    if (scheme == Scheme::Defaults) {
        // A freshly constructed Settings supplies the default values. Only the fields listed in
        // colourSchemes() and the band colours are copied from it, so all other settings stay as
        // the operator has them.
        const Settings defaults;
        for (const ColourScheme &row : colourSchemes())
            s.*row.field = defaults.*row.field;
        s.bandFontColours = defaults.bandFontColours;
    } else {
        const bool dark = scheme == Scheme::Dark;
        for (const ColourScheme &row : colourSchemes())
            s.*row.field = dark ? row.dark : row.light;
        s.bandFontColours = bandScheme(dark);
    }
    Q_EMIT changed(Effect::Colours);
}

void SettingsEditor::setBandColour(int slot, Colour colour)
{
    // Slot 0 and slots past the end are ignored without a signal. The size is cast to int so that
    // a negative slot is compared as a signed number.
    if (slot < 1 || slot >= int(m_parts.settings.bandFontColours.size()))
        return;
    m_parts.settings.bandFontColours[size_t(slot)] = colour;
    Q_EMIT changed(Effect::None);
}

QString SettingsEditor::port(PortSetting which) const
{
    const PortRow *row = findRow(ports(), which);
    return row ? row->text(m_parts) : QString();
}

void SettingsEditor::setPort(PortSetting which, const QString &text)
{
    // The text is stored as typed, without a check or a signal, and an unknown key is ignored.
    if (const PortRow *row = findRow(ports(), which))
        row->text(m_parts) = text;
}

void SettingsEditor::setSoundFile(Sound sound, const QString &file)
{
    m_parts.settings.soundFile(sound) = file;
}

void SettingsEditor::chooseSoundFile(const SoundRow &row)
{
    m_soundAsked = row.sound;
    const QString current = m_parts.sounds.resolve(m_parts.settings.soundFile(row.sound));
    // The dialog opens at the sound now in use, or in the sounds folder when resolve() finds none.
    const QString start = current.isEmpty() ? m_parts.operations.filePath(QStringLiteral("sounds")) : current;
    m_parts.attention.ask(Ask::openFile(Question::SoundFile, QString::fromLatin1(row.title), start,
                                        QString::fromLatin1(fileFilters), QStringLiteral("Sound files (*.mp3)")));
}

void SettingsEditor::chooseHostsFile()
{
    m_parts.attention.ask(Ask::openFile(Question::HostFile, QStringLiteral("Select host file ?"),
                                        m_parts.operations.filePath(m_parts.settings.hostsFile),
                                        QString::fromLatin1(fileFilters), QStringLiteral("INI files (*.ini)")));
}

void SettingsEditor::setMycall(const QString &call)
{
    // Stored in capitals first, because the root call is derived from the stored form and then
    // becomes the base caption of the Spottedme page.
    m_parts.settings.myCall = call.toUpper();
    m_parts.criteria.myRootCall = rootCall(m_parts.settings.myCall);
    m_parts.tabs.setBaseCaption(int(Page::Spottedme), m_parts.criteria.myRootCall);
    Q_EMIT changed(Effect::Captions);
}

void SettingsEditor::setMygrid(const QString &grid) { m_parts.settings.myGrid = grid; }
void SettingsEditor::setConnectText(const QString &text) { m_parts.settings.connectedText = text.left(20); }
void SettingsEditor::setMmtext(const QString &text) { m_parts.criteria.maritimeMobileText = text; }
void SettingsEditor::setHostsini(const QString &file) { m_parts.settings.hostsFile = file; }

void SettingsEditor::setCheckcommentstext(const QString &text)
{
    m_parts.criteria.commentWords = text;
    // The alert follows the text: clearing the words switches it off, and entering some switches
    // it on.
    m_parts.controls.wwffAlert = !text.isEmpty();
    m_parts.marks.setColour(CriterionBox::CommentWords, clWindow);
    Q_EMIT changed(Effect::Menu);
}

bool SettingsEditor::setMicrowave(bool high, const QString &text)
{
    const QString trimmed = text.trimmed();
    // An empty field is accepted and leaves the old limit in place; false is returned only for
    // text that is not a number.
    if (trimmed.isEmpty())
        return true;
    bool ok = false;
    const double kHz = trimmed.toDouble(&ok);
    if (!ok)
        return false;
    (high ? m_parts.bands.microwaveHighKhz : m_parts.bands.microwaveLowKhz) = kHz;
    return true;
}

void SettingsEditor::setDxtimeoutminutes(int minutes) { m_parts.settings.timeoutMinutes = qBound(1, minutes, 100); }

namespace {
struct SpotNumberRow
{
    int Settings::*field;
    Settings::Bounds bounds;
};
// In the order of SettingsEditor::SpotNumber.
constexpr SpotNumberRow kSpotNumbers[] = {
    {.field = &Settings::mergeMinutes, .bounds = Settings::mergeMinutesBounds},
    {.field = &Settings::keepHours, .bounds = Settings::keepHoursBounds},
    {.field = &Settings::keepRows, .bounds = Settings::keepRowsBounds},
    {.field = &Settings::backfillCount, .bounds = Settings::backfillCountBounds},
};
// Catches a row or an enumerator added on one side only: with four rows BackfillCount must have
// the value 3. It cannot notice two rows that have changed places.
static_assert(std::size(kSpotNumbers) == size_t(SettingsEditor::SpotNumber::BackfillCount) + 1);
} // namespace

void SettingsEditor::setSpotNumber(SpotNumber which, int value)
{
    // The enumerator is used directly as an index, without a range check, so which must be one of
    // the declared values.
    const SpotNumberRow &row = kSpotNumbers[size_t(which)];
    m_parts.settings.*row.field = qBound(row.bounds.low, value, row.bounds.high);
    m_parts.operations.applyKeepLimits();
}

int SettingsEditor::spotNumber(SpotNumber which) const
{
    return m_parts.settings.*kSpotNumbers[size_t(which)].field;
}

Settings::Bounds SettingsEditor::spotNumberBounds(SpotNumber which)
{
    return kSpotNumbers[size_t(which)].bounds;
}

void SettingsEditor::setFreqbandwidth(int kHz) { m_parts.criteriaEditor.setFreqbandwidth(kHz); }
void SettingsEditor::setAutotuneoption(int item) { m_parts.criteria.autotuneoption = qBound(0, item, 13); }

void SettingsEditor::setGridFont(const FontSetting &font)
{
    m_parts.controls.gridFont = font;
    Q_EMIT changed(Effect::GridFont);
}

void SettingsEditor::setTerminalFont(const FontSetting &font)
{
    m_parts.controls.terminalFont = font;
    Q_EMIT changed(Effect::TerminalFont);
}

QList<QStringList> SettingsEditor::bandGridRows() const
{
    QList<QStringList> rows{{QStringLiteral("Band"), QStringLiteral("Limit"), QStringLiteral("Lower"), QStringLiteral("Upper")}};
    const Bands &b = m_parts.bands;
    // Bands count from 1, and the row placed first above holds the headings. The second condition
    // keeps the index inside the table should bandCount be larger than it. Limits get three
    // decimals, so 14.07 is shown as 14.070.
    for (int k = 1; k <= b.bandCount && k < int(b.table.size()); ++k) {
        const BandTableRow &band = b.table[size_t(k)];
        rows.append({band.name, QString::number(band.modeLimitMhz, 'f', 3), QString::number(band.digitalLowMhz, 'f', 3),
                     QString::number(band.digitalHighMhz, 'f', 3)});
    }
    return rows;
}

const QStringList &SettingsEditor::bandChoices()
{
    // Static, so the reference returned stays valid after the call and the list is built only
    // once.
    static const QStringList choices{"160", "80", "60", "40", "30", "20", "17", "15", "12", "10", "8", "6", "2"};
    return choices;
}

void SettingsEditor::setCurrentBand(const QString &band)
{
    m_parts.criteria.currentBand = band;
    Q_EMIT changed(Effect::BandGrid);
}

void SettingsEditor::chooseBandFlagsFile()
{
    m_parts.attention.ask(Ask::openFile(Question::BandParametersFile, QStringLiteral("Band parameters file ?"),
                                        m_parts.operations.programFolder(), QString::fromLatin1(fileFilters),
                                        QStringLiteral("INI files (*.ini)")));
}

void SettingsEditor::syncDigitalModeTabs()
{
    m_parts.bandParameters.syncDigitalModeTabs(m_parts.tabs);
    Q_EMIT changed(Effect::DigitalMode);
}

void SettingsEditor::toggleDebug()
{
    // Goes through setSwitch(), so that toggling has the same side effects and signal as setting
    // the switch directly.
    setSwitch(SwitchSetting::Debug, !switchState(SwitchSetting::Debug));
}

void SettingsEditor::toggleSpotCounters()
{
    setSwitch(SwitchSetting::SpotCounters, !switchState(SwitchSetting::SpotCounters));
}

void SettingsEditor::setColumnShown(int index, bool shown)
{
    if (index < 0 || index >= optionalColumnCount)
        return;
    m_parts.settings.columnsShown[size_t(index)] = shown;
    // The grids take over the columns before the signal makes the menu follow.
    m_parts.grids.applyColumns();
    Q_EMIT changed(Effect::Menu);
}

void SettingsEditor::setSecondFeed(bool enabled, const QString &host, const QString &login)
{
    Settings &s = m_parts.settings;
    s.secondFeedEnabled = enabled;
    // Kept as one word each: both go to the feed's connection and login.
    s.secondFeedHost = withoutControls(host).trimmed().section(u' ', 0, 0);
    // Trimming has to come before the cut at the first space: " name extra" gives "name", while
    // without it the leading space would give an empty word.
    s.secondFeedLogin = withoutControls(login).trimmed().section(u' ', 0, 0);
    m_parts.feed.apply();
    Q_EMIT changed(Effect::Menu);
}

void SettingsEditor::setLoginCommands(const QString &commands)
{
    // Commands are kept per host, under the trimmed name of the host chosen now. Without a chosen
    // host there is no key, and the text is not stored.
    const QString host = m_parts.controls.chosenHost.trimmed();
    if (host.isEmpty())
        return;
    const QString text = withoutControls(commands).trimmed();
    // An empty text removes the host's entry, so the map holds no host with empty commands.
    if (text.isEmpty())
        m_parts.settings.loginCommands.remove(host);
    else
        m_parts.settings.loginCommands.insert(host, text);
    Q_EMIT changed(Effect::Menu);
}

void SettingsEditor::setSecondFeedLoginCommands(const QString &commands)
{
    m_parts.settings.secondFeedLoginCommands = withoutControls(commands).trimmed();
    Q_EMIT changed(Effect::Menu);
}

void SettingsEditor::setNotify(bool enabled, int minutes)
{
    Settings &s = m_parts.settings;
    s.notifyEnabled = enabled;
    s.notifyMinutes = qBound(Settings::notifyMinutesBounds.low, minutes, Settings::notifyMinutesBounds.high);
    Q_EMIT changed(Effect::None);
}

void SettingsEditor::setBandMap(bool visible, const QString &band)
{
    Settings &s = m_parts.settings;
    s.bandMapVisible = visible;
    s.bandMapBand = withoutControls(band).trimmed();
    Q_EMIT changed(Effect::Menu);
}

void SettingsEditor::chooseLog()
{
    const QString &current = m_parts.settings.adifFile;
    m_parts.attention.ask(Ask::openFile(Question::LogFile, QStringLiteral("Your logger's ADIF file ?"),
                                        current.isEmpty() ? QDir::homePath() : current,
                                        QStringLiteral("ADIF logs (*.adi);;All files (*)"),
                                        QStringLiteral("ADIF logs (*.adi)")));
}

void SettingsEditor::resetAll()
{
    m_parts.attention.ask(Ask::confirm(Question::ResetSettings, kProgramCaption, QStringLiteral("Are you sure?"), clWindow));
}

bool SettingsEditor::loadFromFile(QString *error)
{
    // On failure nothing below runs: no service is restarted and no signal goes out, and the
    // reason is left in error.
    if (!m_parts.operations.loadSettings(error))
        return false;
    m_parts.feed.apply();
    m_parts.services.apply();
    // Spots are classified with the loaded criteria from now on; the boxes and captions say so.
    m_parts.operations.takeOverAlertCall();
    // The criteria and captions are taken over before the signals below, since their receivers may
    // read them back through this class.
    m_parts.operations.takeOverCriteria();
    m_parts.operations.applyStartCaptions();
    // A loaded file can change everything at once, so the effects are sent one after the other,
    // each as its own signal.
    for (const Effect effect : {Effect::Colours, Effect::SidePanel, Effect::GridFont, Effect::TerminalFont, Effect::Menu,
                                Effect::Captions, Effect::DigitalMode, Effect::BandGrid, Effect::Criteria})
        Q_EMIT changed(effect);
    return true;
}

bool SettingsEditor::saveToFile(QString *error)
{
    return m_parts.operations.saveSettings(error);
}

} // namespace kyv
