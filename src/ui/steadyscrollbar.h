#pragma once

#include <QRect>
#include <QScrollBar>

class QAbstractScrollArea;

namespace kyv {

// A scroll bar of a view that grows all day. Every new row changes its range, yet the handle
// moves by a pixel only now and then: it repaints when what it draws changed, not at every
// change of range or value; and it is opaque, so its repaint does not repaint the window
// under it.
class SteadyScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    // Gives the area steady scroll bars both ways; before anything connects to its bars.
    static void install(QAbstractScrollArea &area);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Look
    {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        bool enabled = false;
        bool operator==(const Look &) const = default;
    };
    Look look() const;

    Look m_painted;
};

} // namespace kyv
