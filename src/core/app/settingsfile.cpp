#include "settingsfile.h"

#include "criteria/criteria.h"

#include "config/bandparameters.h"
#include "config/controlstate.h"
#include "config/inifile.h"
#include "config/settings.h"
#include "spot/bands.h"

namespace kyv {

namespace {
const QString DXCluster = QStringLiteral("DXCluster");
const QString CallsSpotted = QStringLiteral("Calls spotted");
const QString SpotterCall = QStringLiteral("Spotter Call");
const QString Filtered1 = QStringLiteral("Filtered-1");
const QString Filtered2 = QStringLiteral("Filtered-2");
const QString CustomCommands = QStringLiteral("Custom commands");
const QString Combo = QStringLiteral("Combo");
const QString Sounds = QStringLiteral("Sounds");
const QString Colours = QStringLiteral("Colours");
const QString DXAlertLine = QStringLiteral("DX Alert line");
const QString DigitalMode = QStringLiteral("Digital mode");
const QString Timers = QStringLiteral("Timers");
const QString UDP = QStringLiteral("UDP");
const QString Internet = QStringLiteral("Internet");
const QString Debug = QStringLiteral("Debug");

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// The [Sounds] file keys with their slots in the sound table, in the order of the load.
struct SoundKey
{
    const char *key;
    int slot;
};
constexpr SoundKey kSoundKeys[] = {
    {"DX Alert", 12}, {"Look for text", 26}, {"Spotter Px", 28}, {"Digital mode", 27}, {"Band1", 43},
    {"Band2", 44},    {"Event", 11},         {"70cM", 29},       {"2M", 30},           {"4M", 31},
    {"6M", 32},       {"10M", 33},           {"12M", 34},        {"15M", 35},          {"17M", 36},
    {"20M", 37},      {"30M", 38},           {"40M", 39},        {"60M", 40},          {"80M", 41},
    {"160M", 42},     {"DXpx", 15},          {"Combo", 5},       {"frequency", 45}};

constexpr const char *kBandColourKeys[] = {"160M colour", "80M colour", "60M colour", "40M colour",
                                           "30M colour",  "20M colour", "17M colour", "15M colour",
                                           "12M colour",  "10M colour", "6M colour",  "4M colour",
                                           "2M colour",   "70cM colour", "1.2M colour", "8M colour"};

QString urlKey(int i)
{
    return QStringLiteral("URL") + QString::number(i);
}
} // namespace

SettingsFile::SettingsFile(Settings &settings, ControlState &controls, Criteria &criteria, Bands &bands,
                           BandParameters &bandParameters)
    : m_settings(settings)
    , m_controls(controls)
    , m_criteria(criteria)
    , m_bands(bands)
    , m_bandParameters(bandParameters)
{
}

void SettingsFile::build()
{
    if (!m_entries.empty())
        return;
    buildLoadOrder();
    buildSaveOrder();
}

void SettingsFile::add(const QString &section, const QString &key, ValueRef value)
{
    m_entries.push_back({section, key, value, {}, {}});
}

void SettingsFile::addFont(const QString &section, const QString &prefix, FontSetting &font, bool withSize)
{
    const auto key = [prefix](const char *part) { return prefix + QString::fromLatin1(part); };
    Entry e{section, key("name"), {}, {}, {}};
    e.load = [this, section, key, &font, withSize](const IniFile &ini) {
        font.name = ini.ReadString(section, key("name"), font.name);
        font.color = Colour(ini.ReadInteger(section, key("color"), qint32(font.color)));
        font.height = ini.ReadInteger(section, key("height"), font.height);
        if (withSize)
            font.size = ini.ReadInteger(section, key("size"), font.size);
        font.style = ini.ReadInteger(section, key("style"), m_lastStyle);
        m_lastStyle = font.style;
    };
    e.save = [this, section, key, &font, withSize](IniFile &ini) {
        ini.WriteString(section, key("name"), font.name);
        ini.WriteInteger(section, key("color"), qint32(font.color));
        ini.WriteInteger(section, key("height"), font.height);
        if (withSize)
            ini.WriteInteger(section, key("size"), font.size);
        ini.WriteInteger(section, key("style"), font.style);
        m_lastStyle = font.style;
    };
    m_entries.push_back(std::move(e));
}

void SettingsFile::buildLoadOrder()
{
    Settings &st = m_settings;
    ControlState &ct = m_controls;
    Criteria &cr = m_criteria;
    add(DXCluster, s("width"), &ct.FormCluster.width);
    add(DXCluster, s("height"), &ct.FormCluster.height);
    add(DXCluster, s("top"), &ct.FormCluster.top);
    add(DXCluster, s("left"), &ct.FormCluster.left);
    add(DXCluster, s("InWindow color"), &st.CLInWindow);
    add(DXCluster, s("OutWindow Color"), &st.clOutWindow);
    add(DXCluster, s("Outwindow height"), &ct.GroupBox7Height);
    addFont(DXCluster, s("Memo Font."), ct.Memo1Font, false);
    addFont(DXCluster, s("Grid Font."), ct.StringGridallFont, true);
    add(DXCluster, s("Disc override"), &st.Flag_Disconnetoverride);
    add(DXCluster, s("UTC Bold"), &st.flag_UTC_Font);
    add(DXCluster, s("Host"), &ct.ComboBoxHost);
    add(DXCluster, s("Text in DX call"), &cr.mmtext);
    addFont(CallsSpotted, s("Font."), ct.ListBox1Font, false);
    addFont(SpotterCall, s("Font."), ct.ListBox2Font, false);
    add(DXCluster, s("DX Alert"), &ct.DXAlert);
    add(DXCluster, s("Filtered band-1"), &cr.RadioGroup1);
    add(DXCluster, s("Filtered band-2"), &cr.RadioGroup2);
    add(DXCluster, s("Ignore spotter"), &cr.ComboBoxignoreDXspotter);
    add(DXCluster, s("Spotter Prefix"), &cr.SpotterPrefix);
    add(DXCluster, s("Spotter Call"), &cr.Spotter_Call);
    add(DXCluster, s("DX px"), &cr.DXpx);
    add(DXCluster, s("Frequency"), &cr.comboboxfrequency);
    add(DXCluster, s("Freq bandwidth"), &cr.freqbandwidth);
    add(CallsSpotted, s("Right"), &st.Callspottedright);
    add(CallsSpotted, s("Visible"), &st.Callspottedvisible);
    add(Filtered1, s("Autoreset"), &cr.CheckBox6);
    add(Filtered2, s("Autoreset"), &cr.CheckBox7);
    add(Filtered1, s("Autoclear"), &cr.CheckBox16);
    add(Filtered2, s("Autoclear"), &cr.CheckBox17);

    Entry commands{CustomCommands, CustomCommands, {}, {}, {}};
    commands.load = [&st](const IniFile &ini) {
        st.commandstringsh = ini.ReadString(CustomCommands, CustomCommands, st.commandstringsh);
        const qsizetype comma = st.commandstringsh.indexOf(u',');
        if (comma > 0) {
            st.commandstringshdx = st.commandstringsh.left(comma);
            st.commandstringshusrs = st.commandstringsh.mid(comma + 1);
        }
    };
    commands.save = [&st](IniFile &ini) {
        ini.WriteString(CustomCommands, CustomCommands, st.commandstringshdx + u',' + st.commandstringshusrs);
    };
    m_entries.push_back(std::move(commands));
    Entry custom{CustomCommands, s("Custom cmd"), {}, {}, {}};
    custom.load = [&st](const IniFile &ini) {
        st.Commandstringcustom = ini.ReadString(CustomCommands, s("Custom cmd"), st.Commandstringcustom);
    };
    m_entries.push_back(std::move(custom));

    add(Combo, s("itsadigitalmode"), &cr.combination.CheckBox8);
    add(Combo, s("DXAlertcall"), &cr.combination.CheckBox9);
    add(Combo, s("DX_Filterfreq1"), &cr.combination.CheckBox10);
    add(Combo, s("DX_Filterfreq2"), &cr.combination.CheckBox11);
    add(Combo, s("Lookfor_String"), &cr.combination.CheckBox12);
    add(Combo, s("DXpx"), &cr.combination.CheckBox13);
    add(Combo, s("Spotter_Call"), &cr.combination.CheckBox14);
    add(Combo, s("SpotterPrefix"), &cr.combination.CheckBox15);
    add(s("Beacons"), s("Auto alert"), &cr.combination.CheckBox13);
    add(s("Auto log"), s("Add TU"), &ct.CheckBoxTU);
    add(s("Files"), s("DXCluster Host file"), &st.Hostsini);

    add(DXCluster, s("Auto Connect"), &st.flag_DXClusterAutoconnect);
    Entry connect{DXCluster, s("Connect text"), {}, {}, {}};
    connect.load = [&st](const IniFile &ini) {
        st.DXclusterconnectedtxt = ini.ReadString(DXCluster, s("Connect text"), st.DXclusterconnectedtxt).left(20);
    };
    connect.save = [&st](IniFile &ini) { ini.WriteString(DXCluster, s("Connect text"), st.DXclusterconnectedtxt); };
    m_entries.push_back(std::move(connect));
    add(DXCluster, s("Look for text"), &cr.Lookfor_String);
    add(DXCluster, s("Ignore spot"), &cr.flagignorecall);
    add(DXCluster, s("Auto log check"), &st.flagautologcheck);
    add(DXCluster, s("Count spots"), &st.flagcountspots);
    add(DXCluster, s("Check comment text"), &cr.checkcommentstext);
    add(s("Station"), s("Mycall"), &st.Mycall);
    add(s("Station"), s("Mygrid"), &st.Mygrid);
    add(s("Station"), s("Debug"), &st.Flag_debug);

    add(Sounds, s("Active"), &st.Flag_sound);
    for (const SoundKey &k : kSoundKeys)
        add(Sounds, s(k.key), &st.SoundFiles[size_t(k.slot)]);
    add(Sounds, s("Alert call seen"), &st.flagsoundalertcallseen);
    add(Sounds, s("Spotter PX call seen"), &st.flagsoundspotterpxseen);
    add(Sounds, s("Digital mode seen"), &st.flagsounddigitalmodeseen);
    add(Sounds, s("Look for text seen"), &st.flagsoundlookfortextseen);
    add(Sounds, s("Filtered-1 seen"), &st.flagsoundband1seen);
    add(Sounds, s("Filtered-2 seen"), &st.flagsoundband2seen);
    add(Sounds, s("DX px seen"), &st.flagsoundDXpxseen);
    add(Sounds, s("combo seen"), &st.flagsoundcomboseen);
    add(Sounds, s("frequency seen"), &st.flagsoundfrequencyseen);

    add(s("Dialogue"), s("Top"), &ct.FormUserdialog.top);
    add(s("Dialogue"), s("left"), &ct.FormUserdialog.left);
    add(s("Settings"), s("top"), &ct.FormSettings.top);
    add(s("Settings"), s("left"), &ct.FormSettings.left);
    add(s("About"), s("top"), &ct.AboutBox.top);
    add(s("About"), s("left"), &ct.AboutBox.left);

    add(Colours, s("Digital mode"), &st.ClDigitalmode);
    add(Colours, s("DX Alert call"), &st.CLDXAlertcall);
    add(Colours, s("Error prompt"), &st.clError);
    add(Colours, s("Calls spotted"), &st.CLcallsspotted);
    add(Colours, s("Alert call"), &st.clalert);
    add(Colours, s("Ignore spotter"), &st.clignore);
    add(Colours, s("look for text"), &st.cllookfortext);
    add(Colours, s("Call spotter"), &st.ClSpotter_Call);
    add(Colours, s("DX Spotter PX"), &st.clspotter_px);
    add(Colours, s("WWV WCY"), &st.clWWV);
    add(Colours, s("Self spotted"), &st.clSelfspot);
    add(Colours, s("Search found"), &st.clsearch);
    add(DXAlertLine, s("DX de"), &st.ClDXAnnouncer);
    add(Colours, s("Digital mode tab"), &st.ClDigitalmode);
    add(Colours, s("DX px"), &st.clDXpx);
    add(Colours, s("timer enabled"), &st.cltimer);
    add(Colours, s("active beacon"), &st.clbeacon);
    Entry newOne{Colours, s("New one"), {}, {}, {}};
    newOne.save = [&st](IniFile &ini) { ini.WriteInteger(Colours, s("New one"), qint32(st.CLnewone)); };
    m_entries.push_back(std::move(newOne));
    add(DXAlertLine, s("DX frequency"), &st.clDXFrequency);
    add(DXAlertLine, s("DX call"), &st.clDXCall);
    add(DXAlertLine, s("DX comment"), &st.clDXComment);
    add(DXAlertLine, s("DX time"), &st.clDXTime);
    add(DXAlertLine, s("Grid"), &st.clDXGrid);
    add(DXAlertLine, s("Look for text case"), &cr.lookfortextCase);
    add(s("Radio"), s("Autotuneoption"), &cr.autotuneoption);
    for (size_t i = 0; i < std::size(kBandColourKeys); ++i)
        add(DigitalMode, s(kBandColourKeys[i]), &st.bandfontcolor[i + 1]);
    add(s("DX Cluster"), s("timeout overide"), &st.dxtimeoutoverride);
    add(s("DX Cluster"), s("timeout minutes"), &st.dxtimeoutminutes);
    add(Timers, s("Top"), &ct.Formtimers.top);
    add(Timers, s("left"), &ct.Formtimers.left);
    add(Timers, s("Periodic autoqsy min"), &st.Autoqsymin);
    add(Timers, s("Periodic autoqsy secs"), &st.Autoqsysecs);
    add(Timers, s("Periodic auto QSY alarm"), &st.flag_Autoqsy_alarm);
    add(Timers, s("UTC hours"), &ct.SpinEdit4);
    add(Timers, s("UTC min"), &ct.SpinEdit5);
    add(Timers, s("countdown hours"), &st.DEfaultspinedit1value);
    add(Timers, s("countdown mins"), &st.Defaultspinedit2value);
    add(Timers, s("countdown secs"), &st.Defaultspinedit3value);

    Entry dxAlert{s("DX Alert"), QString(), {}, {}, {}};
    dxAlert.load = [this](const IniFile &ini) { m_bandParameters.loaddigitalmodestuff(ini); };
    m_entries.push_back(std::move(dxAlert));

    add(UDP, s("PortCluster"), &st.PortCluster);
    add(UDP, s("PortEditor"), &st.PortEditor);
    add(UDP, s("Portwsjt"), &st.Portwsjt);
    add(UDP, s("portLink"), &st.portLink);
    add(UDP, s("PortPSK"), &st.PortPSK);
    add(UDP, s("PortLog"), &st.portLog);
    add(UDP, s("Portradio"), &st.portradio);
    add(UDP, s("Send enabled"), &st.FlagUDPOK);
    add(s("AutoQSY"), s("QSY Band"), &cr.currentband1);

    for (int i = 0; i <= 13; ++i) {
        MenuLink &link = st.links[size_t(i)];
        Entry url{Internet, urlKey(i), {}, {}, {}};
        if (i > 0) {
            url.load = [i, &link](const IniFile &ini) {
                const QString value = ini.ReadString(Internet, urlKey(i), QString());
                if (value.isEmpty())
                    return;
                const qsizetype comma = value.indexOf(u',');
                link.caption = comma < 0 ? QString() : value.left(comma);
                link.address = comma < 0 ? value : value.mid(comma + 1);
            };
        }
        url.save = [i, &link](IniFile &ini) { ini.WriteString(Internet, urlKey(i), link.caption + u',' + link.address); };
        m_entries.push_back(std::move(url));
    }

    add(Debug, s("Top"), &ct.FormDebug.top);
    add(Debug, s("left"), &ct.FormDebug.left);
    add(Debug, s("radio"), &st.debugradiointerface);
    add(s("Microwaves"), s("Low"), &m_bands.Microwave_freqL);
    add(s("Microwaves"), s("High"), &m_bands.Microwave_freqH);
    add(s("Rig"), s("Enabled"), &st.rigEnabled);
    add(s("Rig"), s("Host"), &st.rigHost);
    add(s("Rig"), s("Port"), &st.rigPort);
    add(s("Country"), s("File"), &st.ctyFile);
    add(s("Pages"), s("Autosave all"), &st.flagautosaveall);
}

const SettingsFile::Entry *SettingsFile::find(const QString &section, const QString &key) const
{
    for (const Entry &e : m_entries) {
        if (e.section == section && e.key == key)
            return &e;
    }
    return nullptr;
}

void SettingsFile::saveEntry(const QString &section, const QString &key)
{
    const Entry *e = find(section, key);
    Q_ASSERT_X(e, "SettingsFile", qPrintable(section + u'/' + key));
    if (e)
        m_saveOrder.push_back(e);
}

void SettingsFile::saveSection(const QString &section)
{
    for (const Entry &e : m_entries) {
        if (e.section == section)
            m_saveOrder.push_back(&e);
    }
}

void SettingsFile::buildSaveOrder()
{
    for (const char *key : {"width", "height", "top", "left", "InWindow color", "OutWindow Color", "Outwindow height",
                            "Memo Font.name", "Grid Font.name", "Disc override"})
        saveEntry(DXCluster, s(key));
    saveEntry(CallsSpotted, s("Font.name"));
    saveEntry(SpotterCall, s("Font.name"));
    saveEntry(CallsSpotted, s("Right"));
    saveEntry(CallsSpotted, s("Visible"));
    for (const char *key : {"DX Alert", "Filtered band-1", "Filtered band-2", "Ignore spotter", "Spotter Prefix",
                            "Spotter Call", "DX px", "Frequency", "Host", "Text in DX call", "Freq bandwidth"})
        saveEntry(DXCluster, s(key));
    saveEntry(Filtered1, s("Autoreset"));
    saveEntry(Filtered2, s("Autoreset"));
    saveEntry(Filtered1, s("Autoclear"));
    saveEntry(Filtered2, s("Autoclear"));
    saveEntry(CustomCommands, CustomCommands);
    saveSection(Combo);
    saveSection(s("Beacons"));
    saveSection(s("Auto log"));
    for (const char *key : {"UTC Bold", "Auto Connect", "Connect text", "Look for text", "Ignore spot",
                            "Auto log check", "Count spots", "Check comment text"})
        saveEntry(DXCluster, s(key));
    saveSection(s("Station"));
    saveSection(s("Files"));
    saveSection(Sounds);
    saveSection(s("Dialogue"));
    saveSection(s("Settings"));
    saveSection(s("About"));
    for (const char *key : {"Digital mode", "DX Alert call", "New one", "Error prompt", "Calls spotted",
                            "Call spotter", "Alert call", "Ignore spotter", "look for text", "WWV WCY",
                            "Self spotted", "DX Spotter PX", "Digital mode tab", "Search found", "DX px",
                            "timer enabled", "active beacon"})
        saveEntry(Colours, s(key));
    for (const char *key : {"DX de", "DX frequency", "DX call", "DX comment", "DX time", "Grid", "Look for text case"})
        saveEntry(DXAlertLine, s(key));
    saveSection(s("Radio"));
    saveSection(DigitalMode);
    saveSection(s("DX Cluster"));
    saveSection(Timers);
    saveSection(UDP);
    saveSection(s("AutoQSY"));
    saveSection(Internet);
    saveSection(Debug);
    saveSection(s("Microwaves"));
    saveSection(s("Rig"));
    saveSection(s("Country"));
    saveSection(s("Pages"));
}

QStringList SettingsFile::sectionsInSaveOrder()
{
    build();
    QStringList out;
    for (const Entry *e : m_saveOrder) {
        if (!out.contains(e->section))
            out << e->section;
    }
    return out;
}

void SettingsFile::LoadINIData(const IniFile &ini)
{
    build();
    for (const Entry &e : m_entries) {
        if (e.load) {
            e.load(ini);
            continue;
        }
        if (auto *const *p = std::get_if<QString *>(&e.value))
            **p = ini.ReadString(e.section, e.key, **p);
        else if (auto *const *p = std::get_if<int *>(&e.value))
            **p = ini.ReadInteger(e.section, e.key, **p);
        else if (auto *const *p = std::get_if<bool *>(&e.value))
            **p = ini.ReadBool(e.section, e.key, **p);
        else if (auto *const *p = std::get_if<Colour *>(&e.value))
            **p = Colour(ini.ReadInteger(e.section, e.key, qint32(**p)));
        else if (auto *const *p = std::get_if<double *>(&e.value))
            **p = ini.ReadFloat(e.section, e.key, **p);
    }
}

void SettingsFile::WriteINIData(IniFile &ini)
{
    build();
    for (const Entry *e : m_saveOrder) {
        if (e->save) {
            e->save(ini);
            continue;
        }
        if (const auto *p = std::get_if<QString *>(&e->value))
            ini.WriteString(e->section, e->key, **p);
        else if (const auto *p = std::get_if<int *>(&e->value))
            ini.WriteInteger(e->section, e->key, **p);
        else if (const auto *p = std::get_if<bool *>(&e->value))
            ini.WriteBool(e->section, e->key, **p);
        else if (const auto *p = std::get_if<Colour *>(&e->value))
            ini.WriteInteger(e->section, e->key, qint32(**p));
        else if (const auto *p = std::get_if<double *>(&e->value))
            ini.WriteFloat(e->section, e->key, **p);
    }
}

} // namespace kyv
