#pragma once

#include "grids/celllook.h"
#include "heldspots.h"
#include "repeatindex.h"
#include "shownrows.h"
#include "keeprules.h"
#include "spot/spot.h"
#include "spotrow.h"
#include "spot/workedlog.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPalette>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kyv {

// Where a spotted station is, for the grid's country columns; empty texts when unknown.
struct SpotPlace
{
    QString country;
    QString continent;
    QString cqZone;
    QString distance; // km
    QString bearing;  // degrees
};

// One spot grid: a row for each spot, the captions from headerData.
class SpotGrid : public QAbstractTableModel, private ShownRows::Owner
{
    Q_OBJECT
public:
    explicit SpotGrid(const QString &name, QObject *parent = nullptr);

    const QString &name() const { return m_name; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);
    // A spot's cell; empty past the rows.
    QString cell(int column, int row) const;
    // A spot's row; an empty row past the rows.
    const SpotRow &row(int r) const;
    // When the row was last heard (UTC seconds, 0 for none) and its Spot flags.
    quint32 heardAt(int r) const;
    quint32 flagsAt(int r) const;

    // How the cells look (background, strike-out), asked on every paint so that changed criteria
    // and colours show without touching the rows.
    using LookOf = std::function<CellLook(const SpotRow &row, int column)>;
    void setLook(LookOf look) { m_look = std::move(look); }
    // The call cells' tooltip, asked only when one is shown.
    using TipOf = std::function<QString(const SpotRow &row)>;
    void setCallTip(TipOf tip) { m_callTip = std::move(tip); }
    // The country columns of a row, asked only when one is shown.
    using PlaceOf = std::function<SpotPlace(const SpotRow &row)>;
    void setPlaceOf(PlaceOf place) { m_placeOf = std::move(place); }
    // A row's mark by the operator's log, asked only when the "Need" column is shown.
    using NeedOf = std::function<NeedMark(const SpotRow &row)>;
    void setNeedOf(NeedOf need) { m_needOf = std::move(need); }
    // The marks' source changed: every row in sight is asked again.
    void marksChanged();
    // What the look is shown with: the desktop palette for the window colours, the grid font
    // and its colour.
    void setAppearance(const QPalette &palette, const QFont &font, const QColor &text);

    // A row at the newest end.
    void appendRow(const SpotRow &row, quint32 heard = 0, quint32 flags = 0);
    // Rows of another grid (its row numbers) as one insertion, with their
    // times, flags and what their repeats merge by.
    void appendRowsOf(const SpotGrid &from, const std::vector<int> &rows);
    // A spot's row, merged into the row of its repeat when the rules merge; true for a new row.
    // Rows past the rules' limits leave from the old end.
    bool addSpot(const SpotRow &row, const Spot &spot, const KeepRules &rules, MergedRow *last = nullptr);
    // Every spot taken is remembered, so that a node's list of past spots adds none twice.
    void rememberSpotsTaken() { m_remembersSpots = true; }
    // True when addSpot would merge the spot into a row already shown.
    bool isRepeat(const Spot &spot, const KeepRules &rules) const;
    // Lets rows past the rules' limits go from the old end; returns how many went.
    int dropOld(const KeepRules &rules, quint32 now);

    // The time the ages count to; rows in sight whose age or faintness changes repaint.
    void setNow(quint32 now);
    static constexpr quint32 faintAfterSeconds = 30 * 60;

    void setUp(bool debugOn);
    void clearRows();
    void setDebugColumnWidths(bool debugOn);
    // Which of the columns after the first nine are shown (and saved).
    void setOptionalColumns(const std::array<bool, optionalColumnCount> &shown);
    bool columnShown(int column) const { return m_widths[size_t(column)] > 0; }
    int columnWidth(int column) const { return m_widths[size_t(column)]; }

    // Top row wanted by the last scroll request; newestRow: the request follows a new row,
    // which a view may decline while the operator reads elsewhere.
    void askForTop(int row, bool newestRow = false);
    int topRow() const { return m_topRow; }
    // Rows that fit fully in the view, and the first row in sight; the view keeps these up to date.
    void setVisibleRowCount(int rows) { m_visibleRows = qMax(0, rows); }
    void setFirstShownRow(int row) { m_firstShown = row; }
    int visibleRowCount() const { return m_visibleRows; }

    // Returns the row found, or -1.
    int findCall(QStringView call);
    // Spots by the column's text, ignoring case; rows without a spot (date rows) go last.
    void sortRows(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // Back from a sort to the order the rows came in.
    void arrivalOrder();
    // The column the rows are sorted by, or -1 for the order they came in.
    int sortColumn() const { return m_rows.sortOrder() ? m_sortColumn : -1; }
    Qt::SortOrder sortOrder() const { return m_rows.sortOrder().value_or(Qt::AscendingOrder); }
    // While the operator aims at the rows, none moves; let go, each goes to its place.
    void holdRows(bool held) { m_rows.hold(held); }
    bool rowsHeld() const { return m_rows.isHeld(); }
    // Writes the grid as comma-separated text; returns false with a reason when the file fails.
    bool saveCsv(const QString &fileName, QString *error = nullptr) const;

Q_SIGNALS:
    void topRowRequested(int row, bool newestRow);
    void columnWidthsChanged();
    // A repeat written over its row while the rows are held: a spot landed there.
    void rowRewritten(int row);
    // A row that was not there before: a new spot, or, copied, one of "All" taken onto a page
    // being built again. A repeat merged into its row is none.
    void rowAdded(const SpotRow &row, quint32 heard, bool copied);
    // A repeat merged into its row, which now reads as `now` (its frequency the repeat's).
    void repeatMerged(const SpotRow &was, const SpotRow &now, quint32 heard);
    // A row left the grid: by age, by number, or cleared.
    void rowLeft(const SpotRow &row, quint32 heard);

private:
    static Qt::Alignment alignmentOf(int column);
    bool holdsRow(int r) const;
    // The text of a cell after the stored ones.
    QString shownText(int column, const RowStore::Slot &slot) const;
    QString cellOf(int column, const RowStore::Slot &slot) const;
    QString ageText(quint32 heard) const;
    std::optional<quint32> minutesAgo(quint32 heard) const;
    // The row as a screen reader says it.
    QString spokenRow(int r) const;
    bool isFaint(int r) const;
    static double bandOfRow(const SpotRow &row);

    void beginInsert(int first, int last) override { beginInsertRows({}, first, last); }
    void endInsert() override { endInsertRows(); }
    void beginRemove(int first, int last) override { beginRemoveRows({}, first, last); }
    void endRemove() override { endRemoveRows(); }
    void beginMove(int from, int to) override { beginMoveRows({}, from, from, {}, to); }
    void endMove() override { endMoveRows(); }
    void rewritten(int index) override;
    void leaving(const RowStore::Slot &slot) override { Q_EMIT rowLeft(slot.row, slot.heard); }
    void beginReset() override { beginResetModel(); }
    void endReset() override { endResetModel(); }
    void idsPacked(const std::vector<RowStore::Id> &moved) override { m_repeats.remap(moved); }
    void idMoved(const RowStore::Slot &slot, RowStore::Id from, RowStore::Id to) override;
    SortKey keyOf(const RowStore::Slot &slot) const override;

    QString m_name;
    LookOf m_look;
    TipOf m_callTip;
    PlaceOf m_placeOf;
    NeedOf m_needOf;
    QPalette m_palette;
    QFont m_struckFont;
    QFont m_boldFont;
    QColor m_textColour;
    ShownRows m_rows{*this};
    int m_sortColumn = -1;
    RepeatIndex m_repeats;
    HeldSpots m_held;
    bool m_remembersSpots = false;
    std::array<int, allColumnCount> m_widths{40, 100, 90, 90, 220, 40, 40, 0, 0};
    quint32 m_now = 0;
    int m_topRow = 0;
    int m_visibleRows = 0;
    int m_firstShown = -1; // -1: no view has told; the last scroll request stands for it
};

} // namespace kyv
