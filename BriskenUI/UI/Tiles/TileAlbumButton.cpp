/*
 * Fills a collage tile with one album's name and count, and finds out through a signal whether the
 * name typed into its editor is already taken.
 */
#include "BriskenUI/UI/Tiles/TileAlbumButton.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <QLineEdit>

namespace Kelvor::Brisken {

TileAlbumButton::TileAlbumButton(int index, TileSettings const& settings, QWidget* parent)
    : TileWithCollagePreviewButton(index, settings, parent)
{
    setObjectName(QStringLiteral("TileAlbumButton"));
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES, this,
                                            SIGNAL(checkAlbumName(bool&, const std::vector<QString>&, const QPoint&)),
                                            false);
}

void TileAlbumButton::SetData(DataModel const& item)
{
    TileWithCollagePreviewButton::SetData(item);
    ShowNameAndChildrenCount(item);
}

bool TileAlbumButton::CheckContainsName() const
{
    QLineEdit const* editor = GetNameEdit();
    // The receiver answers by writing to this variable during the emit, so its connection has to
    // be direct. Without an answer the name counts as free.
    bool isContains = false;
    QPoint const corner = editor->mapToGlobal(QPoint(editor->width(), editor->height()));
    emit checkAlbumName(isContains, {editor->text()}, corner);
    return isContains;
}

} // namespace Kelvor::Brisken
