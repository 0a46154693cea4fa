#pragma once

#include "diag/prompt.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kyv {

class NoticeWindow;
struct WindowPlace;

// The program's one modal prompt, for every error, notice, question and one-line input.
class UserDialog final : public QDialog, public Prompt
{
    Q_OBJECT
public:
    explicit UserDialog(QWidget *parent = nullptr);
    // Where the prompt stands; kept up to date when it moves, so the settings save it.
    void setPlace(WindowPlace *place) { m_place = place; }

    // Puts the prompt centred over a window, as when there are no settings yet.
    void centreOver(const QWidget &window);

    bool askQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour) override;
    QString userName() const override { return m_userName; }
    void Notice(const QString &caption, const QString &text, Colour colour) override;
    void showError(const QString &caption, const QString &text, Colour colour) override;
    bool choose(const QString &caption, const QString &text, const QString &first, const QString &second,
                Colour colour) override;
    NoticeWindow *noticeWindow() const { return m_notice; }
    // The program is ending: an open question is cancelled and no other is asked.
    void abandon();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    // The body: the text whole, on the colour given; an input field only when asked for.
    void showBody(const QString &caption, const QString &text, Colour colour, bool input);
    int run();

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
