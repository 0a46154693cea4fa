/*
 * Draws one band as a vertical frequency scale, lowest at the top, with the spotted calls as
 * labels beside it, and lets mouse and keys zoom, scroll and choose a call. m_lowKHz and m_highKHz
 * are the range in view; setBand(), zoomAround() and scrollBy() change it, and khzAt() and yOf()
 * convert between it and pixels. paintEvent() fills m_drawn with the labels it placed, and clicks,
 * keys and the accessible labels read that list, so they work on what was last painted. New spots,
 * ageing and radio moves repaint through the throttled repaintSoon(), while the user's own actions
 * call update() at once.
 */
#include "bandmapview.h"
#include "focusstyle.h"

#include "colours.h"
#include "config/settings.h"
#include "spot/bandplan.h"
#include "spot/bands.h"
#include "spot/clock.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace kyv {

namespace {
// The amateur allocations inside each band of the plan (kHz), widest of the three regions.
struct BandEdges
{
    const char16_t *name;
    double lowKHz;
    double highKHz;
};
// Names must be spelled as in the plan, since setBand() compares them for equality. A band without
// an entry keeps the plan's range.
constexpr BandEdges kEdges[] = {
    {.name = u"160", .lowKHz = 1800, .highKHz = 2000},       {.name = u"80", .lowKHz = 3500, .highKHz = 4000},
    {.name = u"60", .lowKHz = 5330, .highKHz = 5410},        {.name = u"40", .lowKHz = 7000, .highKHz = 7300},
    {.name = u"30", .lowKHz = 10100, .highKHz = 10150},      {.name = u"20", .lowKHz = 14000, .highKHz = 14350},
    {.name = u"17", .lowKHz = 18068, .highKHz = 18168},      {.name = u"15", .lowKHz = 21000, .highKHz = 21450},
    {.name = u"12", .lowKHz = 24890, .highKHz = 24990},      {.name = u"10", .lowKHz = 28000, .highKHz = 29700},
    {.name = u"8", .lowKHz = 40000, .highKHz = 45000},       {.name = u"6", .lowKHz = 50000, .highKHz = 54000},
    {.name = u"4", .lowKHz = 70000, .highKHz = 70500},       {.name = u"2", .lowKHz = 144000, .highKHz = 148000},
    {.name = u"70c", .lowKHz = 420000, .highKHz = 450000},
};

constexpr double scaleWidth = 58;
// The strip between scale and labels, where the lines run that join a label to its frequency.
constexpr double labelGap = 22;
// zoomAround() narrows the range no further than this.
constexpr double smallestSpanKHz = 2;
// One wheel step or key press in: the span shown shrinks to this share.
constexpr double zoomInFactor = 0.8;

// A tick every 1, 2 or 5 times a power of ten kHz, so that ticks stand about 40 px apart.
double tickStep(double khzPerPixel)
{
    // With 350 kHz on 700 px, khzPerPixel is 0.5, wanted is 20 and power is 10: 1 * 10 is too
    // small, 2 * 10 fits, so ticks stand 20 kHz or 40 px apart. khzPerPixel must be above zero for
    // the logarithm; paintEvent() leaves before this for an empty range.
    const double wanted = khzPerPixel * 40;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double f : {1.0, 2.0, 5.0}) {
        if (f * power >= wanted)
            return f * power;
    }
    // Reached when wanted is more than five times the power: 60 has power 10, and the step becomes
    // 100.
    return 10 * power;
}
} // namespace

BandMapView::BandMapView(BandMapSource &source, const Settings &settings, const Bands &bands, const Clock &clock,
                         QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_settings(settings)
    , m_bands(bands)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("BandMapView"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Click a call, or Up, Down and Enter, to tune the radio to it; wheel, + and -: zoom; drag, Page Up and Page Down: scroll"));
    AccessibleLabels::install();
    setAccessibleName(QStringLiteral("Band map"));
    m_repaint.setObjectName(QStringLiteral("repaint"));
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(1000 / maxRepaintsPerSecond);
    connect(&m_repaint, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // Spots fade with age, and leave after the map's minutes.
    m_ageing.setInterval(10000);
    // repaintSoon() does nothing while the map is hidden, so this timer can run on without
    // painting.
    connect(&m_ageing, &QTimer::timeout, this, &BandMapView::repaintSoon);
    m_ageing.start();
    connect(&source, &BandMapSource::spotArrived, this, &BandMapView::spotArrived);
}

void BandMapView::setBand(int band)
{
    // A new band starts at its full range, so earlier zoom and scroll are dropped. Without a plan
    // row both ends stay 0, which paintEvent() and zoomAround() take as nothing to show.
    m_band = band;
    m_lowKHz = 0;
    m_highKHz = 0;
    const std::optional<BandPlanRow> row = bandPlanRowAt(band);
    if (row) {
        // The plan's whole-MHz range, narrowed to the allocation where one is known.
        m_lowKHz = row->lowerMHz * 1000;
        m_highKHz = row->upperMHz * 1000;
        for (const BandEdges &e : kEdges) {
            if (QStringView(e.name) == QStringView(row->name)) {
                m_lowKHz = e.lowKHz;
                m_highKHz = e.highKHz;
            }
        }
    }
    repaintSoon();
}

void BandMapView::setRadio(std::optional<double> khz)
{
    if (khz == m_radio)
        return;
    m_radio = khz;
    repaintSoon();
}

double BandMapView::khzAt(double y) const
{
    // The reverse of yOf(). With 14000 to 14350 kHz on 700 px, y = 100 gives 14000 + 350 * 100 /
    // 700 = 14050. A height of 0 counts as 1 to avoid dividing by zero.
    return m_lowKHz + (m_highKHz - m_lowKHz) * y / std::max(1, height());
}

double BandMapView::yOf(double khz) const
{
    // A frequency outside the range gives a y outside the widget, so callers that need a visible
    // place check the range first. The tiny floor stands in for an empty range.
    return (khz - m_lowKHz) / std::max(1e-9, m_highKHz - m_lowKHz) * height();
}

std::optional<MapSpot> BandMapView::spotAt(QPoint point) const
{
    for (const Drawn &d : m_drawn) {
        if (d.rect.contains(point))
            return d.spot;
    }
    return std::nullopt;
}

quint32 BandMapView::now() const
{
    return quint32(m_clock.currentUtc().toSecsSinceEpoch());
}

void BandMapView::spotArrived(int band)
{
    if (band == m_band)
        repaintSoon();
}

// A running timer is not started again, so a steady stream of spots can't put the repaint off. A
// hidden map needs none, as being shown paints it anyway.
void BandMapView::repaintSoon()
{
    // However many spots come, one repaint per interval.
    if (isVisible() && !m_repaint.isActive())
        m_repaint.start();
}

void BandMapView::paintEvent(QPaintEvent *)
{
    ++m_paints;
    QElapsedTimer timed;
    timed.start();
    // Locals are destroyed in reverse order: the ring guard below runs while the painter still
    // lives, and this one runs after the painter has ended. Both also run on the early return.
    const auto addTime = qScopeGuard([this, &timed] { m_paintNs += timed.nsecsElapsed(); });
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    // The ring goes on top, whatever the band shows.
    const auto ring = qScopeGuard([&] {
        if (hasFocus())
            FocusStyle::drawRing(p, rect(), pal, pal.color(QPalette::Base));
    });
    // Cleared before the early return, so that labels of a band no longer shown can't be clicked
    // or chosen.
    m_drawn.clear();
    if (m_band < 0 || m_highKHz <= m_lowKHz)
        return;
    const double kPerPx = (m_highKHz - m_lowKHz) / std::max(1, height());

    // The band's own segments: the digital-mode one shaded, the mode boundary a line.
    const QString name = bandNameOf(m_lowKHz / 1000.0);
    // The rows are counted from 1, and maxBands caps the count whatever bandCount says. The table
    // holds MHz and yOf() takes kHz, hence the factors of 1000.
    for (int i = 1; i <= std::min(m_bands.bandCount, Bands::maxBands); ++i) {
        const BandTableRow &b = m_bands.table[size_t(i)];
        if (b.name != name)
            continue;
        if (b.digitalHighMhz > b.digitalLowMhz) {
            const QRectF digital(0, yOf(b.digitalLowMhz * 1000), width(), yOf(b.digitalHighMhz * 1000) - yOf(b.digitalLowMhz * 1000));
            p.fillRect(digital, toQColor(m_settings.digitalModeColour, pal));
        }
        if (b.modeLimitMhz > 0) {
            p.setPen(QPen(pal.color(QPalette::Mid), 1, Qt::DashLine));
            p.drawLine(QPointF(0, yOf(b.modeLimitMhz * 1000)), QPointF(width(), yOf(b.modeLimitMhz * 1000)));
        }
    }

    // The scale: ticks and their frequencies.
    p.setPen(pal.color(QPalette::Text));
    p.drawLine(QPointF(scaleWidth, 0), QPointF(scaleWidth, height()));
    const double step = tickStep(kPerPx);
    const int decimals = step < 1 ? 1 : 0;
    // Starts at the first multiple of the step inside the range: from 14003 with step 20,
    // ceil(700.15) * 20 = 14020. The labels so stay round numbers while the map scrolls.
    for (double k = std::ceil(m_lowKHz / step) * step; k <= m_highKHz; k += step) {
        const double y = yOf(k);
        p.drawLine(QPointF(scaleWidth - 6, y), QPointF(scaleWidth, y));
        p.drawText(QRectF(0, y - 8, scaleWidth - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(k, 'f', decimals));
    }

    // The calls, newest on top when not all fit.
    const quint32 at = now();
    const int minutes = qBound(Settings::bandMapMinutesBounds.low, m_settings.bandMapMinutes,
                               Settings::bandMapMinutesBounds.high);
    const std::vector<MapSpot> spots = m_source.spotsOn(m_band, at, minutes);
    std::vector<MapLabelWish> wishes;
    // These point into spots, which must not change while they are in use. wishes and shown grow
    // together, so place.wish serves as the index for both.
    std::vector<const MapSpot *> shown;
    for (const MapSpot &s : spots) {
        if (s.khz < m_lowKHz || s.khz > m_highKHz)
            continue;
        // Newer first; a needed call before any other.
        const int rank = int(s.heard / 10) + (s.need != NeedMark::None && s.need != NeedMark::Dupe ? 1 << 28 : 0);
        // Heard at second 1700000000, a spot ranks 170000000; a needed one gets 268435456 more,
        // which puts it above such ordinary calls however new they are. A dupe counts as not
        // needed. Spots from the same ten seconds can tie.
        wishes.push_back({yOf(s.khz), rank});
        shown.push_back(&s);
    }
    const QFontMetricsF fm(font());
    const double lineHeight = std::ceil(fm.height()) + 2;
    const double labelX = scaleWidth + labelGap;
    for (const MapLabelPlace &place : placeMapLabels(wishes, lineHeight, 0, height())) {
        const MapSpot &s = *shown[size_t(place.wish)];
        const double anchor = wishes[size_t(place.wish)].anchor;
        // The share of its time on the map that a spot has used up. With 30 minutes, one 15
        // minutes old has 900 / 1800 = 0.5 and an opacity of 1 - 0.35 = 0.65. A spot stamped ahead
        // of the clock counts as new, since the unsigned subtraction would wrap to a huge age.
        const double age = at > s.heard ? double(at - s.heard) / (minutes * 60.0) : 0;
        QColor ground = toQColor(s.colour, pal);
        const QColor text = readableOn(ground, pal.color(QPalette::Text));
        // Older calls step back towards the map's ground.
        ground.setAlphaF(std::clamp(1.0 - age * 0.7, 0.3, 1.0));
        QString caption = s.call;
        if (s.need != NeedMark::None)
            caption += u' ' + needMarkText(s.need);
        const QRectF box(labelX, place.top, std::min(width() - labelX - 2, fm.horizontalAdvance(caption) + 8), lineHeight - 1);
        p.setPen(pal.color(QPalette::Mid));
        // A label moved away from its frequency gets a slanted line to its middle, another a level
        // one.
        p.drawLine(QPointF(scaleWidth, anchor), place.leader ? QPointF(labelX, box.center().y()) : QPointF(labelX, anchor));
        p.fillRect(box, ground);
        p.setPen(text);
        p.drawText(box.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
        m_drawn.push_back({box, s});
        if (hasFocus() && s.call == m_chosen)
            FocusStyle::drawRing(p, box.adjusted(-2, -2, 2, 2), pal, ground);
    }
    // Labels were painted in the order they were placed; from here on their index follows
    // frequency, which is what the arrow keys, Home and End rely on. It must come after the loop,
    // which appends to the list.
    std::stable_sort(m_drawn.begin(), m_drawn.end(), [](const Drawn &a, const Drawn &b) { return a.spot.khz < b.spot.khz; });

    if (m_radio && *m_radio >= m_lowKHz && *m_radio <= m_highKHz) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 2));
        p.drawLine(QPointF(0, yOf(*m_radio)), QPointF(scaleWidth, yOf(*m_radio)));
    }
}

QString BandMapView::labelText(int index) const
{
    if (index < 0 || index >= labelCount())
        return {};
    const MapSpot &s = m_drawn[size_t(index)].spot;
    QString text = s.call + u' ' + QString::number(s.khz, 'f', 1);
    if (s.need != NeedMark::None)
        text += u' ' + needMarkText(s.need);
    return text;
}

// Rounded outwards to whole pixels, so the rectangle covers the whole label. An index out of range
// gives an empty one.
QRect BandMapView::labelRect(int index) const
{
    return index >= 0 && index < labelCount() ? m_drawn[size_t(index)].rect.toAlignedRect() : QRect();
}

// The choice is kept as a call and not as an index, because each paint builds the list anew. A
// call that has aged out or been scrolled away gives -1, and is chosen again if it returns.
int BandMapView::chosenLabel() const
{
    for (size_t i = 0; i < m_drawn.size(); ++i) {
        if (m_drawn[i].spot.call == m_chosen)
            return int(i);
    }
    return -1;
}

// An index out of range changes nothing, so the key handler can pass -1 or 0 when no label is
// drawn.
void BandMapView::choose(int index)
{
    if (index < 0 || index >= labelCount())
        return;
    m_chosen = m_drawn[size_t(index)].spot.call;
    update();
    // The labels are not widgets, so screen readers are told by hand which child now has the
    // focus.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

void BandMapView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Coming to the map, the keyboard starts on the call nearest the radio, or the lowest.
    if (chosenLabel() < 0 && labelCount() > 0) {
        // Index 0 is the lowest frequency after the sort in paintEvent(). The strict comparison
        // leaves a tie with the lower call.
        int nearest = 0;
        if (m_radio) {
            for (int i = 0; i < labelCount(); ++i) {
                if (std::abs(m_drawn[size_t(i)].spot.khz - *m_radio) < std::abs(m_drawn[size_t(nearest)].spot.khz - *m_radio))
                    nearest = i;
            }
        }
        choose(nearest);
    }
    update();
}

void BandMapView::keyPressEvent(QKeyEvent *event)
{
    const int chosen = chosenLabel();
    const int last = labelCount() - 1;
    // The wheel's zoom and the drag's scroll from the keys: round the call chosen, else the middle.
    const double middle = chosen >= 0 ? m_drawn[size_t(chosen)].spot.khz : (m_lowKHz + m_highKHz) / 2;
    if (event->matches(QKeySequence::ZoomIn) || event->key() == Qt::Key_Plus) {
        zoomAround(middle, zoomInFactor);
        return;
    }
    if (event->matches(QKeySequence::ZoomOut) || event->key() == Qt::Key_Minus) {
        zoomAround(middle, 1 / zoomInFactor);
        return;
    }
    switch (event->key()) {
    case Qt::Key_PageUp: scrollBy(-(m_highKHz - m_lowKHz) / 2); return;
    case Qt::Key_PageDown: scrollBy((m_highKHz - m_lowKHz) / 2); return;
    // Up goes to lower frequencies, as the low end is at the top. With no call chosen, Up starts
    // from the last label and Down from the first; at either end the choice stays put.
    case Qt::Key_Up: choose(chosen < 0 ? last : std::max(0, chosen - 1)); return;
    case Qt::Key_Down: choose(chosen < 0 ? 0 : std::min(last, chosen + 1)); return;
    case Qt::Key_Home: choose(0); return;
    case Qt::Key_End: choose(last); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (chosen >= 0)
            Q_EMIT spotChosen(m_drawn[size_t(chosen)].spot.call, m_drawn[size_t(chosen)].spot.khz);
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void BandMapView::wheelEvent(QWheelEvent *event)
{
    zoomAround(khzAt(event->position().y()), event->angleDelta().y() > 0 ? zoomInFactor : 1 / zoomInFactor);
}

// Keeps the given frequency at the same height. From 14000 to 14350 around 14070 with factor 0.8,
// the span becomes 280 and the share is 70 / 350 = 0.2, so the range is 14014 to 14294 and 14070
// is still a fifth of the way down.
void BandMapView::zoomAround(double at, double factor)
{
    if (m_highKHz <= m_lowKHz)
        return;
    const double span = std::max(smallestSpanKHz, (m_highKHz - m_lowKHz) * factor);
    const double share = (at - m_lowKHz) / (m_highKHz - m_lowKHz);
    m_lowKHz = at - span * share;
    m_highKHz = m_lowKHz + span;
    update();
}

// Both ends move alike, so the zoom stays as it is.
void BandMapView::scrollBy(double khz)
{
    m_lowKHz += khz;
    m_highKHz += khz;
    update();
}

void BandMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = event->position().toPoint();
    // The low end at the press is the fixed point from which mouseMoveEvent() works out the whole
    // drag.
    m_pressedLow = m_lowKHz;
    m_dragged = false;
}

void BandMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const double dy = event->position().y() - m_pressed->y();
    // A shift of under 4 px still counts as a click. Once a drag has begun, small distances follow
    // the pointer too, so the map can be brought back to where it was.
    if (std::abs(dy) < 4 && !m_dragged)
        return;
    m_dragged = true;
    const double span = m_highKHz - m_lowKHz;
    // The new low end comes from the press and not from the last move, so rounding doesn't add up.
    // With 350 kHz on 700 px, dragging down 100 px from a low end of 14000 gives 13950; scrollBy()
    // gets the difference from the present low end.
    scrollBy(m_pressedLow - dy * span / std::max(1, height()) - m_lowKHz);
}

void BandMapView::mouseReleaseEvent(QMouseEvent *event)
{
    // Worked out before the reset, which ends the press whichever button was released. A drag that
    // ends on a label so doesn't tune the radio.
    const bool click = m_pressed && !m_dragged && event->button() == Qt::LeftButton;
    m_pressed.reset();
    if (!click)
        return;
    if (const auto spot = spotAt(event->position().toPoint()))
        Q_EMIT spotChosen(spot->call, spot->khz);
}

} // namespace kyv
