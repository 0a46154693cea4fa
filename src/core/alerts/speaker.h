#pragma once

#include <QObject>
#include <QString>

namespace kyv {

// The desktop's speech service. Saying never waits for it: it tells when an utterance ended,
// and when it turned out to be missing.
class Speaker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // False once the service is known to be missing.
    virtual bool isAvailable() const = 0;
    virtual void say(const QString &text) = 0;
    virtual bool isSpeaking() const = 0;
    // -1 slow to 1 fast, 0 the service's own pace.
    virtual void setRate(double rate) = 0;
    // Starts finding the service, where that takes time; failed() tells if there is none.
    virtual void prepare() {}

Q_SIGNALS:
    void finished();
    // There is no service to speak through, in a few words.
    void failed(const QString &why);
};

// Says nothing: what the core has before a window gives it the desktop's service.
class NoSpeaker final : public Speaker
{
public:
    using Speaker::Speaker;
    bool isAvailable() const override { return false; }
    void say(const QString &) override {}
    bool isSpeaking() const override { return false; }
    void setRate(double) override {}
    void prepare() override { Q_EMIT failed(QStringLiteral("no speech service")); }
};

} // namespace kyv
