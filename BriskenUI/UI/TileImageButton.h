#pragma once

#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/TileButtonBase.h"
#include "BriskenUI/UI/TileSettings.h"

#include <QTimer>

#include <memory>

class QLabel;

namespace Kelvor::Sorvent {
class ToolButtonWithImage;
}

namespace Kelvor::Brisken {

class DataSourceRequester;
class ElidedLabel;

// The picture tile: a checkable image button carrying the selection mark, the photo name and the
// quality star, each shown by the tile's flag word for its hovered and selected state.
class TileImageButton : public TileButtonBase {
    Q_OBJECT
public:
    static constexpr int CLICK_INTERVAL_MS = 280;

    TileImageButton(int index, TileSettings const& settings, QWidget* parent);
    ~TileImageButton() override;

    void SetData(DataModel const& data) override;
    void SetSelected(bool selected) override;
    void SetQualityStar(bool shown) override;
    void UiSetSelected(bool selected) override;
    bool CheckSelected() const override;

    void SetPhotoName();
    std::uint32_t GetTileControlFlags() const { return m_flags; }
    Sorvent::ToolButtonWithImage* GetImageButton() const { return m_imageBtn; }
    bool IsPhotoNameShown() const { return m_photoNameShown; }
    QString GetShownPhotoName() const;
    // The item's name under the picture and the number of its children in the count badge.
    void SetName(QString const& name);
    void SetCount(int count);
    QLabel* GetNameView() const { return m_nameView; }
    QLabel* GetCountLabel() const { return m_countLabel; }

public slots:
    void OnBeforeDataChanged(ModelPreviewRoles role);
    void OnAfterDataChanged(ModelPreviewRoles role);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Shows the item's name and asks in the background for the number of its children.
    void ShowNameAndChildrenCount(DataModel const& item);
    // False while the grid model changes its selection: subclasses keep their thumbnails then.
    bool m_previewRefresh = true;

private:
    void Build();
    void SetTileControlFlags(std::uint32_t flags);
    std::uint32_t FlagsFor(bool hovered, bool selected) const;
    void OnClicked(bool checked);
    void OnHoverChanged(bool hovered);
    void UiSetHovered(bool hovered);

    Sorvent::ToolButtonWithImage* m_imageBtn = nullptr;
    QLabel* m_selectedLabel = nullptr;
    QLabel* m_qualityStar = nullptr;
    ElidedLabel* m_photoNameLabel = nullptr;
    QLabel* m_nameView = nullptr;
    QLabel* m_countLabel = nullptr;
    std::unique_ptr<DataSourceRequester> m_countRequester;
    QTimer m_clickTimer;
    bool m_clickPending = false;
    bool m_photoNameShown = false;
    TileSettings const m_settings;
    std::uint32_t m_flags = 0;
};

} // namespace Kelvor::Brisken
