/*
 * Shows the core's errors and questions one at a time in a single dialog and hands the answers
 * back. Signals from Attention enter at showError, ask and notice; the first two set m_showing,
 * fill the widgets through showBody and open the dialog through run. When it closes, closed()
 * reads m_showing to tell an answered question from a dismissed error, and then asks a question
 * that was held back behind the error.
 */
#include "userdialog.h"

#include "artwork.h"
#include "colours.h"
#include "config/windowplace.h"
#include "noticewindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kyv {

UserDialog::UserDialog(Attention &attention, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_attention(attention)
{
    setObjectName(QStringLiteral("prompt"));
    setWindowTitle(QStringLiteral("Enter response"));
    setModal(true);

    auto *picture = new QLabel;
    picture->setPixmap(mastPicture(360, 56, true));
    picture->setScaledContents(true);
    picture->setMinimumHeight(40);

    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("promptField"));
    QFont bold = m_field->font();
    bold.setBold(true);
    m_field->setFont(bold);
    m_field->setMinimumWidth(320);

    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("promptMessage"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setMinimumWidth(320);
    m_message->setMaximumWidth(560);
    m_message->hide();

    auto *buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("promptOk"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("promptCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(m_field);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so it grows and shrinks as the field and the
    // message are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_notice = new NoticeWindow(this);
    // finished comes for OK, Cancel, Esc and the title bar alike, once the dialog is hidden, so
    // closed() can open it again for a held question.
    connect(this, &QDialog::finished, this, &UserDialog::closed);
    connect(&m_attention, &Attention::errorRaised, this, &UserDialog::showError);
    connect(&m_attention, &Attention::noticeRaised, this, &UserDialog::notice);
    connect(&m_attention, &Attention::asked, this, &UserDialog::ask);
    // A question the core answered itself (the program ending) is not left open.
    connect(&m_attention, &Attention::answered, this, [this] {
        // closed() sets m_showing to Nothing before it answers, so the operator's own answer does
        // not lead to a second reject here.
        if (m_showing == Showing::Question && !m_attention.isAsking() && isVisible())
            reject();
    });
}

void UserDialog::notice(const Message &notice)
{
    m_notice->showNotice(notice.caption, notice.text, notice.colour);
}

// The place is written here because moveEvent ignores a hidden dialog. A prompt 400 wide over a
// window at left 100 and 1000 wide lands at 100 + (1000 - 400) / 2 = 400; over one at left 0 and
// 300 wide the sum is -50, which becomes 0.
void UserDialog::centreOver(const QWidget &window)
{
    adjustSize();
    const QRect main = window.frameGeometry();
    // Rounded toward zero, never off the top or left edge.
    const int left = qMax(0, main.left() + (main.width() - frameGeometry().width()) / 2);
    const int top = qMax(0, main.top() + (main.height() - frameGeometry().height()) / 2);
    if (m_place) {
        m_place->left = left;
        m_place->top = top;
    }
    move(left, top);
}

void UserDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (isVisible() && m_place) {
        m_place->left = x();
        m_place->top = y();
    }
}

// The flag is set first, so whatever is raised during the next steps is refused or goes to the
// notice window. The held question is dropped before the reject, or closed() would pass it on to
// ask().
void UserDialog::abandon()
{
    m_abandoned = true;
    m_held.reset();
    m_attention.abandon();
    if (isVisible())
        reject();
}

// Also undoes what the previous use did to the buttons, so callers set their own labels or hide
// Cancel only after this call.
void UserDialog::showBody(const QString &caption, const QString &text, Colour colour, bool input)
{
    setWindowTitle(caption);
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    const QColor background = toQColor(colour, QPalette());
    // With a field the colour is the field's; without, the message's.
    QPalette message = palette();
    message.setColor(QPalette::Window, input ? message.color(QPalette::Window) : background);
    m_message->setPalette(message);
    m_message->setAutoFillBackground(!input);
    m_message->setMargin(8);
    QPalette field = m_field->palette();
    field.setColor(QPalette::Base, background);
    m_field->setPalette(field);
    m_field->setVisible(input);
    m_ok->setText(QStringLiteral("OK"));
    m_cancel->setText(QStringLiteral("Cancel"));
    m_cancel->show();
    if (input) {
        m_field->setFocus();
        m_field->selectAll();
    } else {
        m_ok->setFocus();
    }
}

void UserDialog::run()
{
    if (m_place)
        move(m_place->left, m_place->top);
    adjustSize();
    // A button that had the focus in the question before stays the default otherwise, and
    // Enter in a text question would cancel it.
    m_ok->setDefault(true);
    open();
}

// The state is cleared before the answer goes out, because a question or error raised in response
// sets it anew.
void UserDialog::closed(int result)
{
    const Showing was = m_showing;
    m_showing = Showing::Nothing;
    if (was == Showing::Question) {
        // Read on Cancel too, and for a question without a field, where it is the text ask() put
        // into the hidden field.
        m_userName = m_field->text();
        m_attention.answer(result == QDialog::Accepted, m_userName);
        return;
    }
    if (m_held) {
        // Copied and cleared first: ask() takes a reference and may itself write to m_held.
        const Ask held = *m_held;
        m_held.reset();
        ask(held);
    }
}

// An open prompt is never replaced by an error; the notice window takes it instead.
void UserDialog::showError(const Message &error)
{
    if (isVisible() || m_abandoned) {
        notice(error);
        return;
    }
    m_showing = Showing::Error;
    showBody(error.caption, error.text.isEmpty() ? error.caption : error.text, error.colour, false);
    m_cancel->hide();
    run();
}

void UserDialog::ask(const Ask &ask)
{
    if (ask.form != AnswerForm::Confirm && ask.form != AnswerForm::Text)
        return;
    // Refused at once, so the question does not stay open.
    if (m_abandoned) {
        m_attention.answer(false);
        return;
    }
    if (isVisible()) {
        // Only an error can be open here: the core asks one question at a time.
        m_held = ask;
        return;
    }
    m_showing = Showing::Question;
    m_field->setText(ask.text);
    // A question with a field asks in the body and offers the text as the answer to edit; one
    // without says its text, or the caption when it has none.
    if (ask.form == AnswerForm::Text)
        showBody(ask.caption, ask.caption, ask.colour, true);
    else
        showBody(ask.caption, ask.text.isEmpty() ? ask.caption : ask.text, ask.colour, false);
    // An empty label keeps the OK or Cancel that showBody has just set.
    if (!ask.yes.isEmpty())
        m_ok->setText(ask.yes);
    if (!ask.no.isEmpty())
        m_cancel->setText(ask.no);
    run();
}

} // namespace kyv
