/*
 * Carries SIGTERM and SIGINT to the event loop through a socket pair. handle() writes a byte to
 * s_fds[0]; the notifier on s_fds[1] reads it and emits closeRequested(). The descriptors are
 * static because a handler gets no object, so instances would share them.
 */
#include "signalcloser.h"

#include <QApplication>
#include <QDialog>

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kyv {

int SignalCloser::s_fds[2] = {-1, -1};

SignalCloser::SignalCloser(QObject *parent)
    : QObject(parent)
{
    // Without the pair no handler is installed, and both signals keep their earlier effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(s_fds[1], &byte, 1) > 0)
            Q_EMIT closeRequested();
    });
    struct sigaction action = {};
    action.sa_handler = &SignalCloser::handle;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

SignalCloser::~SignalCloser()
{
    // Default handling comes back before the descriptors close, so later signals no longer reach
    // handle().
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    for (int &fd : s_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void SignalCloser::handle(int)
{
    // Only async-signal-safe work here: one byte to wake the event loop.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(s_fds[0], &byte, 1);
}

bool SignalCloser::dismissOpenWindows()
{
    bool any = false;
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        any = true;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        auto *dialog = qobject_cast<QDialog *>(w);
        if (dialog && dialog->isVisible() && dialog->isModal()) {
            dialog->reject();
            any = true;
        }
    }
    return any;
}

} // namespace kyv
