/*
 * Builds the settings page for spots: a group of number boxes made from a table, and a group for
 * the second feed made by hand. What the operator changes goes from the widgets through
 * SettingsEditor. The way back, from Settings into the second feed's widgets, is the callback
 * added to c.showers. Those widgets write on signals that setChecked and setText do not raise, so
 * showing the settings does not store them again.
 */
#include "settingspages.h"

#include "app/settingseditor.h"
#include "config/settings.h"
#include "settingsparts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kyv {

namespace {
using SpotNumber = SettingsEditor::SpotNumber;

// One line of the form. The caption and hint are read with QString::fromLatin1 below, so they must
// stay within Latin-1.
struct NumberRow
{
    SpotNumber number;
    const char *objectName;
    const char *caption;
    const char *hint;
};
const NumberRow kNumbers[] = {
    {.number = SpotNumber::MergeMinutes, .objectName = "MergeMinutes", .caption = "Merge within minutes",
     .hint = "How long after it was last heard a call still merges into its row"},
    {.number = SpotNumber::KeepHours, .objectName = "KeepHours", .caption = "Keep rows for hours",
     .hint = "Rows not heard for longer leave the pages; 0: no limit by age"},
    {.number = SpotNumber::KeepRows, .objectName = "KeepRows", .caption = "Keep at most rows",
     .hint = "Rows per page, and lines per text page; the oldest leave first"},
    {.number = SpotNumber::BackfillCount, .objectName = "BackfillCount", .caption = "Missed spots asked for",
     .hint = "The number sent with SH/DX after each login"},
};

QGroupBox *spotsGroup(SettingsPageContext &c)
{
    auto *box = new QGroupBox(QStringLiteral("Spots"));
    box->setObjectName(QStringLiteral("Spots"));
    auto *layout = new QVBoxLayout(box);
    addSwitches(c, *box, "Spots");
    auto *numbers = new QFormLayout;
    layout->addLayout(numbers);
    SettingsEditor &e = c.parts.settingsEditor;
    for (const NumberRow &row : kNumbers) {
        // The range comes from the editor for each number, so the table holds no limits of its
        // own.
        const Settings::Bounds bounds = SettingsEditor::spotNumberBounds(row.number);
        auto *holder = new QVBoxLayout;
        // The two lambdas outlast this loop, so they hold the number by value. The editor they
        // hold by reference, and it must outlive their use.
        const SpotNumber number = row.number;
        QSpinBox *spin = spinBox(c, *holder, row.objectName, bounds.low, bounds.high,
                                 [&e, number] { return e.spotNumber(number); },
                                 [&e, number](int v) { e.setSpotNumber(number, v); });
        spin->setToolTip(QString::fromLatin1(row.hint));
        spin->setGroupSeparatorShown(true);
        numbers->addRow(QString::fromLatin1(row.caption), holder);
    }
    return box;
}
} // namespace

// The page comes back without a parent, so the caller has to take ownership of it. Its callbacks
// refer to c.parts, which must live as long as the page does.
QWidget *buildSpotsPage(SettingsPageContext &c)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("spotsPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(spotsGroup(c));
    auto *box = new QGroupBox(QStringLiteral("Second feed"));
    box->setObjectName(QStringLiteral("secondFeedGroup"));
    layout->addWidget(box);
    layout->addStretch(1);
    auto *form = new QFormLayout(box);

    auto *enabled = new QCheckBox(QStringLiteral("Enabled"));
    enabled->setObjectName(QStringLiteral("SecondFeedEnabled"));
    enabled->setToolTip(QStringLiteral("Holds a second session, a skimmer feed or another node, beside the first"));
    form->addRow(enabled);
    auto *host = new QLineEdit;
    host->setObjectName(QStringLiteral("SecondFeedHost"));
    host->setPlaceholderText(QStringLiteral("host:port"));
    form->addRow(QStringLiteral("Host"), host);
    auto *login = new QLineEdit;
    login->setObjectName(QStringLiteral("SecondFeedLogin"));
    form->addRow(QStringLiteral("Login"), login);
    auto *commands = new QLineEdit;
    commands->setObjectName(QStringLiteral("SecondFeedLoginCommands"));
    commands->setPlaceholderText(QStringLiteral("set/skimmer;set/noft8"));
    commands->setToolTip(QStringLiteral("Sent one by one after each login to the feed, separated by \";\""));
    form->addRow(QStringLiteral("Login commands"), commands);
    auto *hint = new QLabel(QStringLiteral("Its spots join the pages. Commands, SH/DX and the DX alert panel keep going "
                                           "to the first node; the feed is sent only its login and login commands."));
    hint->setWordWrap(true);
    form->addRow(hint);

    SettingsParts &parts = c.parts;
    // The feed follows when the operator is done with a box, not at each key.
    const auto take = [&parts, enabled, host, login] {
        // The three values go together: leaving the host box also hands over the login and the
        // check mark as they stand.
        parts.settingsEditor.setSecondFeed(enabled->isChecked(), host->text(), login->text());
    };
    QObject::connect(enabled, &QCheckBox::clicked, box, take);
    QObject::connect(host, &QLineEdit::editingFinished, box, take);
    QObject::connect(login, &QLineEdit::editingFinished, box, take);
    // The commands have a setter of their own, so editing them does not send the host, login and
    // check mark.
    QObject::connect(commands, &QLineEdit::editingFinished, box,
                     [&parts, commands] { parts.settingsEditor.setSecondFeedLoginCommands(commands->text()); });
    // The callback keeps plain pointers to the widgets, so it must not run once the page is
    // deleted.
    c.showers << [&parts, enabled, host, login, commands] {
        const Settings &s = parts.settings;
        enabled->setChecked(s.secondFeedEnabled);
        // setText moves the cursor to the end and drops the selection and undo history, so a box
        // whose text already matches is left alone.
        if (host->text() != s.secondFeedHost)
            host->setText(s.secondFeedHost);
        if (login->text() != s.secondFeedLogin)
            login->setText(s.secondFeedLogin);
        // Seen only while the login box is empty: it then reads as the operator's own call, or "my
        // call" when none is set.
        login->setPlaceholderText(s.myCall.isEmpty() ? QStringLiteral("my call") : s.myCall);
        if (commands->text() != s.secondFeedLoginCommands)
            commands->setText(s.secondFeedLoginCommands);
    };
    return page;
}

} // namespace kyv
