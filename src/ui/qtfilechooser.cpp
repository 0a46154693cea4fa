/*
 * Runs Qt's static file dialogs over m_parent; a cancelled dialog gives a null string.
 */
#include "qtfilechooser.h"

#include <QFileDialog>

namespace kyv {

QString QtFileChooser::saveFileName(const QString &proposed, const QString &filters)
{
    // The overwrite question is the program's own.
    return QFileDialog::getSaveFileName(m_parent, QString(), proposed, filters, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString QtFileChooser::openFileName(const QString &title, const QString &start, const QString &filters,
                                   const QString &selectedFilter)
{
    // The dialog writes the filter finally chosen through this pointer, so the const argument
    // needs a local copy.
    QString selected = selectedFilter;
    return QFileDialog::getOpenFileName(m_parent, title, start, filters, &selected);
}

} // namespace kyv
