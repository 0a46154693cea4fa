#pragma once

#include "prompt.h"

namespace kyv {

class DebugLog;

// The prompt the subsystems use. While received text or a datagram is being handled, nobody is
// there to click: an error then shows in the non-modal notice window and the debug log, the
// question counts as cancelled, and handling goes on. Otherwise it is the modal prompt.
class ReceivingPrompt final : public Prompt
{
public:
    ReceivingPrompt(Prompt &prompt, DebugLog &debug);

    // Marks the handling of received input for as long as it lives.
    class Scope
    {
    public:
        explicit Scope(ReceivingPrompt &p)
            : m_p(p)
        {
            ++m_p.m_depth;
        }
        ~Scope() { --m_p.m_depth; }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ReceivingPrompt &m_p;
    };

    bool isReceiving() const { return m_depth > 0; }

    bool askQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour) override;
    QString userName() const override;
    void Notice(const QString &caption, const QString &text, Colour colour) override;
    void showError(const QString &caption, const QString &text, Colour colour) override;
    bool choose(const QString &caption, const QString &text, const QString &first, const QString &second,
                Colour colour) override;

private:
    Prompt &m_prompt;
    DebugLog &m_debug;
    int m_depth = 0;
};

} // namespace kyv
