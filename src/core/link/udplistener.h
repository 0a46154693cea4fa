#pragma once

#include <QObject>

class QUdpSocket;

namespace kyv {

class DebugLog;
class LinkInterpreter;

// The program's own UDP port on 127.0.0.1, where the sibling programs' messages arrive.
class UdpListener : public QObject
{
    Q_OBJECT
public:
    UdpListener(LinkInterpreter &interpreter, DebugLog &debug, QObject *parent = nullptr);

    // Binds to 127.0.0.1 only; false when the port text is no port or the port is taken.
    bool open(const QString &portText);
    // Why the last open failed, in words for the operator.
    const QString &failure() const { return m_failure; }
    bool isOpen() const;
    quint16 port() const;

private:
    void readPending();

    LinkInterpreter &m_interpreter;
    DebugLog &m_debug;
    QUdpSocket *m_socket;
    QString m_failure;
};

} // namespace kyv
