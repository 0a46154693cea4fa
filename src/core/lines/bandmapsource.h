#pragma once

#include "grids/celllook.h"
#include "spot/bandplan.h"
#include "spot/workedlog.h"

#include "grids/spotrow.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace kyv {

class Bands;
class Grids;
struct Criteria;
struct Settings;

// One call on the band map: its newest spot on the band within the map's minutes.
struct MapSpot
{
    QString call;
    double khz = 0;
    quint32 heard = 0; // UTC seconds
    Colour colour = 0; // as its call cell on "All"
    NeedMark need = NeedMark::None;
};

// What the band map shows: per band the newest spot of each call on "All", kept as rows arrive
// and leave, so a picture costs the calls of its minutes, never a walk over the rows.
class BandMapSource : public QObject
{
    Q_OBJECT
public:
    // Calls not heard for the longest minutes the map may show leave the index.
    static constexpr quint32 keptSeconds = 24 * 3600;

    BandMapSource(const Grids &grids, const Criteria &criteria, const Settings &settings, const Bands &bands,
                  const WorkedLog &worked, QObject *parent = nullptr);

    // The calls heard on a band (an index of the band plan) within minutes before now, newest
    // first, each once.
    std::vector<MapSpot> spotsOn(int band, quint32 now, int minutes) const;
    // The radio's frequency as rigctld last told it.
    void setRadio(double khz);
    std::optional<double> radio() const { return m_radio; }

Q_SIGNALS:
    // A row came or moved to the newest end on this band.
    void spotArrived(int band);
    void radioMoved(double khz);

private:
    using ByTime = std::set<std::pair<quint32, QString>>; // (heard, call), oldest first
    struct Heard
    {
        SpotRow row;
        double khz = 0;
        quint32 heard = 0;
        ByTime::iterator at; // its place in byTime: it leaves without a search
    };
    struct BandCalls
    {
        QHash<QString, Heard> byCall;
        ByTime byTime;
    };

    // Indexes a row of "All"; returns its band, or -1.
    int take(int r);
    void rowsArrived(int first, int last);
    void rowsLeaving(int first, int last);
    void rebuild();
    // The band and call a row counts for, or band -1.
    int bandOf(const SpotRow &row, double *khz) const;

    std::array<BandCalls, bandPlanSize> m_bands;
    const Grids &m_grids;
    const Criteria &m_criteria;
    const Settings &m_settings;
    const Bands &m_bandTable;
    const WorkedLog &m_worked;
    std::optional<double> m_radio;
};

} // namespace kyv
