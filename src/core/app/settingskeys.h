#pragma once

#include "settingsfile.h"

#include "config/settings.h"

#include <span>
#include <variant>
#include <vector>

namespace kyv {

// The option a key holds, as the file's reading and writing see it.
using KeyField = std::variant<std::monostate, QString *, int *, bool *, Colour *, double *, FontSetting *, MenuLink *>;

// How a key is read and written beyond its field's type.
enum class KeyCodec : quint8 {
    Plain,
    WriteOnly,      // for other programs: written, never read
    FirstTwenty,    // read as its first 20 characters
    FontWithSize,   // a font group with its "size" key
    CustomCommands, // "SH/DX,SH/U": the two commands, split at a comma past the start
    BandParameters, // the digital-mode keys of [DX Alert], read by the band parameters
};

inline constexpr int noSave = 0;

// One key of the file: where it stands, the option it holds, and its place in the save (the
// load goes in the table's order). A font's key is the prefix of its group's keys.
struct SettingsKey
{
    const char *section;
    const char *key;
    KeyField (*field)(SettingsFile::Parts &) = nullptr;
    KeyCodec codec = KeyCodec::Plain;
    int save = noSave;
};

// Every key of the settings file, in the order of the load.
std::span<const SettingsKey> settingsKeys();
// The same keys in the order of the save; keys that are only read are left out.
const std::vector<const SettingsKey *> &settingsKeysInSaveOrder();

// A key's section and name as text, made once: every load and save looks up every key.
struct KeyNames
{
    QString section;
    QString key;
};
const KeyNames &namesOf(const SettingsKey &key);

} // namespace kyv
