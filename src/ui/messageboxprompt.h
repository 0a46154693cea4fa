#pragma once

#include "diag/prompt.h"

class QWidget;

namespace kyv {

// A plain modal prompt on the desktop's standard dialogs.
class MessageBoxPrompt final : public Prompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent = nullptr);
    void setParent(QWidget *parent) { m_parent = parent; }

    bool AskQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour) override;
    QString UserName() const override { return m_userName; }

private:
    QWidget *m_parent;
    QString m_userName;
    bool m_open = false;
};

} // namespace kyv
