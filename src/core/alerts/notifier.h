#pragma once

#include <QObject>
#include <QString>

namespace kyv {

// The desktop's notification service. Showing never waits for it; a click on a notification
// comes back with the tag it was shown with.
class Notifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // summary and body are plain text.
    virtual void show(const QString &summary, const QString &body, quint32 tag) = 0;

Q_SIGNALS:
    void clicked(quint32 tag);
    // The service is missing or refused a notification, in a few words.
    void failed(const QString &why);
};

// Shows nothing: what the core has before a window gives it the desktop's service.
class NoNotifier final : public Notifier
{
public:
    using Notifier::Notifier;
    void show(const QString &, const QString &, quint32) override {}
};

} // namespace kyv
