// Writes the program's icon, the picture the about box shows, for the desktop: a PNG of SIZE
// pixels, or the scalable SVG when FILE ends in ".svg".
#include "artwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kyvicon FILE.png|FILE.svg [SIZE]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int size = argc > 2 ? std::atoi(argv[2]) : 128;
    if (file.endsWith(QStringLiteral(".svg"))) {
        QFile out(file);
        const QByteArray svg = kyv::mastSvg(size);
        return out.open(QIODevice::WriteOnly) && out.write(svg) == svg.size() ? 0 : 1;
    }
    return kyv::mastPicture(size, size, false).save(file, "PNG") ? 0 : 1;
}
