/*
 * Builds the settings page for WSJT-X and ties its four inputs to the settings in both directions.
 * An edit by the operator runs take, which passes all four values to the service settings
 * together; the function added to c.showers fills the widgets from the stored settings.
 */
#include "settingspages.h"

#include "app/servicesettings.h"
#include "app/settingseditor.h"
#include "config/settings.h"
#include "settingsparts.h"
#include "accessiblename.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kyv {

QWidget *buildWsjtxPage(SettingsPageContext &c)
{
    const auto [page, box, form] = formPage("wsjtxPage", QStringLiteral("WSJT-X or JTDX on this computer"), "wsjtxGroup");

    auto *enabled = new QCheckBox(QStringLiteral("Enabled"));
    enabled->setObjectName(QStringLiteral("WsjtxEnabled"));
    form->addRow(enabled);
    auto *group = new QLineEdit;
    group->setObjectName(QStringLiteral("WsjtxMulticastGroup"));
    group->setPlaceholderText(QStringLiteral("empty: 127.0.0.1; or a group such as 239.255.0.1"));
    group->setClearButtonEnabled(true);
    form->addRow(QStringLiteral("Multicast group"), group);
    auto *spots = new QComboBox;
    spots->setObjectName(QStringLiteral("WsjtxSpots"));
    // The position in this list is the stored value: 0 for none, 1 for CQ calls, 2 for every call.
    // Reordering the entries would change what saved settings mean.
    spots->addItems({QStringLiteral("None"), QStringLiteral("Stations calling CQ"), QStringLiteral("Every call decoded")});
    form->addRow(QStringLiteral("Decodes as spots"), spots);
    setAccessibleCaption(*spots, QStringLiteral("Decodes as spots"));
    auto *highlight = new QCheckBox(QStringLiteral("Highlight NEW, BAND and MODE calls in WSJT-X's band activity"));
    highlight->setObjectName(QStringLiteral("WsjtxHighlight"));
    form->addRow(highlight);
    auto *hint = new QLabel(QStringLiteral(
        "In WSJT-X, Settings > Reporting: UDP Server 127.0.0.1, the port of \"WSJT\" on the Settings page "
        "(2237), \"Accept UDP requests\" ticked. For other programs to hear WSJT-X too, give it and this page "
        "the same multicast group. The \"W\" box of the LanLink status turns green while WSJT-X is heard."));
    hint->setWordWrap(true);
    form->addRow(hint);

    SettingsParts &parts = c.parts;
    // The widget pointers are captured by value because the function runs long after this one has
    // returned; parts is held by reference and must outlive the page.
    const auto take = [&parts, enabled, group, spots, highlight] {
        parts.services.setWsjtx(enabled->isChecked(), group->text(), spots->currentIndex(), highlight->isChecked());
    };
    // clicked, like activated below, comes only from the operator and not from setChecked or
    // setCurrentIndex, so showing the settings does not write them back.
    QObject::connect(enabled, &QCheckBox::clicked, box, take);
    QObject::connect(highlight, &QCheckBox::clicked, box, take);
    // editingFinished also comes when the field merely loses the focus, so an unchanged group,
    // blanks around it aside, is not stored again.
    QObject::connect(group, &QLineEdit::editingFinished, box, [&parts, group, take] {
        if (group->text().trimmed() != parts.settings.wsjtxMulticastGroup)
            take();
    });
    QObject::connect(spots, &QComboBox::activated, box, take);
    c.showers << [&parts, enabled, group, spots, highlight] {
        enabled->setChecked(parts.settings.wsjtxEnabled);
        // Setting equal text would still move the cursor to the end.
        if (group->text() != parts.settings.wsjtxMulticastGroup)
            group->setText(parts.settings.wsjtxMulticastGroup);
        // A stored number outside the list is brought to its nearest end: 7 shows entry 2, -1
        // shows entry 0.
        spots->setCurrentIndex(qBound(0, parts.settings.wsjtxSpots, spots->count() - 1));
        highlight->setChecked(parts.settings.wsjtxHighlight);
    };
    return page;
}

} // namespace kyv
