#include "bandmapdock.h"

#include "app/settingseditor.h"
#include "bandmapview.h"
#include "config/settings.h"
#include "lines/bandmapsource.h"
#include "criteria/criteria.h"
#include "spot/bandplan.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kyv {

namespace {
// A band of the plan by the name the settings keep ("20", "70c"); -1 for none.
int bandNamed(const QString &name)
{
    for (int i = 0; i < bandPlanSize; ++i) {
        const auto row = bandPlanRowAt(i);
        // An empty name must give -1, not match a plan row whose own name is empty.
        if (row && !name.isEmpty() && QStringView(row->name) == name)
            return i;
    }
    return -1;
}
} // namespace

BandMapDock::BandMapDock(Parts parts, QWidget *parent)
    : QDockWidget(QStringLiteral("Band map"), parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("BandMapDock"));
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 2, 2, 2);
    m_band = new QComboBox;
    m_band->setObjectName(QStringLiteral("BandMapBand"));
    // A caption of its own: screen readers name a box by its label, else by the band it shows.
    auto *caption = new QLabel(QStringLiteral("&Band"));
    caption->setBuddy(m_band);
    m_band->setToolTip(QStringLiteral("The band shown; \"Current band\" follows the band chosen in the settings"));
    m_band->addItem(QStringLiteral("Current band"), QString());
    for (int i = 0; i < bandPlanSize; ++i) {
        const auto row = bandPlanRowAt(i);
        if (row && row->name[0] != 0)
            m_band->addItem(QString::fromUtf16(row->name) + u'm', QString::fromUtf16(row->name));
    }
    auto *bandRow = new QHBoxLayout;
    bandRow->addWidget(caption);
    bandRow->addWidget(m_band, 1);
    layout->addLayout(bandRow);
    m_view = new BandMapView(parts.source, parts.settings, parts.bands, parts.clock);
    layout->addWidget(m_view, 1);
    setWidget(holder);

    connect(m_band, &QComboBox::currentIndexChanged, this, [this] {
        if (m_refreshing)
            return;
        m_parts.editor.setBandMap(m_parts.settings.bandMapVisible, m_band->currentData().toString());
    });
    // Closed by its own button: the settings say so, and the menu's mark follows.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (!m_refreshing && !shown && !isVisible() && m_parts.settings.bandMapVisible && !isMinimized())
            m_parts.editor.setBandMap(false, m_parts.settings.bandMapBand);
    });
    connect(&parts.editor, &SettingsEditor::changed, this, &BandMapDock::refresh);
    connect(m_view, &BandMapView::spotChosen, this, &BandMapDock::spotChosen);
    connect(&parts.source, &BandMapSource::radioMoved, this, [this](double khz) {
        m_view->setRadio(khz);
        refresh(); // "Current band" follows the radio's
    });
    refresh();
}

int BandMapDock::shownBand() const
{
    const QString &chosen = m_parts.settings.bandMapBand;
    if (!chosen.isEmpty())
        return bandNamed(chosen);
    if (const auto radio = m_parts.source.radio(); radio && bandPlanIndexOf(*radio / 1000.0) >= 0)
        return bandPlanIndexOf(*radio / 1000.0);
    // The current band is named as the band selectors name it ("20M").
    QString current = m_parts.criteria.currentBand;
    if (current.endsWith(u'M', Qt::CaseInsensitive))
        current.chop(1);
    return bandNamed(current);
}

void BandMapDock::refresh()
{
    m_refreshing = true;
    const int item = m_band->findData(m_parts.settings.bandMapBand);
    // findData gives -1 for a name the chooser does not list, and the first item is then selected.
    m_band->setCurrentIndex(std::max(0, item));
    // setBand shows the whole band again, so calling it without a change would undo the user's
    // zoom at each radio move.
    if (const int band = shownBand(); band != m_view->band())
        m_view->setBand(band);
    setVisible(m_parts.settings.bandMapVisible);
    m_refreshing = false;
}

} // namespace kyv
