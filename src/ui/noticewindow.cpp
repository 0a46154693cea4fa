/*
 * Shows short notices in a small window that blocks nothing and does not take the focus. One
 * window is reused: showNotice replaces its text, or counts repeats of the same notice.
 */
#include "noticewindow.h"

#include "colours.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kyv {

NoticeWindow::NoticeWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("noticeWindow"));
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_text = new QLabel;
    m_text->setObjectName(QStringLiteral("NoticeText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setAutoFillBackground(true);
    m_text->setMargin(8);
    m_text->setMinimumWidth(320);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so pressing it emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString NoticeWindow::text() const
{
    return m_text->text();
}

void NoticeWindow::showNotice(const QString &caption, const QString &text, Colour colour)
{
    // Compared with the stored text, as the label may carry a count. A third identical notice
    // reads "text (3 times)"; once the window is closed, counting starts again at 1.
    if (isVisible() && caption == m_caption && text == m_shownText) {
        ++m_count;
    } else {
        m_caption = caption;
        m_shownText = text;
        m_count = 1;
    }
    setWindowTitle(caption);
    m_text->setText(m_count > 1 ? text + QStringLiteral(" (") + QString::number(m_count) + QStringLiteral(" times)") : text);
    QPalette p = m_text->palette();
    p.setColor(QPalette::Window, toQColor(colour, QPalette()));
    m_text->setPalette(p);
    // A window already open is only updated, not shown or raised again.
    if (!isVisible())
        show();
}

} // namespace kyv
