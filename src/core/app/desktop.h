#pragma once

#include <QString>
#include <QUrl>

namespace kyv {

// What the desktop does for the program: web pages in the browser, a file in its viewer, a
// program started on its own (never through a shell).
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QUrl &url) = 0;
    // command: the program and its arguments, split at blanks (quotes keep blanks); no shell.
    virtual bool startProgram(const QString &command) = 0;
};

// Opens nothing: what the core has before a window gives it the desktop.
class NoDesktop final : public Desktop
{
public:
    bool openUrl(const QUrl &) override { return false; }
    bool startProgram(const QString &) override { return false; }
};

} // namespace kyv
