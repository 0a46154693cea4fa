#pragma once

#include <QByteArray>
#include <QPixmap>

namespace kyv {

// The program's picture: a mast sending waves, with the name beside it when there is room.
QPixmap mastPicture(int width, int height, bool withName);
// The same picture without the name, square, as SVG for the desktop's scalable icon.
QByteArray mastSvg(int size);

} // namespace kyv
