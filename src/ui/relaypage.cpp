/*
 * Builds the settings page for the relay node and its UDP spots. An edit of one control takes the
 * current relay settings as a whole, changes one field and hands the set to the services. The
 * other way, a function added to the context's showers copies the settings into the controls. The
 * controls that could echo such a copy listen to signals sent only for the operator's own actions.
 */
#include "settingspages.h"

#include "accessiblename.h"
#include "app/servicesettings.h"
#include "app/settingseditor.h"
#include "base/tabset.h"
#include "config/settings.h"
#include "settingsparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kyv {

namespace {

// The services get the whole set at each change, so each relay setting has to be copied here: one
// left out would go back to its default when another is edited.
ServiceSettings::Relay relayOf(const Settings &s)
{
    return {.enabled = s.relayEnabled,
            .port = s.relayPort,
            .allAddresses = s.relayAllAddresses,
            .clients = s.relayClients,
            .page = s.relayPage,
            .udpSpots = s.relayUdpSpots};
}

// A number box of the page whose value counts once it is typed whole: each value moves the node.
QSpinBox *numberRow(SettingsPageContext &c, QFormLayout &form, const QString &label, const char *objectName, int low,
                    int high, std::function<int()> value, std::function<void(int)> take)
{
    auto *row = new QHBoxLayout;
    QSpinBox *spin = spinBox(c, *row, objectName, low, high, std::move(value), std::move(take));
    // Typing 7300 then gives one value, at Enter or on leaving the box, instead of 7, 73, 730 and
    // 7300 in turn.
    spin->setKeyboardTracking(false);
    row->addStretch(1);
    form.addRow(label, row);
    return spin;
}

} // namespace

QWidget *buildRelayPage(SettingsPageContext &c)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("relayPage"));
    auto *layout = new QVBoxLayout(page);
    SettingsParts &parts = c.parts;
    // The settings are read at the moment of the edit, not when the page is built, so changes made
    // in between are kept. The connections hold copies of this function, as it outlives the
    // builder only through them.
    const auto change = [&parts](auto edit) {
        ServiceSettings::Relay relay = relayOf(parts.settings);
        edit(relay);
        parts.services.setRelay(relay);
    };

    auto *node = new QGroupBox(QStringLiteral("A cluster node for your logger and other programs"));
    node->setObjectName(QStringLiteral("relayNodeGroup"));
    layout->addWidget(node);
    auto *form = new QFormLayout(node);
    auto *enabled = new QCheckBox(QStringLiteral("Enabled"));
    enabled->setObjectName(QStringLiteral("RelayEnabled"));
    form->addRow(enabled);
    // clicked comes from the operator alone; setChecked in the shower below does not raise it, so
    // showing the settings never applies them again.
    QObject::connect(enabled, &QCheckBox::clicked, node, [change](bool on) { change([on](auto &r) { r.enabled = on; }); });
    numberRow(c, *form, QStringLiteral("Port"), "RelayPort", 1, 65535, [&parts] { return parts.settings.relayPort; },
              [change](int v) { change([v](auto &r) { r.port = v; }); });
    auto *everywhere = new QCheckBox(QStringLiteral("Other computers may connect (all addresses)"));
    everywhere->setObjectName(QStringLiteral("RelayAllAddresses"));
    form->addRow(everywhere);
    QObject::connect(everywhere, &QCheckBox::clicked, node,
                     [change](bool on) { change([on](auto &r) { r.allAddresses = on; }); });
    numberRow(c, *form, QStringLiteral("Clients at once"), "RelayClients", Settings::relayClientsBounds.low,
              Settings::relayClientsBounds.high, [&parts] { return parts.settings.relayClients; },
              [change](int v) { change([v](auto &r) { r.clients = v; }); });

    auto *datagrams = new QGroupBox(QStringLiteral("Spots for SDR panadapters and contest loggers (UDP)"));
    datagrams->setObjectName(QStringLiteral("relayUdpGroup"));
    layout->addWidget(datagrams);
    auto *udpForm = new QFormLayout(datagrams);
    auto *target = new QLineEdit;
    target->setObjectName(QStringLiteral("RelayUdpSpots"));
    target->setPlaceholderText(QStringLiteral("empty: none; such as 127.0.0.1:12060"));
    target->setClearButtonEnabled(true);
    udpForm->addRow(QStringLiteral("UDP spots to"), target);
    // editingFinished also comes when the box merely loses the focus, so the text is compared
    // first and an unchanged target is not applied again.
    QObject::connect(target, &QLineEdit::editingFinished, datagrams, [&parts, target, change] {
        if (target->text().trimmed() != parts.settings.relayUdpSpots)
            change([target](auto &r) { r.udpSpots = target->text(); });
    });

    // Both take the rows of one page: a logger may want only the alert calls.
    auto *pages = new QComboBox;
    pages->setObjectName(QStringLiteral("RelayPage"));
    // By the page's own name, and by its tab's where the operator named it otherwise ("17M").
    const auto pageName = [&parts](int p) {
        // A tab that is empty or differs from the own name only in case adds nothing. Otherwise
        // both show: a page named "Watched" with the tab "17M" would read "Watched (17M)".
        const QString own = TabSet::designCaption(p).trimmed();
        const QString tab = parts.tabs.tabCaptions[size_t(p)].trimmed();
        return tab.isEmpty() || tab.compare(own, Qt::CaseInsensitive) == 0 ? own : own + QStringLiteral(" (") + tab + u')';
    };
    // The two memo pages are left out, so a position in the box is not a page number; the number
    // travels as the item's data. The names stay empty here because the shower writes them afresh
    // each time, following changed captions.
    for (int p = int(Page::All); p < pageCount; ++p) {
        if (p != int(Page::To) && p != int(Page::WWV))
            pages->addItem(QString(), p);
    }
    auto *pageRow = new QFormLayout;
    pageRow->addRow(QStringLiteral("Spots of the page"), pages);
    setAccessibleCaption(*pages, QStringLiteral("Spots of the page"));
    layout->addLayout(pageRow);
    QObject::connect(pages, &QComboBox::activated, page, [pages, change](int index) {
        const int chosen = pages->itemData(index).toInt();
        change([chosen](auto &r) { r.page = chosen; });
    });

    auto *hint = new QLabel(QStringLiteral(
        "Point a logger's or SDR program's DX cluster at telnet host 127.0.0.1, the port above; any callsign "
        "logs in. The UDP spots are the <spot> messages of N1MM Logger+: give the program's spot port (often "
        "12060). While the node listens, a box of the LanLink status counts the programs connected."));
    hint->setWordWrap(true);
    // As rich text, the <spot> in the hint would be taken for a tag and vanish.
    hint->setTextFormat(Qt::PlainText);
    layout->addWidget(hint);
    layout->addStretch(1);

    // The controls are held as plain pointers, so this may run only while the page exists.
    c.showers << [&parts, enabled, everywhere, target, pages, pageName] {
        for (int i = 0; i < pages->count(); ++i)
            pages->setItemText(i, pageName(pages->itemData(i).toInt()));
        enabled->setChecked(parts.settings.relayEnabled);
        everywhere->setChecked(parts.settings.relayAllAddresses);
        // Setting the same text again would move the cursor and drop the undo steps.
        if (target->text() != parts.settings.relayUdpSpots)
            target->setText(parts.settings.relayUdpSpots);
        const int index = pages->findData(parts.settings.relayPage);
        // A stored page that the box does not offer, such as a memo page, shows as the first
        // entry; the setting itself stays as it is.
        pages->setCurrentIndex(index < 0 ? 0 : index);
    };
    return page;
}

} // namespace kyv
