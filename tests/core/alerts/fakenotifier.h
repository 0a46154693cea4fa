/*
 * Keeps each notification in the order shown, so that a test can compare the texts or hand a kept
 * tag back through the notifier's clicked signal.
 */
#pragma once

#include "alerts/notifier.h"

#include <QList>

namespace kyv::test {

// Records what would have gone to the desktop.
class FakeNotifier final : public Notifier
{
public:
    struct Shown
    {
        QString summary;
        QString body;
        quint32 tag;
    };
    QList<Shown> shown;

    void show(const QString &summary, const QString &body, quint32 tag) override { shown.append({summary, body, tag}); }
    QStringList summaries() const
    {
        QStringList out;
        for (const Shown &s : shown)
            out << s.summary;
        return out;
    }
};

} // namespace kyv::test
