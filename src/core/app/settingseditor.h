#pragma once

#include "base/colour.h"
#include "config/fontsetting.h"
#include "config/settings.h"

#include <QHash>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <span>

namespace kyv {

class BandParameters;
class Bands;
class Clock;
class CoreOperations;
class CriteriaEditor;
class CriterionMarks;
class FeedSession;
class ServiceSettings;
class Grids;
class Attention;
struct Answer;
class Rescans;
class SoundEvents;
class TabSet;
class UdpSender;
struct ControlState;
struct Criteria;
struct Settings;

// The settings dialog's changes: each control's value goes into its setting at once, and the
// views that show the setting are told through changed().
class SettingsEditor : public QObject
{
    Q_OBJECT
public:
    // What a change asks of the windows.
    enum class Effect {
        None,
        Colours,      // the views' colours again
        SidePanel,    // the "DX activity" panel's side and visibility
        GridFont,
        TerminalFont,
        DigitalMode,  // captions that carry the digital mode's name
        BandSounds,   // the "Sound" boxes of the watched-band pages
        Debug,        // the "On" mark and the grids' debug columns
        Captions,     // criterion names shown in captions
        Menu,         // check marks of the main menu
        BandGrid,     // the band table or the current band
        BandColours,  // the band table's font colours
        Files,        // a file chosen for a sound, the hosts or the log
        Criteria,     // the main window's criterion boxes, band selectors and page captions
    };
    Q_ENUM(Effect)

    // What the editor changes, and the program-wide steps "Load", "Save" and "Reset" take.
    struct Parts
    {
        CoreOperations &operations;
        Settings &settings;
        ControlState &controls;
        Criteria &criteria;
        Bands &bands;
        TabSet &tabs;
        Grids &grids;
        CriterionMarks &marks;
        CriteriaEditor &criteriaEditor;
        Rescans &rescans;
        BandParameters &bandParameters;
        SoundEvents &sounds;
        UdpSender &sender;
        Attention &attention;
        const Clock &clock;
        FeedSession &feed;
        ServiceSettings &services;
    };

    // The second feed on or off, and where it goes; it follows at once.
    void setSecondFeed(bool enabled, const QString &host, const QString &login);
    // The commands sent after each login ("set/skimmer;set/noft8"): for the host in the host
    // box, and for the second feed. They go from the next login on.
    void setLoginCommands(const QString &commands);
    void setSecondFeedLoginCommands(const QString &commands);
    const Settings &settings() const { return m_parts.settings; }
    // Asks for the log file; false when none was chosen.
    void chooseLog();
    // Desktop notifications on or off, and the minutes within which a call on a band is told once.
    void setNotify(bool enabled, int minutes);
    // The band map shown or not, and its band ("20"; empty: the current band).
    void setBandMap(bool visible, const QString &band);

    // The dialog's switches, colours and ports, by what they set.
    enum class SwitchSetting {
        SoundsEnabled,
        AlertCallSound,
        DigitalModeSound,
        WatchedBand1Sound,
        WatchedBand2Sound,
        DxPrefixSound,
        LookForSound,
        SpotterPrefixSound,
        CombinationSound,
        FrequencySound,
        DisconnectOverride,
        AutoConnect,
        SidePanelVisible,
        SidePanelRight,
        AllowLinkToDx,
        AutoLogCheck,
        IgnoreCall,
        Debug,
        DigitalMode,
        SpotCounters,
        ModeSubmode,
        ToAndFromMe,
        HistoryOnTabChange,
        AutoQsyToAlert,
        AutosaveAll,
        TimeoutOverride,
        LookForCase,
        MaritimeMobile,
        SendEnabled,
        MergeRepeats,
        Backfill,
    };
    enum class ColourSetting {
        Incoming,
        DigitalMode,
        AlertCallBox,
        LookFor,
        Outgoing,
        Error,
        CallsSpotted,
        DxSpotters,
        DxDe,
        Frequency,
        DxCall,
        Comments,
        Time,
        Grid,
        Timer,
        AlertCall,
        SelfSpot,
        SpotterCall,
        DxPrefix,
        SpotterPrefix,
        IgnoredSpotter,
        Propagation,
        SearchFound,
        NeedNew,
        NeedBand,
        NeedMode,
        NeedUnconfirmed,
        NeedDupe,
    };
    enum class PortSetting { Log, Cluster, Radio, Link, Psk, Editor, Wsjt, Contest };

    struct SwitchRow
    {
        SwitchSetting key;
        const char *objectName;
        const char *caption; // as designed; some are rewritten at each showing
        bool &(*flag)(const Parts &);
        Effect effect;
    };
    struct ColourRow
    {
        ColourSetting key;
        const char *objectName;
        const char *caption;
        Colour &(*colour)(const Parts &);
        bool resync; // the main window's colours follow at once
    };
    struct PortRow
    {
        PortSetting key;
        const char *objectName;
        const char *group;
        QString &(*text)(const Parts &);
    };
    struct SoundRow
    {
        const char *objectName;
        const char *group;
        const char *title; // the file chooser's
        Sound sound;
    };
    struct BandColourRow
    {
        const char *objectName;
        const char *caption;
        int slot;
    };

    static std::span<const SwitchRow> switches();
    static std::span<const ColourRow> colours();
    static std::span<const PortRow> ports();
    static std::span<const SoundRow> sounds();
    static std::span<const BandColourRow> bandColours();
    static constexpr const char *fileFilters =
        "Log files [Log] (*.log);;Log files [ADIF ] (*.adi);;Text files (*.txt);;All files (*);;INI files (*.ini);;"
        "Sys files (*.sys);;Sound files (*.mp3);;Sound files (*.wav)";

    explicit SettingsEditor(Parts parts, QObject *parent = nullptr);

    // The dialog's caption and the captions that carry a criterion's name, by objectName (a
    // sound box's name stands for its group).
    QString caption() const;
    QHash<QString, QString> shownCaptions() const;
    // The 14 items of "Auto QSY options".
    QStringList autoQsyItems() const;

    bool switchState(SwitchSetting which) const;
    void setSwitch(SwitchSetting which, bool on);
    Colour colour(ColourSetting which) const;
    void setColour(ColourSetting which, Colour colour);
    // "DX spotters" has no colour of its own yet: it says so.
    void tellSpottersHaveNoColour();
    // The sixteen band colours at random, once the operator agrees.
    // Asks, then gives each band a random colour that stands out from the grid background
    // (the "All" colour as the palette shows it) by at least the readable contrast.
    void randomizeBandColours(const QPalette &palette);
    // The ready colour schemes, each applied at once: the built-in colours (the desktop's
    // window colour everywhere), a light and a dark set.
    enum class Scheme { Defaults, Light, Dark };
    void applyScheme(Scheme scheme);
    void setBandColour(int slot, Colour colour);

    // A port box: its text is taken whatever it is; under 4 characters it shows the error colour.
    QString port(PortSetting which) const;
    void setPort(PortSetting which, const QString &text);
    static bool portTooShort(const QString &text) { return text.size() < 4; }
    // The sound file of a slot: typed, or chosen in a file dialog (Effect::Files once chosen).
    void setSoundFile(Sound sound, const QString &file);
    void chooseSoundFile(const SoundRow &row);
    void chooseHostsFile();

    void setMycall(const QString &call);
    void setMygrid(const QString &grid);
    void setConnectText(const QString &text);
    void setMmtext(const QString &text);
    void setHostsini(const QString &file);
    void setCheckcommentstext(const QString &text);
    // Microwave limits in kHz: a text that is no number keeps the setting; false then.
    bool setMicrowave(bool high, const QString &text);
    void setDxtimeoutminutes(int minutes);
    // How spots are merged and kept, and how many missed ones are asked for after a login.
    enum class SpotNumber { MergeMinutes, KeepHours, KeepRows, BackfillCount };
    static Settings::Bounds spotNumberBounds(SpotNumber which);
    void setSpotNumber(SpotNumber which, int value);
    int spotNumber(SpotNumber which) const;
    void setFreqbandwidth(int kHz);
    void setAutotuneoption(int item);
    void setGridFont(const FontSetting &font);
    void setTerminalFont(const FontSetting &font);

    // The band grid: a header row, then one row per band.
    QList<QStringList> bandGridRows() const;
    static const QStringList &bandChoices();
    void setCurrentBand(const QString &band);
    // "Load band flags": a band parameters file chosen in a file dialog.
    void chooseBandFlagsFile();
    QString bandFileLoaded; // the band parameters file loaded last
    void syncDigitalModeTabs();

    // "Debug" > "On" and "Window" > "Tabs" > "Spot counters": the switches turned over.
    void toggleDebug();
    void toggleSpotCounters();
    // "View" > "Columns": an added column of every grid shown or hidden (index in the column table).
    void setColumnShown(int index, bool shown);
    // "Debug" > "Reset": every setting back to its default once the operator agrees; the file
    // takes them at the next close.
    void resetAll();

    // "Load" and "Save" of the button bar.
    bool loadFromFile(QString *error = nullptr);
    bool saveToFile(QString *error = nullptr);

Q_SIGNALS:
    void changed(SettingsEditor::Effect effect);

private:
    void answered(const Answer &answer);
    void randomize();

    Parts m_parts;
    Sound m_soundAsked = Sound(0); // the slot whose file is being chosen
    QPalette m_randomPalette;
};

} // namespace kyv
