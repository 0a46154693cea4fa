#pragma once

#include "diag/attention.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kyv {

class NoticeWindow;
struct WindowPlace;

// The program's one modal prompt, for every error, question and one-line input the core raises,
// and the notice window for those that wait for no one. It never runs an event loop of its own:
// the answer goes back to the core when the operator closes it.
class UserDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit UserDialog(Attention &attention, QWidget *parent = nullptr);
    // Where the prompt stands; kept up to date when it moves, so the settings save it.
    void setPlace(WindowPlace *place) { m_place = place; }

    // Puts the prompt centred over a window, as when there are no settings yet.
    void centreOver(const QWidget &window);

    // The field's text when the prompt last closed on a question.
    QString userName() const { return m_userName; }
    NoticeWindow *noticeWindow() const { return m_notice; }
    // The program is ending: an open question is cancelled and no other is asked.
    void abandon();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    void showError(const Message &error);
    void notice(const Message &notice);
    void ask(const Ask &ask);
    void closed(int result);
    // The body: the text whole, on the colour given; an input field only when asked for.
    void showBody(const QString &caption, const QString &text, Colour colour, bool input);
    void run();

    Attention &m_attention;
    enum class Showing { Nothing, Error, Question };
    Showing m_showing = Showing::Nothing;
    // A question raised while an error is shown, asked once the error is closed.
    std::optional<Ask> m_held;
    WindowPlace *m_place = nullptr;
    QLineEdit *m_field;
    QLabel *m_message; // an error's text, whole
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QString m_userName;
    NoticeWindow *m_notice;
    bool m_abandoned = false;
};

} // namespace kyv
