/*
 * Puts one modal question at a time to the user, as a text field or an OK/Cancel box, and keeps
 * the resulting text.
 */
#include "messageboxprompt.h"

#include <QInputDialog>
#include <QMessageBox>

namespace kyv {

MessageBoxPrompt::MessageBoxPrompt(QWidget *parent)
    : m_parent(parent)
{
}

bool MessageBoxPrompt::AskQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour)
{
    Q_UNUSED(Fcolour)
    if (m_open)
        return false;
    // The dialogs below run their own event loop, so another question can arrive meanwhile; it
    // gets false at once.
    m_open = true;
    bool ok = false;
    if (FEnable) {
        m_userName = QInputDialog::getText(m_parent, Question, QString(), QLineEdit::Normal, prompt, &ok);
    } else {
        const QString text = prompt.isEmpty() ? Question : prompt;
        ok = QMessageBox::question(m_parent, Question, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
            == QMessageBox::Ok;
        m_userName = text;
    }
    m_open = false;
    return ok;
}

} // namespace kyv
