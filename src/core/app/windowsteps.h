#pragma once

namespace kyv {

// The parts of the start and the close that only the windows can do; the core calls them in
// their place in the sequence.
class WindowSteps
{
public:
    virtual ~WindowSteps() = default;
    // The about box as the start-up splash.
    virtual void showSplash(bool shown) = 0;
    // The button row follows the session.
    virtual void adjustToolbarButtons() = 0;
    // The restored settings reach the views: places, fonts, colours, caption, panels, menus.
    virtual void settingsLoaded() = 0;
    // The criterion boxes, band selectors and captions show what the core now holds.
    virtual void criteriaShown() = 0;
    // "Set up now?" was answered OK: the short setup of callsign, locator and node.
    virtual void openSetup() = 0;
    virtual void focusTabs() = 0;
    // The first showing is over: no control keeps the focus.
    virtual void started() = 0;
    // Window places and the like go back into the settings before they are written.
    virtual void takeControls() = 0;
    // The program ends without the close sequence.
    virtual void endProgram() = 0;
};

// Does nothing: what the core has before a window takes part.
class NoWindowSteps final : public WindowSteps
{
public:
    void showSplash(bool) override {}
    void adjustToolbarButtons() override {}
    void settingsLoaded() override {}
    void criteriaShown() override {}
    void openSetup() override {}
    void focusTabs() override {}
    void started() override {}
    void takeControls() override {}
    void endProgram() override {}
};

} // namespace kyv
