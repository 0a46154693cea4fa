/*
 * Puts Qt's file dialogs behind the FileChooser interface, with one parent widget given at
 * construction.
 */
#pragma once

#include "pages/filechooser.h"

class QWidget;

namespace kyv {

// The desktop's file dialogs.
class QtFileChooser final : public FileChooser
{
public:
    explicit QtFileChooser(QWidget *parent) : m_parent(parent) {}

    QString saveFileName(const QString &proposed, const QString &filters) override;
    QString openFileName(const QString &title, const QString &start, const QString &filters,
                         const QString &selectedFilter) override;

private:
    // Not owned; it has to be alive whenever a dialog is opened.
    QWidget *m_parent;
};

} // namespace kyv
