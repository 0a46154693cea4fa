#pragma once

#include "base/colour.h"

#include <QString>

namespace kyv {

// The program's modal prompt, used for every error, notice and question the operator is there
// to answer, and the notice window for errors that must not wait for anyone.
class Prompt
{
public:
    virtual ~Prompt() = default;
    // Question is the caption, prompt the field text; FEnable asks for input.
    // Returns true when closed with OK; false at once while another prompt is open.
    virtual bool askQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour) = 0;
    // The field's text when the prompt last closed.
    virtual QString userName() const = 0;
    // Shows an error without waiting: one window, a repeat while it is open is counted.
    virtual void Notice(const QString &caption, const QString &text, Colour colour) = 0;
    // Tells the operator of an error: the whole text, and one OK.
    virtual void showError(const QString &caption, const QString &text, Colour colour) = 0;
    // The whole text and two named choices; true for the first. False at once while another
    // prompt is open.
    virtual bool choose(const QString &caption, const QString &text, const QString &first, const QString &second,
                        Colour colour) = 0;
};

} // namespace kyv
