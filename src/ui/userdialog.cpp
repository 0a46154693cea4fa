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

UserDialog::UserDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormUserdialog"));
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_notice = new NoticeWindow(this);
}

void UserDialog::Notice(const QString &caption, const QString &text, Colour colour)
{
    m_notice->showNotice(caption, text, colour);
}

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

void UserDialog::abandon()
{
    m_abandoned = true;
    if (isVisible())
        reject();
}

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

int UserDialog::run()
{
    if (m_place)
        move(m_place->left, m_place->top);
    adjustSize();
    // A button that had the focus in the question before stays the default otherwise, and
    // Enter in a text question would cancel it.
    m_ok->setDefault(true);
    return exec();
}

void UserDialog::showError(const QString &caption, const QString &text, Colour colour)
{
    if (isVisible() || m_abandoned) {
        Notice(caption, text, colour);
        return;
    }
    showBody(caption, text.isEmpty() ? caption : text, colour, false);
    m_cancel->hide();
    run();
}

bool UserDialog::choose(const QString &caption, const QString &text, const QString &first, const QString &second,
                        Colour colour)
{
    if (isVisible() || m_abandoned)
        return false;
    showBody(caption, text, colour, false);
    m_ok->setText(first);
    m_cancel->setText(second);
    return run() == QDialog::Accepted;
}

bool UserDialog::askQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour)
{
    if (isVisible() || m_abandoned)
        return false;
    // A question with a field asks in the body and offers the prompt as the answer to edit; one
    // without says its text, or the caption when it has none.
    if (FEnable) {
        m_field->setText(prompt);
        showBody(Question, Question, Fcolour, true);
    } else {
        m_field->setText(prompt);
        showBody(Question, prompt.isEmpty() ? Question : prompt, Fcolour, false);
    }
    const int result = run();
    m_userName = m_field->text();
    return result == QDialog::Accepted;
}

} // namespace kyv
