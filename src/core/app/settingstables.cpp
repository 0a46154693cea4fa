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
    {"NeedNew", "NEW", [](const C &c) -> Colour & { return c.settings.needColours[0]; }, true},
    {"NeedBand", "BAND", [](const C &c) -> Colour & { return c.settings.needColours[1]; }, true},
    {"NeedMode", "MODE", [](const C &c) -> Colour & { return c.settings.needColours[2]; }, true},
    {"NeedUnconfirmed", "UNCNF", [](const C &c) -> Colour & { return c.settings.needColours[3]; }, true},
    {"NeedDupe", "DUPE", [](const C &c) -> Colour & { return c.settings.needColours[4]; }, true},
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
    {"Edit4", "Alert call seen", "Select Alert call heard sound file ?", Sound::AlertCall},
    {"Edit29", "Combo spotted", "Select combo spotted sound file ?", Sound::Combination},
    {"Edit22", "Digital mode spotted", "Digital mode heard sound file ?", Sound::DigitalMode},
    {"Edit31", " Dx px spotted ", "Select DX px spotted sound file ?", Sound::DxPrefix},
    {"Edit32", "Event alarm", "Select event alarm sound file ?", Sound::Event},
    {"Edit33", "Frequency spotted", "Select frequency spotted sound file ?", Sound::Frequency},
    {"Edit23", "Filtered-1 spotted", "Select Band 1 heard sound file ?", Sound::WatchedBand1},
    {"Edit24", "Filtered-2 spotted", "Select Band 2 heard sound file ?", Sound::WatchedBand2},
    {"Edit5", "Look for text spotted", "Select Look for text heard sound file ?", Sound::LookFor},
    {"Edit34", "Reconnected (disconnect override) alarm", "Select disconneted alarm sound file ?", Sound::Disconnected},
    {"Edit18", "Spottered by PX ", "Select Spotter PX spotted sound file ?", Sound::SpotterPrefix},
};

const SettingsEditor::BandColourRow kBandColours[] = {
    {"Edit41", "160M", 1}, {"Edit40", "80M", 2}, {"Edit39", "60M", 3}, {"Edit38", "40M", 4},  {"Edit37", "30M", 5},
    {"Edit36", "20M", 6},  {"Edit26", "17M", 7}, {"Edit44", "15M", 8}, {"Edit43", "12M", 9},  {"Edit42", "10M", 10},
    {"Edit50", "8M", 15},  {"Edit47", "6M", 11}, {"Edit46", "4M", 12}, {"Edit45", "2M", 13},  {"Edit21", "70cM", 14},
};
} // namespace

std::span<const SettingsEditor::SwitchRow> SettingsEditor::switches() { return kSwitches; }
std::span<const SettingsEditor::ColourRow> SettingsEditor::colours() { return kColours; }
std::span<const SettingsEditor::TextRow> SettingsEditor::ports() { return kPorts; }
std::span<const SettingsEditor::SoundRow> SettingsEditor::sounds() { return kSounds; }
std::span<const SettingsEditor::BandColourRow> SettingsEditor::bandColours() { return kBandColours; }

} // namespace kyv
