#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IFileFinderHandler.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include "Trivane/IProgressController.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QAbstractListModel;
class QObject;
class QWidget;

namespace Kelvor::Brisken {

class FileFinder;
class IDataSource;
class IModelFactory;
class INameValidator;

// Shows the dialogs that the application controller asks the user with, and hands back what the user
// chose; each call returns once its dialog is closed and gone, unless it says otherwise. The views
// implement it; the controller reaches it through its user-interface controller.
class IDialogFactory {
public:
    // Tags created in a dialog: id -> (name, icon path).
    using NewTags = std::map<QString, std::pair<QString, QString>>;
    struct TagsToAdd {
        std::vector<QString> selected;
        NewTags created;
    };
    struct NewTag {
        QString name;
        QString icon;
    };
    struct FoundFile {
        IFileFinderHandler::Found found;
        bool browsed = false; // picked by hand
    };
    // Hands a dialog the duplicate groups; false when the dialog is gone and the groups are dropped.
    using DuplicateGroupsTaker = std::function<bool(std::vector<QAbstractListModel*>&& models)>;
    // Starts the duplicate search with the dialog's progress controller and the dialog as the owner of
    // the groups' models.
    using DuplicateSearch =
        std::function<void(SP<Core::IProgressController> const& progress, QObject* owner, DuplicateGroupsTaker take)>;

    virtual ~IDialogFactory() = default;

    // The album to add photos to; nothing when the user cancels, and the empty id when there is no
    // album yet (nothing is shown then) or none was chosen.
    virtual std::optional<QString> ChooseAlbum(IModelFactory& models, QWidget* parent) = 0;
    // Asks for a name without waiting for the answer: `accept` gets the name and where a tool tip
    // about it belongs, and returns false to keep the dialog open; `cancelled` runs on Cancel.
    virtual void AskName(QString const& title, QString const& ok, QString const& cancel, QWidget* parent,
                         std::function<bool(QString const& name, QPoint toolTipPosition)> accept,
                         std::function<void()> cancelled) = 0;
    // The album's information with its name to edit; the name as it was accepted, nothing on Cancel.
    virtual std::optional<QString> AskAlbumName(DataModel const& album, QWidget* parent) = 0;
    virtual void ShowDataInfo(DataModel const& item, QWidget* parent) = 0;
    // Searches for the file of the lost photo; the file chosen, nothing on Cancel.
    virtual std::optional<FoundFile> FindLostFile(LaunchMode mode, IDataSource& dataSource, IModelFactory& models,
                                                  FileFinder& finder, DataModel const& lost, QWidget* parent) = 0;
    // The duplicate groups that `search` finds; `finished` runs as the dialog closes.
    virtual void ShowDuplicates(QWidget* parent, DuplicateSearch const& search, std::function<void()> finished) = 0;
    // The tags to put on photos and the tags created meanwhile; nothing on Cancel.
    virtual std::optional<TagsToAdd> ChooseTagsToAdd(IModelFactory& models, QWidget* parent) = 0;
    // Which of the tags to take off; nothing on Cancel.
    virtual std::optional<std::vector<QString>> ChooseTagsToRemove(std::vector<QString>&& tagIds, IModelFactory& models,
                                                                   QWidget* parent) = 0;
    virtual std::optional<NewTag> AskNewTag(IModelFactory& models, INameValidator* validator, QWidget* parent) = 0;
    // The icon chosen in place of `currentIconPath`; nothing on Cancel.
    virtual std::optional<QString> ChooseIcon(IModelFactory& models, QString const& currentIconPath,
                                              QString const& titleText, QString const& windowTitle,
                                              QWidget* parent) = 0;
};

} // namespace Kelvor::Brisken
