/*
 * Draws one album tile: a collage of up to four photos in a normal, a hover and a selected look,
 * with the album's name and photo count on top. GetPreview creates the collage once and requests
 * the cell pictures; each one that arrives is painted into m_collage by DrawCell, which reports
 * the row as changed so that the icon can be asked for again. WasHidden drops the collage and its
 * requests, and the next GetPreview starts over. The photo count is requested once, at
 * construction, and survives hiding.
 */
#include "BriskenUI/Model/ItemPreview.h"

#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequester.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"
#include "BriskenUI/Model/ModelChannels.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/ThemePalette.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace Kelvor::Brisken {

namespace {

QColor const BACKGROUND_COLOR = App::ThemeColor(App::ThemeRole::TileBackground);
QColor const FOREGROUND_COLOR = App::ThemeColor(App::ThemeRole::TileShade);
QColor const BORDER_COLOR = App::ThemeColor(App::ThemeRole::TileBorder);
QColor const TEXT_COLOR = App::ThemeColor(App::ThemeRole::TileText);
QString const ICON_PHOTO_COUNT_PATH = QStringLiteral(":/BriskenUI/ItemRowTiles/PhotoInAlbumCount/normal.png");
constexpr int NAME_PIXEL_SIZE = 18;
constexpr int COUNT_PIXEL_SIZE = 12;
constexpr int COLLAGE_CELLS = 4;
constexpr int CELL_MARGIN = 4;

QFont FontOfPixelSize(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

} // namespace

ItemPreview::ItemPreview(int row, DataModel const& data, QSize const& size, std::function<void(int)> changedCallback,
                         QObject* parent)
    : QObject(parent), m_row(row), m_data(data), m_size(size), m_changedCallback(std::move(changedCallback)),
      m_countRequester(std::make_unique<DataSourceRequester>())
{
    // The leading "2" is what Qt's SIGNAL macro puts before a signature; the text has to follow
    // the signal's declaration, since the compiler does not check it.
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_PATH_FOR_COLLAGE_PREVIEW, this,
                                            "2getPathsForPreviewCollage(const QString&, std::vector<ioPath>&)", false);
    m_countRequester->RegisterDataSourceRequestChidrenCount(m_data.id, [this](int count) { SetPhotoCount(count); });
}

// Defined here because the header only forward-declares the requesters, and unique_ptr needs their
// complete types to delete them.
ItemPreview::~ItemPreview() = default;

// The collage cells are filled as the photos' previews arrive; until then the tile shows its background.
QIcon ItemPreview::GetPreview()
{
    if (!m_collage.isNull())
        return ToIcon(m_collage);
    // The collage exists before any request is made: DrawCell ignores previews while it is null,
    // and a repeated GetPreview must find it to avoid requesting everything again.
    m_collage = QPixmap(m_size);
    m_collage.fill(BACKGROUND_COLOR);
    m_collagePaths.clear();
    // The paths are used right after the emit, so a receiver has to fill the vector during the
    // call. If nobody does, the tile stays a plain background until it is hidden and shown again.
    emit getPathsForPreviewCollage(m_data.id, m_collagePaths);
    if (m_collagePaths.size() > COLLAGE_CELLS)
        m_collagePaths.resize(COLLAGE_CELLS);
    RequestCollagePreviews();
    return ToIcon(m_collage);
}

// A 2 x 2 grid of cells with a margin and a gap of CELL_MARGIN pixels.
void ItemPreview::RequestCollagePreviews()
{
    m_previewRequesters.clear();
    // Three margins per direction: left, middle and right. A 240 pixel tile gives cells of (240 -
    // 12) / 2 = 114 pixels, with corners at 4 and 122, and the last cell ends 4 pixels before the
    // edge.
    QSize const cell((m_size.width() - 3 * CELL_MARGIN) / 2, (m_size.height() - 3 * CELL_MARGIN) / 2);
    for (std::size_t i = 0; i < m_collagePaths.size(); ++i) {
        int const index = static_cast<int>(i);
        m_previewRequesters.push_back(
            std::make_unique<CollagePreviewRequester>(m_collagePaths[i], cell.width(), cell.height(),
                                                      [this, index, cell](QPixmap const& preview) {
                                                          DrawCell(index, cell, preview);
                                                      }));
    }
}

// A preview that arrives after the tile was hidden is dropped.
void ItemPreview::DrawCell(int index, QSize const& cell, QPixmap const& preview)
{
    if (m_collage.isNull() || preview.isNull())
        return;
    QPainter painter(&m_collage);
    QPoint const corner((cell.width() + CELL_MARGIN) * (index % 2) + CELL_MARGIN,
                        (cell.height() + CELL_MARGIN) * (index / 2) + CELL_MARGIN);
    painter.drawPixmap(QRect(corner, cell), preview.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The painter has to let go of m_collage before the callback, which may lead straight back to
    // GetPreview and copy the pixmap.
    painter.end();
    m_changedCallback(m_row);
}

void ItemPreview::WasHidden()
{
    m_collage = QPixmap();
    m_collagePaths.clear();
    m_previewRequesters.clear();
}

void ItemPreview::SetPhotoCount(int count)
{
    m_photoCount = count;
    m_changedCallback(m_row);
}

// Leaves 12 pixels free on each side, so a 240 pixel tile has 216 for the name. The font must be
// the one DrawTexts uses, or the cut and the tooltip decision would not match what is drawn.
QString ItemPreview::GetElidedText() const
{
    QFontMetrics const metrics(FontOfPixelSize(NAME_PIXEL_SIZE));
    return metrics.elidedText(m_data.name, Qt::ElideRight, m_size.width() - 24);
}

bool ItemPreview::isToolTipNeeded() const
{
    return GetElidedText() != m_data.name;
}

QIcon ItemPreview::ToIcon(QPixmap const& collage) const
{
    if (collage.isNull())
        return QIcon();
    // Pixmaps share their data until one is painted on, so m_collage itself stays free of shades
    // and texts. Each look builds on the one before, and each painter's block closes before its
    // pixmap is copied.
    QPixmap normal = collage;
    {
        QPainter painter(&normal);
        painter.fillRect(normal.rect(), FOREGROUND_COLOR);
    }
    QPixmap hover = normal;
    {
        QPainter painter(&hover);
        QLinearGradient gradient(0, 0, 0, hover.height());
        gradient.setColorAt(0, App::ThemeColor(App::ThemeRole::TileGradientTop));
        gradient.setColorAt(1, App::ThemeColor(App::ThemeRole::TileGradientBottom));
        painter.fillRect(hover.rect(), gradient);
    }
    QPixmap selected = hover;
    {
        QPainter painter(&selected);
        painter.setPen(QPen(BORDER_COLOR, 1));
        // For a 240 pixel tile the rectangle is 238 wide, and the 1 pixel pen puts its right and
        // bottom lines at 238, just inside the last pixel.
        painter.drawRect(QRect(QPoint(0, 0), QPoint(selected.width() - 3, selected.height() - 3)));
    }
    QIcon icon;
    for (auto [pixmap, mode] : {std::make_pair(normal, QIcon::Normal), std::make_pair(hover, QIcon::Active),
                                std::make_pair(selected, QIcon::Selected)}) {
        // The loop variable is a copy, so the texts go onto this look only, and above its shade,
        // gradient and border.
        DrawTexts(pixmap);
        icon.addPixmap(pixmap, mode, QIcon::Off);
    }
    return icon;
}

void ItemPreview::DrawTexts(QPixmap& pixmap) const
{
    QPainter painter(&pixmap);
    painter.setPen(TEXT_COLOR);
    painter.setFont(FontOfPixelSize(COUNT_PIXEL_SIZE));
    QString const count = QString::number(m_photoCount);
    QRect const bounds = painter.fontMetrics().boundingRect(count);
    // An unknown count (-1) takes no width and is not drawn, which moves the icon right to w - 32.
    // With a known count 14 pixels wide on a 240 pixel tile, the icon starts at 194 and the number
    // at 214, ending 12 pixels before the edge.
    int const bw = m_photoCount < 0 ? 0 : bounds.width();
    int const bb = bounds.bottom();
    int const w = pixmap.width();
    int const h = pixmap.height();
    painter.drawPixmap(w - bw - 32, h - bb - 22, QPixmap(ICON_PHOTO_COUNT_PATH));
    if (m_photoCount >= 0)
        painter.drawText(w - bw - 12, h - bb - 12, count);
    painter.setFont(FontOfPixelSize(NAME_PIXEL_SIZE));
    painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, GetElidedText());
}

} // namespace Kelvor::Brisken
