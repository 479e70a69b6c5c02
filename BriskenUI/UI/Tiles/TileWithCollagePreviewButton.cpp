/*
 * Builds a collage in a grid of two by two cells. SetData collects the photo paths through a
 * signal, compares them and the preview size with the last request and, when either differs, makes
 * one requester per path that fills its own cell. Resizing scales the font of the name and of its
 * editor through rules in their style sheets.
 */
#include "BriskenUI/UI/Tiles/TileWithCollagePreviewButton.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequest.h"
#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequester.h"

#include "SorventUtil/ToolButtonWithImage.h"

#include "Oskelt/ObjectsConnector.h"

#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

QString const NAME_VIEW_SELECTOR = QStringLiteral("Kelvor--Brisken--TileImageButton #nameView");
QString const NAME_EDIT_SELECTOR = QStringLiteral("Kelvor--Brisken--TileImageButton #nameEdit");

// Puts the font-size rule of the selector in place of the one set before, so resizing never grows
// the style sheet.
void ReplaceFontSizeRule(QWidget* widget, QString const& selector, int size)
{
    QString sheet = widget->styleSheet();
    // The pattern has to match exactly the text appended below; if the two formats differ, old
    // rules stay in the sheet. Escaping makes the selector match literally.
    sheet.remove(
        QRegularExpression(QRegularExpression::escape(selector) + QStringLiteral(R"( \{ font-size: \d+px; \})")));
    sheet += QStringLiteral("%1 { font-size: %2px; }").arg(selector).arg(size);
    widget->setStyleSheet(sheet);
}

} // namespace

QMargins const TileWithCollagePreviewButton::MARGINS{4, 4, 4, 4};

// The last request starts with no paths and a size of -1 x -1, so SetData has an object to compare
// with from the first call.
TileWithCollagePreviewButton::TileWithCollagePreviewButton(int index, TileSettings const& settings, QWidget* parent)
    : TileImageButton(index, settings, parent),
      m_lastRequest(std::make_unique<CollagePreviewRequest>(std::vector<ioPath>(), QSize(-1, -1)))
{
    GetImageButton()->SetupGrid(ROWS, COLUMNS, MARGINS, SPACING);
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_PATH_FOR_COLLAGE_PREVIEW, this,
                                            SIGNAL(getPathsForPreviewCollage(const QString&, std::vector<ioPath>&)),
                                            false);
}

TileWithCollagePreviewButton::~TileWithCollagePreviewButton()
{
    m_requesters.clear();
}

void TileWithCollagePreviewButton::SetData(DataModel const& item)
{
    TileImageButton::SetData(item);
    adjustSize();
    if (!m_previewRefresh)
        return;
    std::vector<ioPath> paths;
    emit getPathsForPreviewCollage(item.id, paths);
    if (paths.size() > MAX_PHOTOS)
        paths.resize(MAX_PHOTOS);
    QSize const previewSize = GetImageButton()->GetPreviewSize();
    auto request = std::make_unique<CollagePreviewRequest>(paths, previewSize);
    // An equal request keeps the present requesters and their pictures.
    if (*request == *m_lastRequest)
        return;
    MakeRequesters(paths, previewSize);
    m_lastRequest = std::move(request);
}

void TileWithCollagePreviewButton::MakeRequesters(std::vector<ioPath> const& paths, QSize const& previewSize)
{
    m_requesters.clear();
    int const width = CollagePreviewRequester::CellWidth(previewSize);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Cells fill row by row: photo 1 goes to row 0, column 1 and photo 2 to row 1, column 0.
        // The callback captures both by value because they end with this pass of the loop.
        int const row = static_cast<int>(i) / COLUMNS;
        int const column = static_cast<int>(i) % COLUMNS;
        m_requesters.push_back(
            std::make_unique<CollagePreviewRequester>(paths[i], width, CollagePreviewRequester::CELL_HEIGHT,
                                                      [this, row, column](QPixmap const& pixmap) {
                                                          GetImageButton()->SetPreview(pixmap, row, column);
                                                          update();
                                                      }));
    }
}

int TileWithCollagePreviewButton::NameFontSize(int width)
{
    // The size grows by 6 pixels over 70 pixels of width, in integer steps: 153 gives 12, 188
    // gives 15 and 223 gives 18. Narrower and wider tiles stay at 12 and 18.
    return std::clamp(12 + (6 * (width - 153)) / 70, 12, 18);
}

void TileWithCollagePreviewButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    int const size = NameFontSize(width());
    ReplaceFontSizeRule(GetNameView(), NAME_VIEW_SELECTOR, size);
    // The editor is looked up by its object name at each resize and may be absent.
    if (auto* editor = findChild<QWidget*>(QStringLiteral("nameEdit")))
        ReplaceFontSizeRule(editor, NAME_EDIT_SELECTOR, size);
}

} // namespace Kelvor::Brisken
