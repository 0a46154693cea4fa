#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <variant>

// WSJT-X's (and JTDX's) UDP messages, one datagram each, as its NetworkMessage.hpp describes them:
// Qt QDataStream fields, big-endian, of the stream version the schema names (2: Qt 5.2, 3: Qt 5.4).
//
//   quint32 magic 0xadbccbda | quint32 schema | quint32 type | utf8 id | the type's fields
//
// utf8 is a QByteArray (quint32 length, 0xffffffff for a null one, then the bytes); QTime is
// quint32 milliseconds since midnight; QDateTime is a qint64 Julian day, a QTime and a quint8 kind of
// time (an offset or a zone after it); QColor is its kind of colour, alpha, red, green, blue and a pad.
// Fields are only ever added at a type's end: a reader takes those it knows and ignores what
// follows. Those after the "|" below came in later versions (JTDX stops short of some): a datagram
// that stops before one of them leaves it at its default. A datagram that stops earlier, or whose
// magic, schema or type is not one of these, is no message.
//
// | Type | Message           | Way | Fields after the id (newer ones after the "|")                      |
// |------|-------------------|-----|----------------------------------------------------------------------|
// | 0    | Heartbeat         | both| | max schema quint32, version utf8, revision utf8                     |
// | 1    | Status            | in  | dial Hz quint64, mode, DX call, report, Tx mode utf8, Tx enabled,    |
// |      |                   |     | transmitting, decoding bool | Rx DF, Tx DF quint32, DE call, DE grid, |
// |      |                   |     | DX grid utf8, Tx watchdog bool, sub-mode utf8, fast mode bool,       |
// |      |                   |     | special operation quint8, frequency tolerance, T/R period quint32,  |
// |      |                   |     | configuration name utf8                                              |
// | 2    | Decode            | in  | new bool, time QTime, SNR qint32, delta time double, delta frequency |
// |      |                   |     | quint32, mode, message utf8 | low confidence, off air bool           |
// | 3    | Clear             | both| | window quint8 (sent only)                                          |
// | 4    | Reply             | out | time QTime, SNR qint32, delta time double, delta frequency quint32,  |
// |      |                   |     | mode, message utf8, low confidence bool, modifiers quint8            |
// | 5    | QSO Logged        | in  | time off QDateTime, DX call, DX grid utf8, Tx Hz quint64, mode,      |
// |      |                   |     | report sent, report received, Tx power, comments, name utf8 | time on|
// |      |                   |     | QDateTime, operator call, my call, my grid, exchange sent, exchange  |
// |      |                   |     | received, propagation mode utf8                                      |
// | 6    | Close             | both|                                                                      |
// | 12   | Logged ADIF       | in  | ADIF text utf8                                                       |
// | 13   | Highlight Callsign| out | call utf8, background QColor, foreground QColor, highlight last bool |
namespace kyv::wsjtx {

constexpr quint32 magic = 0xadbccbda;
// The newest schema written; a datagram of a newer one is read as this one.
constexpr quint32 newestSchema = 3;

enum class MessageType : quint32 {
    Heartbeat = 0,
    Status = 1,
    Decode = 2,
    Clear = 3,
    Reply = 4,
    QsoLogged = 5,
    Close = 6,
    LoggedAdif = 12,
    HighlightCallsign = 13,
};

struct Heartbeat
{
    quint32 maxSchema = 2; // "the most a peer without the field speaks"
    QString version;
    QString revision;
};

struct Status
{
    quint64 dialHz = 0;
    QString mode;
    QString dxCall;
    QString report;
    QString txMode;
    bool txEnabled = false;
    bool transmitting = false;
    bool decoding = false;
    quint32 rxDf = 0;
    quint32 txDf = 0;
    QString deCall;
    QString deGrid;
    QString dxGrid;
    bool txWatchdog = false;
    QString subMode;
    bool fastMode = false;
    quint8 specialOperation = 0;
    quint32 frequencyTolerance = 0xffffffff; // "not applicable"
    quint32 trPeriod = 0xffffffff;
    QString configurationName;
};

// What a decode and the reply to it have in common: the reply names the decode exactly.
struct DecodedLine
{
    QTime time;
    qint32 snr = 0;
    double deltaTime = 0;
    quint32 deltaFrequency = 0; // Hz above the dial
    QString mode;               // WSJT-X's one-character mode mark: "~" FT8, "+" FT4, …
    QString message;
    bool lowConfidence = false;
};

struct Decode
{
    bool isNew = true;
    DecodedLine line;
    bool offAir = false;
};

struct Clear
{
    quint8 window = 0;
};

struct Reply
{
    DecodedLine line;
    quint8 modifiers = 0;
};

struct QsoLogged
{
    QDateTime timeOff;
    QString dxCall;
    QString dxGrid;
    quint64 txHz = 0;
    QString mode;
    QString reportSent;
    QString reportReceived;
    QString txPower;
    QString comments;
    QString name;
    QDateTime timeOn;
    QString operatorCall;
    QString myCall;
    QString myGrid;
    QString exchangeSent;
    QString exchangeReceived;
    QString propagationMode;
};

struct Close
{
};

struct LoggedAdif
{
    QString adif;
};

struct HighlightCallsign
{
    QString call;
    QColor background; // invalid: the highlight goes
    QColor foreground;
    bool highlightLast = false;
};

using Body = std::variant<Heartbeat, Status, Decode, Clear, Reply, QsoLogged, Close, LoggedAdif, HighlightCallsign>;

struct Message
{
    quint32 schema = newestSchema;
    QString id; // the instance: "WSJT-X", "JTDX", or as started with --rig-name
    Body body;
};

MessageType typeOf(const Body &body);
// The message of a datagram, or nothing when it is none (above).
std::optional<Message> read(const QByteArray &datagram);
// The datagram of a message, in its schema (2 or 3).
QByteArray write(const Message &message);

} // namespace kyv::wsjtx
