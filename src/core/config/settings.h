#pragma once

#include "colour.h"

#include <QString>

namespace kyv {

// The operator's options with their built-in defaults. The settings file fills them.
struct Settings
{
    bool Flag_debug = false;
    bool debugradiointerface = false;
    bool Flag_sound = false;
    int autotuneoption = 0;
    bool flagautologcheck = true;
    bool flagcountspots = true;
    bool flagignorecall = false;

    QString PortCluster = QStringLiteral("8673");
    QString portLog = QStringLiteral("7386");
    QString portradio = QStringLiteral("8888");
    QString portLink = QStringLiteral("7373");
    QString Portcontest = QStringLiteral("1946");

    Colour clError = clWindow;
};

} // namespace kyv
