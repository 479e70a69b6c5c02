#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/CheckStateReason.h"
#include "BriskenUI/Engine/Application/IDataInfoProvider.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IUndo.h"

#include "DataBase/IDataBaseConnection.h"

#include "Velmora/RefCount.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

class IUIController;

// The non-visual controller behind the workspace: it opens the catalogue, owns its back end and
// carries out the catalogue commands of the user interface.
class ControllerBrisken : public QObject, public IDataInfoProvider, private ISourceEventHandler {
    Q_OBJECT
public:
    // Opens the catalogue; throws what opening it throws.
    ControllerBrisken(IUIController& uiController, QObject* parent);
    ~ControllerBrisken() override;

    // The second half of the back end: undo journal, routing data source, settings store, start clean-up.
    void CreateSource();
    void CreateDataSource(SP<Ambrel::IDataBaseConnection> const& connection);

    QString GetDataName(QString const& id) const override;
    int GetDataType(QString const& id) const override;
    int GetDataCountElement(QString const& id) const override;
    bool IsTag(QString const& id) const override;

    // Whether files may be dropped on the item: albums only.
    bool NeedDragAndDrop(QString const& id) const;
    bool CheckTagIsChildOf(QString const& tagId, QString const& parentId) const;
    QString GetSourceConstant(QString const& key) const;
    void SetSourceConstant(QString const& key, QString const& value);
    // Gives new records the parent links of the catalogue item of an existing file.
    void CopyArtifacts(QString const& sourcePath, DataModels const& targets) const;
    bool HasChildren(QString const& id) const;
    DataModel GetParent(QString const& id) const;
    DataModels GetChildren(QString const& id) const;
    std::vector<QString> GetAllShownDemo();
    void SetDemoShowed(QString const& name);
    void RefreshCash() const;
    void CreateLastImportEventAlbums();

public slots:
    void OnGetUndo(SP<IUndo>& undo);

signals:
    void dataUpdated(CheckStateReason reason, BriskenState current, BriskenState emptyTarget,
                     std::vector<QString> const& ids) const;

private:
    struct Impl;

    bool CheckDataAdd(unsigned long total, unsigned long present, unsigned long archived,
                      unsigned long purged) const override;
    void OnDataToParentAdded(QString const& parentId, DataModels const& added, DataModels const& restored) override;
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const& items) override;

    void SetupConnect();
    void RecordAddedItems(QString const& parentId, DataModels const& added, DataModels const& restored);

    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
