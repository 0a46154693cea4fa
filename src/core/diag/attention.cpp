/*
 * Passes errors, notices and questions on as signals and never waits for the operator. At most one
 * question is open: ask records it, and answer closes it and reports the result. A question that
 * cannot be put is answered no through the same signal, before ask returns.
 */
#include "attention.h"

namespace kyv {

void Attention::error(const QString &caption, const QString &text, Colour colour)
{
    if (isReceiving() || m_abandoned) {
        notice(caption, text, colour);
        return;
    }
    Q_EMIT errorRaised({caption, text, colour});
}

void Attention::notice(const QString &caption, const QString &text, Colour colour)
{
    Q_EMIT noticeRaised({caption, text, colour});
}

void Attention::ask(const Ask &ask)
{
    if (isReceiving()) {
        // Said, though it cannot be answered: the operator learns what was wanted.
        notice(ask.caption, ask.text.isEmpty() || ask.form != AnswerForm::Confirm ? ask.caption : ask.text, ask.colour);
        refuse(ask);
        return;
    }
    if (m_open || m_abandoned) {
        refuse(ask);
        return;
    }
    m_open = true;
    m_question = ask.question;
    Q_EMIT asked(ask);
}

void Attention::answer(bool yes, const QString &text)
{
    if (!m_open)
        return;
    // Closed before the signal goes out, so a directly connected listener may ask its next
    // question from there.
    m_open = false;
    Q_EMIT answered({m_question, yes, text});
}

void Attention::abandon()
{
    // Set first, so that a question asked in response to this no is refused.
    m_abandoned = true;
    answer(false);
}

void Attention::refuse(const Ask &ask)
{
    Q_EMIT answered({ask.question, false, QString()});
}

} // namespace kyv
