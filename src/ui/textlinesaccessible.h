#pragma once

namespace kyv {

// What a screen reader reads of a text view: its lines in sight as one read-only text, with
// the view's caret and selection in it.
class TextLinesAccessible
{
public:
    // Makes screen readers ask text views for their text; once is enough.
    static void install();
};

} // namespace kyv
