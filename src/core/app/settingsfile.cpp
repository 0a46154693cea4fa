#include "settingsfile.h"

#include "config/bandparameters.h"
#include "config/controlstate.h"
#include "config/inifile.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "spot/bands.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <variant>

namespace kyv {

namespace {

using Parts = SettingsFile::Parts;
using Field = std::variant<std::monostate, QString *, int *, bool *, Colour *, double *, FontSetting *, MenuLink *>;

// How a key is read and written beyond its field's type.
enum class Codec : quint8 {
    Plain,
    WriteOnly,      // for other programs: written, never read
    FirstTwenty,    // read as its first 20 characters
    FontWithSize,   // a font group with its "size" key
    CustomCommands, // "SH/DX,SH/U": the two commands, split at a comma past the start
    BandParameters, // the digital-mode keys of [DX Alert], read by the band parameters
};

constexpr int noSave = 0;

// One key of the file: where it stands, the option it holds, and its place in the save (the
// load goes in the table's order). A font's key is the prefix of its group's keys.
struct Key
{
    const char *section;
    const char *key;
    Field (*field)(Parts &) = nullptr;
    Codec codec = Codec::Plain;
    int save = noSave;
};

// clang-format off
constexpr Key kKeys[] = {
    {.section = "DXCluster", .key = "width",
     .field = [](Parts &p) -> Field { return &p.controls.FormCluster.width; }, .save = 1},
    {.section = "DXCluster", .key = "height",
     .field = [](Parts &p) -> Field { return &p.controls.FormCluster.height; }, .save = 2},
    {.section = "DXCluster", .key = "top",
     .field = [](Parts &p) -> Field { return &p.controls.FormCluster.top; }, .save = 3},
    {.section = "DXCluster", .key = "left",
     .field = [](Parts &p) -> Field { return &p.controls.FormCluster.left; }, .save = 4},
    {.section = "DXCluster", .key = "InWindow color",
     .field = [](Parts &p) -> Field { return &p.settings.CLInWindow; }, .save = 5},
    {.section = "DXCluster", .key = "OutWindow Color",
     .field = [](Parts &p) -> Field { return &p.settings.clOutWindow; }, .save = 6},
    {.section = "DXCluster", .key = "Outwindow height",
     .field = [](Parts &p) -> Field { return &p.controls.GroupBox7Height; }, .save = 7},
    {.section = "DXCluster", .key = "Memo Font.",
     .field = [](Parts &p) -> Field { return &p.controls.Memo1Font; }, .save = 8},
    {.section = "DXCluster", .key = "Grid Font.",
     .field = [](Parts &p) -> Field { return &p.controls.StringGridallFont; }, .codec = Codec::FontWithSize, .save = 9},
    {.section = "DXCluster", .key = "Disc override",
     .field = [](Parts &p) -> Field { return &p.settings.Flag_Disconnetoverride; }, .save = 10},
    {.section = "DXCluster", .key = "UTC Bold",
     .field = [](Parts &p) -> Field { return &p.settings.flag_UTC_Font; }, .save = 22},
    {.section = "DXCluster", .key = "Host",
     .field = [](Parts &p) -> Field { return &p.controls.ComboBoxHost; }, .save = 19},
    {.section = "DXCluster", .key = "Text in DX call",
     .field = [](Parts &p) -> Field { return &p.criteria.mmtext; }, .save = 20},
    {.section = "Calls spotted", .key = "Font.",
     .field = [](Parts &p) -> Field { return &p.controls.ListBox1Font; }, .save = 30},
    {.section = "Spotter Call", .key = "Font.",
     .field = [](Parts &p) -> Field { return &p.controls.ListBox2Font; }, .save = 33},
    {.section = "DXCluster", .key = "DX Alert",
     .field = [](Parts &p) -> Field { return &p.controls.DXAlert; }, .save = 11},
    {.section = "DXCluster", .key = "Filtered band-1",
     .field = [](Parts &p) -> Field { return &p.criteria.RadioGroup1; }, .save = 12},
    {.section = "DXCluster", .key = "Filtered band-2",
     .field = [](Parts &p) -> Field { return &p.criteria.RadioGroup2; }, .save = 13},
    {.section = "DXCluster", .key = "Ignore spotter",
     .field = [](Parts &p) -> Field { return &p.criteria.ComboBoxignoreDXspotter; }, .save = 14},
    {.section = "DXCluster", .key = "Spotter Prefix",
     .field = [](Parts &p) -> Field { return &p.criteria.SpotterPrefix; }, .save = 15},
    {.section = "DXCluster", .key = "Spotter Call",
     .field = [](Parts &p) -> Field { return &p.criteria.Spotter_Call; }, .save = 16},
    {.section = "DXCluster", .key = "DX px", .field = [](Parts &p) -> Field { return &p.criteria.DXpx; }, .save = 17},
    {.section = "DXCluster", .key = "Frequency",
     .field = [](Parts &p) -> Field { return &p.criteria.comboboxfrequency; }, .save = 18},
    {.section = "DXCluster", .key = "Freq bandwidth",
     .field = [](Parts &p) -> Field { return &p.criteria.freqbandwidth; }, .save = 21},
    {.section = "Calls spotted", .key = "Right",
     .field = [](Parts &p) -> Field { return &p.settings.Callspottedright; }, .save = 31},
    {.section = "Calls spotted", .key = "Visible",
     .field = [](Parts &p) -> Field { return &p.settings.Callspottedvisible; }, .save = 32},
    {.section = "Filtered-1", .key = "Autoreset",
     .field = [](Parts &p) -> Field { return &p.criteria.CheckBox6; }, .save = 34},
    {.section = "Filtered-2", .key = "Autoreset",
     .field = [](Parts &p) -> Field { return &p.criteria.CheckBox7; }, .save = 36},
    {.section = "Filtered-1", .key = "Autoclear",
     .field = [](Parts &p) -> Field { return &p.criteria.CheckBox16; }, .save = 35},
    {.section = "Filtered-2", .key = "Autoclear",
     .field = [](Parts &p) -> Field { return &p.criteria.CheckBox17; }, .save = 37},
    {.section = "Custom commands", .key = "Custom commands", .codec = Codec::CustomCommands, .save = 38},
    {.section = "Custom commands", .key = "Custom cmd",
     .field = [](Parts &p) -> Field { return &p.settings.Commandstringcustom; }},
    {.section = "Combo", .key = "itsadigitalmode",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox8; }, .save = 39},
    {.section = "Combo", .key = "DXAlertcall",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox9; }, .save = 40},
    {.section = "Combo", .key = "DX_Filterfreq1",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox10; }, .save = 41},
    {.section = "Combo", .key = "DX_Filterfreq2",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox11; }, .save = 42},
    {.section = "Combo", .key = "Lookfor_String",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox12; }, .save = 43},
    {.section = "Combo", .key = "DXpx",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox13; }, .save = 44},
    {.section = "Combo", .key = "Spotter_Call",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox14; }, .save = 45},
    {.section = "Combo", .key = "SpotterPrefix",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox15; }, .save = 46},
    {.section = "Beacons", .key = "Auto alert",
     .field = [](Parts &p) -> Field { return &p.criteria.combination.CheckBox13; }, .save = 47},
    {.section = "Auto log", .key = "Add TU",
     .field = [](Parts &p) -> Field { return &p.controls.CheckBoxTU; }, .save = 48},
    {.section = "Files", .key = "DXCluster Host file",
     .field = [](Parts &p) -> Field { return &p.settings.Hostsini; }, .save = 52},
    {.section = "DXCluster", .key = "Auto Connect",
     .field = [](Parts &p) -> Field { return &p.settings.flag_DXClusterAutoconnect; }, .save = 23},
    {.section = "DXCluster", .key = "Connect text",
     .field = [](Parts &p) -> Field { return &p.settings.DXclusterconnectedtxt; },
     .codec = Codec::FirstTwenty,
     .save = 24},
    {.section = "DXCluster", .key = "Look for text",
     .field = [](Parts &p) -> Field { return &p.criteria.Lookfor_String; }, .save = 25},
    {.section = "DXCluster", .key = "Ignore spot",
     .field = [](Parts &p) -> Field { return &p.criteria.flagignorecall; }, .save = 26},
    {.section = "DXCluster", .key = "Auto log check",
     .field = [](Parts &p) -> Field { return &p.settings.flagautologcheck; }, .save = 27},
    {.section = "DXCluster", .key = "Count spots",
     .field = [](Parts &p) -> Field { return &p.settings.flagcountspots; }, .save = 28},
    {.section = "DXCluster", .key = "Check comment text",
     .field = [](Parts &p) -> Field { return &p.criteria.checkcommentstext; }, .save = 29},
    {.section = "Station", .key = "Mycall", .field = [](Parts &p) -> Field { return &p.settings.Mycall; }, .save = 49},
    {.section = "Station", .key = "Mygrid", .field = [](Parts &p) -> Field { return &p.settings.Mygrid; }, .save = 50},
    {.section = "Station", .key = "Debug",
     .field = [](Parts &p) -> Field { return &p.settings.Flag_debug; }, .save = 51},
    {.section = "Sounds", .key = "Active",
     .field = [](Parts &p) -> Field { return &p.settings.Flag_sound; }, .save = 53},
    {.section = "Sounds", .key = "DX Alert",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[12]; }, .save = 54},
    {.section = "Sounds", .key = "Look for text",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[26]; }, .save = 55},
    {.section = "Sounds", .key = "Spotter Px",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[28]; }, .save = 56},
    {.section = "Sounds", .key = "Digital mode",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[27]; }, .save = 57},
    {.section = "Sounds", .key = "Band1",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[43]; }, .save = 58},
    {.section = "Sounds", .key = "Band2",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[44]; }, .save = 59},
    {.section = "Sounds", .key = "Event",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[11]; }, .save = 60},
    {.section = "Sounds", .key = "70cM",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[29]; }, .save = 61},
    {.section = "Sounds", .key = "2M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[30]; }, .save = 62},
    {.section = "Sounds", .key = "4M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[31]; }, .save = 63},
    {.section = "Sounds", .key = "6M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[32]; }, .save = 64},
    {.section = "Sounds", .key = "10M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[33]; }, .save = 65},
    {.section = "Sounds", .key = "12M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[34]; }, .save = 66},
    {.section = "Sounds", .key = "15M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[35]; }, .save = 67},
    {.section = "Sounds", .key = "17M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[36]; }, .save = 68},
    {.section = "Sounds", .key = "20M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[37]; }, .save = 69},
    {.section = "Sounds", .key = "30M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[38]; }, .save = 70},
    {.section = "Sounds", .key = "40M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[39]; }, .save = 71},
    {.section = "Sounds", .key = "60M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[40]; }, .save = 72},
    {.section = "Sounds", .key = "80M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[41]; }, .save = 73},
    {.section = "Sounds", .key = "160M",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[42]; }, .save = 74},
    {.section = "Sounds", .key = "DXpx",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[15]; }, .save = 75},
    {.section = "Sounds", .key = "Combo",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[5]; }, .save = 76},
    {.section = "Sounds", .key = "frequency",
     .field = [](Parts &p) -> Field { return &p.settings.SoundFiles[45]; }, .save = 77},
    {.section = "Sounds", .key = "Alert call seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundalertcallseen; }, .save = 78},
    {.section = "Sounds", .key = "Spotter PX call seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundspotterpxseen; }, .save = 79},
    {.section = "Sounds", .key = "Digital mode seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsounddigitalmodeseen; }, .save = 80},
    {.section = "Sounds", .key = "Look for text seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundlookfortextseen; }, .save = 81},
    {.section = "Sounds", .key = "Filtered-1 seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundband1seen; }, .save = 82},
    {.section = "Sounds", .key = "Filtered-2 seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundband2seen; }, .save = 83},
    {.section = "Sounds", .key = "DX px seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundDXpxseen; }, .save = 84},
    {.section = "Sounds", .key = "combo seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundcomboseen; }, .save = 85},
    {.section = "Sounds", .key = "frequency seen",
     .field = [](Parts &p) -> Field { return &p.settings.flagsoundfrequencyseen; }, .save = 86},
    {.section = "Dialogue", .key = "Top",
     .field = [](Parts &p) -> Field { return &p.controls.FormUserdialog.top; }, .save = 87},
    {.section = "Dialogue", .key = "left",
     .field = [](Parts &p) -> Field { return &p.controls.FormUserdialog.left; }, .save = 88},
    {.section = "Settings", .key = "top",
     .field = [](Parts &p) -> Field { return &p.controls.FormSettings.top; }, .save = 89},
    {.section = "Settings", .key = "left",
     .field = [](Parts &p) -> Field { return &p.controls.FormSettings.left; }, .save = 90},
    {.section = "About", .key = "top", .field = [](Parts &p) -> Field { return &p.controls.AboutBox.top; }, .save = 91},
    {.section = "About", .key = "left",
     .field = [](Parts &p) -> Field { return &p.controls.AboutBox.left; }, .save = 92},
    {.section = "Colours", .key = "Digital mode",
     .field = [](Parts &p) -> Field { return &p.settings.ClDigitalmode; }, .save = 93},
    {.section = "Colours", .key = "DX Alert call",
     .field = [](Parts &p) -> Field { return &p.settings.CLDXAlertcall; }, .save = 94},
    {.section = "Colours", .key = "Error prompt",
     .field = [](Parts &p) -> Field { return &p.settings.clError; }, .save = 96},
    {.section = "Colours", .key = "Calls spotted",
     .field = [](Parts &p) -> Field { return &p.settings.CLcallsspotted; }, .save = 97},
    {.section = "Colours", .key = "Alert call",
     .field = [](Parts &p) -> Field { return &p.settings.clalert; }, .save = 99},
    {.section = "Colours", .key = "Ignore spotter",
     .field = [](Parts &p) -> Field { return &p.settings.clignore; }, .save = 100},
    {.section = "Colours", .key = "look for text",
     .field = [](Parts &p) -> Field { return &p.settings.cllookfortext; }, .save = 101},
    {.section = "Colours", .key = "Call spotter",
     .field = [](Parts &p) -> Field { return &p.settings.ClSpotter_Call; }, .save = 98},
    {.section = "Colours", .key = "DX Spotter PX",
     .field = [](Parts &p) -> Field { return &p.settings.clspotter_px; }, .save = 104},
    {.section = "Colours", .key = "WWV WCY", .field = [](Parts &p) -> Field { return &p.settings.clWWV; }, .save = 102},
    {.section = "Colours", .key = "Self spotted",
     .field = [](Parts &p) -> Field { return &p.settings.clSelfspot; }, .save = 103},
    {.section = "Colours", .key = "Search found",
     .field = [](Parts &p) -> Field { return &p.settings.clsearch; }, .save = 106},
    {.section = "DX Alert line", .key = "DX de",
     .field = [](Parts &p) -> Field { return &p.settings.ClDXAnnouncer; }, .save = 110},
    {.section = "Colours", .key = "Digital mode tab",
     .field = [](Parts &p) -> Field { return &p.settings.ClDigitalmode; }, .save = 105},
    {.section = "Colours", .key = "DX px", .field = [](Parts &p) -> Field { return &p.settings.clDXpx; }, .save = 107},
    {.section = "Colours", .key = "timer enabled",
     .field = [](Parts &p) -> Field { return &p.settings.cltimer; }, .save = 108},
    {.section = "Colours", .key = "active beacon",
     .field = [](Parts &p) -> Field { return &p.settings.clbeacon; }, .save = 109},
    {.section = "Colours", .key = "New one",
     .field = [](Parts &p) -> Field { return &p.settings.CLnewone; }, .codec = Codec::WriteOnly, .save = 95},
    {.section = "DX Alert line", .key = "DX frequency",
     .field = [](Parts &p) -> Field { return &p.settings.clDXFrequency; }, .save = 111},
    {.section = "DX Alert line", .key = "DX call",
     .field = [](Parts &p) -> Field { return &p.settings.clDXCall; }, .save = 112},
    {.section = "DX Alert line", .key = "DX comment",
     .field = [](Parts &p) -> Field { return &p.settings.clDXComment; }, .save = 113},
    {.section = "DX Alert line", .key = "DX time",
     .field = [](Parts &p) -> Field { return &p.settings.clDXTime; }, .save = 114},
    {.section = "DX Alert line", .key = "Grid",
     .field = [](Parts &p) -> Field { return &p.settings.clDXGrid; }, .save = 115},
    {.section = "DX Alert line", .key = "Look for text case",
     .field = [](Parts &p) -> Field { return &p.criteria.lookfortextCase; }, .save = 116},
    {.section = "Radio", .key = "Autotuneoption",
     .field = [](Parts &p) -> Field { return &p.criteria.autotuneoption; }, .save = 117},
    {.section = "Digital mode", .key = "160M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[1]; }, .save = 118},
    {.section = "Digital mode", .key = "80M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[2]; }, .save = 119},
    {.section = "Digital mode", .key = "60M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[3]; }, .save = 120},
    {.section = "Digital mode", .key = "40M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[4]; }, .save = 121},
    {.section = "Digital mode", .key = "30M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[5]; }, .save = 122},
    {.section = "Digital mode", .key = "20M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[6]; }, .save = 123},
    {.section = "Digital mode", .key = "17M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[7]; }, .save = 124},
    {.section = "Digital mode", .key = "15M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[8]; }, .save = 125},
    {.section = "Digital mode", .key = "12M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[9]; }, .save = 126},
    {.section = "Digital mode", .key = "10M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[10]; }, .save = 127},
    {.section = "Digital mode", .key = "6M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[11]; }, .save = 128},
    {.section = "Digital mode", .key = "4M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[12]; }, .save = 129},
    {.section = "Digital mode", .key = "2M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[13]; }, .save = 130},
    {.section = "Digital mode", .key = "70cM colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[14]; }, .save = 131},
    {.section = "Digital mode", .key = "1.2M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[15]; }, .save = 132},
    {.section = "Digital mode", .key = "8M colour",
     .field = [](Parts &p) -> Field { return &p.settings.bandfontcolor[16]; }, .save = 133},
    {.section = "DX Cluster", .key = "timeout overide",
     .field = [](Parts &p) -> Field { return &p.settings.dxtimeoutoverride; }, .save = 134},
    {.section = "DX Cluster", .key = "timeout minutes",
     .field = [](Parts &p) -> Field { return &p.settings.dxtimeoutminutes; }, .save = 135},
    {.section = "Timers", .key = "Top",
     .field = [](Parts &p) -> Field { return &p.controls.Formtimers.top; }, .save = 136},
    {.section = "Timers", .key = "left",
     .field = [](Parts &p) -> Field { return &p.controls.Formtimers.left; }, .save = 137},
    {.section = "Timers", .key = "Periodic autoqsy min",
     .field = [](Parts &p) -> Field { return &p.settings.Autoqsymin; }, .save = 138},
    {.section = "Timers", .key = "Periodic autoqsy secs",
     .field = [](Parts &p) -> Field { return &p.settings.Autoqsysecs; }, .save = 139},
    {.section = "Timers", .key = "Periodic auto QSY alarm",
     .field = [](Parts &p) -> Field { return &p.settings.flag_Autoqsy_alarm; }, .save = 140},
    {.section = "Timers", .key = "UTC hours",
     .field = [](Parts &p) -> Field { return &p.controls.SpinEdit4; }, .save = 141},
    {.section = "Timers", .key = "UTC min",
     .field = [](Parts &p) -> Field { return &p.controls.SpinEdit5; }, .save = 142},
    {.section = "Timers", .key = "countdown hours",
     .field = [](Parts &p) -> Field { return &p.settings.DEfaultspinedit1value; }, .save = 143},
    {.section = "Timers", .key = "countdown mins",
     .field = [](Parts &p) -> Field { return &p.settings.Defaultspinedit2value; }, .save = 144},
    {.section = "Timers", .key = "countdown secs",
     .field = [](Parts &p) -> Field { return &p.settings.Defaultspinedit3value; }, .save = 145},
    {.section = "DX Alert", .key = "", .codec = Codec::BandParameters},
    {.section = "UDP", .key = "PortCluster",
     .field = [](Parts &p) -> Field { return &p.settings.PortCluster; }, .save = 146},
    {.section = "UDP", .key = "PortEditor",
     .field = [](Parts &p) -> Field { return &p.settings.PortEditor; }, .save = 147},
    {.section = "UDP", .key = "Portwsjt", .field = [](Parts &p) -> Field { return &p.settings.Portwsjt; }, .save = 148},
    {.section = "UDP", .key = "portLink", .field = [](Parts &p) -> Field { return &p.settings.portLink; }, .save = 149},
    {.section = "UDP", .key = "PortPSK", .field = [](Parts &p) -> Field { return &p.settings.PortPSK; }, .save = 150},
    {.section = "UDP", .key = "PortLog", .field = [](Parts &p) -> Field { return &p.settings.portLog; }, .save = 151},
    {.section = "UDP", .key = "Portradio",
     .field = [](Parts &p) -> Field { return &p.settings.portradio; }, .save = 152},
    {.section = "UDP", .key = "Send enabled",
     .field = [](Parts &p) -> Field { return &p.settings.FlagUDPOK; }, .save = 153},
    {.section = "AutoQSY", .key = "QSY Band",
     .field = [](Parts &p) -> Field { return &p.criteria.currentband1; }, .save = 154},
    {.section = "Internet", .key = "URL0",
     .field = [](Parts &p) -> Field { return &p.settings.links[0]; }, .codec = Codec::WriteOnly, .save = 155},
    {.section = "Internet", .key = "URL1",
     .field = [](Parts &p) -> Field { return &p.settings.links[1]; }, .save = 156},
    {.section = "Internet", .key = "URL2",
     .field = [](Parts &p) -> Field { return &p.settings.links[2]; }, .save = 157},
    {.section = "Internet", .key = "URL3",
     .field = [](Parts &p) -> Field { return &p.settings.links[3]; }, .save = 158},
    {.section = "Internet", .key = "URL4",
     .field = [](Parts &p) -> Field { return &p.settings.links[4]; }, .save = 159},
    {.section = "Internet", .key = "URL5",
     .field = [](Parts &p) -> Field { return &p.settings.links[5]; }, .save = 160},
    {.section = "Internet", .key = "URL6",
     .field = [](Parts &p) -> Field { return &p.settings.links[6]; }, .save = 161},
    {.section = "Internet", .key = "URL7",
     .field = [](Parts &p) -> Field { return &p.settings.links[7]; }, .save = 162},
    {.section = "Internet", .key = "URL8",
     .field = [](Parts &p) -> Field { return &p.settings.links[8]; }, .save = 163},
    {.section = "Internet", .key = "URL9",
     .field = [](Parts &p) -> Field { return &p.settings.links[9]; }, .save = 164},
    {.section = "Internet", .key = "URL10",
     .field = [](Parts &p) -> Field { return &p.settings.links[10]; }, .save = 165},
    {.section = "Internet", .key = "URL11",
     .field = [](Parts &p) -> Field { return &p.settings.links[11]; }, .save = 166},
    {.section = "Internet", .key = "URL12",
     .field = [](Parts &p) -> Field { return &p.settings.links[12]; }, .save = 167},
    {.section = "Internet", .key = "URL13",
     .field = [](Parts &p) -> Field { return &p.settings.links[13]; }, .save = 168},
    {.section = "Debug", .key = "Top",
     .field = [](Parts &p) -> Field { return &p.controls.FormDebug.top; }, .save = 169},
    {.section = "Debug", .key = "left",
     .field = [](Parts &p) -> Field { return &p.controls.FormDebug.left; }, .save = 170},
    {.section = "Debug", .key = "radio",
     .field = [](Parts &p) -> Field { return &p.settings.debugradiointerface; }, .save = 171},
    {.section = "Microwaves", .key = "Low",
     .field = [](Parts &p) -> Field { return &p.bands.Microwave_freqL; }, .save = 172},
    {.section = "Microwaves", .key = "High",
     .field = [](Parts &p) -> Field { return &p.bands.Microwave_freqH; }, .save = 173},
    {.section = "Rig", .key = "Enabled",
     .field = [](Parts &p) -> Field { return &p.settings.rigEnabled; }, .save = 174},
    {.section = "Rig", .key = "Host", .field = [](Parts &p) -> Field { return &p.settings.rigHost; }, .save = 175},
    {.section = "Rig", .key = "Port", .field = [](Parts &p) -> Field { return &p.settings.rigPort; }, .save = 176},
    {.section = "Country", .key = "File", .field = [](Parts &p) -> Field { return &p.settings.ctyFile; }, .save = 177},
    {.section = "Pages", .key = "Autosave all",
     .field = [](Parts &p) -> Field { return &p.settings.flagautosaveall; }, .save = 178},
};
// clang-format on

// Sorted first, so that the compiler's checking stays within its limits.
constexpr bool eachKeyOnce()
{
    std::array<const Key *, std::size(kKeys)> rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = &kKeys[i];
    const auto name = [](const Key *k) { return std::pair(std::string_view(k->section), std::string_view(k->key)); };
    std::sort(rows.begin(), rows.end(), [&](const Key *a, const Key *b) { return name(a) < name(b); });
    for (size_t i = 1; i < rows.size(); ++i) {
        if (name(rows[i - 1]) == name(rows[i]))
            return false;
    }
    std::sort(rows.begin(), rows.end(), [](const Key *a, const Key *b) { return a->save < b->save; });
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i]->save != noSave && rows[i - 1]->save == rows[i]->save)
            return false;
    }
    return true;
}
static_assert(eachKeyOnce(), "a key stands twice in the table, or two keys share a place in the save");

// The table's rows in the order of the save.
const std::vector<const Key *> &saveOrder()
{
    static const std::vector<const Key *> order = [] {
        std::vector<const Key *> out;
        for (const Key &k : kKeys) {
            if (k.save != noSave)
                out.push_back(&k);
        }
        std::sort(out.begin(), out.end(), [](const Key *a, const Key *b) { return a->save < b->save; });
        return out;
    }();
    return order;
}

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

SettingsFile::SettingsFile(Parts parts)
    : m_parts(parts)
{
}

QStringList SettingsFile::sectionsInSaveOrder()
{
    QStringList out;
    for (const Key *k : saveOrder()) {
        if (const QString section = text(k->section); !out.contains(section))
            out << section;
    }
    return out;
}

void SettingsFile::LoadINIData(const IniFile &ini)
{
    for (const Key &k : kKeys) {
        const QString section = text(k.section);
        const QString key = text(k.key);
        switch (k.codec) {
        case Codec::WriteOnly:
            continue;
        case Codec::BandParameters:
            m_parts.bandParameters.loaddigitalmodestuff(ini);
            continue;
        case Codec::CustomCommands: {
            Settings &st = m_parts.settings;
            st.commandstringsh = ini.ReadString(section, key, st.commandstringsh);
            const qsizetype comma = st.commandstringsh.indexOf(u',');
            if (comma > 0) {
                st.commandstringshdx = st.commandstringsh.left(comma);
                st.commandstringshusrs = st.commandstringsh.mid(comma + 1);
            }
            continue;
        }
        default:
            break;
        }
        const Field field = k.field(m_parts);
        if (QString *const *value = std::get_if<QString *>(&field)) {
            **value = ini.ReadString(section, key, **value);
            if (k.codec == Codec::FirstTwenty)
                **value = (*value)->left(20);
        } else if (int *const *number = std::get_if<int *>(&field)) {
            **number = ini.ReadInteger(section, key, **number);
        } else if (bool *const *flag = std::get_if<bool *>(&field)) {
            **flag = ini.ReadBool(section, key, **flag);
        } else if (Colour *const *colour = std::get_if<Colour *>(&field)) {
            **colour = Colour(ini.ReadInteger(section, key, qint32(**colour)));
        } else if (double *const *real = std::get_if<double *>(&field)) {
            **real = ini.ReadFloat(section, key, **real);
        } else if (FontSetting *const *font = std::get_if<FontSetting *>(&field)) {
            FontSetting &f = **font;
            f.name = ini.ReadString(section, key + QStringLiteral("name"), f.name);
            f.color = Colour(ini.ReadInteger(section, key + QStringLiteral("color"), qint32(f.color)));
            f.height = ini.ReadInteger(section, key + QStringLiteral("height"), f.height);
            if (k.codec == Codec::FontWithSize)
                f.size = ini.ReadInteger(section, key + QStringLiteral("size"), f.size);
            f.style = ini.ReadInteger(section, key + QStringLiteral("style"), m_lastStyle);
            m_lastStyle = f.style;
        } else if (MenuLink *const *link = std::get_if<MenuLink *>(&field)) {
            const QString both = ini.ReadString(section, key, QString());
            if (both.isEmpty())
                continue;
            const qsizetype comma = both.indexOf(u',');
            (*link)->caption = comma < 0 ? QString() : both.left(comma);
            (*link)->address = comma < 0 ? both : both.mid(comma + 1);
        }
    }
}

void SettingsFile::WriteINIData(IniFile &ini)
{
    for (const Key *k : saveOrder()) {
        const QString section = text(k->section);
        const QString key = text(k->key);
        if (k->codec == Codec::CustomCommands) {
            const Settings &st = m_parts.settings;
            ini.WriteString(section, key, st.commandstringshdx + u',' + st.commandstringshusrs);
            continue;
        }
        const Field field = k->field(m_parts);
        if (QString *const *value = std::get_if<QString *>(&field)) {
            ini.WriteString(section, key, **value);
        } else if (int *const *number = std::get_if<int *>(&field)) {
            ini.WriteInteger(section, key, **number);
        } else if (bool *const *flag = std::get_if<bool *>(&field)) {
            ini.WriteBool(section, key, **flag);
        } else if (Colour *const *colour = std::get_if<Colour *>(&field)) {
            ini.WriteInteger(section, key, qint32(**colour));
        } else if (double *const *real = std::get_if<double *>(&field)) {
            ini.WriteFloat(section, key, **real);
        } else if (FontSetting *const *font = std::get_if<FontSetting *>(&field)) {
            const FontSetting &f = **font;
            ini.WriteString(section, key + QStringLiteral("name"), f.name);
            ini.WriteInteger(section, key + QStringLiteral("color"), qint32(f.color));
            ini.WriteInteger(section, key + QStringLiteral("height"), f.height);
            if (k->codec == Codec::FontWithSize)
                ini.WriteInteger(section, key + QStringLiteral("size"), f.size);
            ini.WriteInteger(section, key + QStringLiteral("style"), f.style);
            m_lastStyle = f.style;
        } else if (MenuLink *const *link = std::get_if<MenuLink *>(&field)) {
            ini.WriteString(section, key, (*link)->caption + u',' + (*link)->address);
        }
    }
}

} // namespace kyv
