#include "spotgrid.h"

#include "config/atomicsave.h"

#include <algorithm>

namespace kyv {

namespace {

SpotRow headerRow()
{
    static const SpotRow header(SpotRow::Cells{
        QString(), QStringLiteral("Who heard it"), QStringLiteral("DX Frequency"), QStringLiteral("DX Call"),
        QStringLiteral("Comments"), QStringLiteral("GMT"), QStringLiteral("Grid"), QStringLiteral("MHz"),
        QString()});
    return header;
}

bool needsQuotes(QStringView cell)
{
    return std::any_of(cell.begin(), cell.end(), [](QChar c) {
        return c == u' ' || c == u'"' || c == u',' || (c.unicode() >= 1 && c.unicode() <= 31);
    });
}

// A spreadsheet would run a cell that starts so as a formula: a node user's comment must stay text.
bool looksLikeFormula(QStringView cell)
{
    return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front());
}

void appendCsvCell(QString &line, QStringView cell)
{
    if (looksLikeFormula(cell)) {
        // Written as text: a leading apostrophe, and quoted as any other cell would be.
        appendCsvCell(line, QString(u'\'' + cell.toString()));
        return;
    }
    if (!needsQuotes(cell)) {
        line.append(cell);
        return;
    }
    line.append(u'"');
    for (QChar c : cell) {
        if (c == u'"')
            line.append(u'"');
        line.append(c);
    }
    line.append(u'"');
}

} // namespace

SpotGrid::SpotGrid(const QString &name, QObject *parent)
    : QAbstractTableModel(parent)
    , m_name(name)
    , m_rows{headerRow(), SpotRow()}
{
}

int SpotGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SpotGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridColumnCount;
}

QVariant SpotGrid::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cell(column, index.row());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(column));
    case Qt::ForegroundRole: {
        // Cell colours are the operator's, the text colour the desktop's or the font's: the
        // text stays readable whatever the two are, on a dark desktop too.
        const QColor text = m_textColour.isValid() ? m_textColour : m_palette.color(QPalette::Text);
        if (!m_look)
            return text;
        return readableOn(toQColor(m_look(m_rows[size_t(index.row())], column, index.row()).background, m_palette), text);
    }
    case Qt::BackgroundRole:
        if (!m_look)
            return {};
        return toQColor(m_look(m_rows[size_t(index.row())], column, index.row()).background, m_palette);
    case Qt::ToolTipRole:
        if (column != int(GridColumn::Call) || !m_callTip)
            return {};
        return m_callTip(m_rows[size_t(index.row())]);
    case Qt::FontRole:
        if (!m_look || !m_look(m_rows[size_t(index.row())], column, index.row()).strikeOut)
            return {};
        return m_struckFont;
    default:
        return {};
    }
}

Qt::Alignment SpotGrid::alignmentOf(int column)
{
    switch (GridColumn(column)) {
    case GridColumn::Frequency: return Qt::AlignRight | Qt::AlignVCenter;
    case GridColumn::Time:
    case GridColumn::Grid: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void SpotGrid::setAppearance(const QPalette &palette, const QFont &font, const QColor &text)
{
    m_palette = palette;
    // A struck-out cell drops the other styles of the grid font.
    m_struckFont = font;
    m_struckFont.setBold(false);
    m_struckFont.setItalic(false);
    m_struckFont.setUnderline(false);
    m_struckFont.setStrikeOut(true);
    m_textColour = text;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, gridColumnCount - 1));
}

QVariant SpotGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= gridColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(section));
    if (role == Qt::BackgroundRole)
        return toQColor(clSilver, m_palette);
    // The silver stays on a dark desktop; its captions stay readable.
    if (role == Qt::ForegroundRole)
        return readableOn(toQColor(clSilver, m_palette), m_palette.color(QPalette::ButtonText));
    return role == Qt::DisplayRole ? QVariant(cell(section, 0)) : QVariant();
}

QString SpotGrid::cell(int column, int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return {};
    return m_rows[size_t(row)].cell(column);
}

void SpotGrid::appendRow(const SpotRow &row)
{
    const int r = int(m_rows.size()) - 1;
    beginInsertRows({}, r, r);
    m_rows.insert(m_rows.end() - 1, row);
    endInsertRows();
}

void SpotGrid::appendRows(const std::vector<SpotRow> &rows)
{
    if (rows.empty())
        return;
    const int r = int(m_rows.size()) - 1;
    beginInsertRows({}, r, r + int(rows.size()) - 1);
    m_rows.insert(m_rows.end() - 1, rows.begin(), rows.end());
    endInsertRows();
}

void SpotGrid::Setupgrid(bool Flag_debug)
{
    m_widths = {40, 100, 90, 90, 220, 40, 40, 40, 0};
    Gridsetdebugcolumnwiths(Flag_debug);
    ClearGrid();
}

void SpotGrid::ClearGrid()
{
    beginResetModel();
    m_rows = {headerRow(), SpotRow()};
    m_topRow = 1;
    endResetModel();
}

void SpotGrid::Gridsetdebugcolumnwiths(bool Flag_debug)
{
    m_widths[size_t(GridColumn::MHz)] = Flag_debug ? 40 : 0;
    m_widths[size_t(GridColumn::Digital)] = Flag_debug ? 20 : 0;
    Q_EMIT columnWidthsChanged();
}

void SpotGrid::update_stringgriddisplay(int row1, bool newestRow)
{
    if (row1 == -1)
        return;
    row1 = qMax(row1, 1);
    const int rows = int(m_rows.size());
    if (rows - m_visibleRows < row1)
        row1 = qMax(rows - m_visibleRows, 1);
    m_topRow = row1;
    Q_EMIT topRowRequested(row1, newestRow);
}

int SpotGrid::findcallingrid(QStringView His_call)
{
    for (size_t r = 1; r < m_rows.size(); ++r) {
        if (m_rows[r].cell(int(GridColumn::Call)) == His_call) {
            update_stringgriddisplay(int(r));
            return int(r);
        }
    }
    return -1;
}

void SpotGrid::sortRows(int column, Qt::SortOrder order)
{
    struct Entry
    {
        QString key;
        size_t row;
    };
    std::vector<Entry> spots;
    std::vector<SpotRow> others; // date rows and other rows without the spot marker
    const size_t last = m_rows.size() - 1;
    for (size_t r = 1; r < last; ++r) {
        const SpotRow &row = m_rows[r];
        if (row.cellIsEmpty(int(GridColumn::DXde))) {
            others.push_back(row);
            continue;
        }
        QString key = row.cell(column) + u'@';
        for (const QString &cell : row.cells()) {
            key += cell;
            key += u'\n';
        }
        spots.push_back({std::move(key), r});
    }
    std::stable_sort(spots.begin(), spots.end(), [order](const Entry &a, const Entry &b) {
        const int c = QString::compare(a.key, b.key, Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });

    std::vector<SpotRow> sorted;
    sorted.reserve(m_rows.size());
    sorted.push_back(m_rows.front());
    for (const Entry &e : spots)
        sorted.push_back(m_rows[e.row]);
    sorted.insert(sorted.end(), others.begin(), others.end());
    sorted.push_back(m_rows.back());

    beginResetModel();
    m_rows = std::move(sorted);
    endResetModel();
}

bool SpotGrid::saveCsv(const QString &Filename, QString *error) const
{
    return saveAtomically(Filename, csvBytes(), error);
}

QByteArray SpotGrid::csvBytes() const
{
    QByteArray bytes;
    QString line;
    for (const SpotRow &row : m_rows) {
        line.clear();
        const SpotRow::Cells cells = row.cells();
        for (int c = 0; c < gridColumnCount; ++c) {
            if (c > 0)
                line.append(u',');
            appendCsvCell(line, cells[c]);
        }
        line.append(QStringLiteral("\r\n"));
        bytes += line.toLatin1();
    }
    return bytes;
}

} // namespace kyv
