#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <variant>

// The station link: one-line text messages in UDP datagrams on 127.0.0.1 between this program
// and its siblings KYVLog, KYVRadio, KYVLink and KYVContest, each listening on a port of its own.
//
//   <sender>,<target>,<type>[,<payload>]          one message per datagram, CR LF at its end
//
// Fields are split at single commas with no quoting; the last field of a message runs to the
// end of the line and may hold commas. What is sent carries no control character, and no comma
// in any field but the last. Names, types and commands compare exactly. Text is
// 8-bit. At most 2047 bytes of a received datagram are read; a receiver strips the line end,
// and every control character is removed from a received field.
//
// Sent ("KYVCluster," is put in front of each body; all leave 250 ms apart, answers and the
// operator's own commands before per-spot traffic; "stale" ones keep only their newest waiting
// copy, in the older one's place):
//
// | Body                                      | Port        | When                                  | Stale |
// |-------------------------------------------|-------------|---------------------------------------|-------|
// | <prog>,0,HELLO                            | each        | start; "UDP Hello"                    |       |
// | KYVLog,0,CON / KYVContest,0,CON           | log/contest | connect; KYVLog's hello while up      |       |
// | KYVLog,0,DIS / KYVContest,0,DIS           | log/contest | disconnect; KYVLog's hello while down |       |
// | KYVLog,3,A,CON / KYVContest,3,A,CON       | log/contest | the telnet session is up              |       |
// | KYVLink,0,ON / KYVContest,0,ON / KYVRadio,0,ON | each   | answer to that program's hello        |       |
// | <prog>,0,OFF (Log, Radio, Link, Contest)  | each        | close; sent first, spot traffic dropped |     |
// | KYVRadio,F,<frequency>                    | radio       | tune: auto-QSY, "QSY to frequency"    | yes   |
// | KYVLink,1,C,<call>,F,<frequency>          | link        | the current call sent to the log      | yes   |
// | KYVLink,2,C,<call>                        | link        | "Copy call to KYV Link"               |       |
// | KYVLink,2,X,OK / KYVLink,2,X,NO           | link        | "Allow Link>DX" ticked / unticked     |       |
// | KYVLog,1,S,<call>                         | log         | log check of a call                   | yes   |
// | KYVLog,1,O,<call>                         | log         | "Check call in KYVLog"                |       |
// | KYVLog,1,C,<text>                         | log         | "Copy to comments in KYV Log"         |       |
// | KYVLog,4,W,<call>,<band>,<comment>        | log         | a spot comment holds the watched text |       |
// | KYVLog,5,W,<text> / KYVLog,5,S,<text>     | log         | "WWFF Alert " on / off                |       |
// | KYVContest,1,C,<call>,F,<frequency>       | contest     | a spot landed on the chosen page      |       |
// | KYVContest,8,T,18,<caption 1>,...,<caption 17>,  | contest | answer to 8,T; tab set clicked; Filtered band changed | |
// | KYVContest,8,Q, Filer tab set to <n> <name> | contest   | answer to 8,F                         |       |
//
// Received (any target is accepted; field 3 picks the action, other types are logged only):
//
// | Type | Payload                                              | Effect                                   |
// |------|------------------------------------------------------|------------------------------------------|
// | 0    | HELLO...                                             | answered (above); sender shown alive     |
// | 0    | ON, OFF, other; KYVRadio also SCANNING, QSY          | sender's box in "LanLink status"         |
// | 1    | a line for the node                                  | sent to the node if "Allow Link>DX" is on, else a notice |
// | 2    | call,freq,mode,own grid,his grid,tx,submode...       | logged contact: DX alert panel, maybe sent |
// | 4    | call,freq,comments...                                | fills the DX alert panel; "Auto alert" sends it |
// | 5    | A[,...]                                              | ticks "WWFF Alert "                      |
// | 6    | call,freq,comments...                                | logged contact, short form               |
// | 8    | T[,...]                                              | sends the tab caption list               |
// | 8    | F,<n>,[...]                                          | page n's spots go to the contest program; confirmed |

namespace kyv {

// Field 3 of a message.
enum class MessageType {
    Status,            // "0"
    ClusterCommand,    // "1"
    LoggedContact,     // "2"
    SessionUp,         // "3", sent only
    FillAlertPanel,    // "4"
    Scenario,          // "5"
    LoggedContactShort, // "6"
    Contest,           // "8"
    Other,
};

// A contact a sibling logged: type "2" carries all but the comments, type "6" only the call, the
// frequency and the comments.
struct LoggedContact
{
    QString call;
    QString frequency;
    QString mode;
    QString ownGrid; // the operator's locator as the logger has it; may be empty or broken
    QString grid;
    QString tx;
    QString submode;
    QString comments;
    bool operator==(const LoggedContact &) const = default;
};

// What a received message says, by its type, read once from its line. Fields the type has not
// got are empty; extra ones are left in the last field, as they came.
struct StatusMessage { QString state; };                              // "0": HELLO..., ON, OFF...
struct NodeLineMessage { QString line; };                             // "1"
struct LoggedContactMessage { LoggedContact contact; };               // "2", "6"
struct AlertPanelMessage { QString call; QString frequency; QString comment; }; // "4"
struct ScenarioMessage { QString command; };                          // "5"
struct ContestMessage { QString command; QString tab; };              // "8": T, or F with the tab
struct OtherMessage {};                                               // anything else: logged only
using MessageBody = std::variant<StatusMessage, NodeLineMessage, LoggedContactMessage, AlertPanelMessage,
                                 ScenarioMessage, ContestMessage, OtherMessage>;

struct ReceivedMessage
{
    QString sender;
    MessageType type = MessageType::Other;
    MessageBody body;
};

// The bodies of every station-link message this program sends, from the target's name on, and
// the reader of every message it receives. No other code formats or takes apart a message.
namespace LinkMessages {

MessageType messageType(QStringView field);
// A received line (control characters and line end already gone) as its typed message.
ReceivedMessage read(const QString &line);

// Kinds of which only the newest waiting copy matters.
inline constexpr QStringView staleKinds[] = {u"KYVRadio,F,", u"KYVLog,1,S,", u"KYVLink,1,C,"};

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
