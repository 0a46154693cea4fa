/*
 * Works out from a node's byte stream what the node wants from the client. take() splits each
 * block at line ends and carries the unfinished tail in m_partial, so a prompt cut in two is
 * judged whole, while tick() judges a finished last line once the node falls quiet. Both leave the
 * decision to asked(). After a reply, answered() must run, or the old prompt would be joined to
 * the node's next words.
 */
#include "nodedialogue.h"

#include "spot/spottext.h"

#include <QString>

namespace kyv {

namespace {

bool endsWithWord(QStringView line, QStringView word)
{
    return line.endsWith(word, Qt::CaseInsensitive);
}

// The end of a line, where a prompt's words stand, without the bells and other control
// characters nodes put around a prompt: a long line costs no more than a short one.
QString visibleEnd(QStringView line, qsizetype length = 200)
{
    // The cut comes before the control characters are dropped, so the result can be shorter than
    // length.
    const QStringView text = line.last(qMin(line.size(), length));
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() != 127)
            out += c;
    }
    return out;
}

} // namespace

NodeKind nodeKindNamedIn(QStringView line)
{
    // A line with marks of two kinds gives the one whose row stands first; nullptr marks are
    // unused slots.
    for (const NodeKindRow &row : nodeKinds) {
        for (const char *mark : row.marks) {
            if (mark && line.contains(QLatin1String(mark), Qt::CaseInsensitive))
                return row.kind;
        }
    }
    return NodeKind::Unknown;
}

bool NodeDialogue::isLoginPrompt(QStringView line, QStringView connectText)
{
    const QString text = visibleEnd(line);
    const QStringView body = trimmedEnd(QStringView(text).trimmed());
    if (body.isEmpty())
        return false;
    // Tested on the whole line, since visibleEnd() keeps only its last 200 characters and the
    // start may be gone.
    if (!connectText.isEmpty() && line.trimmed().startsWith(connectText))
        return true;
    return endsWithWord(body, u"login:") || endsWithWord(body, u"call:") || endsWithWord(body, u"callsign:");
}

bool NodeDialogue::isPasswordPrompt(QStringView line)
{
    const QString text = visibleEnd(line);
    return endsWithWord(trimmedEnd(text), u"password:");
}

bool NodeDialogue::isNodePrompt(QStringView line)
{
    if (line.size() > 200)
        return false; // a prompt is short
    const QString text = visibleEnd(line);
    const QStringView body = trimmedEnd(QStringView(text).trimmed());
    // "N0ABC de GB7DJK 17-Dec-2026 1200Z dxspider >"; a spot line never ends so, a list's line
    // ends in "<spotter>" after no " de ".
    return body.size() > 4 && body.endsWith(u'>') && body.contains(u" de ", Qt::CaseInsensitive)
        && !body.startsWith(u"DX de", Qt::CaseInsensitive);
}

void NodeDialogue::reset()
{
    *this = NodeDialogue{};
}

void NodeDialogue::answered()
{
    if (!waitsForAnswer())
        return;
    // Kept for lastWords(), but marked as told so that tick() does not ask it again.
    m_lastLine = m_partial;
    m_lastLineTold = true;
    m_partial.clear();
}

QString NodeDialogue::lastWords() const
{
    return (waitsForAnswer() ? visibleEnd(m_partial) : visibleEnd(m_lastLine)).trimmed();
}

bool NodeDialogue::waitsForAnswer() const
{
    return !trimmedEnd(m_partial).isEmpty();
}

void NodeDialogue::finishedLine(QStringView line)
{
    // The first kind named stays until reset(), so later talk of another program does not change
    // it.
    if (m_kind == NodeKind::Unknown)
        m_kind = nodeKindNamedIn(line);
    if (!m_sawSpot && line.trimmed().startsWith(u"DX de "))
        m_sawSpot = true;
    if (isNodePrompt(line))
        m_promptInBlock = true;
    // Blank lines after a prompt do not hide it.
    if (!trimmedEnd(line).isEmpty()) {
        m_lastLine = line.first(qMin(line.size(), keptLineLimit)).toString();
        m_lastLineTold = false;
    }
}

NodeAsks NodeDialogue::take(QStringView block, QStringView connectText)
{
    m_quiet = 0;
    m_promptInBlock = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < block.size(); ++i) {
        const QChar c = block[i];
        // CR and LF each end a line, so CR LF yields an extra empty line, which finishedLine()
        // does not keep as the last one.
        if (c != u'\r' && c != u'\n')
            continue;
        if (m_partial.isEmpty()) {
            finishedLine(block.sliced(start, i - start));
        } else {
            m_partial += block.sliced(start, qMin(i - start, keptLineLimit));
            finishedLine(m_partial);
            // Cleared only now, because finishedLine() reads m_partial through a view and copies
            // what it keeps.
            m_partial.clear();
        }
        start = i + 1;
    }
    const QStringView rest = block.sliced(start);
    if (m_partial.size() + rest.size() > keptLineLimit) {
        // A line this long is no prompt: keep only its end, where a prompt would stand.
        m_partial += rest.last(qMin(rest.size(), keptLineLimit));
        // With 300 characters held and 400 new ones, 112 of the held and all 400 new remain.
        m_partial = m_partial.right(keptLineLimit);
    } else {
        m_partial += rest;
    }
    // The joined tail is searched too, so a name cut by a block border is found before its line
    // ends.
    if (m_kind == NodeKind::Unknown && !m_partial.isEmpty())
        m_kind = nodeKindNamedIn(m_partial);
    if (waitsForAnswer()) {
        if (const NodeAsks a = asked(m_partial, connectText); a != NodeAsks::Nothing)
            return a;
    }
    return m_promptInBlock ? NodeAsks::NodePrompt : NodeAsks::Nothing;
}

NodeAsks NodeDialogue::tick(QStringView connectText)
{
    ++m_quiet;
    // take() sets m_quiet to 0, so the first tick makes it 1, still too early; the second makes it
    // 2 and the line is judged.
    if (waitsForAnswer() || m_lastLineTold || m_lastLine.isEmpty() || m_quiet <= finishedPromptQuietSeconds)
        return NodeAsks::Nothing;
    // Set whatever the result, so an ordinary line is judged only once as well.
    m_lastLineTold = true;
    return asked(m_lastLine, connectText);
}

NodeAsks NodeDialogue::asked(QStringView line, QStringView connectText) const
{
    // Must precede the login test, which accepts a line that starts with the connect text even if
    // it ends in "password:".
    if (isPasswordPrompt(line))
        return NodeAsks::Password;
    if (isLoginPrompt(line, connectText))
        return NodeAsks::Login;
    if (isNodePrompt(line))
        return NodeAsks::NodePrompt;
    return NodeAsks::Nothing;
}

} // namespace kyv
