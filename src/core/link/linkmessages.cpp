/*
 * Converts between the comma-separated lines of the station link and typed values. Reading takes
 * fields off the front of the line one by one, maps the type field to an enum value and uses that
 * as the index of a table row, whose function turns the remaining text into a message body.
 * Writing goes the other way: a fixed start is followed by values stripped of whatever would break
 * the field layout. The functions keep no state between calls.
 */
#include "linkmessages.h"

#include "spot/spottext.h"

#include <iterator>
#include <utility>

namespace kyv::LinkMessages {

namespace {
// Appends a value as a field: a line break would end the message, and a comma would shift every
// later field for the sibling (the last field runs to the end of the line and may hold commas).
void appendField(QString &out, QStringView value, bool last = false)
{
    // Offending characters are left out, not replaced or escaped: "5,9" becomes "59" as a middle
    // field and stays "5,9" as the last one.
    for (QChar c : value) {
        if (isControl(c) || (!last && c == u','))
            continue;
        out += c;
    }
}

QString field(QStringView value, bool last = false)
{
    QString out;
    out.reserve(value.size());
    appendField(out, value, last);
    return out;
}

// The message's fixed start, then its values, each a field. Spots are forwarded as they come:
// the message is written in one allocation.
QString join(const QString &start, std::initializer_list<QString> values)
{
    // An upper bound: each value counts with its comma, and stripping can only shorten it.
    qsizetype size = start.size();
    for (const QString &v : values)
        size += 1 + v.size();
    QString out;
    out.reserve(size);
    out += start;
    qsizetype left = qsizetype(values.size());
    // The count reaches zero at the last value, which alone may keep its commas. The order of the
    // arguments therefore matters: free text such as a comment has to come last.
    for (const QString &v : values) {
        out += u',';
        appendField(out, v, --left == 0);
    }
    return out;
}

// The rest is added unfiltered, commas included, so it must be a literal that is already well
// formed: hello(Program::Log) gives "KYVLog,0,HELLO".
QString status(Program program, const char *rest)
{
    return name(program) + u',' + QString::fromLatin1(rest);
}
} // namespace

QString name(Program program)
{
    switch (program) {
    case Program::Log: return QStringLiteral("KYVLog");
    case Program::Contest: return QStringLiteral("KYVContest");
    case Program::Radio: return QStringLiteral("KYVRadio");
    case Program::Link: return QStringLiteral("KYVLink");
    }
    return {};
}

MessageType messageType(QStringView field)
{
    // Compared as text, not as numbers, so "00" or " 0" does not count as Status. Whatever is
    // missing from the table, "7" for instance, becomes Other.
    static constexpr std::pair<QStringView, MessageType> types[] = {
        {u"0", MessageType::Status},        {u"1", MessageType::ClusterCommand},
        {u"2", MessageType::LoggedContact}, {u"3", MessageType::SessionUp},
        {u"4", MessageType::FillAlertPanel}, {u"5", MessageType::Scenario},
        {u"6", MessageType::LoggedContactShort}, {u"8", MessageType::Contest},
    };
    for (const auto &[text, type] : types) {
        if (field == text)
            return type;
    }
    return MessageType::Other;
}

namespace {
// A command field: up to the next comma, or all that is left.
QString takeCommand(QString &rest)
{
    if (rest.contains(u','))
        return takeCommaField(rest);
    // Hands over the remaining text and leaves rest empty, so that a later field is not filled
    // with the command a second time.
    return std::exchange(rest, QString());
}

// Trimmed because the interpreter compares the state with exact words such as "ON"; a trailing
// space would make it an unknown state.
MessageBody readStatus(QString payload) { return StatusMessage{payload.trimmed()}; }
MessageBody readNodeLine(QString payload) { return NodeLineMessage{payload}; }
MessageBody readLoggedContact(QString payload)
{
    // The fields are positional and each call shortens the payload, so these lines must keep the
    // order of the message. What is left after the sixth comma goes to submode, and comments stays
    // empty for the interpreter to fill.
    LoggedContact c;
    c.call = takeCommaField(payload);
    c.frequency = takeCommaField(payload);
    c.mode = takeCommaField(payload);
    c.ownGrid = takeCommaField(payload);
    c.grid = takeCommaField(payload);
    c.tx = takeCommaField(payload);
    c.submode = payload;
    return LoggedContactMessage{c};
}
// Types "4" and "6": a call, a frequency, then text to the end of the line.
AlertPanelMessage takeCallFrequencyText(QString payload)
{
    AlertPanelMessage m;
    m.call = takeCommaField(payload);
    m.frequency = takeCommaField(payload);
    m.comment = payload;
    return m;
}
MessageBody readAlertPanel(QString payload) { return takeCallFrequencyText(std::move(payload)); }
MessageBody readLoggedContactShort(QString payload)
{
    // Fills only the call, frequency and comments. The grids, mode and submode stay empty, so
    // whoever receives the contact must allow for that.
    AlertPanelMessage fields = takeCallFrequencyText(std::move(payload));
    LoggedContact c;
    c.call = std::move(fields.call);
    c.frequency = std::move(fields.frequency);
    c.comments = std::move(fields.comment);
    return LoggedContactMessage{c};
}
MessageBody readScenario(QString payload) { return ScenarioMessage{takeCommand(payload)}; }
MessageBody readContest(QString payload)
{
    // The tab is read for command "F" alone; for any other command it stays empty.
    ContestMessage m;
    m.command = takeCommand(payload);
    if (m.command == u"F")
        m.tab = takeCommaField(payload);
    return m;
}
MessageBody readOther(QString) { return OtherMessage{}; }

// One row for each message type: its reader gets the text after the type field and returns the
// matching body.
struct ReceivedRow
{
    MessageType type;
    MessageBody (*read)(QString payload);
};
// In the order of MessageType.
constexpr ReceivedRow kReceived[] = {
    {.type = MessageType::Status, .read = readStatus},
    {.type = MessageType::ClusterCommand, .read = readNodeLine},
    {.type = MessageType::LoggedContact, .read = readLoggedContact},
    {.type = MessageType::SessionUp, .read = readOther},
    {.type = MessageType::FillAlertPanel, .read = readAlertPanel},
    {.type = MessageType::Scenario, .read = readScenario},
    {.type = MessageType::LoggedContactShort, .read = readLoggedContactShort},
    {.type = MessageType::Contest, .read = readContest},
    {.type = MessageType::Other, .read = readOther},
};
// Catches a row that was forgotten when a type is added, provided Other stays the last value of
// the enum. It checks the count only; a wrong order is caught by the assertion in read, in debug
// builds.
static_assert(std::size(kReceived) == size_t(MessageType::Other) + 1);
} // namespace

ReceivedMessage read(const QString &line)
{
    // Works on a copy that shrinks with every field taken, so the order of the calls is the
    // message layout. "KYVLog,KYVCluster,0,HELLO" gives the sender KYVLog, skips KYVCluster, finds
    // type "0" and leaves "HELLO" for readStatus.
    QString rest = line;
    ReceivedMessage out;
    // Must be tested before the first field is taken off. A line without a comma has no sender,
    // and its text must not pass for one.
    const bool hasSender = rest.contains(u',');
    const QString sender = takeCommaField(rest);
    out.sender = hasSender ? sender : QString();
    takeCommaField(rest); // the target, not checked
    out.type = messageType(takeCommaField(rest));
    const ReceivedRow &row = kReceived[size_t(out.type)];
    Q_ASSERT(row.type == out.type);
    out.body = row.read(rest);
    return out;
}

QString hello(Program program) { return status(program, "0,HELLO"); }
QString connecting(Program program) { return status(program, "0,CON"); }
QString disconnecting(Program program) { return status(program, "0,DIS"); }
QString sessionUp(Program program) { return status(program, "3,A,CON"); }
QString helloAnswer(Program program) { return status(program, "0,ON"); }
QString closing(Program program) { return status(program, "0,OFF"); }

QString radioTune(const QString &frequency)
{
    return join(QStringLiteral("KYVRadio,F"), {frequency});
}

QString linkCallWithFrequency(const QString &call, const QString &frequency)
{
    // The "F" is a marker field between the two values, giving "KYVLink,1,C,<call>,F,<frequency>".
    return join(QStringLiteral("KYVLink,1,C"), {call, QStringLiteral("F"), frequency});
}

QString linkCopyCall(const QString &call) { return join(QStringLiteral("KYVLink,2,C"), {call}); }
QString linkAllowSpots(bool allowed) { return allowed ? QStringLiteral("KYVLink,2,X,OK") : QStringLiteral("KYVLink,2,X,NO"); }
QString logLookup(const QString &call) { return join(QStringLiteral("KYVLog,1,S"), {call}); }
QString logLookupAsked(const QString &call) { return join(QStringLiteral("KYVLog,1,O"), {call}); }
QString logComment(const QString &text) { return join(QStringLiteral("KYVLog,1,C"), {text}); }

QString logCommentSeen(const QString &call, const QString &band, const QString &comment)
{
    // The comment comes last and keeps its commas, while a comma in the call or band would be
    // removed.
    return join(QStringLiteral("KYVLog,4,W"), {call, band, comment});
}

QString logWatchStart(const QString &text) { return join(QStringLiteral("KYVLog,5,W"), {text}); }
QString logWatchStop(const QString &text) { return join(QStringLiteral("KYVLog,5,S"), {text}); }

QString contestForward(const QString &call, const QString &frequency)
{
    return join(QStringLiteral("KYVContest,1,C"), {call, QStringLiteral("F"), frequency});
}

QString contestTabList(const QStringList &captions)
{
    QString out = QStringLiteral("KYVContest,8,T,18,");
    // Every caption is followed by a comma, the last one too, so each must lose its own commas or
    // the captions after it would shift by a place.
    for (const QString &c : captions)
        out += field(c) + u',';
    return out;
}

QString contestFilterConfirm(int tab, const QString &name)
{
    // The name ends the line and may hold commas: tab 3 named "20m" gives "KYVContest,8,Q, Filer
    // tab set to 3 20m".
    return QStringLiteral("KYVContest,8,Q, Filer tab set to ") + QString::number(tab) + u' ' + field(name, true);
}

} // namespace kyv::LinkMessages
