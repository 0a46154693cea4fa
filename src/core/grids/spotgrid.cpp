#include "spotgrid.h"

#include "config/atomicsave.h"
#include "csvcell.h"
#include "roworder.h"
#include "spot/bandplan.h"
#include "spot/frequency.h"

#include <algorithm>

namespace kyv {

namespace {

const SpotRow &headerRow()
{
    static const SpotRow header(SpotRow::Cells{
        QString(), QStringLiteral("Who heard it"), QStringLiteral("DX Frequency"), QStringLiteral("DX Call"),
        QStringLiteral("Comments"), QStringLiteral("GMT"), QStringLiteral("Grid"), QStringLiteral("MHz"),
        QString()});
    return header;
}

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
    return parent.isValid() ? 0 : m_store.size() + 2;
}

int SpotGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : allColumnCount;
}

const SpotRow &SpotGrid::row(int r) const
{
    if (r == 0)
        return headerRow();
    if (r < 1 || r > m_store.size())
        return emptyRow();
    return m_store.at(r - 1).row;
}

quint32 SpotGrid::heardAt(int r) const
{
    return r < 1 || r > m_store.size() ? 0 : m_store.at(r - 1).heard;
}

quint32 SpotGrid::flagsAt(int r) const
{
    return r < 1 || r > m_store.size() ? 0 : m_store.at(r - 1).flags;
}

bool SpotGrid::isFaint(int r) const
{
    const RowStore::Slot *slot = r < 1 || r > m_store.size() ? nullptr : &m_store.at(r - 1);
    if (!slot)
        return false;
    if (slot->flags & SpotFacts::Backfilled)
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
        const QColor ground = m_look ? toQColor(m_look(row(r), column, r).background, m_palette)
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
        return toQColor(m_look(row(r), column, r).background, m_palette);
    case Qt::ToolTipRole:
        if (column != int(GridColumn::Call) || !m_callTip)
            return {};
        return m_callTip(row(r));
    case Qt::FontRole: {
        if (!m_look)
            return {};
        const CellLook look = m_look(row(r), column, r);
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
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, allColumnCount - 1));
}

void SpotGrid::marksChanged()
{
    Q_EMIT dataChanged(index(1, 0), index(rowCount() - 1, allColumnCount - 1));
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
    return role == Qt::DisplayRole ? QVariant(cell(section, 0)) : QVariant();
}

QString SpotGrid::cell(int column, int r) const
{
    if (r < 0 || r >= rowCount() || column < 0 || column >= allColumnCount)
        return {};
    if (r == 0 && column >= gridColumnCount)
        return QString::fromLatin1(optionalColumn(GridColumn(column)).key);
    if (column < storedCellCount)
        return row(r).cell(column);
    return shownText(column, r);
}

QString SpotGrid::ageText(quint32 heard) const
{
    if (!heard || m_now < heard)
        return heard ? QStringLiteral("0") : QString();
    // Counted in whole minutes of the clock, so that every age turns at the same tick.
    return QString::number(m_now / 60 - heard / 60);
}

QString SpotGrid::shownText(int column, int r) const
{
    const GridColumn c = GridColumn(column);
    if (c == GridColumn::Age)
        return ageText(heardAt(r));
    const SpotRow &spot = row(r);
    if (c == GridColumn::Need)
        return m_needOf ? needMarkText(m_needOf(spot)) : QString();
    if (c == GridColumn::Feed) {
        if (spot.cellIsEmpty(int(GridColumn::DXde)))
            return {};
        return flagsAt(r) & SpotFacts::SecondFeed ? QStringLiteral("2") : QStringLiteral("1");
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

void SpotGrid::appendSlot(RowStore::Slot slot)
{
    const int r = m_store.size() + 1;
    beginInsertRows({}, r, r);
    m_store.append(std::move(slot));
    endInsertRows();
}

RowStore::Id SpotGrid::insertByTime(RowStore::Slot slot)
{
    // Rows come in time order but for the node's list, which comes newest first after the live
    // rows heard since the login. The search stops some rows back: a list asked for hours later
    // costs no more than that.
    constexpr int furthest = 2000;
    const int size = m_store.size();
    int behind = 0;
    while (behind < size && behind < furthest && m_store.at(size - 1 - behind).heard > slot.heard)
        ++behind;
    // The rows behind its place go to the end again after it: packed first, so that none of
    // their ids changes on the way.
    if (m_store.room() < size_t(behind) + 1)
        m_repeats.remap(m_store.compact(size_t(behind) + 1));
    const int place = size - behind + 1;
    beginInsertRows({}, place, place);
    std::vector<RowStore::Slot> moved;
    moved.reserve(size_t(behind));
    std::vector<RowStore::Id> oldIds;
    oldIds.reserve(size_t(behind));
    // Each one taken leaves the next at the same index.
    for (int taken = 0; taken < behind; ++taken) {
        const RowStore::Id old = m_store.idAt(size - behind);
        oldIds.push_back(old);
        moved.push_back(m_store.slot(old));
        m_store.remove(old);
    }
    const RowStore::Id id = m_store.append(std::move(slot));
    for (size_t i = 0; i < moved.size(); ++i) {
        const SpotRow row = moved[i].row;
        const RowStore::Id now = m_store.append(std::move(moved[i]));
        m_repeats.renumber(RepeatIndex::Key(row.cell(int(GridColumn::Call)), bandOfRow(row)), oldIds[i], now);
    }
    endInsertRows();
    return id;
}

void SpotGrid::appendRow(const SpotRow &row, quint32 heard, quint32 flags)
{
    packIfFull();
    appendSlot({row, heard, flags});
}

void SpotGrid::appendRowsOf(const SpotGrid &from, const std::vector<int> &rows)
{
    if (rows.empty())
        return;
    const QHash<RowStore::Id, RepeatIndex::Key> keys = from.m_repeats.keysById();
    const int first = m_store.size() + 1;
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (int r : rows) {
        const bool stored = r >= 1 && r <= from.m_store.size();
        // Packed before the append: the ids the repeats hold stay good.
        packIfFull();
        const RowStore::Id id = m_store.append(stored ? from.m_store.at(r - 1) : RowStore::Slot{});
        if (!stored)
            continue;
        const auto key = keys.constFind(from.m_store.idAt(r - 1));
        if (key == keys.cend())
            continue;
        RepeatIndex::Entry entry = *from.m_repeats.entry(*key);
        entry.id = id;
        m_repeats.adopt(*key, std::move(entry));
    }
    endInsertRows();
}

void SpotGrid::packIfFull()
{
    if (!m_store.full())
        return;
    m_repeats.remap(m_store.compact());
}

double SpotGrid::bandOfRow(const SpotRow &row)
{
    // As the spot's facts have it: the key of the band of the frequency cell.
    return bandKeyOf(frequencyValue(row.cell(int(GridColumn::Frequency)), nullptr) / 1000.0);
}

bool SpotGrid::isRepeat(const SpotFacts &facts, const KeepRules &rules) const
{
    if (!rules.merge || facts.call.isEmpty())
        return false;
    return m_repeats.find(RepeatIndex::Key(facts), facts, rules, m_store) != nullptr;
}

bool SpotGrid::addSpot(const SpotRow &row, const SpotFacts &facts, const KeepRules &rules, MergedRow *last)
{
    // Packed first: the ids the repeats hold stay good through this spot.
    packIfFull();
    const bool backfilled = facts.flags & SpotFacts::Backfilled;
    if (backfilled && rules.keepSeconds && m_now > facts.heard && m_now - facts.heard > rules.keepSeconds)
        return false;
    // The same spot listed again, by the node or after a new login: held already, however old.
    const QByteArrayView time = row.cellUtf8(int(GridColumn::Time));
    if (backfilled && m_held.holds(facts, time))
        return false;
    if (m_remembersSpots)
        m_held.add(facts, time, rules.keepRows);
    if (!rules.merge || facts.call.isEmpty()) {
        if (backfilled)
            insertByTime({row, facts.heard, facts.flags});
        else
            appendSlot({row, facts.heard, facts.flags});
        dropOld(rules, facts.heard);
        return true;
    }
    const quint32 newest = m_repeats.newest(facts.heard);
    RepeatIndex::Key key(facts);
    if (RepeatIndex::Entry *found = m_repeats.find(key, facts, rules, m_store)) {
        RepeatIndex::Entry &repeat = *found;
        const quint32 spotter = RepeatIndex::spotterHash(facts.spotter);
        if (std::find(repeat.spotters.begin(), repeat.spotters.end(), spotter) == repeat.spotters.end())
            repeat.spotters.push_back(spotter);
        // What was there already: a filled-in spot adds nothing.
        if (backfilled)
            return false;
        if (facts.snr != SpotFacts::noSnr)
            repeat.bestSnr = std::max(repeat.bestSnr, facts.snr);
        repeat.heard = std::max(repeat.heard, facts.heard);
        repeat.khz = facts.khz;
        MergedRow made;
        MergedRow &m = last ? *last : made;
        if (!m.incoming.sharesDataWith(row) || m.spotters != repeat.spotters.size() || m.snr != repeat.bestSnr) {
            const QString spotters = QChar(0x00D7) + QString::number(repeat.spotters.size());
            const SpotRow merged = repeat.bestSnr == SpotFacts::noSnr
                ? row.with({{int(GridColumn::Spotters), spotters}})
                : row.with({{int(GridColumn::Spotters), spotters},
                            {int(GridColumn::SNR), QString::number(repeat.bestSnr)}});
            m = MergedRow{row, repeat.spotters.size(), repeat.bestSnr, merged};
        }
        const int old = m_store.indexOf(repeat.id) + 1;
        beginRemoveRows({}, old, old);
        m_store.remove(repeat.id);
        endRemoveRows();
        const int r = m_store.size() + 1;
        beginInsertRows({}, r, r);
        repeat.id = m_store.append({m.made, repeat.heard, facts.flags});
        endInsertRows();
        m_repeats.requeue(repeat, newest);
        m_repeats.expire(newest, rules.mergeSeconds);
        dropOld(rules, facts.heard);
        return false;
    }
    RowStore::Id id = RowStore::noId;
    if (backfilled) {
        id = insertByTime({row, facts.heard, facts.flags});
    } else {
        const int r = m_store.size() + 1;
        beginInsertRows({}, r, r);
        id = m_store.append({row, facts.heard, facts.flags});
        endInsertRows();
    }
    m_repeats.add(std::move(key), facts, id, newest);
    m_repeats.expire(newest, rules.mergeSeconds);
    dropOld(rules, facts.heard);
    return true;
}

int SpotGrid::dropOld(const KeepRules &rules, quint32 now)
{
    const int size = m_store.size();
    int count = rules.keepRows >= 0 && size > rules.keepRows ? size - rules.keepRows : 0;
    if (rules.keepSeconds) {
        while (count < size) {
            const quint32 heard = m_store.at(count).heard;
            if (!heard || heard >= now || now - heard <= rules.keepSeconds)
                break;
            ++count;
        }
    }
    if (count == 0)
        return 0;
    beginRemoveRows({}, 1, count);
    for (int i = 0; i < count; ++i)
        m_store.remove(m_store.idAt(0));
    endRemoveRows();
    m_topRow = qMax(1, m_topRow - count);
    return count;
}

void SpotGrid::setNow(quint32 now)
{
    const quint32 before = std::exchange(m_now, now);
    if (before / 60 == now / 60 || m_store.size() == 0)
        return;
    const bool ages = columnShown(int(GridColumn::Age));
    const int top = m_firstShown >= 0 ? m_firstShown : m_topRow;
    const int first = qMax(1, top);
    const int last = qMin(m_store.size(), top + m_visibleRows + 1);
    for (int r = first; r <= last; ++r) {
        const quint32 heard = m_store.at(r - 1).heard;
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

void SpotGrid::Setupgrid(bool Flag_debug)
{
    const std::array<int, allColumnCount> base{40, 100, 90, 90, 220, 40, 40, 40, 0};
    for (int c = 0; c < gridColumnCount; ++c)
        m_widths[size_t(c)] = base[size_t(c)];
    Gridsetdebugcolumnwiths(Flag_debug);
    ClearGrid();
}

void SpotGrid::setOptionalColumns(const std::array<bool, optionalColumnCount> &shown)
{
    for (int i = 0; i < optionalColumnCount; ++i)
        m_widths[size_t(gridColumnCount + i)] = shown[size_t(i)] ? kOptionalColumns[size_t(i)].width : 0;
    Q_EMIT columnWidthsChanged();
}

void SpotGrid::ClearGrid()
{
    beginResetModel();
    m_store.clear();
    m_repeats.clear();
    m_held.clear();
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
    const int rows = rowCount();
    if (rows - m_visibleRows < row1)
        row1 = qMax(rows - m_visibleRows, 1);
    m_topRow = row1;
    Q_EMIT topRowRequested(row1, newestRow);
}

int SpotGrid::findcallingrid(QStringView His_call)
{
    for (int r = 1; r < rowCount(); ++r) {
        if (row(r).cell(int(GridColumn::Call)) == His_call) {
            update_stringgriddisplay(r);
            return r;
        }
    }
    return -1;
}

void SpotGrid::sortRows(int column, Qt::SortOrder order)
{
    const bool numeric = column >= gridColumnCount && column < allColumnCount
        && optionalColumn(GridColumn(column)).numeric;
    std::vector<SortKey> spots;
    std::vector<RowStore::Slot> others; // date rows and other rows without the spot marker
    for (int r = 1; r <= m_store.size(); ++r) {
        const SpotRow &spot = row(r);
        if (spot.cellIsEmpty(int(GridColumn::DXde))) {
            others.push_back(m_store.at(r - 1));
            continue;
        }
        const QString shown = cell(column, r);
        QString key = shown + u'@';
        for (const QString &c : spot.cells()) {
            key += c;
            key += u'\n';
        }
        spots.push_back({numeric ? leadingNumber(shown) : 0.0, std::move(key), r});
    }
    sortKeys(spots, order);

    std::vector<RowStore::Slot> sorted;
    sorted.reserve(size_t(m_store.size()));
    for (const SortKey &e : spots)
        sorted.push_back(m_store.at(e.row - 1));
    sorted.insert(sorted.end(), others.begin(), others.end());

    beginResetModel();
    m_store.assign(std::move(sorted));
    // The repeats point at places the sort has moved.
    m_repeats.clear();
    endResetModel();
}

void SpotGrid::arrivalOrder()
{
    // Rows stand in the order they were last heard, date rows and filled-in spots in their time's
    // place: that order is the one to go back to.
    std::vector<RowStore::Slot> slots;
    slots.reserve(size_t(m_store.size()));
    for (int i = 0; i < m_store.size(); ++i)
        slots.push_back(m_store.at(i));
    std::stable_sort(slots.begin(), slots.end(),
                     [](const RowStore::Slot &a, const RowStore::Slot &b) { return a.heard < b.heard; });
    beginResetModel();
    m_store.assign(std::move(slots));
    m_repeats.clear();
    endResetModel();
}

bool SpotGrid::saveCsv(const QString &Filename, QString *error) const
{
    return saveAtomically(Filename, csvBytes(), error);
}

QByteArray SpotGrid::csvBytes() const
{
    // The nine columns every page file has, then the added columns shown.
    std::vector<int> columns;
    for (int c = 0; c < allColumnCount; ++c) {
        if (c < gridColumnCount || columnShown(c))
            columns.push_back(c);
    }
    QByteArray bytes;
    QString line;
    for (int r = 0; r < rowCount(); ++r) {
        line.clear();
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                line.append(u',');
            appendCsvCell(line, cell(columns[i], r));
        }
        line.append(QStringLiteral("\r\n"));
        bytes += line.toUtf8();
    }
    return bytes;
}

} // namespace kyv
