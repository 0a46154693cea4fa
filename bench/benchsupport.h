#pragma once

#include "diag/prompt.h"
#include "spot/clock.h"

namespace kyv::bench {

// Benchmarks answer no prompt: every question is Cancel.
class SilentPrompt final : public Prompt
{
public:
    bool AskQuestion(const QString &, const QString &, bool, Colour) override { return false; }
    QString UserName() const override { return {}; }
    void Notice(const QString &, const QString &, Colour) override {}
    void showError(const QString &, const QString &, Colour) override {}
    bool choose(const QString &, const QString &, const QString &, const QString &, Colour) override { return false; }
};

class FixedClock final : public Clock
{
public:
    QDateTime currentUtc() const override { return QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC); }
    quint32 tickCount() const override { return 0; }
};

} // namespace kyv::bench
