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
    m_field->setObjectName(QStringLiteral("EdUsername"));
    QFont bold = m_field->font();
    bold.setBold(true);
    m_field->setFont(bold);
    m_field->setMinimumWidth(320);

    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setMinimumWidth(320);
    m_message->setMaximumWidth(560);
    m_message->hide();

    auto *buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("Btnok"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("BitBtn1"));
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

void UserDialog::showError(const QString &caption, const QString &text, Colour colour)
{
    if (isVisible() || m_abandoned) {
        Notice(caption, text, colour);
        return;
    }
    setWindowTitle(caption);
    m_message->setText(text);
    QPalette p = m_message->palette();
    p.setColor(QPalette::Window, toQColor(colour, QPalette()));
    m_message->setPalette(p);
    m_message->setAutoFillBackground(true);
    m_message->setMargin(8);
    m_message->show();
    m_field->hide();
    m_cancel->hide();
    m_ok->setFocus();
    if (m_place)
        move(m_place->left, m_place->top);
    exec();
    m_message->hide();
    m_field->show();
    m_cancel->show();
}

bool UserDialog::AskQuestion(const QString &Question, const QString &prompt, bool FEnable, Colour Fcolour)
{
    if (isVisible() || m_abandoned)
        return false;
    setWindowTitle(Question);
    m_field->setText(FEnable || !prompt.isEmpty() ? prompt : Question);
    QPalette p = m_field->palette();
    const QColor background = toQColor(Fcolour, QPalette());
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Disabled, QPalette::Base, background);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    m_field->setPalette(p);
    m_field->setAlignment(FEnable ? Qt::AlignLeft : Qt::AlignHCenter);
    m_field->setReadOnly(!FEnable);
    m_field->setEnabled(FEnable);
    m_field->setFocus();
    if (FEnable)
        m_field->selectAll();
    else
        m_ok->setFocus();
    if (m_place)
        move(m_place->left, m_place->top);
    const int result = exec();
    m_userName = m_field->text();
    return result == QDialog::Accepted;
}

} // namespace kyv
