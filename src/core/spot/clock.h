#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace kyv {

// The system clock as the core sees it; tests pass a fake.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime currentUtc() const = 0;
    // Millisecond tick counter that wraps at 32 bits.
    virtual quint32 tickCount() const = 0;
};

class SystemClock final : public Clock
{
public:
    SystemClock();
    QDateTime currentUtc() const override;
    quint32 tickCount() const override;

private:
    qint64 m_startMs;
};

} // namespace kyv
