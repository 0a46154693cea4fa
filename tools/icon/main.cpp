// Writes the program's icon, the picture the about box shows, as a PNG for the desktop.
#include "artwork.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kyvicon FILE.png [SIZE]\n");
        return 2;
    }
    const int size = argc > 2 ? std::atoi(argv[2]) : 128;
    return kyv::mastPicture(size, size, false).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
