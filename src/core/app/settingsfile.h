#pragma once

#include <QString>
#include <QStringList>

namespace kyv {

class BandParameters;
class Bands;
class IniFile;
struct ControlState;
struct Criteria;
struct Settings;

// Reads and writes every option in the settings file, key by key in the fixed orders of the
// load and of the save (settingskeys.cpp gives each key's place in both). Every read
// passes the option's current value as its default, so a missing or unreadable key leaves it as
// it was.
class SettingsFile
{
public:
    // The options the file holds.
    struct Parts
    {
        Settings &settings;
        ControlState &controls;
        Criteria &criteria;
        Bands &bands;
        BandParameters &bandParameters;
    };

    explicit SettingsFile(Parts parts);

    void loadSettings(const IniFile &ini);
    void saveSettings(IniFile &ini);

    // The sections of a newly written file, in the order they appear.
    static QStringList sectionsInSaveOrder();

private:
    Parts m_parts;
    // The style most recently read or written: the default for a font group without one.
    int m_lastStyle = 0;
};

} // namespace kyv
