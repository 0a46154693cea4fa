#pragma once

#include "alerts/notifier.h"

#include <QDBusConnection>
#include <QHash>

namespace kyv {

// Notifications through the desktop's notification service (org.freedesktop.Notifications on
// the session bus). Calls are asynchronous: a slow or missing service never holds the window.
class DBusNotifier final : public Notifier
{
    Q_OBJECT
public:
    explicit DBusNotifier(QObject *parent = nullptr);

    void show(const QString &summary, const QString &body, quint32 tag) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    void fail(const QString &why);
    QString iconFile();

    QDBusConnection m_bus;
    QString m_iconFile; // written at the first notification
    QHash<uint, quint32> m_tags; // the service's ids of notifications still open
    bool m_failing = false;      // said once until a notification goes through again
};

} // namespace kyv
