/*
 * Exercises the prompt that puts the program's questions and errors to the user, and the about box
 * beside it. A question goes in through the attention object, the dialog shows it without
 * blocking, and the answer comes back as a signal that the fixture collects in a list. The tests
 * then close the prompt by key, button or direct call and read that list. One dialog serves
 * question after question, so several tests ask twice to show that focus, button names and
 * visibility do not carry over.
 */
#include "aboutbox.h"
#include "config/windowplace.h"
#include "noticewindow.h"
#include "userdialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kyv;

namespace {
// The prompt on the program's attention, with the answers it gave back.
struct Asked
{
    // Stands before the dialog, which is built on a reference to it, so it is constructed first
    // and destroyed last.
    Attention attention;
    UserDialog dialog{attention};
    QList<Answer> answers;

    Asked()
    {
        // The lambda holds this fixture's address, so an Asked has to stay where it was built. The
        // slot runs directly within the emit, which is why the tests can count answers right after
        // a click.
        QObject::connect(&attention, &Attention::answered, &attention, [this](const Answer &a) { answers << a; });
    }
    // Asks; true when the prompt shows the question.
    bool ask(const Ask &ask)
    {
        // Returns with the question still open. A refused question is answered at once, so an
        // empty list tells a question now waiting from one turned down while the dialog shows
        // something else. A test that asks again through this helper has to clear the answers
        // first.
        attention.ask(ask);
        return dialog.isVisible() && answers.isEmpty();
    }
};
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
        // Declared before the fixture, so it outlives the dialog that is given its address.
        WindowPlace place{40, 30, 0, 0};
        Asked f;
        UserDialog &dialog = f.dialog;
        dialog.setPlace(&place);
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("promptField"));
        QVERIFY(field);
        QVERIFY(f.ask(Ask::typed(Question::OwnCall, QStringLiteral("Enter callsign?"), QString(), clWindow)));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter callsign?"));
        QVERIFY(field->isEnabled());
        QVERIFY(!field->isReadOnly());
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, QStringLiteral("G0TST"));
        // Enter goes to the field, as when typing, and Esc to the dialog itself; any other value
        // of the row is the object name of the button to click.
        if (how == u"enter")
            QTest::keyClick(field, Qt::Key_Return);
        else if (how == u"escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(how), Qt::LeftButton);
        QCOMPARE(f.answers.size(), 1);
        QCOMPARE(f.answers[0].question, Question::OwnCall);
        QCOMPARE(f.answers[0].yes, result);
        // The text is kept whatever closed the prompt.
        QCOMPARE(f.answers[0].text, QStringLiteral("G0TST"));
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
        Asked f;
        UserDialog &dialog = f.dialog;
        QVERIFY(f.ask(Ask::choice(Question::ClearAll, QStringLiteral("Clear all"), QStringLiteral("Are you sure?"),
                                  QStringLiteral("Yes"), QStringLiteral("No"), clWindow)));
        // Until the window is active the application may have no focus widget, and the keys below
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The focus widget is looked up anew for each key, because Tab moves it. With one Tab the
        // focus has to be on "No": Space then presses that button, and the answer expected is no.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), byButton ? Qt::Key_Space : Qt::Key_Escape);
        QCOMPARE(f.answers.size(), 1);
        QVERIFY(!f.answers[0].yes);
        f.answers.clear();
        QVERIFY(f.ask(Ask::typed(Question::FindText, QStringLiteral("Text to find"), QString(), clWindow)));
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The text goes to whatever has the focus, not to the field by name, so it arrives only if
        // the second question moved the focus from the buttons back to the field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("CQ DX"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.answers.size(), 1);
        QVERIFY(f.answers[0].yes);
        QCOMPARE(f.answers[0].text, QStringLiteral("CQ DX"));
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
        // For a message the last column stays empty and is not compared, since the field is
        // hidden.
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
        Asked f;
        UserDialog &dialog = f.dialog;
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("promptField"));
        auto *message = dialog.findChild<QLabel *>(QStringLiteral("promptMessage"));
        QVERIFY(edit && message);
        // The colour number carries red in its lowest byte, so 0x0000FF is expected below as
        // QColor(0xff, 0, 0), not as blue.
        QVERIFY(f.ask(input ? Ask::typed(Question::FindText, caption, text, 0x0000FF)
                            : Ask::confirm(Question::Overwrite, caption, text, 0x0000FF)));
        QCOMPARE(dialog.windowTitle(), caption);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), body);
        QCOMPARE(edit->isVisible(), input);
        if (input)
            QCOMPARE(edit->text(), field);
        // The question's colour lies on the part that carries its text: the field's base for an
        // input, the label's window colour for a message. The cast gives both branches of the
        // conditional one pointer type.
        const QWidget *coloured = input ? static_cast<QWidget *>(edit) : message;
        QCOMPARE(coloured->palette().color(input ? QPalette::Base : QPalette::Window), QColor(0xff, 0x00, 0x00));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("promptCancel"))->isVisible());
        dialog.accept();
        QCOMPARE(f.answers.size(), 1);
        QVERIFY(f.answers[0].yes);
    }

    // A plain error has one OK; a choice names its two buttons, and the names do not stay.
    void errorsAndChoices()
    {
        Asked f;
        UserDialog &dialog = f.dialog;
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("promptOk"));
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("promptCancel"));
        f.attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("No grid selected"), clRed);
        QVERIFY(dialog.isVisible());
        QVERIFY(ok->isVisible() && !cancel->isVisible());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        dialog.accept();
        // An error asks nothing, so closing it sends no answer.
        QVERIFY(f.answers.isEmpty());
        // The error before has hidden the second button, so the first round also shows that a
        // choice brings it back. The first button answers yes whatever its name: here "Quit" is
        // the yes.
        for (const bool first : {true, false}) {
            f.answers.clear();
            QVERIFY(f.ask(Ask::choice(Question::RunWithoutListener, QStringLiteral("KYV Cluster error"),
                                      QStringLiteral("Initializing UDP port 7300: taken"), QStringLiteral("Quit"),
                                      QStringLiteral("Run without the station link"), clRed)));
            QCOMPARE(ok->text(), QStringLiteral("Quit"));
            QCOMPARE(cancel->text(), QStringLiteral("Run without the station link"));
            QVERIFY(cancel->isVisible());
            QTest::mouseClick(first ? ok : cancel, Qt::LeftButton);
            QCOMPARE(f.answers.size(), 1);
            QCOMPARE(f.answers[0].yes, first);
        }
        // A confirmation after the choice has to get "OK" and "Cancel" back in place of the names
        // just used.
        f.answers.clear();
        QVERIFY(f.ask(Ask::confirm(Question::Close, QStringLiteral("KYV Cluster v  6.3.3"), QStringLiteral("Are you sure?"),
                                   clWindow)));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        dialog.reject();
        QCOMPARE(f.answers.size(), 1);
        QVERIFY(!f.answers[0].yes);
    }

    // A question asked while one is open is answered no at once and changes nothing; an error
    // meanwhile goes to the notice window.
    void nestedPromptIsRefused()
    {
        Asked f;
        QVERIFY(f.ask(Ask::confirm(Question::Close, QStringLiteral("KYV Cluster v  6.3.3"), QStringLiteral("Are you sure?"),
                                   clWindow)));
        // Asked directly, not through the helper, which would report false once the refusal is in
        // the list. The refusal arrives before the first question's own answer, so ClearAll stands
        // at index 0 and Close at index 1.
        f.attention.ask(Ask::confirm(Question::ClearAll, QStringLiteral("Other"), QStringLiteral("x"), clWindow));
        QCOMPARE(f.answers.size(), 1);
        QCOMPARE(f.answers[0].question, Question::ClearAll);
        QVERIFY(!f.answers[0].yes);
        f.attention.error(QStringLiteral("Sorry"), QStringLiteral("K1ABC is too high!"), clRed);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("KYV Cluster v  6.3.3"));
        QVERIFY(f.dialog.noticeWindow()->isVisible());
        f.dialog.reject();
        QCOMPARE(f.answers.size(), 2);
        QCOMPARE(f.answers[1].question, Question::Close);
        QVERIFY(!f.answers[1].yes);
    }

    // A question raised while an error is shown is asked once the error is closed: the start's
    // "Settings not read" comes before its "Set up now?".
    void questionWaitsForTheErrorBeforeIt()
    {
        Asked f;
        f.attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("Settings not read: denied"), clRed);
        // The helper would not tell the two apart here: the dialog is visible with the error and
        // no answer has come, so it would return true. The title shows which of them is up.
        f.attention.ask(Ask::confirm(Question::SetUpNow, QStringLiteral("Set up now?"), QStringLiteral("Set up now?"),
                                     clWindow));
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("KYV Cluster error"));
        QVERIFY(f.answers.isEmpty());
        // No events are processed between this call and the checks, so closing the error has to
        // bring up the waiting question within the call itself.
        f.dialog.accept();
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Set up now?"));
        f.dialog.accept();
        QCOMPARE(f.answers.size(), 1);
        QCOMPARE(f.answers[0].question, Question::SetUpNow);
        QVERIFY(f.answers[0].yes);
    }

    // The program ending answers the open question no and closes the prompt; nothing more is asked.
    void abandonedPromptAnswersNo()
    {
        Asked f;
        QVERIFY(f.ask(Ask::typed(Question::FindText, QStringLiteral("Text to find"), QString(), clWindow)));
        f.dialog.abandon();
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.answers.size(), 1);
        QVERIFY(!f.answers[0].yes);
        // After abandon() a new question is answered no at once and the dialog stays hidden, so
        // whoever asks still gets an answer.
        f.attention.ask(Ask::confirm(Question::Close, QStringLiteral("Q"), QString(), clWindow));
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.answers.size(), 2);
        QVERIFY(!f.answers[1].yes);
    }

    void standsWhereTheSettingsSay()
    {
        // Top comes first, then left: {120, 90} puts the dialog at x 90, y 120.
        WindowPlace place{120, 90, 0, 0};
        Asked f;
        UserDialog &dialog = f.dialog;
        dialog.setPlace(&place);
        QVERIFY(f.ask(Ask::typed(Question::FindText, QStringLiteral("Q"), QString(), clWindow)));
        // Read before the move, as the place the dialog opened at. Closing then writes the moved
        // position back into the same struct.
        const QPoint at = dialog.pos();
        dialog.move(200, 150);
        dialog.accept();
        QCOMPARE(at, QPoint(90, 120));
        QCOMPARE(place.left, 200);
        QCOMPARE(place.top, 150);

        // Never shown; only its geometry counts. It spans x 100 to 900 and y 100 to 700 with its
        // centre at (500, 400), so a smaller dialog centred on it has its corner right of and
        // below 100, and left of and above that centre.
        QWidget main;
        main.setGeometry(100, 100, 800, 600);
        dialog.centreOver(main);
        QVERIFY(place.left > 100 && place.left < 500);
        QVERIFY(place.top > 100 && place.top < 400);
        // Centred on this one, around (-850, -850), the corner would be negative both ways; it is
        // held at 0, so the dialog does not open off the top left.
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
        // The first showing is the splash, without a button; from the second on, OK is there to
        // close it. The hide between them matters, since show() on a visible window would not
        // count as another showing.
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
