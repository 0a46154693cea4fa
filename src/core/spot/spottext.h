#pragma once

#include <QString>
#include <QStringView>

namespace kyv {

// Removes characters with codes 0 to 32 at both ends (blanks and control characters).
QString miscTrim(QStringView text);
QStringView miscTrimmedView(QStringView text);

QString MISC_trimcall(QStringView Callstring);
QString Miscrootcall(const QString &acall);
bool MISC_containsnumber(QStringView Callstring);
bool MISC_Containsaletter(QStringView Callstring);

} // namespace kyv
