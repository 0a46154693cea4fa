#include "aboutbox.h"
#include "config/windowplace.h"
#include "userdialog.h"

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
        QTest::newRow("OK button") << "Btnok" << true;
        QTest::newRow("Cancel button") << "BitBtn1" << false;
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
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdUsername"));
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
        QCOMPARE(dialog.AskQuestion(QStringLiteral("Enter callsign?"), QString(), true, clWindow), result);
        // The text is kept whatever closed the prompt.
        QCOMPARE(dialog.UserName(), QStringLiteral("G0TST"));
        QVERIFY(!dialog.isVisible());
    }

    void messageShowsTheCaptionWhenItHasNoText()
    {
        UserDialog dialog;
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdUsername"));
        whenOpen(dialog, [&] {
            QCOMPARE(field->text(), QStringLiteral("Sound card problem"));
            QVERIFY(!field->isEnabled());
            QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(field->palette().color(QPalette::Base), QColor(0xff, 0x00, 0x00));
            dialog.accept();
        });
        QVERIFY(dialog.AskQuestion(QStringLiteral("Sound card problem"), QString(), false, 0x0000FF));
    }

    // A prompt asked while one is open gets false at once and changes nothing.
    void nestedPromptIsRefused()
    {
        UserDialog dialog;
        bool nested = true;
        QString captionDuring;
        whenOpen(dialog, [&] {
            nested = dialog.AskQuestion(QStringLiteral("Other"), QStringLiteral("x"), false, clWindow);
            captionDuring = dialog.windowTitle();
            dialog.reject();
        });
        QVERIFY(!dialog.AskQuestion(QStringLiteral("KYV Cluster v  6.3.3"), QStringLiteral("Are you sure?"), false, clWindow));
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
        dialog.AskQuestion(QStringLiteral("Q"), QString(), true, clWindow);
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
        auto *ok = about.findChild<QPushButton *>(QStringLiteral("OKButton"));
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
