/*
 * Shows spot counts in two heat maps: bands against UTC hours, and spotters' continents against
 * bands. refresh() takes both counts at the same instant and hands them to the maps as rows of
 * numbers, when the window is shown and once a minute while it stays visible. m_bands ties the
 * maps' rows and columns to the plan's band indices and m_firstHour ties columns to hours, so that
 * a clicked cell can be turned back into a band and an hour.
 */
#include "bandactivitywindow.h"

#include "accessiblename.h"

#include "heatmap.h"
#include "lines/bandactivity.h"
#include "spot/bandplan.h"
#include "spot/clock.h"

#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace kyv {

BandActivityWindow::BandActivityWindow(const BandActivity &activity, const Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_activity(activity)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("bandActivityWindow"));
    setWindowTitle(QStringLiteral("Band activity"));
    // Plan rows without a name are left out, so a position in m_bands and a plan index can differ;
    // m_bands translates between them.
    for (int i = 0; i < bandPlanSize; ++i) {
        if (const auto row = bandPlanRowAt(i); row && row->name[0] != 0)
            m_bands.push_back(i);
    }
    auto *layout = new QVBoxLayout(this);
    auto *hoursCaption = new QLabel(QStringLiteral("Spots per band, last 24 hours (UTC); a click shows that hour's spots"));
    layout->addWidget(hoursCaption);
    m_hours = new HeatMap(QStringLiteral("HeatMapHours"));
    hoursCaption->setBuddy(m_hours);
    setAccessibleCaption(*m_hours, QStringLiteral("Spots per band, last 24 hours"));
    layout->addWidget(m_hours, 3);
    auto *openCaption = new QLabel(QStringLiteral("What is open from here: spots by the spotter's continent, last 30 minutes"));
    layout->addWidget(openCaption);
    m_open = new HeatMap(QStringLiteral("HeatMapContinents"));
    openCaption->setBuddy(m_open);
    setAccessibleCaption(*m_open, QStringLiteral("What is open from here"));
    layout->addWidget(m_open, 2);
    // m_firstHour dates from the last refresh, so the hour sent fits the columns the user sees
    // even if a new hour has begun since.
    connect(m_hours, &HeatMap::cellChosen, this, [this](int row, int column) {
        if (row >= 0 && size_t(row) < m_bands.size())
            Q_EMIT hourChosen(m_bands[size_t(row)], m_firstHour + quint32(column) * 3600);
    });
    m_minute.setInterval(60 * 1000);
    connect(&m_minute, &QTimer::timeout, this, &BandActivityWindow::refresh);
    m_minute.start();
    // Esc closes it, as it closes every secondary window.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    resize(760, 560);
}

void BandActivityWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void BandActivityWindow::refresh()
{
    // The timer runs on while the window is hidden; showEvent() makes up for the skipped turns.
    if (!isVisible())
        return;
    const quint32 now = quint32(m_clock.currentUtc().toSecsSinceEpoch());
    // The last column is the hour still running. With hours at 24 and now = 360120, now / 3600 is
    // 100, the first hour is 77 and m_firstHour is 277200.
    m_firstHour = (now / 3600 - (BandActivity::hours - 1)) * 3600;
    QStringList bandNames;
    for (const int b : m_bands)
        bandNames << QString::fromUtf16(bandPlanRowAt(b)->name) + u'm';

    const BandActivity::ByHour hours = m_activity.byHour(now);
    QStringList hourNames;
    // byHour() gives hours first, then bands; the map wants a row per band, so the two indices
    // change places here.
    std::vector<std::vector<int>> byBand(m_bands.size(), std::vector<int>(BandActivity::hours));
    for (int h = 0; h < BandActivity::hours; ++h) {
        // Hour 77 since 1970 gives 77 % 24 = 5, shown as 05.
        hourNames << QStringLiteral("%1").arg((m_firstHour / 3600 + quint32(h)) % 24, 2, 10, QLatin1Char('0'));
        for (size_t b = 0; b < m_bands.size(); ++b)
            byBand[b][size_t(h)] = hours[size_t(h)][size_t(m_bands[b])];
    }
    m_hours->setCounts(bandNames, hourNames, byBand);

    const BandActivity::ByContinent open = m_activity.byContinent(now);
    QStringList continentNames;
    std::vector<std::vector<int>> byContinent;
    for (size_t c = 0; c < BandActivity::continents.size(); ++c) {
        continentNames << QString::fromLatin1(BandActivity::continents[c]);
        std::vector<int> row;
        for (const int b : m_bands)
            row.push_back(open[c][size_t(b)]);
        byContinent.push_back(std::move(row));
    }
    m_open->setCounts(continentNames, bandNames, byContinent);
}

} // namespace kyv
