#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Tiles/TileButtonBase.h"
#include "BriskenUI/UI/Tiles/TileSettings.h"

#include <QTimer>

#include <memory>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace Kelvor::Sorvent {
class ToolButtonWithImage;
}

namespace Kelvor::Brisken {

class ElidedLabel;
class ElidedLabelWithExtention;

// The picture tile: a checkable image button carrying the selection mark, the photo name and the
// quality star, each shown by the tile's flag word for its hovered and selected state.
class TileImageButton : public TileButtonBase, public DataSourceRequester {
    Q_OBJECT
public:
    static constexpr int CLICK_INTERVAL_MS = 280;
    static constexpr int MAX_COUNT = 9999;
    static constexpr char const* MAX_COUNT_STRING = "9999+";

    TileImageButton(int index, TileSettings const& settings, QWidget* parent);
    ~TileImageButton() override;

    void SetData(DataModel const& data) override;
    void Recycle() override;
    void SetSelected(bool selected) override;
    void SetQualityStar(bool shown) override;
    void UiSetSelected(bool selected) override;
    void UiSetHovered(bool hovered) override;
    bool CheckSelected() const override;
    bool CheckFavotite() const override;
    void OnRenameModeActivated() override;
    void OnRenameModeDeactivated() override;
    void Rename(QString const& name) override;
    void SetDaysLeft(int days) override;
    void SetFavorite(bool favorite);
    void UpdateDaysLeft();
    bool NeedShowFavouriteBtn(std::uint32_t flags) const;
    bool IsRenameMode() const;

    void SetPhotoName();
    int PhotoNameRoom() const;
    std::uint32_t GetTileControlFlags() const { return m_flags; }
    Sorvent::ToolButtonWithImage* GetImageButton() const { return m_imageBtn; }
    bool IsPhotoNameShown() const { return m_photoNameShown; }
    QString GetShownPhotoName() const;
    // The item's name under the picture and the number of its children in the count badge.
    void SetName(QString const& name);
    void SetCount(int count);
    QLabel* GetNameView() const { return m_nameView; }
    QLabel* GetCountLabel() const { return m_countLabel; }
    QLabel* GetDaysLeftLabel() const { return m_daysLeftLabel; }
    QLineEdit* GetNameEdit() const { return m_nameEdit; }
    QToolButton* GetDeleteButton() const { return m_deleteButton; }
    QToolButton* GetFavoriteButton() const { return m_favoriteButton; }

public slots:
    void OnArchiveStorageDurationChanged(int oldDays, int newDays);
    void OnShowPhotoNameChanged();
    void OnBeforeDataChanged(ModelPreviewRoles role);
    void OnAfterDataChanged(ModelPreviewRoles role);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Shows the item's name and asks in the background for the number of its children.
    void ShowNameAndChildrenCount(DataModel const& item);
    // False while the grid model changes its selection: subclasses keep their thumbnails then.
    bool m_previewRefresh = true;

private:
    void Build();
    void BuildBadges();
    void BuildNameEditor(QVBoxLayout* layout);
    void RetranslateUi();
    void SetTileControlFlags(std::uint32_t flags);
    std::uint32_t FlagsFor(bool hovered, bool selected) const;
    void OnClicked(bool checked);
    void OnHoverChanged(bool hovered);

    Sorvent::ToolButtonWithImage* m_imageBtn = nullptr;
    QLabel* m_selectedLabel = nullptr;
    QLabel* m_qualityStar = nullptr;
    ElidedLabelWithExtention* m_photoNameLabel = nullptr;
    QLabel* m_nameView = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_daysLeftLabel = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QToolButton* m_favoriteButton = nullptr;
    QStackedWidget* m_nameStack = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    std::unique_ptr<DataSourceRequester> m_countRequester;
    QTimer m_clickTimer;
    bool m_clickPending = false;
    bool m_photoNameShown = false;
    bool m_daysLeft = false;
    TileSettings const m_settings;
    std::uint32_t m_flags = 0;
};

} // namespace Kelvor::Brisken
