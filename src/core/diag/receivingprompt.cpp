/*
 * Passes each call on to the wrapped prompt or, while a Scope is alive, turns questions and errors
 * into a Notice, which writes the log line before it opens the window. The depth is a count, so
 * nested Scopes keep diverting until the outermost one ends. Both references must outlive this
 * object.
 */
#include "receivingprompt.h"

#include "debuglog.h"

namespace kyv {

ReceivingPrompt::ReceivingPrompt(Prompt &prompt, DebugLog &debug)
    : m_prompt(prompt)
    , m_debug(debug)
{
}

bool ReceivingPrompt::askQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour)
{
    if (!isReceiving())
        return m_prompt.askQuestion(Question, prompt, FEnable, Fcolour);
    // With no field text the caption is shown as the body too, so the notice isn't blank.
    Notice(Question, prompt.isEmpty() ? Question : prompt, Fcolour);
    return false;
}

QString ReceivingPrompt::userName() const
{
    // A diverted question doesn't reach the wrapped prompt, so this text is an answer only after
    // askQuestion returned true.
    return m_prompt.userName();
}

void ReceivingPrompt::showError(const QString &caption, const QString &text, Colour colour)
{
    if (isReceiving())
        Notice(caption, text, colour);
    else
        m_prompt.showError(caption, text, colour);
}

bool ReceivingPrompt::choose(const QString &caption, const QString &text, const QString &first, const QString &second,
                             Colour colour)
{
    if (!isReceiving())
        return m_prompt.choose(caption, text, first, second, colour);
    Notice(caption, text, colour);
    return false;
}

void ReceivingPrompt::Notice(const QString &caption, const QString &text, Colour colour)
{
    m_debug.note(6, QStringLiteral("Notice"), caption + QStringLiteral(": ") + text);
    m_prompt.Notice(caption, text, colour);
}

} // namespace kyv
