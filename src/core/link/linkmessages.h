#pragma once

#include <QString>
#include <QStringList>

namespace kyv {

// The bodies of every station-link message this program sends, from the target's name on.
// No other code formats a body.
namespace LinkMessages {

enum class Program { Log, Contest, Radio, Link };
QString name(Program program);

QString hello(Program program);          // "<program>,0,HELLO"
QString connecting(Program program);     // "<program>,0,CON"
QString disconnecting(Program program);  // "<program>,0,DIS"
QString sessionUp(Program program);      // "<program>,3,A,CON"
QString helloAnswer(Program program);    // "<program>,0,ON"
QString closing(Program program);        // "<program>,0,OFF"
QString radioTune(const QString &frequency);
QString linkCallWithFrequency(const QString &call, const QString &frequency);
QString linkCopyCall(const QString &call);
QString linkAllowSpots(bool allowed);
QString logLookup(const QString &call);
QString logLookupAsked(const QString &call);
QString logComment(const QString &text);
QString logCommentSeen(const QString &call, const QString &band, const QString &comment);
QString logWatchStart(const QString &text);
QString logWatchStop(const QString &text);
QString contestForward(const QString &call, const QString &frequency);
// Captions of pages 1 to 17.
QString contestTabList(const QStringList &captions);
QString contestFilterConfirm(int tab, const QString &name);

} // namespace LinkMessages

} // namespace kyv
