/*
 * Builds the column of controls beside a watched-band page and ties it to the core in both
 * directions. A click goes straight to the criteria editor together with the page's selector; when
 * the editor emits changed(), refresh() sets the controls from the criteria and the settings. The
 * panel keeps no copy of those values, and its constructor does not call refresh(), so the owner
 * has to do so before the controls mean anything.
 */
#include "bandpagepanel.h"

#include "config/settings.h"
#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kyv {

namespace {
// Object names of the two pages' controls: selector, "Sound", "Reset", "Clear".
struct PanelNames
{
    const char *selector;
    const char *sound;
    const char *reset;
    const char *clear;
};
constexpr PanelNames kNames[] = {{"band1Selector", "band1Sound", "band1Reset", "band1Clear"},
                                 {"band2Selector", "band2Sound", "band2Reset", "band2Clear"}};
} // namespace

BandPagePanel::BandPagePanel(CriteriaEditor &editor, const Criteria &criteria, const Settings &settings,
                             int selector, QWidget *parent)
    : QWidget(parent)
    , m_criteria(criteria)
    , m_settings(settings)
    , m_selector(selector)
    , m_bands(new QButtonGroup(this))
{
    // Selector 1 takes the first set of names and any other value the second, the same split
    // refresh() makes.
    const PanelNames &names = kNames[selector == 1 ? 0 : 1];
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    auto *group = new QGroupBox(QStringLiteral("Band"));
    group->setObjectName(QString::fromLatin1(names.selector));
    group->setToolTip(QStringLiteral("The band this page watches"));
    // Three columns keep the page no taller than a grid page.
    auto *groupLayout = new QGridLayout(group);
    groupLayout->setSpacing(0);
    // A button's id is its index in bandItems: selectBand() is given that number and refresh()
    // looks the button up by it. The grid fills row by row, so item 7 lands in row 2, column 1,
    // counted from 0.
    for (int i = 0; i < int(std::size(CriteriaEditor::bandItems)); ++i) {
        auto *button = new QRadioButton(QString::fromUtf16(CriteriaEditor::bandItems[i].caption));
        m_bands->addButton(button, i);
        groupLayout->addWidget(button, i / 3, i % 3);
    }
    layout->addWidget(group);
    const auto box = [layout](const char *caption, const char *name) {
        auto *check = new QCheckBox(QString::fromLatin1(caption));
        check->setObjectName(QString::fromLatin1(name));
        layout->addWidget(check);
        return check;
    };
    m_sound = box("Sound", names.sound);
    m_sound->setToolTip(QStringLiteral("Plays this page's sound for each spot on the band"));
    m_reset = box("Reset", names.reset);
    m_reset->setToolTip(QStringLiteral("Zeroes this page's count when another band is chosen"));
    m_clear = box("Clear", names.clear);
    m_clear->setToolTip(QStringLiteral("Empties this page when another band is chosen"));
    layout->addStretch();

    // idClicked and clicked are emitted for clicks, not for setChecked(), so refresh() can set the
    // controls without sending the values back to the editor.
    connect(m_bands, &QButtonGroup::idClicked, this, [this, &editor](int item) { editor.selectBand(m_selector, item); });
    connect(m_sound, &QCheckBox::clicked, this, [this, &editor](bool on) { editor.setBandSound(m_selector, on); });
    // Either box sends both states, as the editor takes the pair in one call.
    const auto boxes = [this, &editor] { editor.setBandPageBoxes(m_selector, m_reset->isChecked(), m_clear->isChecked()); };
    connect(m_reset, &QCheckBox::clicked, this, boxes);
    connect(m_clear, &QCheckBox::clicked, this, boxes);
    connect(&editor, &CriteriaEditor::changed, this, &BandPagePanel::refresh);
}

void BandPagePanel::refresh()
{
    const Criteria &c = m_criteria;
    const bool first = m_selector == 1;
    // button() gives null for an item without a button, and the earlier choice then stays. The
    // group is exclusive, so checking one button unchecks the other.
    if (QAbstractButton *chosen = m_bands->button(first ? c.filtered1BandItem : c.filtered2BandItem))
        chosen->setChecked(true);
    m_sound->setChecked(first ? m_settings.watchedBand1Sound : m_settings.watchedBand2Sound);
    m_reset->setChecked(first ? c.filtered1Reset : c.filtered2Reset);
    m_clear->setChecked(first ? c.filtered1Clear : c.filtered2Clear);
}

} // namespace kyv
