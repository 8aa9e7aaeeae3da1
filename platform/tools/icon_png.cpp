// SPDX-License-Identifier: GPL-3.0-or-later
// icon_png PICTURE.xpm FACTOR OUT.png: the picture scaled by a whole factor,
// each pixel a square of FACTOR x FACTOR, as a PNG file. A build tool: it
// makes the desktop's icons from the program's own pixel art.
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_png PICTURE.xpm FACTOR OUT.png\n");
        return 2;
    }
    const int factor = std::atoi(argv[2]);
    const QImage picture(QString::fromLocal8Bit(argv[1]), "XPM");
    if (picture.isNull() || factor < 1) {
        std::fprintf(stderr, "icon_png: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage scaled =
        picture.convertToFormat(QImage::Format_ARGB32)
            .scaled(picture.width() * factor, picture.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
