#include "lineintake.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/attention.h"
#include "linerouter.h"
#include "linesink.h"
#include "nodedialogue.h"
#include "spot/spottext.h"

#include <algorithm>
#include <utility>

namespace kyv {

namespace {
bool isBlank(QChar c)
{
    return c.unicode() <= 32 || c.unicode() == 127;
}

bool onlyBlanks(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isBlank);
}

// Lines that a node always starts afresh, whatever it wrote before them.
bool beginsKnownLine(QStringView text)
{
    static constexpr QStringView starts[] = {u"DX de ", u"WWV de ", u"WCY de ", u"To "};
    return std::any_of(std::begin(starts), std::end(starts), [&](QStringView s) { return text.startsWith(s); });
}

// Where a node prompt ends and a line that a node always starts afresh begins, when the node wrote
// no line end between them ("G0ABC de SKIMMER >DX de ..."); 0 for none.
qsizetype afterPrompt(QStringView line)
{
    static constexpr QStringView starts[] = {u"DX de ", u"WWV de ", u"WCY de "};
    for (const QStringView start : starts) {
        const qsizetype at = line.indexOf(start, 1);
        if (at <= 0)
            continue;
        const QStringView before = trimmedEnd(line.first(at));
        if (!before.isEmpty() && before.back() == u'>')
            return at;
    }
    return 0;
}

// A command or login prompt: the node waits for the operator after it, with no line end.
bool isPrompt(QStringView fragment)
{
    const QStringView body = trimmedEnd(fragment);
    return !body.isEmpty() && (body.back() == u'>' || body.back() == u':') && !beginsKnownLine(fragment);
}

// Marks one piece of work as under way, even when it ends early; what queued up meanwhile is
// drained by the caller once the scope is gone.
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

LineIntake::LineIntake(LineSink &router, DebugLog &debug, const Settings &settings,
                       const IntakeSwitches &switches, Attention &attention,
                       QObject *parent)
    : QObject(parent)
    , m_router(router)
    , m_debug(debug)
    , m_settings(settings)
    , m_switches(switches)
    , m_attention(attention)
{
    m_fragmentTimer.setSingleShot(true);
    m_fragmentTimer.setInterval(fragmentTimeoutMs);
    connect(&m_fragmentTimer, &QTimer::timeout, this, &LineIntake::flushFragment);
}

void LineIntake::takeBytes(const QByteArray &Buffer)
{
    if (Buffer.isEmpty())
        return;
    if (m_busy) {
        m_queue.enqueue({Buffer, {}, false});
        return;
    }
    {
        BusyScope scope(m_busy);
        Attention::Receiving receiving(m_attention);
        handleBlock(Buffer);
    }
    drainQueue();
}

void LineIntake::drainQueue()
{
    while (!m_busy && (!m_queue.isEmpty() || m_flushPending)) {
        BusyScope scope(m_busy);
        Attention::Receiving receiving(m_attention);
        if (!m_queue.isEmpty()) {
            const Waiting next = m_queue.dequeue();
            if (next.isText)
                handleText(next.text);
            else
                handleBlock(next.block);
            continue;
        }
        m_flushPending = false;
        endFragment();
    }
}

void LineIntake::endOfStream()
{
    flushFragment();
    m_skip = Skip::Nothing;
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
    m_debug.note(5, QStringLiteral("Tlnt in"), DXAlertlinestring);
    if (!DXAlertlinestring.isEmpty())
        blockChecks();

    const QStringView text = skipHeldLineEnd(block);
    if (!m_fragment.isEmpty() && beginsKnownLine(text)) {
        endFragment();
        m_skip = Skip::Nothing; // this block starts the next line itself
    }

    const bool heldBefore = !m_fragment.isEmpty();
    QString joined = m_fragment;
    joined += text;
    m_fragment.clear();
    m_fragment = routeLines(joined);
    // A prompt comes in one piece after a line end; a line that only happens to be cut after a
    // colon was begun in an earlier block and waits for the rest.
    const bool begunHere = !heldBefore || m_fragment.size() < joined.size();
    if (!joined.isEmpty() && joined.back() == u'\r')
        m_skip = Skip::Lf;
    if (m_fragment.size() >= maxFragment) {
        const qsizetype whole = m_fragment.size() / maxFragment * maxFragment;
        routeLine(QStringView(m_fragment).first(whole));
        m_fragment.remove(0, whole);
    }
    // A login or password prompt is shown as such even when TCP cut it in two.
    if ((begunHere && isPrompt(m_fragment)) || NodeDialogue::isLoginPrompt(m_fragment, {})
        || NodeDialogue::isPasswordPrompt(m_fragment))
        endFragment();
    if (m_fragment.isEmpty())
        m_fragmentTimer.stop();
    else
        m_fragmentTimer.start();
}

QStringView LineIntake::skipHeldLineEnd(QStringView text)
{
    if (text.isEmpty())
        return text;
    const Skip skip = std::exchange(m_skip, Skip::Nothing);
    if (skip == Skip::Nothing)
        return text;
    if (skip == Skip::LineEnd && text.front() == u'\r') {
        text = text.sliced(1);
        if (text.isEmpty()) {
            m_skip = Skip::Lf;
            return text;
        }
    }
    return text.front() == u'\n' ? text.sliced(1) : text;
}

void LineIntake::endFragment()
{
    const QString line = m_fragment;
    m_fragment.clear();
    m_fragmentTimer.stop();
    if (line.isEmpty())
        return;
    // Its line end may still come; it belongs to the piece already handed on.
    m_skip = Skip::LineEnd;
    if (!onlyBlanks(line))
        routeLine(trimmedEnd(line));
}

void LineIntake::lineFromNode(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_busy) {
        m_queue.enqueue({{}, text, true});
        return;
    }
    {
        // Played-back text is handled as received text: what it raises is a notice.
        BusyScope scope(m_busy);
        Attention::Receiving receiving(m_attention);
        handleText(text);
    }
    drainQueue();
}

void LineIntake::handleText(const QString &text)
{
    DXAlertlinestring = text;
    blockChecks();
    const QString rest = routeLines(text);
    if (!rest.isEmpty())
        routeLine(rest);
}

void LineIntake::blockChecks()
{
    if (m_settings.debugOn && m_switches.lineLengthTrace)
        m_debug.note(5, QStringLiteral("DX"),
                             QString::number(DXAlertlinestring.size()) + u':' + DXAlertlinestring);
    Q_EMIT blockReceived(DXAlertlinestring);
    if (DXAlertlinestring.size() > 80 && m_settings.soundsOn && m_switches.lineLengthSound)
        Q_EMIT soundAsked(Sound::Event);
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
    if (line.size() > maxFragment) {
        for (qsizetype pos = 0; pos < line.size(); pos += maxFragment)
            routeLine(line.sliced(pos, qMin(maxFragment, line.size() - pos)));
        return;
    }
    QString out = line.toString();
    // Nodes ring the bell around spot lines, once or twice, before or after the line end: every
    // bell goes, and nothing else with it.
    out.remove(QChar(7));
    if (const qsizetype cut = beginsKnownLine(out) ? 0 : afterPrompt(out)) {
        m_router.takeLine(trimmedEnd(QStringView(out).first(cut)).toString());
        m_router.takeLine(out.sliced(cut));
        return;
    }
    m_router.takeLine(out);
}

} // namespace kyv
