#pragma once

#include "BriskenUI/Model/IItemAlbumPreview.h"

#include "BriskenInt/DataModel.h"

#include "Velmora/ioPath.h"

#include <QObject>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

namespace Kelvor::Brisken {

class CollagePreviewRequester;
class DataSourceRequester;

// An album tile of the album chooser: a collage of up to four of its photos with its name and photo count.
// The record lives in the model's album list; the tile never copies it.
class ItemPreview : public QObject, public IItemAlbumPreview {
    Q_OBJECT
public:
    ItemPreview(int row, DataModel const& data, QSize const& size, std::function<void(int)> changedCallback,
                QObject* parent);
    ~ItemPreview() override;

    QString GetName() const override { return m_data.name; }
    QIcon GetPreview() override;
    QString GetId() const override { return m_data.id; }
    bool isToolTipNeeded() const override;
    void WasHidden() override;

    QString GetElidedText() const;
    // The album's photo count once known; -1 before.
    void SetPhotoCount(int count);

signals:
    void getPathsForPreviewCollage(QString const& id, std::vector<ioPath>& paths);

private:
    QIcon ToIcon(QPixmap const& collage) const;
    void DrawTexts(QPixmap& pixmap) const;
    void RequestCollagePreviews();
    void DrawCell(int index, QSize const& cell, QPixmap const& preview);

    int m_row;
    DataModel const& m_data;
    QSize m_size;
    std::function<void(int)> m_changedCallback;
    std::unique_ptr<DataSourceRequester> m_countRequester;
    std::vector<std::unique_ptr<CollagePreviewRequester>> m_previewRequesters;
    QPixmap m_collage;
    int m_photoCount = -1;
    std::vector<ioPath> m_collagePaths;
};

} // namespace Kelvor::Brisken
