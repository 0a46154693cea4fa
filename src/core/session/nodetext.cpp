/*
 * Turns free text into single-line commands that can go to a node one at a time.
 */
#include "nodetext.h"

#include "spot/spottext.h"

namespace kyv {

QString oneNodeLine(const QString &text)
{
    QString line = text;
    // The pair goes first, so a CR LF leaves one blank and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
    return withoutControls(line);
}

QStringList loginCommandList(const QString &text)
{
    QStringList out;
    for (const QString &part : text.split(u';')) {
        const QString command = oneNodeLine(part).trimmed();
        if (!command.isEmpty())
            out << command;
    }
    return out;
}

} // namespace kyv
