#pragma once

#include <QDockWidget>

class QComboBox;

namespace kyv {

class BandMapSource;
class BandMapView;
class Bands;
class Clock;
class SettingsEditor;
struct Criteria;
struct Settings;

// The band map beside the pages, with its band chooser: a band of the plan, or the current band
// (the one chosen on the settings' band page), kept in the settings.
class BandMapDock : public QDockWidget
{
    Q_OBJECT
public:
    struct Parts
    {
        BandMapSource &source;
        SettingsEditor &editor;
        const Settings &settings;
        const Criteria &criteria;
        const Bands &bands;
        const Clock &clock;
    };

    explicit BandMapDock(Parts parts, QWidget *parent = nullptr);

    BandMapView &view() const { return *m_view; }
    // Shows what the settings hold: visible or not, and the band.
    void refresh();

Q_SIGNALS:
    void spotChosen(const QString &call, double khz);

private:
    int shownBand() const;

    Parts m_parts;
    QComboBox *m_band;
    BandMapView *m_view;
    bool m_refreshing = false;
};

} // namespace kyv
