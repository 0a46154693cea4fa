#include "aboutbox.h"
#include "config/windowplace.h"
#include "userdialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kyv;

namespace {
// Acts on the open prompt once its modal loop runs.
void whenOpen(UserDialog &dialog, std::function<void()> act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        QTRY_VERIFY(dialog.isVisible());
        act();
    });
}
} // namespace

class TestUserDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answersByButtonOrKey_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("result");
        QTest::newRow("OK button") << "promptOk" << true;
        QTest::newRow("Cancel button") << "promptCancel" << false;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Esc") << "escape" << false;
    }
    void answersByButtonOrKey()
    {
        QFETCH(QString, how);
        QFETCH(bool, result);
        WindowPlace place{40, 30, 0, 0};
        UserDialog dialog;
        dialog.setPlace(&place);
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("promptField"));
        QVERIFY(field);
        whenOpen(dialog, [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter callsign?"));
            QVERIFY(field->isEnabled());
            QVERIFY(!field->isReadOnly());
            QCOMPARE(field->text(), QString());
            QTest::keyClicks(field, QStringLiteral("G0TST"));
            if (how == u"enter")
                QTest::keyClick(field, Qt::Key_Return);
            else if (how == u"escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.findChild<QPushButton *>(how), Qt::LeftButton);
        });
        QCOMPARE(dialog.askQuestion(QStringLiteral("Enter callsign?"), QString(), true, clWindow), result);
        // The text is kept whatever closed the prompt.
        QCOMPARE(dialog.userName(), QStringLiteral("G0TST"));
        QVERIFY(!dialog.isVisible());
    }

    // Whatever a question before left in focus, Enter in the next one goes on: a yes/no
    // question left by Esc or by the other button, then a text typed and Enter.
    void enterGoesOnAfterAnEarlierQuestion_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Esc") << 0 << false;
        QTest::newRow("Tab to the other button, Esc") << 1 << false;
        QTest::newRow("Tab to the other button, Space") << 1 << true;
    }
    void enterGoesOnAfterAnEarlierQuestion()
    {
        QFETCH(int, tabs);
        QFETCH(bool, byButton);
        UserDialog dialog;
        whenOpen(dialog, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            for (int i = 0; i < tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), byButton ? Qt::Key_Space : Qt::Key_Escape);
        });
        QVERIFY(!dialog.choose(QStringLiteral("Clear all"), QStringLiteral("Are you sure?"), QStringLiteral("Yes"),
                               QStringLiteral("No"), clWindow));
        whenOpen(dialog, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("CQ DX"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QVERIFY(dialog.askQuestion(QStringLiteral("Text to find"), QString(), true, clWindow));
        QCOMPARE(dialog.userName(), QStringLiteral("CQ DX"));
    }

    // Every question says itself in the body, whole: with a field above it, or as the message;
    // a message without text says its caption.
    void bodySaysTheQuestion_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("field");
        QTest::newRow("input") << "Text to find" << "CQ" << true << "Text to find" << "CQ";
        QTest::newRow("input without a proposal") << "Enter a frequency in kHz)" << "" << true
                                                  << "Enter a frequency in kHz)" << "";
        QTest::newRow("message") << "Warning" << "2026-12-16 All.csv will be overwritten" << false
                                 << "2026-12-16 All.csv will be overwritten" << "";
        QTest::newRow("message without text") << "Sound card problem" << "" << false << "Sound card problem" << "";
    }
    void bodySaysTheQuestion()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(bool, input);
        QFETCH(QString, body);
        QFETCH(QString, field);
        UserDialog dialog;
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("promptField"));
        auto *message = dialog.findChild<QLabel *>(QStringLiteral("promptMessage"));
        QVERIFY(edit && message);
        whenOpen(dialog, [&] {
            QCOMPARE(dialog.windowTitle(), caption);
            QVERIFY(message->isVisible());
            QCOMPARE(message->text(), body);
            QCOMPARE(edit->isVisible(), input);
            if (input)
                QCOMPARE(edit->text(), field);
            const QWidget *coloured = input ? static_cast<QWidget *>(edit) : message;
            QCOMPARE(coloured->palette().color(input ? QPalette::Base : QPalette::Window), QColor(0xff, 0x00, 0x00));
            QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("promptCancel"))->isVisible());
            dialog.accept();
        });
        QVERIFY(dialog.askQuestion(caption, text, input, 0x0000FF));
    }

    // A plain error has one OK; a choice names its two buttons, and the names do not stay.
    void errorsAndChoices()
    {
        UserDialog dialog;
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("promptOk"));
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("promptCancel"));
        whenOpen(dialog, [&] {
            QVERIFY(ok->isVisible() && !cancel->isVisible());
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            dialog.accept();
        });
        dialog.showError(QStringLiteral("KYV Cluster error"), QStringLiteral("No grid selected"), clRed);
        for (const bool first : {true, false}) {
            whenOpen(dialog, [&] {
                QCOMPARE(ok->text(), QStringLiteral("Quit"));
                QCOMPARE(cancel->text(), QStringLiteral("Run without the station link"));
                QVERIFY(cancel->isVisible());
                QTest::mouseClick(first ? ok : cancel, Qt::LeftButton);
            });
            QCOMPARE(dialog.choose(QStringLiteral("KYV Cluster error"), QStringLiteral("Initializing UDP port 7300: taken"),
                                   QStringLiteral("Quit"), QStringLiteral("Run without the station link"), clRed),
                     first);
        }
        whenOpen(dialog, [&] {
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
            dialog.reject();
        });
        QVERIFY(!dialog.askQuestion(QStringLiteral("KYV Cluster v  6.3.3"), QStringLiteral("Are you sure?"), false, clWindow));
    }

    // A prompt asked while one is open gets false at once and changes nothing.
    void nestedPromptIsRefused()
    {
        UserDialog dialog;
        bool nested = true;
        QString captionDuring;
        whenOpen(dialog, [&] {
            nested = dialog.askQuestion(QStringLiteral("Other"), QStringLiteral("x"), false, clWindow);
            captionDuring = dialog.windowTitle();
            dialog.reject();
        });
        QVERIFY(!dialog.askQuestion(QStringLiteral("KYV Cluster v  6.3.3"), QStringLiteral("Are you sure?"), false, clWindow));
        QCOMPARE(nested, false);
        QCOMPARE(captionDuring, QStringLiteral("KYV Cluster v  6.3.3"));
    }

    void standsWhereTheSettingsSay()
    {
        WindowPlace place{120, 90, 0, 0};
        UserDialog dialog;
        dialog.setPlace(&place);
        QPoint at;
        whenOpen(dialog, [&] {
            at = dialog.pos();
            dialog.move(200, 150);
            dialog.accept();
        });
        dialog.askQuestion(QStringLiteral("Q"), QString(), true, clWindow);
        QCOMPARE(at, QPoint(90, 120));
        QCOMPARE(place.left, 200);
        QCOMPARE(place.top, 150);

        QWidget main;
        main.setGeometry(100, 100, 800, 600);
        dialog.centreOver(main);
        QVERIFY(place.left > 100 && place.left < 500);
        QVERIFY(place.top > 100 && place.top < 400);
        main.setGeometry(-900, -900, 100, 100);
        dialog.centreOver(main);
        QCOMPARE(place.left, 0);
        QCOMPARE(place.top, 0);
    }

    void aboutBoxSplashHasNoOk()
    {
        WindowPlace place;
        AboutBox about(place);
        auto *ok = about.findChild<QPushButton *>(QStringLiteral("aboutOk"));
        QVERIFY(ok);
        about.show();
        QVERIFY(!ok->isVisible());
        about.hide();
        about.show();
        QVERIFY(ok->isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        auto *version = about.findChild<QLabel *>(QStringLiteral("Version"));
        QCOMPARE(version->text(), QStringLiteral("Version  6.3.3"));
    }
};

QTEST_MAIN(TestUserDialog)
#include "tst_userdialog.moc"
