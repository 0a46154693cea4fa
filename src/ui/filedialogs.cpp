/*
 * Answers the core's questions for a file name with a file dialog. ask() opens the dialog without
 * blocking, and its finished signal sends the choice back through Attention::answer(); a question
 * settled elsewhere rejects the open dialog.
 */
#include "filedialogs.h"

#include "diag/attention.h"

#include <QFileDialog>
#include <QFileInfo>

namespace kyv {

FileDialogs::FileDialogs(Attention &attention, QWidget *parent)
    : QObject(parent)
    , m_attention(attention)
    , m_parent(parent)
{
    connect(&m_attention, &Attention::asked, this, &FileDialogs::ask);
    // The program ending answers for the operator: the dialog goes.
    connect(&m_attention, &Attention::answered, this, [this] {
        if (m_open && !m_attention.isAsking())
            m_open->reject();
    });
}

void FileDialogs::ask(const Ask &ask)
{
    const bool save = ask.form == AnswerForm::SaveFile;
    // Questions of other forms are not handled here and get no answer from this class.
    if (!save && ask.form != AnswerForm::OpenFile)
        return;
    auto *dialog = new QFileDialog(m_parent, ask.caption);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilters(ask.filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (!ask.selectedFilter.isEmpty())
        dialog->selectNameFilter(ask.selectedFilter);
    // The text may name a folder or a file: a folder is just opened, while "logs/a.txt" opens
    // "logs" with "a.txt" filled in.
    const QFileInfo start(ask.text);
    if (start.isDir()) {
        dialog->setDirectory(ask.text);
    } else {
        dialog->setDirectory(start.absolutePath());
        dialog->selectFile(start.fileName());
    }
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // The overwrite question is the program's own.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    m_open = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // Cleared before answering, so the answered slot finds no dialog to reject a second time.
        m_open = nullptr;
        const QStringList files = dialog->selectedFiles();
        // Accepting without a file counts as cancelling.
        const bool chosen = result == QDialog::Accepted && !files.isEmpty();
        m_attention.answer(chosen, chosen ? files.first() : QString());
    });
    dialog->open();
}

} // namespace kyv
