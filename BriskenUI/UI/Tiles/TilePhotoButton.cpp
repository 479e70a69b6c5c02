/*
 * Keeps a tile in step with one photo file. SetData moves the file watch and the preview request
 * from the old path to the new one, then picks an overlay for a missing file, an update request
 * for a file whose size differs from the item's, or a thumbnail request. Thumbnails arrive in
 * SetPixmap, which paints them or shows the broken mark. The path and size last asked for are
 * remembered, so setting the same item again does not ask twice.
 */
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcher.h"
#include "BriskenUI/Model/BrokenFileMark.h"
#include "BriskenUI/UI/Tiles/FileUnavailableWidget.h"
#include "BriskenUI/UI/Tiles/UnshownPhotoText.h"

#include "SorventUtil/ToolButtonWithImage.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "Oskelt/ObjectsConnector.h"

#include <glog/logging.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace Kelvor::Brisken {

TilePhotoButton::TilePhotoButton(int index, TileSettings const& settings, QWidget* parent)
    : TileImageButton(index, settings, parent)
{
    setObjectName(QStringLiteral("TilePhotoButton"));
    Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::BEFORE_DATA_UPDATED, this,
                                             SLOT(OnBeforeDataUpdated(const DataModels&)), false);
    if (auto const* controller = GetUIController())
        m_watcher = controller->GetFileWatcher();
}

TilePhotoButton::~TilePhotoButton()
{
    // An exception leaving a destructor would terminate the program, so it is logged here instead.
    try {
        UnregisterPreviewRequest();
        if (m_watcher && IsDataReady())
            m_watcher->Unregister(GetData().path, this);
    } catch (std::exception const& error) {
        LOG(WARNING) << "Photo tile teardown: " << error.what();
    }
}

void TilePhotoButton::Recycle()
{
    TileImageButton::Recycle();
    m_recycled = true;
}

void TilePhotoButton::SetData(DataModel const& item)
{
    // Reads and clears the flag in one step, so only the first item after Recycle can blank the
    // old picture.
    bool const recycled = std::exchange(m_recycled, false);
    // This runs before the base class takes the item, while GetData() still gives the old path
    // that has to be released.
    if (IsDataReady() && !(GetData().path == item.path)) {
        if (m_watcher)
            m_watcher->Unregister(GetData().path, this);
        UnregisterPreviewRequest();
        SetBroken(false);
        if (recycled)
            GetImageButton()->SetPreview(QPixmap(), 0, 0);
    }
    if (m_watcher)
        m_watcher->Register(item.path, this);
    TileImageButton::SetData(item);
    if (item.path.exists()) {
        SetDragable(true);
        m_overlay.reset();
        // The file on disk is not the one the item describes, for example 1200 bytes against 1000.
        // An update is asked for and no thumbnail is requested on this pass.
        if (item.path.file_size() != item.file_size) {
            OnFileChanged();
            return;
        }
    } else {
        SetDragable(false);
        ShowOverlay(item);
    }
    if (!m_previewRefresh)
        return;
    // The same path at 200 x 200 is not asked for again; at 240 x 240 it is.
    if (m_requestedPath == item.path && m_requestedSize == size())
        return;
    RequestPreview();
}

void TilePhotoButton::ShowOverlay(DataModel const& item)
{
    m_overlay = std::make_unique<FileUnavailableWidget>(item, this);
    UpdateSizeFileUnavailableWidget();
}

void TilePhotoButton::UpdateSizeFileUnavailableWidget()
{
    if (!m_overlay)
        return;
    m_overlay->setFixedSize(size());
    m_overlay->show();
}

void TilePhotoButton::RequestPreview()
{
    if (!IsDataReady())
        return;
    RegisterPreviewRequest(GetData().id, GetData().path, width(), height());
    m_requestedPath = GetData().path;
    m_requestedSize = size();
}

void TilePhotoButton::resizeEvent(QResizeEvent* event)
{
    TileImageButton::resizeEvent(event);
    RequestPreview();
    UpdateSizeFileUnavailableWidget();
}

void TilePhotoButton::SetPixmap(Mode mode, QPixmap const& pixmap)
{
    if (mode == MODE_NONE) {
        // A missing file has its overlay; a file that is there but gives no picture is broken.
        if (IsDataReady() && GetData().path.exists())
            ShowBroken();
        return;
    }
    SetBroken(false);
    GetImageButton()->SetPreview(pixmap, 0, 0);
}

void TilePhotoButton::ShowBroken()
{
    SetBroken(true);
    GetImageButton()->SetPreview(BrokenFileMark(size(), devicePixelRatioF()), 0, 0);
}

void TilePhotoButton::SetBroken(bool broken)
{
    // Building the tip makes UnshownPhotoText read the file's frame information, so an unchanged
    // state returns before that.
    if (broken == m_broken)
        return;
    m_broken = broken;
    if (!broken || !IsDataReady()) {
        GetImageButton()->setToolTip(QString());
        return;
    }
    ioPath const& path = GetData().path;
    GetImageButton()->setToolTip(UnshownPhotoText(QString::fromStdString(path.filename().utf8string()), path));
}

void TilePhotoButton::OnBeforeDataUpdated(DataModels const& items)
{
    if (!IsDataReady())
        return;
    QString const& id = GetData().id;
    if (std::none_of(items.begin(), items.end(), [&id](DataModel const& item) { return item.id == id; }))
        return;
    // With the remembered path emptied, the next SetData no longer matches it and asks for a
    // thumbnail even if path and size are the same. That SetData also registers the watch dropped
    // here.
    m_requestedPath = ioPath();
    if (m_watcher)
        m_watcher->Unregister(GetData().path, this);
}

void TilePhotoButton::OnFileChanged()
{
    if (!IsDataReady())
        return;
    // The signal is registered at the first change of a file, and the flag keeps later changes
    // from registering it again.
    if (!m_updateRequestRegistered) {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::REGISTER_UPDATE_REQUEST, this,
                                                SIGNAL(registerUpdateRequest(const DataModel&)), false);
        m_updateRequestRegistered = true;
    }
    emit registerUpdateRequest(GetData());
}

} // namespace Kelvor::Brisken
