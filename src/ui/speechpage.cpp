/*
 * Builds the page for spoken alerts and ties its controls to the settings in both directions.
 * Changes go out through setSpeech(), which takes the switch, the topics and the rate together, so
 * a control fills in what it does not own. The step added to c.showers ticks the boxes from the
 * settings; the rate has its own reader, given to spinBox().
 */
#include "settingspages.h"

#include "accessiblename.h"
#include "alerts/speechalerts.h"
#include "app/servicesettings.h"
#include "app/settingseditor.h"
#include "config/settings.h"
#include "settingsparts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

namespace kyv {

QWidget *buildSpeechPage(SettingsPageContext &c)
{
    const auto [page, box, form] = formPage("speechPage", QStringLiteral("Spoken alerts"), "speechGroup");
    SettingsParts &parts = c.parts;

    auto *enabled = new QCheckBox(QStringLiteral("Enabled"));
    enabled->setObjectName(QStringLiteral("SpeechEnabled"));
    form->addRow(enabled);
    // One box for each thing that may be said, as the settings file names them.
    std::vector<std::pair<SpeechAlerts::Topic, QCheckBox *>> topics;
    auto *what = new QVBoxLayout;
    for (const SpeechAlerts::TopicName &t : SpeechAlerts::topics) {
        // The caption is also the stored name: take reads it back from the box, so changing the
        // shown text would change what is saved.
        auto *topic = new QCheckBox(QString::fromLatin1(t.name));
        topic->setObjectName(QStringLiteral("Speech ") + QString::fromLatin1(t.name));
        what->addWidget(topic);
        topics.emplace_back(t.topic, topic);
    }
    form->addRow(QStringLiteral("Say"), what);
    auto *rateRow = new QHBoxLayout;
    QSpinBox *rate = spinBox(c, *rateRow, "SpeechRate", Settings::speechRateBounds.low, Settings::speechRateBounds.high,
                             [&parts] { return parts.settings.speechRate; },
                             [&parts](int v) {
                                 // The switch and the topics come from the settings, not from the
                                 // boxes, so a new rate leaves both as they are.
                                 parts.services.setSpeech(parts.settings.speechEnabled, parts.settings.speechWhat, v);
                             });
    rate->setToolTip(QStringLiteral("-10 slowest, 0 the speech service's own pace, 10 fastest"));
    rateRow->addStretch(1);
    form->addRow(QStringLiteral("Rate"), rateRow);
    // A row that holds a layout gets no buddy for its label, so the box is given its name here.
    setAccessibleCaption(*rate, QStringLiteral("Rate"));
    auto *test = new QPushButton(QStringLiteral("Say a test"));
    test->setObjectName(QStringLiteral("SpeechTest"));
    auto *testRow = new QHBoxLayout;
    testRow->addWidget(test);
    testRow->addStretch(1);
    form->addRow(testRow);
    auto *hint = new QLabel(QStringLiteral(
        "Alerts are said through the desktop's speech service (speech-dispatcher), one at a time; a newer alert "
        "takes the place of one still waiting. NEW and BAND marks are said at most one every 3 seconds, alert "
        "calls and your own call always; a call is said once per band within the minutes of the Notifications page."));
    hint->setWordWrap(true);
    form->addRow(hint);

    // The pointers and the topic list are copied because the lambda runs long after this function
    // has returned; parts is a reference to the shared object, which must still exist then. Ticked
    // topics A and C give "A,C", and none gives an empty text.
    const auto take = [&parts, enabled, topics] {
        QStringList chosen;
        for (const auto &[topic, check] : topics) {
            if (check->isChecked())
                chosen << check->text();
        }
        parts.services.setSpeech(enabled->isChecked(), chosen.join(u','), parts.settings.speechRate);
    };
    // clicked, unlike toggled, stays silent on setChecked(), so showing the settings does not
    // write them back. With box as context the connections end with the group.
    QObject::connect(enabled, &QCheckBox::clicked, box, take);
    for (const auto &[topic, check] : topics)
        QObject::connect(check, &QCheckBox::clicked, box, take);
    QObject::connect(test, &QPushButton::clicked, box, [&parts] { parts.services.sayTest(); });
    c.showers << [&parts, enabled, topics] {
        enabled->setChecked(parts.settings.speechEnabled);
        for (const auto &[topic, check] : topics)
            check->setChecked(SpeechAlerts::chooses(parts.settings.speechWhat, topic));
    };
    return page;
}

} // namespace kyv
