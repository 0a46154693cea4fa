#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace kyv {

struct SettingsParts;

// What the pages of the settings dialog share while they are built: each control adds the step
// that shows its setting when the dialog is shown.
struct SettingsPageContext
{
    SettingsParts &parts;
    QWidget &dialog;
    QList<std::function<void()>> &showers;
};

QWidget *buildSettingsPage(SettingsPageContext &context);
QWidget *buildColoursPage(SettingsPageContext &context);
QWidget *buildSoundsPage(SettingsPageContext &context);
QWidget *buildFeedsPage(SettingsPageContext &context);

} // namespace kyv
