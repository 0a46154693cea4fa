/*
 * Serves the rows of spots to Qt views as a table. addSpot refuses a listed spot that is too old
 * or already held, then merges the spot into the row its entry in m_repeats names, or adds a row
 * to m_rows, and lets old rows go. m_rows keeps the order and calls back here around its changes.
 * data() answers from the stored cells, the clock in m_now and the callbacks for look, need, place
 * and tip. Since m_repeats names rows by their store ids, it has to follow each renumbering of the
 * store.
 */
#include "spotgrid.h"

#include "config/atomicsave.h"
#include "gridcsv.h"
#include "spokenrow.h"
#include "roworder.h"
#include "spot/bandplan.h"

#include <QMetaMethod>

#include <algorithm>

namespace kyv {

namespace {

// The captions of the nine columns every grid has.
constexpr const char *kColumnTitles[gridColumnCount] = {"", "Who heard it", "DX Frequency", "DX Call", "Comments",
                                                         "GMT", "Grid", "MHz", ""};

// One static empty row lets row() return a reference even for an index outside the grid.
const SpotRow &emptyRow()
{
    static const SpotRow empty;
    return empty;
}

} // namespace

SpotGrid::SpotGrid(const QString &name, QObject *parent)
    : QAbstractTableModel(parent)
    , m_name(name)
{
}

int SpotGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

// Hidden columns count too: a column is hidden by giving it width 0, so column numbers never
// shift.
int SpotGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : allColumnCount;
}

bool SpotGrid::holdsRow(int r) const
{
    return r >= 0 && r < m_rows.size();
}

const SpotRow &SpotGrid::row(int r) const
{
    return holdsRow(r) ? m_rows.at(r).row : emptyRow();
}

quint32 SpotGrid::heardAt(int r) const
{
    return holdsRow(r) ? m_rows.at(r).heard : 0;
}

quint32 SpotGrid::flagsAt(int r) const
{
    return holdsRow(r) ? m_rows.at(r).flags : 0;
}

// A backfilled row is faint at any age, another only once more than faintAfterSeconds have passed.
// The test m_now > heard guards the unsigned subtraction, which would wrap to a huge age for a row
// heard after the last tick.
bool SpotGrid::isFaint(int r) const
{
    const RowStore::Slot *slot = holdsRow(r) ? &m_rows.at(r) : nullptr;
    if (!slot)
        return false;
    if (slot->flags & Spot::Backfilled)
        return true;
    return slot->heard && m_now > slot->heard && m_now - slot->heard > faintAfterSeconds;
}

QVariant SpotGrid::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return cell(column, r);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(column));
    case Qt::ForegroundRole: {
        // Cell colours are the operator's, the text colour the desktop's or the font's: the
        // text stays readable whatever the two are, on a dark desktop too.
        const QColor text = m_textColour.isValid() ? m_textColour : m_palette.color(QPalette::Text);
        // The cell's own background is the ground here, so an old row fades toward the colour it
        // stands on and not toward the palette's base.
        const QColor ground = m_look ? toQColor(m_look(row(r), column).background, m_palette)
                                     : m_palette.color(QPalette::Base);
        const QColor readable = m_look ? readableOn(ground, text) : text;
        if (!isFaint(r))
            return readable;
        // Old and filled-in rows step back: half way to the ground.
        return QColor::fromRgbF((readable.redF() + ground.redF()) / 2, (readable.greenF() + ground.greenF()) / 2,
                                (readable.blueF() + ground.blueF()) / 2);
    }
    case Qt::BackgroundRole:
        if (!m_look)
            return {};
        return toQColor(m_look(row(r), column).background, m_palette);
    case Qt::AccessibleTextRole:
        // A screen reader's row starts with the whole spot in one sentence; the rest are the cells.
        return column == int(GridColumn::DXde) ? spokenRow(r) : cell(column, r);
    case Qt::ToolTipRole:
        if (column != int(GridColumn::Call) || !m_callTip)
            return {};
        return m_callTip(row(r));
    case Qt::FontRole: {
        if (!m_look)
            return {};
        // Strike-out wins over bold, as a cell gets one font; an invalid QVariant leaves the
        // choice to the view.
        const CellLook look = m_look(row(r), column);
        if (look.strikeOut)
            return m_struckFont;
        return look.bold ? QVariant(m_boldFont) : QVariant();
    }
    default:
        return {};
    }
}

Qt::Alignment SpotGrid::alignmentOf(int column)
{
    switch (GridColumn(column)) {
    case GridColumn::Frequency:
    case GridColumn::SNR:
    case GridColumn::Spotters:
    case GridColumn::Age:
    case GridColumn::Distance:
    case GridColumn::Bearing: return Qt::AlignRight | Qt::AlignVCenter;
    case GridColumn::Feed:
    case GridColumn::Need:
    case GridColumn::Time:
    case GridColumn::Grid:
    case GridColumn::CQZone: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The palette, fonts and text colour are all set before the signals go out, because a view may
// read them back through headerData() and data() at once.
void SpotGrid::setAppearance(const QPalette &palette, const QFont &font, const QColor &text)
{
    m_palette = palette;
    // A struck-out cell drops the other styles of the grid font.
    m_struckFont = font;
    m_struckFont.setBold(false);
    m_struckFont.setItalic(false);
    m_struckFont.setUnderline(false);
    m_struckFont.setStrikeOut(true);
    m_boldFont = font;
    m_boldFont.setBold(true);
    m_textColour = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, allColumnCount - 1);
    marksChanged();
}

void SpotGrid::marksChanged()
{
    // Marks and looks are asked of the callbacks anew in data(), so announcing the change is
    // enough. An empty grid has no last row to build an index from.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, allColumnCount - 1));
}

QVariant SpotGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= allColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(section));
    if (role == Qt::BackgroundRole)
        return toQColor(clSilver, m_palette);
    // The silver stays on a dark desktop; its captions stay readable.
    if (role == Qt::ForegroundRole)
        return readableOn(toQColor(clSilver, m_palette), m_palette.color(QPalette::ButtonText));
    return role == Qt::DisplayRole ? QVariant(columnTitle(section)) : QVariant();
}

QString SpotGrid::columnTitle(int column)
{
    if (column < 0 || column >= allColumnCount)
        return {};
    if (column >= gridColumnCount)
        return QString::fromLatin1(optionalColumn(GridColumn(column)).key);
    return QString::fromLatin1(kColumnTitles[column]);
}

QString SpotGrid::cell(int column, int r) const
{
    if (!holdsRow(r) || column < 0 || column >= allColumnCount)
        return {};
    return cellOf(column, m_rows.at(r));
}

// Columns below storedCellCount come straight from the row; the others are worked out on each
// call, for display and for the sort key alike. The column must be in range: cell() checks it,
// this doesn't.
QString SpotGrid::cellOf(int column, const RowStore::Slot &slot) const
{
    return column < storedCellCount ? slot.row.cell(column) : shownText(column, slot);
}

QString SpotGrid::spokenRow(int r) const
{
    if (!holdsRow(r))
        return {};
    const RowStore::Slot &slot = m_rows.at(r);
    // The kyv:: is needed: inside the class the plain name finds this member, which takes a row
    // index.
    return kyv::spokenRow(slot.row, m_needOf ? m_needOf(slot.row) : NeedMark::None, minutesAgo(slot.heard));
}

// None means the row was never heard. Heard at 119 with m_now at 120 gives 2 - 1 = 1 minute after
// a single second, while heard at 60 with m_now at 119 gives 0.
std::optional<quint32> SpotGrid::minutesAgo(quint32 heard) const
{
    if (!heard)
        return std::nullopt;
    // Counted in whole minutes of the clock, so that every age turns at the same tick; a row
    // heard after the clock's last tick is heard just now.
    return m_now < heard ? 0 : m_now / 60 - heard / 60;
}

QString SpotGrid::ageText(quint32 heard) const
{
    const std::optional<quint32> minutes = minutesAgo(heard);
    return minutes ? QString::number(*minutes) : QString();
}

// Feed and the place columns test the DXde cell first, so a date row stays blank there. A callback
// that isn't set leaves its columns blank as well.
QString SpotGrid::shownText(int column, const RowStore::Slot &slot) const
{
    const GridColumn c = GridColumn(column);
    if (c == GridColumn::Age)
        return ageText(slot.heard);
    const SpotRow &spot = slot.row;
    if (c == GridColumn::Need)
        return m_needOf ? needMarkText(m_needOf(spot)) : QString();
    if (c == GridColumn::Feed) {
        if (spot.cellIsEmpty(int(GridColumn::DXde)))
            return {};
        // Tested before the feed number, so a row carrying both flags shows WSJT-X.
        if (slot.flags & Spot::Wsjtx)
            return QStringLiteral("WSJT-X");
        return slot.flags & Spot::SecondFeed ? QStringLiteral("2") : QStringLiteral("1");
    }
    if (!m_placeOf || spot.cellIsEmpty(int(GridColumn::DXde)))
        return {};
    const SpotPlace place = m_placeOf(spot);
    switch (c) {
    case GridColumn::Country: return place.country;
    case GridColumn::Continent: return place.continent;
    case GridColumn::CQZone: return place.cqZone;
    case GridColumn::Distance: return place.distance;
    case GridColumn::Bearing: return place.bearing;
    default: return {};
    }
}

// Makes no entry in m_repeats, so a later spot of the same station doesn't merge into this row.
void SpotGrid::appendRow(const SpotRow &row, quint32 heard, quint32 flags)
{
    m_rows.add({row, heard, flags});
    Q_EMIT rowAdded(row, heard, false);
}

void SpotGrid::appendRowsOf(const SpotGrid &from, const std::vector<int> &rows)
{
    if (rows.empty())
        return;
    std::vector<RowStore::Slot> slots;
    slots.reserve(rows.size());
    // An index the other grid doesn't hold still gets an empty slot: ids[i] below must belong to
    // rows[i].
    for (int r : rows)
        slots.push_back(from.holdsRow(r) ? from.m_rows.at(r) : RowStore::Slot{});
    const std::vector<RowStore::Id> ids = m_rows.addAll(std::move(slots));
    for (int r : rows) {
        if (from.holdsRow(r))
            Q_EMIT rowAdded(from.row(r), from.heardAt(r), true);
    }
    // The merge state travels with the rows, so the next repeat goes on counting spotters here.
    // Each entry is a copy whose id is changed from the other grid's store to this one's; rows
    // without an entry are passed over.
    const QHash<RowStore::Id, RepeatIndex::Key> keys = from.m_repeats.keysById();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        if (!from.holdsRow(r))
            continue;
        const auto key = keys.constFind(from.m_rows.idAt(r));
        if (key == keys.cend())
            continue;
        RepeatIndex::Entry entry = *from.m_repeats.entry(*key);
        entry.id = ids[i];
        m_repeats.adopt(*key, std::move(entry));
    }
}

// Called when a held row is written over in place: its index stays, so dataChanged over the whole
// row is enough, with no move or insertion.
void SpotGrid::rewritten(int r)
{
    Q_EMIT dataChanged(index(r, 0), index(r, allColumnCount - 1));
    Q_EMIT rowRewritten(r);
}

// The key is rebuilt from the row's call and frequency cells, as the slot holds no key of its own.
// Without this step the entry would go on naming a dead slot.
void SpotGrid::idMoved(const RowStore::Slot &slot, RowStore::Id from, RowStore::Id to)
{
    m_repeats.renumber(RepeatIndex::Key(slot.row.cell(int(GridColumn::Call)), bandOfRow(slot.row)), from, to);
}

// Only the optional columns can sort by number, where "-12" gives -12; for the others number stays
// 0 and the text decides. With all cells in the text, arrival order settles only rows whose cells
// are all the same.
SortKey SpotGrid::keyOf(const RowStore::Slot &slot) const
{
    const bool numeric = m_sortColumn >= gridColumnCount && m_sortColumn < allColumnCount
        && optionalColumn(GridColumn(m_sortColumn)).numeric;
    const QString shown = cellOf(m_sortColumn, slot);
    SortKey key{.spot = !slot.row.cellIsEmpty(int(GridColumn::DXde)),
                .number = numeric ? leadingNumber(shown) : 0.0,
                .text = shown + u'@'};
    // Rows that show the same go by their whole text, as the page file would list them.
    for (const QString &c : slot.row.cells()) {
        key.text += c;
        key.text += u'\n';
    }
    return key;
}

double SpotGrid::bandOfRow(const SpotRow &row)
{
    // As the spot's spot have it: the key of the band of the frequency cell.
    return bandKeyOf(row.khz() / 1000.0);
}

// Applies the same merge conditions as addSpot but changes nothing; it doesn't look at the spot's
// age or at m_held.
bool SpotGrid::isRepeat(const Spot &spot, const KeepRules &rules) const
{
    if (!rules.merge || spot.call().isEmpty())
        return false;
    return m_repeats.find(RepeatIndex::Key(spot), spot, rules, m_rows.store()) != nullptr;
}

// Returns true only when the spot made a row of its own; a refused or merged spot gives false. A
// caller feeding several grids can pass one MergedRow as last, so that they share the merged row.
bool SpotGrid::addSpot(const SpotRow &row, const Spot &spot, const KeepRules &rules, MergedRow *last)
{
    // Packed first: the ids the repeats hold stay good through this spot.
    m_rows.packIfFull();
    // With keepSeconds 3600 and m_now 10000, a listed spot heard at 6000 is 4000 seconds old and
    // refused, while one heard at 6400 is exactly at the limit and stays.
    const bool backfilled = spot.flags() & Spot::Backfilled;
    if (backfilled && rules.keepSeconds && m_now > spot.heard() && m_now - spot.heard() > rules.keepSeconds)
        return false;
    // The same spot listed again, by the node or after a new login: held already, however old.
    const QByteArrayView time = row.cellUtf8(int(GridColumn::Time));
    // Asked before the spot is added below, or it would find itself. Live spots are added as well,
    // so a later list that repeats them is recognised.
    if (backfilled && m_held.holds(spot, time))
        return false;
    if (m_remembersSpots)
        m_held.add(spot, time, rules.keepRows);
    if (!rules.merge || spot.call().isEmpty()) {
        if (backfilled)
            m_rows.addByTime({row, spot.heard(), spot.flags()});
        else
            m_rows.add({row, spot.heard(), spot.flags()});
        Q_EMIT rowAdded(row, spot.heard(), false);
        dropOld(rules, spot.heard());
        return true;
    }
    const quint32 newest = m_repeats.newest(spot.heard());
    RepeatIndex::Key key(spot);
    if (RepeatIndex::Entry *found = m_repeats.find(key, spot, rules, m_rows.store())) {
        RepeatIndex::Entry &repeat = *found;
        // A spotter who reports the station again doesn't raise the count. The spotter of a
        // backfilled spot joins the list too, so the next live repeat counts it.
        const quint32 spotter = RepeatIndex::spotterHash(spot);
        if (std::find(repeat.spotters.begin(), repeat.spotters.end(), spotter) == repeat.spotters.end())
            repeat.spotters.push_back(spotter);
        // What was there already: a filled-in spot adds nothing.
        if (backfilled)
            return false;
        if (spot.snr() != Spot::noSnr)
            repeat.bestSnr = std::max(repeat.bestSnr, spot.snr());
        // A repeat that arrives late can't make the row look older, while the frequency follows
        // the spot that came last.
        repeat.heard = std::max(repeat.heard, spot.heard());
        repeat.khz = spot.khz();
        MergedRow made;
        MergedRow &m = last ? *last : made;
        // The row made for the previous grid is reused only if it came from the same incoming row
        // with the same count and best report. Otherwise it is built anew: three spotters and a
        // best of 22 put "×3" and "22" in its cells.
        if (!m.incoming.sharesDataWith(row) || m.spotters != repeat.spotters.size() || m.snr != repeat.bestSnr) {
            const QString spotters = QChar(0x00D7) + QString::number(repeat.spotters.size());
            const SpotRow merged = repeat.bestSnr == Spot::noSnr
                ? row.with({{int(GridColumn::Spotters), spotters}})
                : row.with({{int(GridColumn::Spotters), spotters},
                            {int(GridColumn::SNR), QString::number(repeat.bestSnr)}});
            m = MergedRow{row, repeat.spotters.size(), repeat.bestSnr, merged};
        }
        // Copied before renew(), which removes or overwrites the old slot. The row may have left
        // already while its entry lived on; then this is an empty row and renew() adds a new one.
        const SpotRow was = m_rows.store().isAlive(repeat.id) ? m_rows.store().slot(repeat.id).row : SpotRow();
        // The id must be stored again: the row usually moves to a new slot at the end, and keeps
        // its id only while the rows are held.
        repeat.id = m_rows.renew(repeat.id, {m.made, repeat.heard, spot.flags()});
        Q_EMIT repeatMerged(was, m.made, repeat.heard);
        m_repeats.requeue(repeat, newest);
        m_repeats.expire(newest, rules.mergeSeconds);
        dropOld(rules, spot.heard());
        return false;
    }
    const RowStore::Id id = backfilled ? m_rows.addByTime({row, spot.heard(), spot.flags()})
                                       : m_rows.add({row, spot.heard(), spot.flags()});
    m_repeats.add(std::move(key), spot, id, newest);
    Q_EMIT rowAdded(row, spot.heard(), false);
    m_repeats.expire(newest, rules.mergeSeconds);
    dropOld(rules, spot.heard());
    return true;
}

// Age is counted from the now passed in, which addSpot sets to the spot's own time, not from
// m_now. Returns how many rows left.
int SpotGrid::dropOld(const KeepRules &rules, quint32 now)
{
    const int size = m_rows.size();
    // With 1005 rows and keepRows 1000 the count starts at 5, and the loop below may extend it by
    // age from there. A negative keepRows sets no limit.
    int count = rules.keepRows >= 0 && size > rules.keepRows ? size - rules.keepRows : 0;
    if (rules.keepSeconds) {
        while (count < size) {
            const quint32 heard = m_rows.comeAt(count).heard;
            if (!heard || heard >= now || now - heard <= rules.keepSeconds)
                break;
            ++count;
        }
    }
    if (count == 0)
        return 0;
    m_rows.dropFirst(count);
    // In arrival order the remaining rows move up by count, so a top row of 40 becomes 35 when
    // five leave.
    m_topRow = qMax(0, m_topRow - count);
    return count;
}

void SpotGrid::setNow(quint32 now)
{
    // The clock is stored before the early return, so data() sees the new time even when the
    // minute hasn't turned: 119 to 120 goes on, 120 to 179 stops here.
    const quint32 before = std::exchange(m_now, now);
    if (before / 60 == now / 60 || m_rows.size() == 0)
        return;
    const bool ages = columnShown(int(GridColumn::Age));
    // Only rows in or near the view are announced; the others read m_now when they are next drawn.
    // last is inclusive, which covers one row beyond the visible count.
    const int top = m_firstShown >= 0 ? m_firstShown : m_topRow;
    const int first = qMax(0, top);
    const int last = qMin(m_rows.size() - 1, top + m_visibleRows);
    for (int r = first; r <= last; ++r) {
        const quint32 heard = m_rows.at(r).heard;
        if (!heard)
            continue;
        const bool wasFaint = before > heard && before - heard > faintAfterSeconds;
        const bool faint = now > heard && now - heard > faintAfterSeconds;
        if (wasFaint != faint)
            Q_EMIT dataChanged(index(r, 0), index(r, allColumnCount - 1), {Qt::ForegroundRole});
        else if (ages)
            Q_EMIT dataChanged(index(r, int(GridColumn::Age)), index(r, int(GridColumn::Age)), {Qt::DisplayRole});
    }
}

void SpotGrid::setUp(bool debugOn)
{
    // Nine widths are given and the rest are zero, but the loop copies only the base columns, so
    // the optional ones keep theirs. The debug call must follow, as it overrides the MHz width set
    // here.
    const std::array<int, allColumnCount> base{40, 100, 90, 90, 220, 40, 40, 40, 0};
    for (int c = 0; c < gridColumnCount; ++c)
        m_widths[size_t(c)] = base[size_t(c)];
    setDebugColumnWidths(debugOn);
    clearRows();
}

void SpotGrid::setOptionalColumns(const std::array<bool, optionalColumnCount> &shown)
{
    for (int i = 0; i < optionalColumnCount; ++i)
        m_widths[size_t(gridColumnCount + i)] = shown[size_t(i)] ? kOptionalColumns[size_t(i)].width : 0;
    Q_EMIT columnWidthsChanged();
}

void SpotGrid::clearRows()
{
    // ShownRows::clear() doesn't call leaving(), so departures are announced here, while the rows
    // can still be read. The walk is skipped when nothing is connected.
    if (isSignalConnected(QMetaMethod::fromSignal(&SpotGrid::rowLeft))) {
        for (int i = 0; i < m_rows.size(); ++i)
            Q_EMIT rowLeft(m_rows.comeAt(i).row, m_rows.comeAt(i).heard);
    }
    beginResetModel();
    // This also ends any sort. The repeats go with the rows because their ids name slots of the
    // store just emptied.
    m_rows.clear();
    m_repeats.clear();
    m_held.clear();
    m_topRow = 0;
    endResetModel();
}

void SpotGrid::setDebugColumnWidths(bool debugOn)
{
    m_widths[size_t(GridColumn::MHz)] = debugOn ? 40 : 0;
    m_widths[size_t(GridColumn::Digital)] = debugOn ? 20 : 0;
    Q_EMIT columnWidthsChanged();
}

// With 100 rows and 20 visible, a request for row 95 becomes 80; with fewer rows than fit it
// becomes 0. -1 asks for nothing.
void SpotGrid::askForTop(int row, bool newestRow)
{
    if (row == -1)
        return;
    // No further down than the last rows filling the view.
    row = qMax(0, qMin(row, rowCount() - m_visibleRows));
    m_topRow = row;
    Q_EMIT topRowRequested(row, newestRow);
}

// Takes the first exact, case-sensitive match in shown order. The index returned is the row's own,
// even where askForTop() settles on a higher row.
int SpotGrid::findCall(QStringView call)
{
    for (int r = 0; r < rowCount(); ++r) {
        if (row(r).cell(int(GridColumn::Call)) == call) {
            askForTop(r);
            return r;
        }
    }
    return -1;
}

void SpotGrid::sortRows(int column, Qt::SortOrder order)
{
    beginResetModel();
    // Set before sortBy(), which calls keyOf() for each row and so reads this column.
    m_sortColumn = column;
    m_rows.sortBy(order);
    endResetModel();
}

void SpotGrid::arrivalOrder()
{
    // A reset, since most rows may change places at once; the store kept the order of arrival, so
    // nothing is sorted here.
    beginResetModel();
    m_rows.arrivalOrder();
    endResetModel();
}

bool SpotGrid::saveCsv(const QString &fileName, QString *error) const
{
    // The whole text is built in memory before saving starts.
    return saveAtomically(fileName, csvOf(*this), error);
}

} // namespace kyv
