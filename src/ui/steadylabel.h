#pragma once

#include <QLabel>

namespace kyv {

// A label whose text changes often (a count, a clock). It keeps its size while a new text fits
// and then repaints only itself; a plain label asks the whole window to lay out again at every
// change.
class SteadyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SteadyLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // Grows when the text needs more room; never shrinks, so a count does not make the
    // window jitter.
    void showText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fit();
};

} // namespace kyv
