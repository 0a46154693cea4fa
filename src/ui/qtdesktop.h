#pragma once

#include "app/desktop.h"

namespace kyv {

// The desktop's browser and viewers; programs started directly, without a shell.
class QtDesktop final : public Desktop
{
public:
    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &command) override;
};

} // namespace kyv
