#pragma once

#include <QObject>
#include <QStringList>

class QPlainTextEdit;

namespace kyv {

class TextView;

// Shows a core text view in a text widget. New lines are put in at the view refresh, so a
// busy feed costs one insertion and one scroll per refresh, not per line.
class TextMirror : public QObject
{
    Q_OBJECT
public:
    // follow: asked before each scroll; false keeps the view where the operator has it.
    TextMirror(const TextView &source, QPlainTextEdit &target, std::function<bool()> follow = {},
               QObject *parent = nullptr);

    void flush();

private:
    void queue(const QString &line);

    QPlainTextEdit &m_target;
    std::function<bool()> m_follow;
    QStringList m_pending;
    bool m_scheduled = false;
};

} // namespace kyv
