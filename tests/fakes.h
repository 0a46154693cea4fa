#pragma once

#include "diag/prompt.h"
#include "spot/clock.h"

#include <functional>
#include <optional>
#include <QList>

namespace kyv::test {

class FakeClock final : public Clock
{
public:
    QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(10, 36), Qt::UTC);
    // Real milliseconds since the clock was made, until a test sets the ticks and moves them.
    std::optional<quint32> ticks;
    QDateTime currentUtc() const override { return now; }
    quint32 tickCount() const override { return ticks ? *ticks : m_running.tickCount(); }

private:
    SystemClock m_running;
};

struct PromptCall
{
    QString Question;
    QString prompt;
    bool FEnable;
    Colour Fcolour;
};

class FakePrompt final : public Prompt
{
public:
    QList<PromptCall> calls;
    bool answer = true;
    QString typedName;
    // Runs while the prompt is "open", as the event loop of a modal dialog would run other handlers.
    std::function<void()> whileOpen;

    bool askQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour) override
    {
        calls.append({Question, prompt, FEnable, Fcolour});
        if (whileOpen)
            whileOpen();
        return answer;
    }
    QString userName() const override { return typedName; }
    void Notice(const QString &caption, const QString &text, Colour colour) override
    {
        notices.append({caption, text, false, colour});
    }
    QList<PromptCall> notices;
    void showError(const QString &caption, const QString &text, Colour colour) override
    {
        errors.append({caption, text, false, colour});
    }
    QList<PromptCall> errors;
    // The choices offered, each as its caption, text and the two choices joined by "|".
    bool choice = false;
    bool choose(const QString &caption, const QString &text, const QString &first, const QString &second,
                Colour colour) override
    {
        choices.append({caption, text + u'|' + first + u'|' + second, false, colour});
        if (whileOpen)
            whileOpen();
        return choice;
    }
    QList<PromptCall> choices;
};

} // namespace kyv::test
