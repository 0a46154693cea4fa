#pragma once

#include <QPixmap>

namespace kyv {

// The program's picture: a mast sending waves, with the name beside it when there is room.
QPixmap mastPicture(int width, int height, bool withName);

} // namespace kyv
