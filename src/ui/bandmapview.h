#pragma once

#include "accessiblelabels.h"
#include "grids/maplabels.h"
#include "lines/bandmapsource.h"

#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

namespace kyv {

class Bands;
class Clock;
struct Settings;

// One band as a vertical frequency scale with the calls heard on it, each at its frequency,
// fainter with age. The wheel zooms about the pointer, a drag scrolls, a click on a call chooses
// it; from the keyboard, Up and Down go from call to call, Enter chooses. A screen reader reads
// each call as an item of a list. It repaints for spots on its band only, at most
// maxRepaintsPerSecond times.
class BandMapView : public QWidget, public AccessibleLabels
{
    Q_OBJECT
public:
    static constexpr int maxRepaintsPerSecond = 25;

    BandMapView(BandMapSource &source, const Settings &settings, const Bands &bands, const Clock &clock,
                QWidget *parent = nullptr);

    // An index of the band plan; the scale shows the whole band again.
    void setBand(int band);
    int band() const { return m_band; }
    // The radio's frequency, marked on the scale; none when not known.
    void setRadio(std::optional<double> khz);
    // The frequency at a height in the view, and back.
    double khzAt(double y) const;
    double yOf(double khz) const;
    // The label drawn around a point, for clicks and tests: its call and frequency.
    std::optional<MapSpot> spotAt(QPoint point) const;
    int paints() const { return m_paints; }
    // Time spent painting so far, for the benchmark.
    qint64 paintNanoseconds() const { return m_paintNs; }

    int labelCount() const override { return int(m_drawn.size()); }
    QString labelText(int index) const override;
    QRect labelRect(int index) const override;
    int chosenLabel() const override;

    QSize sizeHint() const override { return {220, 400}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

Q_SIGNALS:
    void spotChosen(const QString &call, double khz);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    struct Drawn
    {
        QRectF rect;
        MapSpot spot;
    };
    void spotArrived(int band);
    void repaintSoon();
    void scrollBy(double khz);
    // Shows `factor` times the span, `at` staying where it is on the view.
    void zoomAround(double at, double factor);
    void choose(int index);
    quint32 now() const;

    BandMapSource &m_source;
    const Settings &m_settings;
    const Bands &m_bands;
    const Clock &m_clock;
    int m_band = -1;
    double m_lowKHz = 0;  // at the top, rising downwards as on a radio's dial strip
    double m_highKHz = 0;
    std::optional<double> m_radio;
    std::vector<Drawn> m_drawn; // by frequency, as painted last
    QString m_chosen;           // the call the keyboard is on
    QTimer m_repaint{this}; // named "repaint"
    QTimer m_ageing;
    std::optional<QPoint> m_pressed;
    double m_pressedLow = 0;
    bool m_dragged = false;
    int m_paints = 0;
    qint64 m_paintNs = 0;
};

} // namespace kyv
