#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcherUser.h"
#include "BriskenUI/UI/Tiles/TileImageButton.h"

#include "SorventUtil/PreviewRequester.h"

#include <QSize>

#include <memory>

namespace Kelvor::Brisken {

class FileUnavailableWidget;
class IFileWatcher;

// The tile of one photo: asks for a thumbnail of its own size, watches the photo's file, covers
// itself with the file-unavailable overlay while the file is missing and shows the broken-file mark,
// the file's name as its tip, when no thumbnail can be made of the file.
class TilePhotoButton : public TileImageButton, private IFileWatcherUser, public Sorvent::PreviewRequester {
    Q_OBJECT
public:
    TilePhotoButton(int index, TileSettings const& settings, QWidget* parent);
    ~TilePhotoButton() override;

    void SetData(DataModel const& item) override;
    void Recycle() override;
    void SetPixmap(Mode mode, QPixmap const& pixmap) override;
    bool NonCachedRequired() const override { return true; }
    FileUnavailableWidget* GetOverlay() const { return m_overlay.get(); }
    // True while the tile shows the broken-file mark.
    bool IsBroken() const { return m_broken; }

signals:
    void registerUpdateRequest(const DataModel& item);

public slots:
    // The update of changed files is about to replace these items: the next SetData asks anew.
    void OnBeforeDataUpdated(const DataModels& items);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnFileChanged() override;
    void ShowOverlay(DataModel const& item);
    void UpdateSizeFileUnavailableWidget();
    void RequestPreview();
    void ShowBroken();
    void SetBroken(bool broken);

    std::unique_ptr<FileUnavailableWidget> m_overlay;
    ioPath m_requestedPath;
    QSize m_requestedSize{-1, -1};
    bool m_updateRequestRegistered = false;
    IFileWatcher* m_watcher = nullptr;
    // Set while a reused tile waits for its next item: the thumbnail of another file is not shown meanwhile.
    bool m_recycled = false;
    bool m_broken = false;
};

} // namespace Kelvor::Brisken
