#pragma once

#include <functional>

class QWidget;

namespace kyv {

// The pop-up of the outgoing box and the side lists: "Clear" and "Save to file".
void addClearSaveMenu(QWidget &view, std::function<void()> clear, std::function<void()> save);

} // namespace kyv
