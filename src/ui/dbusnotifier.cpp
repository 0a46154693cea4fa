/*
 * Sends notifications to the desktop's service over the session bus and turns a click on one back
 * into the tag its caller gave. show sends the call without waiting; the reply brings the
 * service's id, which is stored with the tag. A later ActionInvoked looks the id up and emits
 * clicked, and NotificationClosed drops it. Errors go through fail, which reports the first of a
 * run and stays quiet until a notification succeeds.
 */
#include "dbusnotifier.h"

#include "artwork.h"

#include <QDBusMessage>
#include <QDir>
#include <QStandardPaths>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace kyv {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr int keptIds = 256;
} // namespace

DBusNotifier::DBusNotifier(QObject *parent)
    : Notifier(parent)
    , m_bus(QDBusConnection::sessionBus())
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

void DBusNotifier::show(const QString &summary, const QString &body, quint32 tag)
{
    if (!m_bus.isConnected())
        return fail(QStringLiteral("no session bus: notifications are off"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The body may be read as markup: text from the network stays text.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("kyvcluster")},
                            {QStringLiteral("category"), QStringLiteral("im.received")}};
    // Zero asks for a new notification instead of replacing one, and -1 leaves the display time to
    // the service. The action list is a pair: the key default with the label Show.
    call << QStringLiteral("KYV Cluster") << uint(0) << iconFile() << summary << body.toHtmlEscaped()
         << QStringList{QStringLiteral("default"), QStringLiteral("Show")} << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, tag](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError())
            return fail(QStringLiteral("no notification service: ") + reply.error().message());
        m_failing = false;
        // Keeps the table bounded when closings are not reported: at 256 entries it is emptied
        // before the new id goes in, and clicks on older notifications then do nothing.
        if (m_tags.size() >= keptIds)
            m_tags.clear();
        m_tags.insert(reply.value(), tag);
    });
}

void DBusNotifier::actionInvoked(uint id, const QString &action)
{
    const auto tag = m_tags.constFind(id);
    if (tag == m_tags.cend() || (action != u"default" && action != u"Show"))
        return;
    Q_EMIT clicked(*tag);
}

void DBusNotifier::notificationClosed(uint id, uint)
{
    m_tags.remove(id);
}

QString DBusNotifier::iconFile()
{
    // Set once, to the path or to the theme's icon name, so a failed save is not tried again.
    if (!m_iconFile.isNull())
        return m_iconFile;
    // The service reads the picture from a file; without one it shows the theme's icon, if any.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString path = folder + QStringLiteral("/notification-icon.png");
    const bool saved = QDir().mkpath(folder) && mastPicture(64, 64, false).save(path, "PNG");
    m_iconFile = saved ? path : QStringLiteral("kyvcluster");
    return m_iconFile;
}

void DBusNotifier::fail(const QString &why)
{
    if (m_failing)
        return;
    m_failing = true;
    Q_EMIT failed(why);
}

} // namespace kyv
