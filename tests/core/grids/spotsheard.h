#pragma once

#include "gridparts.h"
#include "spot/spot.h"

#include <QAbstractItemModelTester>
#include <QDateTime>

#include <memory>

namespace kyv::test {

constexpr quint32 start = 1'800'000'000;

// One spot of a case: "call khz spotter seconds [comment...]".
struct Heard
{
    QString call;
    QString khz;
    QString spotter;
    quint32 at;
    QString comment;
};

inline Heard heard(const QString &text)
{
    const QStringList w = text.split(u' ');
    return {w[0], w[1], w[2], start + w[3].toUInt(), w.mid(4).join(u' ')};
}

struct SpotsHeard : GridParts
{
    SpotGrid &all = grids.allGrid;
    // The tester checks the whole model at each change: the long runs go without it.
    std::unique_ptr<QAbstractItemModelTester> tester;
    explicit SpotsHeard(bool tested = true)
    {
        if (tested)
            tester = std::make_unique<QAbstractItemModelTester>(&all, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    bool add(const Heard &h, SpotGrid *grid = nullptr, quint32 flags = 0)
    {
        // The node's time of the spot, as its line has it.
        const QString time = QDateTime::fromSecsSinceEpoch(h.at, Qt::UTC).toString(u"hhmm") + u'Z';
        const Spot spot(SpotFields{h.spotter, h.khz, h.call, h.comment, time, QString()}, bands, h.at, flags);
        return grids.addSpot(grid ? *grid : all, grids.spotRow(spot), spot);
    }
    // "call khz spotters snr" of each row, oldest first.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < all.rowCount(); ++r) {
            out << QStringList{all.cell(int(GridColumn::Call), r), all.cell(int(GridColumn::Frequency), r),
                               all.cell(int(GridColumn::Spotters), r), all.cell(int(GridColumn::SNR), r)}
                       .join(u' ')
                       .trimmed();
        }
        return out;
    }
    QStringList calls() const
    {
        QStringList out;
        for (int r = 0; r < all.rowCount(); ++r)
            out << all.cell(int(GridColumn::Call), r);
        return out;
    }
};


} // namespace kyv::test
