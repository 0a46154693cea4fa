#include "focusstyle.h"

#include "base/colour.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace kyv {

namespace {

constexpr int ringWidth = 2;
// Against the window, with room for the faint frame the ring takes the place of; against the
// control's face, WCAG's 3:1 for a focus indicator.
constexpr double windowContrast = 4.5;
constexpr double faceContrast = 3.0;

// A view that takes the keys from Tab, drawn in a frame: the ring goes in the frame.
bool isFramedView(const QWidget *widget)
{
    return qobject_cast<const QAbstractScrollArea *>(widget) && (widget->focusPolicy() & Qt::TabFocus);
}

// The ring round a control whose face is drawn in `face`.
void ringRound(QPainter &painter, const QRect &rect, const QPalette &palette, QPalette::ColorRole face)
{
    FocusStyle::drawRing(painter, rect, palette, palette.color(QPalette::Active, face));
}

} // namespace

FocusStyle::FocusStyle(const QString &base)
    : QProxyStyle(base)
{
}

void FocusStyle::install()
{
    if (qobject_cast<FocusStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new FocusStyle(QApplication::style()->name()));
}

QColor FocusStyle::ringColour(const QPalette &palette, const QColor &inside)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const bool darkWindow = window.lightness() < 128;
    // How well a colour stands out against the window round the control and the control's own
    // face: 1 is enough for both.
    const auto standing = [&](const QColor &c) {
        return std::min(contrastRatio(c, window) / windowContrast, contrastRatio(c, inside) / faceContrast);
    };
    // The desktop's highlight, made deeper (or paler on a dark window) step by step; failing
    // that, the window's text colour.
    QColor best = palette.color(QPalette::Active, QPalette::WindowText);
    QColor ring = palette.color(QPalette::Active, QPalette::Highlight);
    for (int i = 0; i < 10; ++i) {
        if (standing(ring) >= 1)
            return ring;
        if (standing(ring) > standing(best))
            best = ring;
        ring = darkWindow ? ring.lighter(120) : ring.darker(120);
    }
    return best;
}

void FocusStyle::drawRing(QPainter &painter, const QRectF &rect, const QPalette &palette, const QColor &inside)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ringColour(palette, inside), ringWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(ringWidth / 2.0, ringWidth / 2.0, -ringWidth / 2.0, -ringWidth / 2.0));
    painter.restore();
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool focused = option->state & State_HasFocus;
    // Buttons, tabs and boxes without text show it once the keyboard has moved the focus, as
    // the style's own does.
    const bool byKeyboard = focused && (option->state & State_KeyboardFocusChange);
    switch (element) {
    case PE_Frame:
        if (focused && isFramedView(widget))
            ringRound(*painter, option->rect, option->palette, QPalette::Window);
        return;
    case PE_PanelLineEdit:
        if (focused)
            ringRound(*painter, option->rect, option->palette, QPalette::Base);
        return;
    case PE_PanelButtonCommand:
        if (byKeyboard)
            ringRound(*painter, option->rect, option->palette, QPalette::Button);
        return;
    case PE_FrameFocusRect:
        if (option->state & State_KeyboardFocusChange)
            ringRound(*painter, option->rect, option->palette, QPalette::Window);
        return;
    default:
        return;
    }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_TabBarTabShape && (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange))
        ringRound(*painter, option->rect, option->palette, QPalette::Button);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // An editable box shows it in its text field.
    const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control == CC_ComboBox && box && !box->editable && (option->state & State_HasFocus)
        && (option->state & State_KeyboardFocusChange))
        ringRound(*painter, option->rect, option->palette, QPalette::Button);
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_DefaultFrameWidth && isFramedView(widget))
        return ringWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace kyv
