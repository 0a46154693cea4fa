#pragma once

namespace kyv {

class Bands;
class CriteriaEditor;
class CriterionMarks;
class LogFile;
class Attention;
class ServiceSettings;
class SettingsEditor;
class TabSet;
struct ControlState;
struct Criteria;
struct Settings;
struct WindowPlace;

// What the settings dialog and its pages show and change: the settings change through the
// editors, the boxes only read the rest.
struct SettingsParts
{
    SettingsEditor &settingsEditor;
    ServiceSettings &services; // what follows at once: the log, WSJT-X, the relay, speech
    CriteriaEditor &criteriaEditor;
    CriterionMarks &marks;
    const Settings &settings;
    const ControlState &controls;
    const Criteria &criteria;
    const Bands &bands;
    Attention &attention;
    WindowPlace &place;
    const LogFile &log;
    const TabSet &tabs; // the pages' captions as the tabs show them
};

} // namespace kyv
