#pragma once

#include <QRect>
#include <QString>

namespace kyv {

// A view that paints its items itself (the band map's calls, a heat map's cells) tells a screen
// reader of them through this: each item is an accessible child with its text and place, and
// the one the keyboard is on has the focus.
class AccessibleLabels
{
public:
    virtual int labelCount() const = 0;
    virtual QString labelText(int index) const = 0;
    // In the view's own coordinates.
    virtual QRect labelRect(int index) const = 0;
    // The item the keyboard is on, or -1.
    virtual int chosenLabel() const = 0;

    // Makes screen readers ask views of this kind for their items; once is enough.
    static void install();

protected:
    ~AccessibleLabels() = default;
};

} // namespace kyv
