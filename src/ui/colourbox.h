#pragma once

#include "base/colour.h"

#include <QLineEdit>

namespace kyv {

// A box that shows a colour behind its caption; a click, or Space or Enter, asks for another colour.
class ColourBox : public QLineEdit
{
    Q_OBJECT
public:
    ColourBox(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    void showColour(Colour colour);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kyv
