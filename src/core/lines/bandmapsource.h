#pragma once

#include "grids/celllook.h"
#include "spot/workedlog.h"

#include <QObject>
#include <QString>

#include <optional>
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

// What the band map shows, read from "All": the rows are in the order they were last heard, so
// the newest minutes are the last rows and reading them costs what those minutes brought, never
// the whole grid.
class BandMapSource : public QObject
{
    Q_OBJECT
public:
    // At most this many rows are read back for one picture, however busy the minutes were.
    static constexpr int readRows = 20000;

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
    void rowsArrived(int first, int last);

    const Grids &m_grids;
    const Criteria &m_criteria;
    const Settings &m_settings;
    const Bands &m_bands;
    const WorkedLog &m_worked;
    std::optional<double> m_radio;
};

} // namespace kyv
