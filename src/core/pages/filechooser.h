#pragma once

#include <QString>

namespace kyv {

// The file dialogs the core asks through. An empty answer is a cancel.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // filters: "All files (*.*);;Text files (*.txt)"; proposed: a full path or a bare name.
    virtual QString saveFileName(const QString &proposed, const QString &filters) = 0;
    // start: a folder, or a file to preselect.
    virtual QString openFileName(const QString &title, const QString &start, const QString &filters,
                                 const QString &selectedFilter) = 0;
};

// Cancels every question: what the core has before a window gives it the real dialogs.
class NoFileChooser final : public FileChooser
{
public:
    QString saveFileName(const QString &, const QString &) override { return {}; }
    QString openFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace kyv
