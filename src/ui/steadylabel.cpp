#include "steadylabel.h"

#include <QEvent>

namespace kyv {

SteadyLabel::SteadyLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // Opaque: a changed text repaints the label only, not the group or window behind it.
    setAutoFillBackground(true);
    fit();
}

void SteadyLabel::showText(const QString &text)
{
    if (text == this->text())
        return;
    setText(text);
    fit();
}

void SteadyLabel::fit()
{
    // A fixed size is what keeps a new text from reaching the layout above.
    const QSize hint = sizeHint();
    if (hint.width() > minimumWidth() || hint.height() != minimumHeight() || minimumWidth() != maximumWidth())
        setFixedSize(qMax(hint.width(), minimumWidth()), hint.height());
}

void SteadyLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

} // namespace kyv
