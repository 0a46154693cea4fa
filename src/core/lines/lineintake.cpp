#include "lineintake.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "linerouter.h"
#include "spot/spottext.h"
#include "spotpathhooks.h"

namespace kyv {

namespace {
QStringView trimmedStart(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() <= 32)
        ++i;
    return text.sliced(i);
}

QStringView trimmedEnd(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].unicode() <= 32)
        --n;
    return text.first(n);
}

// Sets the busy flag for one piece of work and drains what queued up meanwhile.
class BusyScope
{
public:
    explicit BusyScope(bool &busy)
        : m_busy(busy)
    {
        m_busy = true;
    }
    ~BusyScope() { m_busy = false; }

private:
    bool &m_busy;
};
} // namespace

LineIntake::LineIntake(LineRouter &router, DebugLog &debug, const Settings &settings,
                       const IntakeSwitches &switches, const SpotPathHooks &hooks, QObject *parent)
    : QObject(parent)
    , m_router(router)
    , m_debug(debug)
    , m_settings(settings)
    , m_switches(switches)
    , m_hooks(hooks)
{
    m_fragmentTimer.setSingleShot(true);
    m_fragmentTimer.setInterval(fragmentTimeoutMs);
    connect(&m_fragmentTimer, &QTimer::timeout, this, &LineIntake::flushFragment);
}

void LineIntake::TnCnx10DataAvailable(const QByteArray &Buffer)
{
    if (Buffer.isEmpty())
        return;
    if (m_busy) {
        m_queue.enqueue(Buffer);
        return;
    }
    {
        BusyScope scope(m_busy);
        handleBlock(Buffer);
    }
    drainQueue();
}

void LineIntake::drainQueue()
{
    while (!m_busy && (!m_queue.isEmpty() || m_flushPending)) {
        BusyScope scope(m_busy);
        if (!m_queue.isEmpty()) {
            handleBlock(m_queue.dequeue());
            continue;
        }
        m_flushPending = false;
        const QString line = m_fragment;
        m_fragment.clear();
        routeLine(trimmedEnd(line));
    }
}

void LineIntake::flushFragment()
{
    m_fragmentTimer.stop();
    if (m_fragment.isEmpty())
        return;
    m_flushPending = true;
    drainQueue();
}

void LineIntake::handleBlock(const QByteArray &bytes)
{
    const QString block = QString::fromLatin1(bytes);
    DXAlertlinestring = miscTrim(block);
    m_debug.Debugdisplay(5, QStringLiteral("Tlnt in"), DXAlertlinestring);
    if (!DXAlertlinestring.isEmpty())
        blockChecks();

    // Leading blanks are trimmed only where the block begins a new line.
    QString text = m_fragment.isEmpty() ? trimmedStart(block).toString() : m_fragment + block;
    m_fragment.clear();
    m_fragment = routeLines(text);
    if (m_fragment.size() >= maxFragment) {
        const QString line = m_fragment;
        m_fragment.clear();
        routeLine(line);
    }
    if (m_fragment.isEmpty())
        m_fragmentTimer.stop();
    else
        m_fragmentTimer.start();
}

void LineIntake::Process_DXAlertlinestring()
{
    if (DXAlertlinestring.isEmpty())
        return;
    if (m_busy)
        return;
    BusyScope scope(m_busy);
    blockChecks();
    const QString text = DXAlertlinestring;
    const QString rest = routeLines(text);
    if (!rest.isEmpty())
        routeLine(rest);
}

void LineIntake::blockChecks()
{
    if (m_settings.Flag_debug && m_switches.Linenumbers1)
        m_debug.Debugdisplay(5, QStringLiteral("DX"),
                             QString::number(DXAlertlinestring.size()) + u':' + DXAlertlinestring);
    if (m_hooks.autoLoginCheck)
        m_hooks.autoLoginCheck(DXAlertlinestring);
    if (DXAlertlinestring.size() > 80 && m_settings.Flag_sound && m_switches.Linelenght1 && m_hooks.Playsound)
        m_hooks.Playsound(11);
}

QString LineIntake::routeLines(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        routeLine(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return text.sliced(start).toString();
}

void LineIntake::routeLine(QStringView line)
{
    QString out = line.toString();
    // Nodes ring the bell twice before the line end; only the first bell is taken out, with the character after it.
    const qsizetype bell = out.indexOf(QChar(7));
    if (bell >= 0)
        out.remove(bell, 2);
    m_router.ProcessClusterline(out);
}

} // namespace kyv
