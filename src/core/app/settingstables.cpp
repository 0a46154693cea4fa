/*
 * Ties each control of the settings dialog to the option behind it, as constant tables that the
 * dialog and the editor can walk instead of holding code per control. A row carries the control's
 * object name, its text and either a function that finds the option in the editor's parts or a
 * value that names it, such as a sound or a band slot. The functions get the parts at the time of
 * the call, so the tables hold no settings themselves and serve whichever editor asks. The arrays
 * are private to this source and leave it as read-only spans through the static methods at the
 * end.
 */
#include "app/settingseditor.h"

#include "config/controlstate.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "spot/bands.h"

namespace kyv {

// The settings dialog's controls, each with the setting it shows and changes.
namespace {
using Effect = SettingsEditor::Effect;
using C = SettingsEditor::Parts;
using SwitchSetting = SettingsEditor::SwitchSetting;
using ColourSetting = SettingsEditor::ColourSetting;
using PortSetting = SettingsEditor::PortSetting;

// The rows stand in the order of SwitchSetting, one for each value; the compiler does not notice a
// missing or doubled row, so a new value needs its row added by hand. Each lambda takes const
// parts yet returns a reference that can be written through, because the parts hold references and
// their constness does not reach the objects referred to. The written return type is needed:
// without it the lambda would return a copy and no longer fit the row's function pointer. Most
// flags are in the settings, but IgnoreCall, for one, is in the criteria and DigitalMode in the
// bands.
const SettingsEditor::SwitchRow kSwitches[] = {
    {SwitchSetting::SoundsEnabled, "soundsEnabled", "Sounds enabled", [](const C &c) -> bool & { return c.settings.soundsOn; }, Effect::None},
    {SwitchSetting::AlertCallSound, "alertCallSound", "Alert call seen", [](const C &c) -> bool & { return c.settings.alertCallSound; }, Effect::None},
    {SwitchSetting::DigitalModeSound, "digitalModeSound", "Digital mode spotted", [](const C &c) -> bool & { return c.settings.digitalModeSound; }, Effect::None},
    {SwitchSetting::WatchedBand1Sound, "watchedBand1Sound", "Filtered-1 spotted", [](const C &c) -> bool & { return c.settings.watchedBand1Sound; }, Effect::BandSounds},
    {SwitchSetting::WatchedBand2Sound, "watchedBand2Sound", "Filtered-2 spotted", [](const C &c) -> bool & { return c.settings.watchedBand2Sound; }, Effect::BandSounds},
    {SwitchSetting::DxPrefixSound, "dxPrefixSound", " Dx px spotted ", [](const C &c) -> bool & { return c.settings.dxPrefixSound; }, Effect::None},
    {SwitchSetting::LookForSound, "lookForSound", "Look for text spotted", [](const C &c) -> bool & { return c.settings.lookForSound; }, Effect::None},
    {SwitchSetting::SpotterPrefixSound, "spotterPrefixSound", "Spottered by PX ", [](const C &c) -> bool & { return c.settings.spotterPrefixSound; }, Effect::None},
    {SwitchSetting::CombinationSound, "combinationSound", "Combo spotted", [](const C &c) -> bool & { return c.settings.combinationSound; }, Effect::None},
    {SwitchSetting::FrequencySound, "frequencySound", "Frequency", [](const C &c) -> bool & { return c.settings.frequencySound; }, Effect::None},
    {SwitchSetting::DisconnectOverride, "disconnectOverride", "Disconnect override", [](const C &c) -> bool & { return c.settings.disconnectOverride; },
     Effect::None},
    {SwitchSetting::AutoConnect, "autoConnect", "Auto connect", [](const C &c) -> bool & { return c.settings.autoConnect; }, Effect::None},
    {SwitchSetting::SidePanelVisible, "sidePanelVisible", "Visible", [](const C &c) -> bool & { return c.settings.sidePanelVisible; }, Effect::SidePanel},
    {SwitchSetting::SidePanelRight, "sidePanelRight", "Right", [](const C &c) -> bool & { return c.settings.sidePanelRight; }, Effect::SidePanel},
    {SwitchSetting::AllowLinkToDx, "allowLinkToDx", "Allow Link>DX", [](const C &c) -> bool & { return c.settings.allowLinkToDx; }, Effect::None},
    {SwitchSetting::AutoLogCheck, "autoLogCheck", "Auto log check", [](const C &c) -> bool & { return c.settings.autoLogCheck; }, Effect::None},
    {SwitchSetting::IgnoreCall, "ignoreCall", "Ignore call", [](const C &c) -> bool & { return c.criteria.ignoreSpotsWithoutCall; }, Effect::None},
    {SwitchSetting::Debug, "debug", "Debug", [](const C &c) -> bool & { return c.settings.debugOn; }, Effect::Debug},
    {SwitchSetting::DigitalMode, "digitalMode", "Digital mode", [](const C &c) -> bool & { return c.bands.digitalModeOn; }, Effect::DigitalMode},
    {SwitchSetting::SpotCounters, "spotCounters", "Spot counters", [](const C &c) -> bool & { return c.settings.spotCounters; }, Effect::Menu},
    {SwitchSetting::ModeSubmode, "modeSubmode", "Mode submode", [](const C &c) -> bool & { return c.settings.modeSubmode; }, Effect::None},
    {SwitchSetting::ToAndFromMe, "toAndFromMe", "To and from me", [](const C &c) -> bool & { return c.criteria.toAndFromMe; }, Effect::None},
    {SwitchSetting::HistoryOnTabChange, "historyOnTabChange", "History when changing tab value", [](const C &c) -> bool & { return c.criteria.historyOnTabChange; },
     Effect::None},
    {SwitchSetting::AutoQsyToAlert, "autoQsyToAlert", "Auto QSY to alert frequency", [](const C &c) -> bool & { return c.criteria.showAppliedPage; }, Effect::None},
    {SwitchSetting::AutosaveAll, "autosaveAll", "Autosave all data", [](const C &c) -> bool & { return c.settings.autosaveAll; }, Effect::None},
    {SwitchSetting::TimeoutOverride, "timeoutOverride", "Enabled", [](const C &c) -> bool & { return c.settings.timeoutOverride; }, Effect::None},
    {SwitchSetting::LookForCase, "lookForCase", "Case sensitive", [](const C &c) -> bool & { return c.criteria.lookForCase; }, Effect::None},
    {SwitchSetting::MaritimeMobile, "maritimeMobile", "Active", [](const C &c) -> bool & { return c.criteria.maritimeMobileAlert; }, Effect::None},
    {SwitchSetting::SendEnabled, "sendEnabled", "Send enabled", [](const C &c) -> bool & { return c.settings.sendEnabled; }, Effect::None},
    {SwitchSetting::MergeRepeats, "mergeRepeats", "Merge repeats", [](const C &c) -> bool & { return c.settings.mergeRepeats; }, Effect::None},
    {SwitchSetting::Backfill, "backfill", "Fill in missed spots after each login", [](const C &c) -> bool & { return c.settings.backfill; },
     Effect::None},
};

// One row per ColourSetting value, in the same order. Captions repeat ("Alert call" names both
// AlertCallBox and AlertCall, and "Enabled" is also a switch's caption), so a row must be found by
// its key or object name and never by caption. The last column is true for the first seven rows
// and the five need colours, and false for those between. The need colours share one array, and
// their indices are fixed here: NEW is 0, BAND 1, MODE 2, UNCNF 3 and DUPE 4, so reordering that
// array would swap colours between the boxes.
const SettingsEditor::ColourRow kColours[] = {
    {ColourSetting::Incoming, "incomingColour", "All", [](const C &c) -> Colour & { return c.settings.incomingColour; }, true},
    {ColourSetting::DigitalMode, "digitalModeColour", "Digital mode", [](const C &c) -> Colour & { return c.settings.digitalModeColour; }, true},
    {ColourSetting::AlertCallBox, "alertCallBoxColour", "Alert call", [](const C &c) -> Colour & { return c.settings.alertCallBoxColour; }, true},
    {ColourSetting::LookFor, "lookForColour", "Look for text", [](const C &c) -> Colour & { return c.settings.lookForColour; }, true},
    {ColourSetting::Outgoing, "outgoingColour", "Outgoing", [](const C &c) -> Colour & { return c.settings.outgoingColour; }, true},
    {ColourSetting::Error, "errorColour", "Error prompt", [](const C &c) -> Colour & { return c.settings.errorColour; }, true},
    {ColourSetting::CallsSpotted, "callsSpottedColour", "Calls spotted", [](const C &c) -> Colour & { return c.settings.callsSpottedColour; }, true},
    {ColourSetting::DxSpotters, "dxSpottersColour", "DX spotters", [](const C &c) -> Colour & { return c.settings.callsSpottedColour; }, false},
    {ColourSetting::DxDe, "dxDeColour", "DX de", [](const C &c) -> Colour & { return c.settings.dxDeColour; }, false},
    {ColourSetting::Frequency, "frequencyColour", "Frequency", [](const C &c) -> Colour & { return c.settings.frequencyColour; }, false},
    {ColourSetting::DxCall, "dxCallColour", "DX call", [](const C &c) -> Colour & { return c.settings.dxCallColour; }, false},
    {ColourSetting::Comments, "commentsColour", "Comments", [](const C &c) -> Colour & { return c.settings.commentsColour; }, false},
    {ColourSetting::Time, "timeColour", "Time", [](const C &c) -> Colour & { return c.settings.timeColour; }, false},
    {ColourSetting::Grid, "gridColour", "Grid", [](const C &c) -> Colour & { return c.settings.gridColour; }, false},
    {ColourSetting::Timer, "timerColour", "Enabled", [](const C &c) -> Colour & { return c.settings.timerColour; }, false},
    {ColourSetting::AlertCall, "alertCallColour", "Alert call", [](const C &c) -> Colour & { return c.settings.alertCallColour; }, false},
    {ColourSetting::SelfSpot, "selfSpotColour", "Self spot", [](const C &c) -> Colour & { return c.settings.selfSpotColour; }, false},
    {ColourSetting::SpotterCall, "spotterCallColour", "Spotter call", [](const C &c) -> Colour & { return c.settings.spotterCallColour; }, false},
    {ColourSetting::DxPrefix, "dxPrefixColour", "DX px", [](const C &c) -> Colour & { return c.settings.dxPrefixColour; }, false},
    {ColourSetting::SpotterPrefix, "spotterPrefixColour", "Spotter px", [](const C &c) -> Colour & { return c.settings.spotterPrefixColour; }, false},
    {ColourSetting::IgnoredSpotter, "ignoredSpotterColour", "Ignore Spotter", [](const C &c) -> Colour & { return c.settings.ignoredSpotterColour; }, false},
    {ColourSetting::Propagation, "propagationColour", "WWV/WCY", [](const C &c) -> Colour & { return c.settings.propagationColour; }, false},
    {ColourSetting::SearchFound, "searchFoundColour", "Search found", [](const C &c) -> Colour & { return c.settings.searchFoundColour; }, false},
    {ColourSetting::NeedNew, "needNewColour", "NEW", [](const C &c) -> Colour & { return c.settings.needColours[0]; }, true},
    {ColourSetting::NeedBand, "needBandColour", "BAND", [](const C &c) -> Colour & { return c.settings.needColours[1]; }, true},
    {ColourSetting::NeedMode, "needModeColour", "MODE", [](const C &c) -> Colour & { return c.settings.needColours[2]; }, true},
    {ColourSetting::NeedUnconfirmed, "needUnconfirmedColour", "UNCNF", [](const C &c) -> Colour & { return c.settings.needColours[3]; }, true},
    {ColourSetting::NeedDupe, "needDupeColour", "DUPE", [](const C &c) -> Colour & { return c.settings.needColours[4]; }, true},
};

// Ports are kept as text, not numbers, so whatever is typed can be stored and shown again
// unchanged. A text such as "73" is stored too, though portTooShort() is true for it with its 2
// characters. Code that needs a number has to convert the text and deal with a failure itself. The
// rows follow the order of PortSetting, and the third column is the group's text.
const SettingsEditor::PortRow kPorts[] = {
    {PortSetting::Log, "logPort", "KYV Log", [](const C &c) -> QString & { return c.settings.logPort; }},
    {PortSetting::Cluster, "clusterPort", "KYV Cluster", [](const C &c) -> QString & { return c.settings.clusterPort; }},
    {PortSetting::Radio, "radioPort", "KYV Radio", [](const C &c) -> QString & { return c.settings.radioPort; }},
    {PortSetting::Link, "linkPort", "KYV Link", [](const C &c) -> QString & { return c.settings.linkPort; }},
    {PortSetting::Psk, "pskPort", "KYV PSK", [](const C &c) -> QString & { return c.settings.pskPort; }},
    {PortSetting::Editor, "editorPort", "KYV Editor", [](const C &c) -> QString & { return c.settings.editorPort; }},
    {PortSetting::Wsjt, "wsjtPort", "WSJT", [](const C &c) -> QString & { return c.settings.wsjtPort; }},
    {PortSetting::Contest, "contestPort", "KYV Contest", [](const C &c) -> QString & { return c.settings.contestPort; }},
};

// These rows have no key of their own and no function: the Sound value in the last column says
// which slot a file belongs to, and a chooser takes the whole row for its title and slot. Nine of
// the sounds also have an on/off switch in the table of switches; the event and disconnected
// alarms have none there. The spaces around " Dx px spotted " and after "Spottered by PX " are
// part of the text and the same in both tables, so a comparison of captions must not trim just one
// side.
const SettingsEditor::SoundRow kSounds[] = {
    {"alertCallSoundFile", "Alert call seen", "Select Alert call heard sound file ?", Sound::AlertCall},
    {"combinationSoundFile", "Combo spotted", "Select combo spotted sound file ?", Sound::Combination},
    {"digitalModeSoundFile", "Digital mode spotted", "Digital mode heard sound file ?", Sound::DigitalMode},
    {"dxPrefixSoundFile", " Dx px spotted ", "Select DX px spotted sound file ?", Sound::DxPrefix},
    {"eventSoundFile", "Event alarm", "Select event alarm sound file ?", Sound::Event},
    {"frequencySoundFile", "Frequency spotted", "Select frequency spotted sound file ?", Sound::Frequency},
    {"watchedBand1SoundFile", "Filtered-1 spotted", "Select Band 1 heard sound file ?", Sound::WatchedBand1},
    {"watchedBand2SoundFile", "Filtered-2 spotted", "Select Band 2 heard sound file ?", Sound::WatchedBand2},
    {"lookForSoundFile", "Look for text spotted", "Select Look for text heard sound file ?", Sound::LookFor},
    {"disconnectedSoundFile", "Reconnected (disconnect override) alarm", "Select disconneted alarm sound file ?", Sound::Disconnected},
    {"spotterPrefixSoundFile", "Spottered by PX ", "Select Spotter PX spotted sound file ?", Sound::SpotterPrefix},
};

// The slot is the band's colour number and not the row's position. The rows run from the longest
// wave to the shortest, but 8M, between 10M and 6M, has slot 15: it is the eleventh row, while
// slot 11 belongs to 6M in the twelfth. Taking the slot from the position would therefore give
// wrong colours from 8M on. The slots run from 1 to 15, each used once, and no row has slot 0.
const SettingsEditor::BandColourRow kBandColours[] = {
    {"band160mColour", "160M", 1}, {"band80mColour", "80M", 2}, {"band60mColour", "60M", 3}, {"band40mColour", "40M", 4},  {"band30mColour", "30M", 5},
    {"band20mColour", "20M", 6},  {"band17mColour", "17M", 7}, {"band15mColour", "15M", 8}, {"band12mColour", "12M", 9},  {"band10mColour", "10M", 10},
    {"band8mColour", "8M", 15},  {"band6mColour", "6M", 11}, {"band4mColour", "4M", 12}, {"band2mColour", "2M", 13},  {"band70cmColour", "70cM", 14},
};
} // namespace

// The span takes its length from the array, so an added row shows up with no count to update. The
// array lives as long as the program, so the span and pointers to its rows may be kept.
std::span<const SettingsEditor::SwitchRow> SettingsEditor::switches() { return kSwitches; }
// The rows are read-only but the colours are not: calling a row's function with the editor's parts
// gives the colour itself, and assigning to it changes the option without any signal.
std::span<const SettingsEditor::ColourRow> SettingsEditor::colours() { return kColours; }
// Needs no editor object, so the port boxes can be built from the rows before one exists; only
// reading a port's text needs the parts.
std::span<const SettingsEditor::PortRow> SettingsEditor::ports() { return kPorts; }
// Because chooseSoundFile() takes a row of this kind, a caller can pass an element of the span
// straight on.
std::span<const SettingsEditor::SoundRow> SettingsEditor::sounds() { return kSounds; }
// Callers should use each row's slot with setBandColour() and not count through the span, as the
// two differ from 8M on.
std::span<const SettingsEditor::BandColourRow> SettingsEditor::bandColours() { return kBandColours; }

} // namespace kyv
