#pragma once

#include <QProxyStyle>

namespace kyv {

// The desktop's own style, with a keyboard focus that shows in every colour scheme: a ring two
// pixels wide round the control that has the keys, dark enough on light windows and light enough
// on dark ones. Views that fill their page (the terminal, grids, lists) get the ring in their frame;
// buttons, tabs and boxes get it where the style puts its own faint one.
class FocusStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // The application's style is kept under the ring; set once, the later calls do nothing.
    static void install();

    // The ring's colour round a control of `inside`'s colour on a window of `palette`.
    static QColor ringColour(const QPalette &palette, const QColor &inside);
    // Draws the ring just inside `rect`: for controls that paint themselves and their items.
    static void drawRing(QPainter &painter, const QRectF &rect, const QPalette &palette, const QColor &inside);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    explicit FocusStyle(const QString &base);
};

} // namespace kyv
