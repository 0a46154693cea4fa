/*
 * Drops the repaint a scroll bar makes for a change of range or value when its picture would stay
 * the same: paintEvent stores the handle and end states it draws as a Look, and sliderChange
 * compares the present one with it.
 */
#include "steadyscrollbar.h"

#include <QAbstractScrollArea>
#include <QStyleOptionSlider>

namespace kyv {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setAutoFillBackground(true);
}

void SteadyScrollBar::install(QAbstractScrollArea &area)
{
    area.setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, &area));
    area.setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, &area));
}

SteadyScrollBar::Look SteadyScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {.handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            .atMinimum = value() == minimum(),
            .atMaximum = value() == maximum(),
            .enabled = isEnabled()};
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    // A range going from 1000 to 1001 may leave the handle on the same pixels; then nothing is
    // passed on.
    if (change != SliderOrientationChange && look() == m_painted)
        return;
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    m_painted = look();
    QScrollBar::paintEvent(event);
}

} // namespace kyv
