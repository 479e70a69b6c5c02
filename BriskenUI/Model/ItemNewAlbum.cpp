/*
 * Draws the tile that creates a new album: one picture for each icon state, with the translated
 * caption painted onto it. The icon is built anew at each request.
 */
#include "BriskenUI/Model/ItemNewAlbum.h"

#include "Quolm/ThemePalette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

namespace Kelvor::Brisken {

namespace {
QColor const TEXT_COLOR = App::ThemeColor(App::ThemeRole::NewAlbumText);
} // namespace

// The size is ignored; the pictures keep their own.
ItemNewAlbum::ItemNewAlbum(QSize const&)
{}

QString ItemNewAlbum::GetName() const
{
    return QCoreApplication::translate("QCoreApplication", "Create new album");
}

QIcon ItemNewAlbum::GetPreview()
{
    QIcon icon;
    std::pair<char const*, QIcon::Mode> const pictures[] = {{":/BriskenUI/AddToNewAlbum/normal.png", QIcon::Normal},
                                                            {":/BriskenUI/AddToNewAlbum/hover.png", QIcon::Active},
                                                            {":/BriskenUI/AddToNewAlbum/selected.png",
                                                             QIcon::Selected}};
    for (auto const& [path, mode] : pictures) {
        QPixmap pixmap(QString::fromLatin1(path));
        // A picture that failed to load can't be painted on, and QIcon skips it when added.
        if (!pixmap.isNull())
            DrawTexts(pixmap);
        icon.addPixmap(pixmap, mode, QIcon::Off);
    }
    return icon;
}

void ItemNewAlbum::DrawTexts(QPixmap& pixmap) const
{
    QPainter painter(&pixmap);
    painter.setPen(TEXT_COLOR);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    QRect area = pixmap.rect();
    // Moves only the top edge, so the caption is centred below it: in a picture 100 pixels high it
    // gets rows 26 to 99.
    area.setTop(26);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, GetName());
}

} // namespace Kelvor::Brisken
