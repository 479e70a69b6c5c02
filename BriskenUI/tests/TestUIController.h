/*
 * Answers the controller's questions from public fields that a test sets beforehand, and keeps
 * what two of the calls bring in, forgotten photo ids and toasts, for the test to read back.
 * Fields can be changed between calls, since the getters read them anew.
 */
#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/UI/Dialogs/DialogFactory.h"

#include "BriskenInt/IUIController.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QString>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Test {

// The screen state machine as far as the controller's tests need it: a fixed screen, an optional
// statistics sink and file watcher.
class TestUIController : public IUIController {
public:
    IFileWatcher* GetFileWatcher() const override { return watcher; }
    bool WasNewPhotoAddedForAlbum() const override { return buildingAlbum; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const& ids) override
    {
        // Ids add up over calls, in order and with duplicates: {a, b} followed by {b} leaves a, b,
        // b.
        forgottenForAlbum.insert(forgottenForAlbum.end(), ids.begin(), ids.end());
    }
    int GetSelectedFavoriteState() const override { return 0; }
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return sink; }
    // Takes ownership although the method is const, which is why the vector is mutable. A provider
    // must come from new and be passed once; a second pass would delete it twice.
    void ShowToolTip(Sorvent::IToolTipProvider* provider) const override { toasts.emplace_back(provider); }
    QWidget* GetCentralWidget() const override { return nullptr; }
    BriskenState GetCurrentState() const override { return state; }
    BriskenState GetPreviousState() const override { return previous; }
    BriskenState GetEmptyTargetState() const override { return emptyTarget; }
    ISelecter* GetSelecter() override { return selecter; }
    IModelFactory* GetModelFactory() override { return nullptr; }
    IDialogFactory* GetDialogFactory() override { return &dialogs; }

    // The raw pointers are borrowed: the test keeps their objects alive, and null is handed on as
    // it is.
    IFileWatcher* watcher = nullptr;
    ISelecter* selecter = nullptr;
    Crestal::IStatisticsEventHandler* sink = nullptr;
    BriskenState state = BriskenState::ViewAllPhoto;
    BriskenState emptyTarget = BriskenState::Default;
    BriskenState previous = BriskenState::Default;
    bool buildingAlbum = false;
    std::vector<QString> forgottenForAlbum;
    DialogFactory dialogs;
    // The toasts shown, owned as the toast display owns them.
    mutable std::vector<std::unique_ptr<Sorvent::IToolTipProvider>> toasts;
};

} // namespace Kelvor::Brisken::Test
