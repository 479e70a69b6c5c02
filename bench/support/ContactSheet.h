#pragma once

// What the effect galleries share: their command line, rendering a picture into the gallery folder and the
// contact sheet of all pictures, thumbnails in a grid with their names below.

#include "Velmora/Exception.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::Bench {

// A picture of the sheet and the name written under it.
using SheetPicture = std::pair<QString, QImage>;

struct GalleryArguments {
    QImage photo;
    QString folder;
};

// Reads "[photo] folder" (the photo defaults to the portrait), makes the folder and loads the photo; prints what
// is wrong and returns nothing when the folder is missing or the photo cannot be read.
inline std::optional<GalleryArguments> ReadGalleryArguments(int argc, char** argv, char const* program)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [photo] outdir\n", program);
        return std::nullopt;
    }
    QString const photoPath = argc > 2 ? argv[1] : "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";
    GalleryArguments arguments{QImage(photoPath), argv[argc > 2 ? 2 : 1]};
    QDir().mkpath(arguments.folder);
    if (arguments.photo.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(photoPath));
        return std::nullopt;
    }
    return arguments;
}

// Renders one picture, saves it as <file>.png in the folder and adds it to the sheet under `name`; a failure is
// printed and makes it return false.
template <class Render>
bool AddRendered(std::vector<SheetPicture>& sheet, QString const& name, QString const& file, QString const& folder,
                 Render render)
{
    try {
        QImage const result = render();
        result.save(QDir(folder).filePath(file + ".png"));
        sheet.emplace_back(name, result);
        return true;
    } catch (std::exception const& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), DescriptionOrDefault(e).c_str());
        return false;
    }
}

// Draws the pictures as cells of 192 pixels in `columns` columns and saves contact-sheet.png in the folder.
inline void SaveContactSheet(std::vector<SheetPicture> const& sheet, int columns, QString const& folder)
{
    int const cell = 192, label = 14;
    int const rows = (static_cast<int>(sheet.size()) + columns - 1) / columns;
    QImage contact(columns * cell, rows * (cell + label), QImage::Format_RGB888);
    contact.fill(QColor(32, 32, 32));
    QPainter painter(&contact);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        int const x = static_cast<int>(i % columns) * cell, y = static_cast<int>(i / columns) * (cell + label);
        QImage const thumb = sheet[i].second.scaled(cell - 4, cell - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(x + (cell - thumb.width()) / 2, y + (cell - thumb.height()) / 2, thumb);
        painter.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, sheet[i].first);
    }
    painter.end();
    contact.save(QDir(folder).filePath("contact-sheet.png"));
    std::printf("%zu pictures and contact-sheet.png in %s\n", sheet.size(), qPrintable(folder));
}

} // namespace Kelvor::Brisken::Bench
