#pragma once

#include <QString>

namespace kyv {

class Attention;
struct ControlState;
struct Settings;

// The host list of the host box, and the file it is kept in.
class HostList
{
public:
    static constexpr int limit = 20;

    // folder: where a hosts file named without a folder is.
    HostList(ControlState &controls, const Settings &settings, Attention &attention, const QString &folder);

    // The host box's text joins the list, unless it is there; past the limit the oldest goes.
    void addChosenHost();
    // The settings' hosts file, in the folder when named without one.
    QString filePath() const;
    // Reads the settings' hosts file; a missing one is said and changes nothing.
    bool load();
    // Reads another hosts file; a missing one is said and changes nothing.
    bool select(const QString &fileName);
    // An empty list writes nothing.
    bool save(const QString &fileName, QString *error = nullptr) const;

private:
    ControlState &m_controls;
    const Settings &m_settings;
    Attention &m_attention;
    const QString m_folder;
};

} // namespace kyv
