#pragma once

#include <QByteArray>
#include "sourcepaths.h"
#include <QFile>
#include <QString>

namespace kyv::test {

// A "DX de" line with the node's columns: frequency ending at 24, call from 27, comment from 40,
// time at 71.
inline QByteArray spotLine(const QString &spotter, const QString &freq, const QString &call, const QString &comment)
{
    QString line = QStringLiteral("DX de ") + spotter + u':';
    line = line.leftJustified(24 - freq.size(), u' ') + freq;
    line = line.leftJustified(26, u' ') + call;
    line = line.leftJustified(39, u' ') + comment;
    line = line.leftJustified(70, u' ') + QStringLiteral("1038Z");
    return line.toLatin1() + "\r\n";
}

// The recorded node lines, as a node with beep on sends them: bells before CR LF on spots and bulletins.
inline QByteArray recordedStream()
{
    QFile f(test::testData() + QStringLiteral("/spots-real.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray out;
    int n = 0;
    while (!f.atEnd()) {
        QByteArray line = f.readLine();
        line.chop(1);
        const bool beep = line.startsWith("DX de") || line.startsWith("WWV") || line.startsWith("WCY")
            || line.startsWith("To ");
        out += line;
        if (beep)
            out += "\a\a";
        // Some nodes end lines with LF alone.
        out += (++n % 5 == 0) ? "\n" : "\r\n";
    }
    return out;
}

// The node's answers to SH/DX, each line led by blanks, after the prompt that asked for them.
inline QByteArray shdxStream()
{
    QFile f(test::testData() + QStringLiteral("/shdx-real.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray out = "G0TST de N0CALL-2 15-Dec-2026 1330Z >\r\n";
    while (!f.atEnd())
        out += f.readLine().chopped(1) + "\r\n";
    return out;
}

} // namespace kyv::test
