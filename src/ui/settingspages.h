#pragma once

#include <QList>

#include <functional>

class QFormLayout;
class QGroupBox;
class QLayout;
class QSpinBox;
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
QWidget *buildSpotsPage(SettingsPageContext &context);
QWidget *buildLogPage(SettingsPageContext &context);
QWidget *buildNotifyPage(SettingsPageContext &context);
QWidget *buildWsjtxPage(SettingsPageContext &context);
QWidget *buildRelayPage(SettingsPageContext &context);
QWidget *buildSpeechPage(SettingsPageContext &context);

// Controls the pages share: the switches of a group as the placement table puts them, and a
// number box.
void addSwitches(SettingsPageContext &c, QGroupBox &box, const char *groupName);
QSpinBox *spinBox(SettingsPageContext &c, QLayout &layout, const char *objectName, int low, int high,
                  std::function<int()> value, std::function<void(int)> take);
// A page of one group with a form in it, the room below left empty; page and group named.
struct FormPage
{
    QWidget *page;
    QGroupBox *group;
    QFormLayout *form;
};
FormPage formPage(const char *pageName, const QString &title, const char *groupName);

} // namespace kyv
