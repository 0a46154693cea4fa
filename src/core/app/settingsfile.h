#pragma once

#include "base/colour.h"

#include <QString>

#include <functional>
#include <variant>
#include <vector>

namespace kyv {

class BandParameters;
class Bands;
class IniFile;
struct ControlState;
struct Criteria;
struct FontSetting;
struct Settings;

// Reads and writes every option in the settings file, key by key in the fixed orders of the
// load and of the save. Every read passes the option's current value as its default, so a
// missing or unreadable key leaves it as it was.
class SettingsFile
{
public:
    SettingsFile(Settings &settings, ControlState &controls, Criteria &criteria, Bands &bands,
                 BandParameters &bandParameters);

    void LoadINIData(const IniFile &ini);
    void WriteINIData(IniFile &ini);

    // The sections of a newly written file, in the order they appear.
    QStringList sectionsInSaveOrder();

private:
    using ValueRef = std::variant<std::monostate, QString *, int *, bool *, Colour *, double *>;
    struct Entry
    {
        QString section;
        QString key;
        ValueRef value;
        std::function<void(const IniFile &)> load; // instead of value, or nothing: written only
        std::function<void(IniFile &)> save;       // instead of value, or nothing: read only
    };

    void add(const QString &section, const QString &key, ValueRef value);
    void addFont(const QString &section, const QString &prefix, FontSetting &font, bool withSize);
    // The tables are built at the first load or save: a core that never reads its file (a
    // benchmark's, a fuzz run's) does not pay for them.
    void build();
    void buildLoadOrder();
    void buildSaveOrder();
    const Entry *find(const QString &section, const QString &key) const;
    void saveEntry(const QString &section, const QString &key);
    void saveSection(const QString &section);

    Settings &m_settings;
    ControlState &m_controls;
    Criteria &m_criteria;
    Bands &m_bands;
    BandParameters &m_bandParameters;
    std::vector<Entry> m_entries; // in the order of the load
    std::vector<const Entry *> m_saveOrder;
    // The style most recently read or written: the default for a font group without one.
    int m_lastStyle = 0;
};

} // namespace kyv
