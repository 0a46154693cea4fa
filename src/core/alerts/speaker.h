#pragma once

#include <QObject>
#include <QString>

namespace kyv {

// The desktop's speech service. Saying never waits for it: it tells when an utterance ended.
class Speaker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // False, with why() in a few words, when there is no service to speak through.
    virtual bool isAvailable() const = 0;
    virtual QString why() const { return {}; }
    virtual void say(const QString &text) = 0;
    virtual bool isSpeaking() const = 0;
    // -1 slow to 1 fast, 0 the service's own pace.
    virtual void setRate(double rate) = 0;

Q_SIGNALS:
    void finished();
};

// Says nothing: what the core has before a window gives it the desktop's service.
class NoSpeaker final : public Speaker
{
public:
    using Speaker::Speaker;
    bool isAvailable() const override { return false; }
    QString why() const override { return QStringLiteral("no speech service"); }
    void say(const QString &) override {}
    bool isSpeaking() const override { return false; }
    void setRate(double) override {}
};

} // namespace kyv
