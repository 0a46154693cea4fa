#pragma once

#include "nodekind.h"

#include <QString>
#include <QStringView>

namespace kyv {

// What a node asks of the client, read from what it sent, however TCP cut it.
enum class NodeAsks {
    Nothing,
    Login,      // the callsign
    Password,   // the operator's password on that node
    NodePrompt, // "N0ABC de NODE 17-Dec-2026 1200Z dxspider >": it takes commands now
};

// Follows one connection's dialogue with a node: the unfinished last line (a prompt waits there
// without a line end), the last finished line (some nodes end their prompt with one), how long
// the node has been quiet, and which node program it is.
class NodeDialogue
{
public:
    // Seconds of quiet after which a finished last line counts as a prompt.
    static constexpr int finishedPromptQuietSeconds = 1;
    // No unfinished line is kept longer than this: a prompt is short, a flood is not one.
    static constexpr qsizetype keptLineLimit = 512;

    // Is a login prompt: trailing blanks aside it ends in "login:", "call:" or "callsign:" (any
    // case), or it starts with the operator's connect text.
    static bool isLoginPrompt(QStringView line, QStringView connectText);
    static bool isPasswordPrompt(QStringView line);
    static bool isNodePrompt(QStringView line);

    // A new connection: nothing heard yet.
    void reset();
    // The client answered the node's prompt: what the node says next starts a line of its own.
    void answered();
    // One received block; what the node asks at its end (a node prompt among its finished lines
    // counts too).
    NodeAsks take(QStringView block, QStringView connectText);
    // Each second: what a finished last line asked once the node has been quiet long enough.
    // Said once per line.
    NodeAsks tick(QStringView connectText);

    NodeKind kind() const { return m_kind; }
    // The node's last words: its unfinished last line, or else its last finished one.
    QString lastWords() const;
    int quietSeconds() const { return m_quiet; }
    // The node's last line is unfinished: it waits for an answer (a prompt or a question).
    bool waitsForAnswer() const;
    // A spot line came: a feed that sends without asking anything.
    bool sawSpot() const { return m_sawSpot; }

private:
    void finishedLine(QStringView line);
    NodeAsks asked(QStringView line, QStringView connectText) const;

    QString m_partial;  // the unfinished last line
    QString m_lastLine; // the last finished line
    bool m_lastLineTold = false;
    bool m_promptInBlock = false;
    bool m_sawSpot = false;
    int m_quiet = 0;
    NodeKind m_kind = NodeKind::Unknown;
};

} // namespace kyv
