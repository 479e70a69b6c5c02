/*
 * Declares the concrete dialogs behind the factory interface. The class holds no state of its own,
 * so each call stands alone and gets its models, data source and parent from the caller.
 */
#pragma once

#include "BriskenUI/Engine/Application/IDialogFactory.h"

namespace Kelvor::Brisken {

// The application controller's dialogs as the views show them.
class DialogFactory : public IDialogFactory {
public:
    // Three outcomes: an id, an empty string when there are no albums, or nullopt on cancel.
    std::optional<QString> ChooseAlbum(IModelFactory& models, QWidget* parent) override;
    // The answer arrives through `accept`, which also gets the position for a tool tip; there is
    // no return value to wait for.
    void AskName(QString const& title, QString const& ok, QString const& cancel, QWidget* parent,
                 std::function<bool(QString const& name, QPoint toolTipPosition)> accept,
                 std::function<void()> cancelled) override;
    std::optional<QString> AskAlbumName(DataModel const& album, QWidget* parent) override;
    void ShowDataInfo(DataModel const& item, QWidget* parent) override;
    std::optional<FoundFile> FindLostFile(LaunchMode mode, IDataSource& dataSource, IModelFactory& models,
                                          FileFinder& finder, DataModel const& lost, QWidget* parent) override;
    // Blocks until the dialog closes; `finished` has run by then.
    void ShowDuplicates(QWidget* parent, DuplicateSearch const& search, std::function<void()> finished) override;
    std::optional<TagsToAdd> ChooseTagsToAdd(IModelFactory& models, QWidget* parent) override;
    std::optional<std::vector<QString>> ChooseTagsToRemove(std::vector<QString>&& tagIds, IModelFactory& models,
                                                           QWidget* parent) override;
    std::optional<NewTag> AskNewTag(IModelFactory& models, INameValidator* validator, QWidget* parent) override;
    std::optional<QString> ChooseIcon(IModelFactory& models, QString const& currentIconPath, QString const& titleText,
                                      QString const& windowTitle, QWidget* parent) override;
};

} // namespace Kelvor::Brisken
