#pragma once

#include <QByteArray>
#include "config/sound.h"

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

namespace kyv {

class DebugLog;
class LineSink;
class Attention;
struct IntakeSwitches;
struct Settings;

// Turns the node's byte blocks into lines. A line ends at CR LF, LF or CR; a line cut by a
// block border is held until its end arrives, keeping its leading blanks wherever the border fell.
// A held piece ends as a line of its own when it is a prompt (it ends in ">" or ":"), when the next
// block starts a line the node always begins afresh ("DX de ", "WWV de ", "WCY de ", "To "), or after
// a pause. Blocks that arrive while a line is being handled wait their turn, so lines are handled
// in order, one at a time.
class LineIntake : public QObject
{
    Q_OBJECT
public:
    // An unfinished line that sees no more data for this long is handled as it stands.
    static constexpr int fragmentTimeoutMs = 300;
    // No line handed on is longer than this: a longer one goes on in pieces of this size.
    static constexpr qsizetype maxFragment = 256 * 1024;

    LineIntake(LineSink &router, DebugLog &debug, const Settings &settings, const IntakeSwitches &switches,
               Attention &attention, QObject *parent = nullptr);

    void takeBytes(const QByteArray &Buffer);
    // Handles text as complete lines (the playback of saved lines uses it); text handed in
    // while a line is being handled waits its turn.
    void lineFromNode(const QString &text);
    // The stream ended (the session closed): what is held is handed on, and nothing of this
    // stream's last line end carries into the next one.
    void endOfStream();
    // Handles a held unfinished line at once.
    void flushFragment();

    const QString &heldFragment() const { return m_fragment; }
    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    // Each received block, for the session's automatic login.
    void blockReceived(const QString &block);
    void soundAsked(kyv::Sound sound);

private:
    void handleBlock(const QByteArray &bytes);
    void blockChecks();
    // Routes every complete line of text; returns what follows the last line end.
    QString routeLines(QStringView text);
    void routeLine(QStringView line);
    // Hands the held piece on as a line of its own; a piece of blanks alone is dropped.
    void endFragment();
    QStringView skipHeldLineEnd(QStringView text);
    void drainQueue();
    void handleText(const QString &text);

    // What the start of the next block must skip: the LF of a CR LF pair cut in two, or the
    // line end of a piece that was already handed on.
    enum class Skip { Nothing, Lf, LineEnd };

    LineSink &m_router;
    QString DXAlertlinestring; // the block or played text being handled
    DebugLog &m_debug;
    const Settings &m_settings;
    const IntakeSwitches &m_switches;
    Attention &m_attention;
    QString m_fragment;
    QTimer m_fragmentTimer;
    bool m_busy = false;
    bool m_flushPending = false;
    Skip m_skip = Skip::Nothing;
    // Received blocks and played-back text, in the order they came.
    struct Waiting
    {
        QByteArray block;
        QString text;
        bool isText = false;
    };
    QQueue<Waiting> m_queue;
};

} // namespace kyv
