/*
 * Builds the settings page for the second feed and ties its three inputs to the settings. Changes
 * by the operator go through the settings editor, while a function added to the context's showers
 * copies the stored settings back into the inputs.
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
#include <QVBoxLayout>

namespace kyv {

QWidget *buildFeedsPage(SettingsPageContext &c)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetFeeds"));
    auto *layout = new QVBoxLayout(page);
    auto *box = new QGroupBox(QStringLiteral("Second feed"));
    box->setObjectName(QStringLiteral("GroupBoxSecondFeed"));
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
    auto *hint = new QLabel(QStringLiteral("Its spots join the pages. Commands, SH/DX and the DX alert panel keep going "
                                           "to the first node; the feed is sent only its login."));
    hint->setWordWrap(true);
    form->addRow(hint);

    // The lambdas outlive this function and keep a reference to the parts, which therefore have to
    // live as long as the page.
    SettingsParts &parts = c.parts;
    // The feed follows when the operator is done with a box, not at each key.
    const auto take = [&parts, enabled, host, login] {
        // All three values are handed over together, whichever input changed.
        parts.settingsEditor.setSecondFeed(enabled->isChecked(), host->text(), login->text());
    };
    // clicked and editingFinished come from the operator only. The setChecked and setText calls in
    // the shower below do not emit them, so showing the settings never writes them back.
    QObject::connect(enabled, &QCheckBox::clicked, box, take);
    QObject::connect(host, &QLineEdit::editingFinished, box, take);
    QObject::connect(login, &QLineEdit::editingFinished, box, take);
    c.showers << [&parts, enabled, host, login] {
        const Settings &s = parts.settings;
        enabled->setChecked(s.secondFeedEnabled);
        // An unchanged text is not set again, which keeps the cursor where it is.
        if (host->text() != s.secondFeedHost)
            host->setText(s.secondFeedHost);
        if (login->text() != s.secondFeedLogin)
            login->setText(s.secondFeedLogin);
        // The placeholder is only displayed; with an empty box, take still passes an empty login.
        login->setPlaceholderText(s.Mycall.isEmpty() ? QStringLiteral("my call") : s.Mycall);
    };
    return page;
}

} // namespace kyv
