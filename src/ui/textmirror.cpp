/*
 * Copies lines into a QPlainTextEdit in batches: queue collects them and starts one timer, and
 * flush inserts what has gathered as a single edit and then scrolls. Lines already in the source
 * go the same way at construction.
 */
#include "textmirror.h"

#include "lines/textview.h"
#include "viewrefresh.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

namespace kyv {

TextMirror::TextMirror(const TextView &source, QPlainTextEdit &target, std::function<bool()> follow, QObject *parent)
    : QObject(parent)
    , m_target(target)
    , m_follow(std::move(follow))
{
    for (const QString &line : source.lines())
        queue(line);
    connect(&source, &TextView::appended, this, &TextMirror::queue);
    connect(&source, &TextView::cleared, this, [this] {
        m_pending.clear();
        m_target.clear();
    });
}

void TextMirror::queue(const QString &line)
{
    m_pending.append(line);
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(viewRefreshMs, this, &TextMirror::flush);
}

void TextMirror::flush()
{
    m_scheduled = false;
    // Empty when the source was cleared or flush was called directly before the timer fired.
    if (m_pending.isEmpty())
        return;
    QScrollBar *bar = m_target.verticalScrollBar();
    // Kept so that the view can be put back where it was if m_follow says no.
    const int keep = bar->value();
    QTextCursor cursor(m_target.document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QString &line : std::as_const(m_pending)) {
        if (!m_target.document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
    }
    cursor.endEditBlock();
    m_pending.clear();
    if (!m_follow || m_follow())
        bar->setValue(bar->maximum());
    else
        bar->setValue(keep);
}

} // namespace kyv
