#include "grids.h"

#include "config/settings.h"
#include "diag/prompt.h"
#include "spot/bands.h"
#include "spot/frequency.h"
#include "spot/spotstate.h"

#include <cmath>

namespace kyv {

namespace {
QString wholeMHz(double khz)
{
    const double mhz = std::trunc(khz / 1000.0);
    if (std::abs(mhz) < 1e15)
        return QString::number(qint64(mhz));
    return QString::number(mhz, 'f', 0);
}
} // namespace

Grids::Grids(SpotState &spot, Bands &bands, Prompt &prompt, const Settings &settings)
    : m_spot(spot)
    , m_bands(bands)
    , m_prompt(prompt)
    , m_settings(settings)
{
    setupAll();
}

SpotGrid *Grids::gridOfPage(int page)
{
    switch (page) {
    case 1: return &StringGridall;
    case 2: return &StringGriddigitalmode;
    case 3: return &StringGridalertcall;
    case 4: return &StringGridfiltered1;
    case 5: return &StringGridfiltered2;
    case 6: return &StringGridlookfor;
    case 7: return &StringGriddxpx;
    case 8: return &StringGridselfspot;
    case 9: return &StringGridspotterprefix;
    case 10: return &stringgridspottercall;
    case 11: return &StringGridignoredxspottercall;
    case 12: return &StringGridcombo;
    case 13: return &StringGridfrequency;
    case 16: return &StringGridspottedme;
    case 17: return &StringGridmicrowaves;
    default: return nullptr;
    }
}

std::array<SpotGrid *, 15> Grids::dateRowOrder()
{
    return {&StringGridalertcall, &StringGridall, &StringGridcombo, &StringGriddigitalmode, &StringGriddxpx,
            &StringGridfiltered1, &StringGridfiltered2, &StringGridfrequency, &StringGridignoredxspottercall,
            &StringGridlookfor, &StringGridselfspot, &StringGridspottedme, &stringgridspottercall,
            &StringGridspotterprefix, &StringGridmicrowaves};
}

void Grids::setupAll()
{
    for (SpotGrid *grid : dateRowOrder())
        grid->Setupgrid(m_settings.Flag_debug);
}

bool Grids::AddDXalertlinetostringrid(SpotGrid &Grid)
{
    if (m_rowGeneration != m_spot.generation()) {
        const CurrentSpot &s = m_spot.spot();
        SpotRow::Cells cells;
        if (!s.DX_Who_heardit.isEmpty())
            cells[0] = QStringLiteral("DX de ");
        cells[1] = s.DX_Who_heardit;
        if (s.DX_freq_string != u"0")
            cells[2] = s.DX_freq_string;
        cells[3] = s.DX_Call;
        cells[4] = s.DX_comment;
        cells[5] = s.DX_Time;
        cells[6] = s.DX_grid;
        const double khz = frequencyValue(s.DX_freq_string, &m_rowOk);
        if (m_rowOk) {
            cells[7] = wholeMHz(khz);
            if (m_bands.itsadigitalmodeKHz(khz))
                cells[8] = QStringLiteral("D");
        }
        m_row = SpotRow(cells);
        m_rowGeneration = m_spot.generation();
    }
    Grid.appendRow(m_row);
    Grid.update_stringgriddisplay(Grid.rowCount() - 2);
    return m_rowOk;
}

void Grids::SortStringGrid(SpotGrid *GenStrGrid, int ThatCol)
{
    if (!GenStrGrid) {
        m_prompt.AskQuestion(QStringLiteral("KYV Cluster error"), QStringLiteral("No grid selected"), false,
                             m_settings.clError);
        return;
    }
    GenStrGrid->sortRows(ThatCol);
}

bool Grids::GridSavetoCSV(const QString &Filename, const SpotGrid &Grid, QString *error) const
{
    return Grid.saveCsv(Filename, error);
}

void Grids::StringGridselectcell(SpotGrid &Grid, int ACol, int ARow)
{
    whichgrid = &Grid;
    whichcol = ACol;
    switch (GridColumn(ACol)) {
    case GridColumn::WhoHeardIt:
    case GridColumn::Call:
        GridCall = Grid.cell(ACol, ARow);
        Gridcol = QStringLiteral("C");
        break;
    case GridColumn::Frequency:
        Gridfrequency = Grid.cell(ACol, ARow);
        Gridcol = QStringLiteral("F");
        break;
    case GridColumn::Comments:
        gridcomments = Grid.cell(ACol, ARow);
        Gridcol = QStringLiteral("M");
        break;
    default:
        break;
    }
}

void Grids::syncdisplayedgrid(int shownPage)
{
    if (shownPage != 1 && shownPage != 2 && shownPage != 4 && shownPage != 5)
        return;
    gridOfPage(shownPage)->Gridsetdebugcolumnwiths(m_settings.Flag_debug);
}

} // namespace kyv
