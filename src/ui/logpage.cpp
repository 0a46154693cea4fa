/*
 * Builds two pages of the settings window, one for the log and one for desktop notifications. Each
 * takes its page, group box and form from formPage, and passes what the user changes on to the
 * services or the settings editor. Each also adds a function to c.showers that writes the current
 * settings into the controls. That direction must not set off the first, so the signals are chosen
 * or blocked to keep showing a setting from storing it again.
 */
#include "settingspages.h"

#include "app/servicesettings.h"
#include "app/settingseditor.h"
#include "config/logfile.h"
#include "config/settings.h"
#include "settingsparts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kyv {

QWidget *buildLogPage(SettingsPageContext &c)
{
    const auto [page, box, form] = formPage("logPage", QStringLiteral("Your log"), "logGroup");

    auto *file = new QLineEdit;
    file->setObjectName(QStringLiteral("AdifFile"));
    file->setPlaceholderText(QStringLiteral("the .adi file your logger writes"));
    file->setClearButtonEnabled(true);
    auto *browse = new QPushButton(QStringLiteral("Browse\u2026"));
    browse->setObjectName(QStringLiteral("AdifBrowse"));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(file, 1);
    fileRow->addWidget(browse);
    form->addRow(QStringLiteral("ADIF file"), fileRow);
    auto *watch = new QCheckBox(QStringLiteral("Read again when the logger writes it"));
    watch->setObjectName(QStringLiteral("LogWatch"));
    form->addRow(watch);
    auto *status = new QLabel;
    status->setObjectName(QStringLiteral("LogStatus"));
    form->addRow(QStringLiteral("Status"), status);
    auto *hint = new QLabel(QStringLiteral(
        "Each spot is marked by your log: NEW (a country never worked), BAND (new on this band), MODE (new on "
        "this band in CW, phone or data), UNCNF (worked, nothing confirmed) or DUPE (this call worked on this "
        "band). Show the marks with the \"Need\" column; their colours are on the Colours page, and the "
        "combination page can ask for \"Needed\" spots."));
    hint->setWordWrap(true);
    form->addRow(hint);

    // The lambdas below keep this reference, so the parts must live as long as the controls.
    SettingsParts &parts = c.parts;
    // The file and the watch mark go together, so a change of either also passes on the other as
    // it stands on the page.
    const auto take = [&parts, file, watch] { parts.services.setLog(file->text(), watch->isChecked()); };
    // editingFinished also comes when the field merely loses the focus; the comparison keeps an
    // unchanged name from being set again. Blanks around the name do not count as a change.
    QObject::connect(file, &QLineEdit::editingFinished, box, [&parts, file, take] {
        if (file->text().trimmed() != parts.settings.adifFile)
            take();
    });
    // clicked comes only from the user, not from the setChecked in the shower below.
    QObject::connect(watch, &QCheckBox::clicked, box, take);
    QObject::connect(browse, &QPushButton::clicked, box, [&parts] { parts.settingsEditor.chooseLog(); });
    const auto showStatus = [&parts, status] { status->setText(parts.log.status()); };
    // With the label as context the connection ends when the label goes, even if the log lives on.
    QObject::connect(&parts.log, &LogFile::loaded, status, showStatus);
    c.showers << [&parts, file, watch, showStatus] {
        // setText would move the cursor to the end and drop the undo history, so equal text is
        // left alone.
        if (file->text() != parts.settings.adifFile)
            file->setText(parts.settings.adifFile);
        watch->setChecked(parts.settings.logWatch);
        showStatus();
    };
    return page;
}

QWidget *buildNotifyPage(SettingsPageContext &c)
{
    const auto [page, box, form] = formPage("notifyPage", QStringLiteral("Desktop notifications"), "notifyGroup");
    // Keeps the spin box at its own width instead of stretching it across the page.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *enabled = new QCheckBox(QStringLiteral("Enabled"));
    enabled->setObjectName(QStringLiteral("NotifyEnabled"));
    form->addRow(enabled);
    auto *minutes = new QSpinBox;
    minutes->setObjectName(QStringLiteral("NotifyMinutes"));
    minutes->setRange(Settings::notifyMinutesBounds.low, Settings::notifyMinutesBounds.high);
    minutes->setSuffix(QStringLiteral(" min"));
    minutes->setToolTip(QStringLiteral("A call on a band is told once within this time"));
    form->addRow(QStringLiteral("Once per call and band within"), minutes);
    auto *hint = new QLabel(QStringLiteral(
        "An alert call, your own call spotted, the look-for text, a station your log marks NEW or BAND, and "
        "the end of a timer show as a notification of the desktop, also while the window is hidden. A click "
        "on one brings the window forward with the spot selected."));
    hint->setWordWrap(true);
    form->addRow(hint);

    SettingsParts &parts = c.parts;
    const auto take = [&parts, enabled, minutes] { parts.settingsEditor.setNotify(enabled->isChecked(), minutes->value()); };
    QObject::connect(enabled, &QCheckBox::clicked, box, take);
    // valueChanged comes for each step and also from setValue in code, so the shower has to block
    // it.
    QObject::connect(minutes, &QSpinBox::valueChanged, box, take);
    c.showers << [&parts, enabled, minutes] {
        // Without this, setValue would call take and store the settings while they are only being
        // shown.
        const QSignalBlocker quiet(minutes);
        enabled->setChecked(parts.settings.notifyEnabled);
        minutes->setValue(parts.settings.notifyMinutes);
        // Set here as well as by toggled, which comes only on a change: if the setting is off and
        // the box was never ticked, no signal would disable the minutes.
        minutes->setEnabled(parts.settings.notifyEnabled);
    };
    // Lets the minutes follow the tick at once, without waiting for the shower.
    QObject::connect(enabled, &QCheckBox::toggled, minutes, &QWidget::setEnabled);
    return page;
}

} // namespace kyv
