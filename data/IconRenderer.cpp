// Renders one of our SVG icons to a square PNG at build time, for the places that load icons as
// pixmaps by a ".png" path.
//
//   BriskenIconRenderer <input.svg> <output.png> <size in pixels> <colour>
//
// The icons draw with "currentColor", which becomes the given colour (one per button state): a
// colour name or "#rrggbb", or "@name" for a colour of the theme's palette.

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "Quolm/ThemePaletteTable.h"

#include <cstdio>

namespace {

QColor ColourOf(char const* text)
{
    if (text[0] != '@')
        return QColor(QString::fromLocal8Bit(text));
    auto const* token = Kelvor::App::FindThemeToken(text + 1);
    return token ? QColor(QString::fromLatin1(Kelvor::App::ThemeValue(*token))) : QColor();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: BriskenIconRenderer <input.svg> <output.png> <size> <colour>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QString const input = QString::fromLocal8Bit(argv[1]);
    QString const output = QString::fromLocal8Bit(argv[2]);
    bool sized = false;
    int const size = QString::fromLocal8Bit(argv[3]).toInt(&sized);
    if (!sized || size <= 0 || size > 1024) {
        std::fprintf(stderr, "bad icon size: %s\n", argv[3]);
        return 2;
    }
    QColor const colour = ColourOf(argv[4]);
    if (!colour.isValid()) {
        std::fprintf(stderr, "bad icon colour: %s\n", argv[4]);
        return 2;
    }
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open the icon %s\n", argv[1]);
        return 1;
    }
    QByteArray svg = file.readAll();
    svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the icon %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
