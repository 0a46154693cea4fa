#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

namespace kyv {

class BandActivity;
class Clock;
class HeatMap;

// "Band activity": spots per band in each of the last 24 UTC hours, and per band by the
// spotter's continent in the last 30 minutes. Drawn again once a minute and when shown.
class BandActivityWindow : public QWidget
{
    Q_OBJECT
public:
    BandActivityWindow(const BandActivity &activity, const Clock &clock, QWidget *parent = nullptr);

    // Draws the counts as they are now.
    void refresh();

Q_SIGNALS:
    // A cell of the hours chosen: a band of the plan and the hour's first second (UTC).
    void hourChosen(int band, quint32 hourStart);

protected:
    void showEvent(QShowEvent *event) override;

private:
    const BandActivity &m_activity;
    const Clock &m_clock;
    HeatMap *m_hours;
    HeatMap *m_open;
    std::vector<int> m_bands; // the plan's bands shown, in the order of the rows or columns
    quint32 m_firstHour = 0;
    QTimer m_minute;
};

} // namespace kyv
