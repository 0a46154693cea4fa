#pragma once

#include <QObject>

class QSocketNotifier;

namespace kyv {

// Turns SIGTERM and SIGINT into a signal on the event loop, so that the program closes as
// usual (settings and lists saved) when the desktop session ends or the terminal interrupts it.
class SignalCloser : public QObject
{
    Q_OBJECT
public:
    explicit SignalCloser(QObject *parent = nullptr);
    ~SignalCloser() override;

    // Cancels the pop-up and the modal dialogs open, for a close that asks nothing; true when
    // there were any (they return from their own event loops first).
    static bool dismissOpenWindows();

Q_SIGNALS:
    void closeRequested();

private:
    static void handle(int);
    static int s_fds[2];
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kyv
