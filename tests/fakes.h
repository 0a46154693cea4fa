#pragma once

#include "diag/attention.h"
#include "spot/clock.h"

#include <functional>
#include <optional>
#include <QList>
#include <QStringList>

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

// The operator at the prompt: what the program raised is kept, and each question is answered at
// once, as set.
class FakePrompt final : public Attention
{
public:
    FakePrompt()
    {
        connect(this, &Attention::errorRaised, this,
                [this](const Message &m) { errors.append({m.caption, m.text, false, m.colour}); });
        connect(this, &Attention::noticeRaised, this,
                [this](const Message &m) { notices.append({m.caption, m.text, false, m.colour}); });
        connect(this, &Attention::asked, this, &FakePrompt::take);
    }

    // The questions with OK and Cancel, or a field: caption, text offered, with a field or not.
    QList<PromptCall> calls;
    bool answer = true;
    QString typedName;
    // Runs while the question is open, before the answer, as the event loop would meanwhile.
    std::function<void()> whileOpen;
    QList<PromptCall> notices;
    QList<PromptCall> errors;
    // The choices offered, each as its caption, text and the two choices joined by "|".
    bool choice = false;
    QList<PromptCall> choices;
    // The file dialogs: title, where they start, and the filters with the one chosen after "|".
    QList<PromptCall> files;
    QString chosenFile; // empty: Cancel
    QStringList fileFilters;

private:
    void take(const Ask &ask)
    {
        bool yes = answer;
        QString text = typedName;
        switch (ask.form) {
        case AnswerForm::Confirm:
        case AnswerForm::Text:
            if (ask.yes.isEmpty()) {
                calls.append({ask.caption, ask.text, ask.form == AnswerForm::Text, ask.colour});
            } else {
                choices.append({ask.caption, ask.text + u'|' + ask.yes + u'|' + ask.no, false, ask.colour});
                yes = choice;
            }
            break;
        case AnswerForm::OpenFile:
        case AnswerForm::SaveFile:
            files.append({ask.caption, ask.text, ask.form == AnswerForm::SaveFile, 0});
            fileFilters.append(ask.filters + u'|' + ask.selectedFilter);
            yes = !chosenFile.isEmpty();
            text = chosenFile;
            break;
        }
        if (whileOpen)
            whileOpen();
        Attention::answer(yes, text);
    }
};

} // namespace kyv::test
