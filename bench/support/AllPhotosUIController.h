/*
 * Stands in for the user interface with fixed answers: it has no fields, ignores notifications and
 * gives null for each object it is asked for, so code driven through it must do without a file
 * watcher, selecter, model factory or central widget.
 */
#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/IUIController.h"

#include "SorventUtil/IToolTipProvider.h"

namespace Kelvor::Brisken::Bench {

// All photos on screen, as the screen state machine reports it to the controller, and nothing else.
class AllPhotosUIController : public IUIController {
public:
    IFileWatcher* GetFileWatcher() const override { return nullptr; }
    bool WasNewPhotoAddedForAlbum() const override { return false; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const&) override {}
    int GetSelectedFavoriteState() const override { return 0; }
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return nullptr; }
    // The provider arrives as an owned pointer, so it is deleted although no tip is shown; just
    // ignoring it would leak it.
    void ShowToolTip(Sorvent::IToolTipProvider* provider) const override { delete provider; }
    QWidget* GetCentralWidget() const override { return nullptr; }
    BriskenState GetCurrentState() const override { return BriskenState::ViewAllPhoto; }
    BriskenState GetPreviousState() const override { return BriskenState::Default; }
    BriskenState GetEmptyTargetState() const override { return BriskenState::Default; }
    ISelecter* GetSelecter() override { return nullptr; }
    IModelFactory* GetModelFactory() override { return nullptr; }
};

} // namespace Kelvor::Brisken::Bench
