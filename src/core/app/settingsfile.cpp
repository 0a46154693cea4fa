/*
 * Moves every option between the program's structures and an INI file by walking the key table, so
 * a new option needs a table row and no code here. Each row's field function turns the shared
 * parts into a typed pointer, and the pointer's type picks the matching read or write; a codec
 * marks the keys that need more. Loading and saving walk the table in two different orders and
 * share the last font style seen. The login commands, whose keys are host names, are handled after
 * the table in both directions.
 */
#include "settingsfile.h"

#include "config/bandparameters.h"
#include "config/inifile.h"
#include "config/settings.h"
#include "settingskeys.h"

namespace kyv {

namespace {
// Its keys are the hosts of the host list, so it is no table's: written after every section that is.
const QString kLoginCommands = QStringLiteral("Login commands");

} // namespace

SettingsFile::SettingsFile(Parts parts)
    : m_parts(parts)
{
}

QStringList SettingsFile::sectionsInSaveOrder()
{
    // A section counts at its first key in the save order, and later keys of it add nothing. The
    // login commands' section has no table key, so it is not listed.
    QStringList out;
    for (const SettingsKey *k : settingsKeysInSaveOrder()) {
        if (const QString &section = namesOf(*k).section; !out.contains(section))
            out << section;
    }
    return out;
}

void SettingsFile::loadSettings(const IniFile &ini)
{
    for (const SettingsKey &k : settingsKeys()) {
        const auto &[section, key] = namesOf(k);
        switch (k.codec) {
        case KeyCodec::WriteOnly:
            continue;
        case KeyCodec::BandParameters:
            m_parts.bandParameters.loadFromSettings(ini);
            continue;
        // "SH/DX,SH/U" has its comma at 5 and gives "SH/DX" and "SH/U". With no comma, or one at
        // the start, both commands stay as they were although the shown text is replaced.
        case KeyCodec::CustomCommands: {
            Settings &st = m_parts.settings;
            st.shownCommandsText = ini.ReadString(section, key, st.shownCommandsText);
            const qsizetype comma = st.shownCommandsText.indexOf(u',');
            if (comma > 0) {
                st.showDxCommand = st.shownCommandsText.left(comma);
                st.showUsersCommand = st.shownCommandsText.mid(comma + 1);
            }
            continue;
        }
        default:
            break;
        }
        // The field function is called without a null check, so only the codecs handled above may
        // go without one. A monostate result matches no branch and the key is passed over.
        const KeyField field = k.field(m_parts);
        if (QString *const *value = std::get_if<QString *>(&field)) {
            **value = ini.ReadString(section, key, **value);
            if (k.codec == KeyCodec::FirstTwenty)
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
            if (k.codec == KeyCodec::FontWithSize)
                f.size = ini.ReadInteger(section, key + QStringLiteral("size"), f.size);
            // Unlike the other parts of a font, a missing style does not keep its current value:
            // it takes that of the font handled just before. If one group reads style 1 and the
            // next has no style key, the next gets 1 too, so the table's order matters here.
            f.style = ini.ReadInteger(section, key + QStringLiteral("style"), m_lastStyle);
            m_lastStyle = f.style;
        } else if (MenuLink *const *link = std::get_if<MenuLink *>(&field)) {
            const QString both = ini.ReadString(section, key, QString());
            if (both.isEmpty())
                continue;
            // Only the first comma splits, so an address may hold commas; text without one is all
            // address and clears the caption.
            const qsizetype comma = both.indexOf(u',');
            (*link)->caption = comma < 0 ? QString() : both.left(comma);
            (*link)->address = comma < 0 ? both : both.mid(comma + 1);
        }
    }
    QMap<QString, QString> commands;
    for (const QString &host : ini.keys(kLoginCommands))
        commands.insert(host, ini.ReadString(kLoginCommands, host, QString()));
    // The map is replaced, not merged: a host missing from the file loses its commands.
    m_parts.settings.loginCommands = commands;
}

void SettingsFile::saveSettings(IniFile &ini)
{
    for (const SettingsKey *k : settingsKeysInSaveOrder()) {
        const auto &[section, key] = namesOf(*k);
        // Written from the two commands, not from the text they were read from. This is the only
        // codec that skips the field function here, so a write-only key needs one.
        if (k->codec == KeyCodec::CustomCommands) {
            const Settings &st = m_parts.settings;
            ini.WriteString(section, key, st.showDxCommand + u',' + st.showUsersCommand);
            continue;
        }
        const KeyField field = k->field(m_parts);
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
            if (k->codec == KeyCodec::FontWithSize)
                ini.WriteInteger(section, key + QStringLiteral("size"), f.size);
            ini.WriteInteger(section, key + QStringLiteral("style"), f.style);
            m_lastStyle = f.style;
        } else if (MenuLink *const *link = std::get_if<MenuLink *>(&field)) {
            ini.WriteString(section, key, (*link)->caption + u',' + (*link)->address);
        }
    }
    const QMap<QString, QString> &commands = m_parts.settings.loginCommands;
    // Hosts whose commands were cleared or dropped must be removed first, since the loop below
    // writes only non-empty ones and the old line would come back at the next load.
    for (const QString &host : ini.keys(kLoginCommands)) {
        if (commands.value(host).isEmpty())
            ini.removeKey(kLoginCommands, host);
    }
    for (auto it = commands.cbegin(); it != commands.cend(); ++it) {
        if (!it.key().trimmed().isEmpty() && !it.value().isEmpty())
            ini.WriteString(kLoginCommands, it.key(), it.value());
    }
}

} // namespace kyv
