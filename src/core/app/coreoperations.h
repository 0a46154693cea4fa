#pragma once

#include <QString>

namespace kyv {

// The operations that touch every part of the program at once: reading and writing the settings
// and list files, taking the restored criteria over, the station link's port and goodbyes.
class CoreOperations
{
public:
    virtual ~CoreOperations() = default;

    // Every setting back to its built-in default, in memory only.
    virtual void resetSettings() = 0;
    // Reads the settings file; a missing file leaves the defaults. False with a reason when it
    // cannot be read.
    virtual bool loadSettings(QString *error = nullptr) = 0;
    // Writes the settings file; a failure leaves the old file whole and returns the reason.
    virtual bool saveSettings(QString *error = nullptr) = 0;
    // The host list and the alert-call list, read at start when their files exist.
    virtual void loadLists() = 0;
    virtual bool saveLists(QString *error = nullptr) = 0;
    // Reads the country file the settings name, then the operator's log; a failure is one debug
    // line and no countries (or no marks).
    virtual void loadCountries() = 0;
    // At the first showing: the alert-call box takes the restored alert call...
    virtual void takeOverAlertCall() = 0;
    // ...and later the band selectors' and criterion boxes' reactions take over the other
    // restored criteria (captions, watched bands, pages rebuilt).
    virtual void takeOverCriteria() = 0;
    // The page captions that follow the restored settings.
    virtual void applyStartCaptions() = 0;
    // Opens the station-link port; false when it cannot be had.
    virtual bool openListener() = 0;
    // The grids' added columns and the number of lines the text pages keep, from the settings.
    virtual void applyKeepLimits() = 0;
    // The four notices that the program is closing.
    virtual void sendClosingNotices() = 0;

    // Files of the program's folder, and the folder.
    virtual QString filePath(const QString &name) const = 0;
    virtual const QString &programFolder() const = 0;
};

} // namespace kyv
