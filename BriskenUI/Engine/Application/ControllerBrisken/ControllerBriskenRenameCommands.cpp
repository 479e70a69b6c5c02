#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include "BriskenRename/Rename.h"
#include "BriskenRename/RenameDialog.h"

#include "BriskenUtil/Statistics.h"
#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/OffThreadRunner.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Quolm/Application.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

#include <QFileInfo>

#include <cstdint>
#include <map>

namespace Kelvor::Brisken {
namespace {

// Catalogue writes of a rename run are committed after this many items, so that no transaction
// is held across a long run on the worker.
constexpr std::size_t RENAME_WRITES_PER_TRANSACTION = 100;

ControllerBrisken::RenameDialogRunner& DialogRunner()
{
    static ControllerBrisken::RenameDialogRunner runner;
    return runner;
}

// The transaction the rename engine holds for a run. The writes go into short inner transactions
// that are opened on demand and committed every RENAME_WRITES_PER_TRANSACTION items.
class ChunkedTransaction : public Ambrel::ISQLTransaction {
public:
    explicit ChunkedTransaction(ITransactionManager& manager) : m_manager(manager) {}

    ~ChunkedTransaction() override = default;

    std::unique_ptr<Ambrel::ISQLWriter> Write(QString const& statement) override { return Open().Write(statement); }

    void Commit() override
    {
        if (m_inner)
            m_inner->Commit();
        m_inner.reset();
        m_writes = 0;
    }

    void Rollback() override
    {
        if (m_inner)
            m_inner->Rollback();
        m_inner.reset();
        m_writes = 0;
    }

    // Runs one item's write inside the current short transaction. After a run failed, every item has
    // a transaction of its own, so that the failure of one loses no other's row.
    template <class Step>
    void Item(Step&& step)
    {
        Open();
        try {
            step();
        } catch (...) {
            Rollback();
            throw;
        }
        if (++m_writes >= (m_oneByOne ? 1 : RENAME_WRITES_PER_TRANSACTION))
            Commit();
    }

    // Runs the writes of a run of items in a transaction of their own: all of them or none.
    template <class Step>
    void Run(Step&& step)
    {
        Commit();
        Open();
        try {
            step();
        } catch (...) {
            Rollback();
            m_oneByOne = true;
            throw;
        }
        Commit();
    }

private:
    Ambrel::ISQLTransaction& Open()
    {
        if (!m_inner)
            m_inner = m_manager.Start("Rename");
        return *m_inner;
    }

    ITransactionManager& m_manager;
    std::unique_ptr<Ambrel::ISQLTransaction> m_inner;
    std::size_t m_writes = 0;
    bool m_oneByOne = false;
};

// Every file of a large batch is opened for the check, so that one runs off the GUI thread.
bool CheckRenameAvailable(DataModels const& items)
{
    auto const mode = Util::FolderWritable | Util::FileWritable;
    if (items.size() <= RENAME_DIRECT_LIMIT)
        return Util::CheckSaveAvailableDialog(items, mode);
    std::pair<Util::CheckSaveAvailableMode, QString> result;
    Util::OffThreadRunner::Run([&] { result = Util::CheckSaveAvailable(items, mode); });
    if (result.first == Util::None)
        return true;
    Util::ShowWarningBox(Util::AlertBox::Question, result.second, QMessageBox::Ok);
    return false;
}

// The place of every item as its row holds it. The records handed over may come from a read that
// gives no place (as the item reads do); the rename writes the place it is given, so it is given the
// stored one. The rows of a large batch are read off the GUI thread.
std::map<QString, std::uint64_t> StoredPlaces(IDataSource const& source, DataModels const& items)
{
    std::map<QString, std::uint64_t> places;
    auto const read = [&] {
        for (auto const& row : source.GetDataByPath(items))
            places[row.id] = row.geo.geo_id;
    };
    if (items.size() <= RENAME_DIRECT_LIMIT)
        read();
    else
        Util::OffThreadRunner::Run(read);
    return places;
}

} // namespace

void ControllerBrisken::SetRenameDialogRunner(RenameDialogRunner runner)
{
    DialogRunner() = std::move(runner);
}

void ControllerBrisken::OnRenameSelectedData(LaunchMode mode)
{
    OnRenameData(mode, GetSelectedData(true));
}

void ControllerBrisken::OnRenameData(LaunchMode mode, DataModels const& items)
{
    if (items.empty())
        return;
    if (!CheckRenameAvailable(items))
        return;
    // The controller hears this on the bus too and drops the cached images there, once.
    emit beforeDataUpdated(items);

    auto const places = StoredPlaces(*m_impl->dataSource, items);
    std::vector<RenameItem> renames;
    renames.reserve(items.size());
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        auto const stored = places.find(item->id);
        auto const place = stored == places.end() ? item->geo.geo_id : stored->second;
        renames.push_back({item->id.toStdString(), item->path, item->date_time, place});
    }

    auto const& first = items.front();
    RenameDialog dialog(App::Application::GetMainWindow(), first.path.filename().toQString(), first.date_time);
    bool const accepted = DialogRunner() ? DialogRunner()(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted)
        return;
    // The first rename from a panel button also shows the image-processing tour; the accepted rename
    // goes ahead all the same.
    if (mode != LaunchMode::ContextMenu)
        DemoInfoProvider().ShowDemo(DemoInfoProvider::DemoTypes::IMAGE_PROCESSING, DemoInfoProvider::StartMode::AtOnce);

    auto const& settings = dialog.GetRenameSettings();
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_RENAME_ITEMS,
                   UpdateStat(settings.GetMode(), UpdateStat(first.type, UpdateStat(mode, items.size(), {}))));
    try {
        Rename(m_impl->uiController.GetCentralWidget(), std::move(renames), settings, *this, *m_impl->undo,
               m_impl->FileLocker(), m_impl->renameJournal.get());
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot rename: " << DescriptionOrDefault(e);
        Util::ShowWarningBox(
            Util::AlertBox::Warning,
            QObject::tr("The rename could not be completed: %1").arg(QString::fromStdString(DescriptionOrDefault(e))),
            QMessageBox::Ok);
    }
}

std::unique_ptr<Ambrel::ISQLTransaction> ControllerBrisken::RenameStart()
{
    return std::make_unique<ChunkedTransaction>(*m_impl->dataSource);
}

// The record is read back so that its taken date stays exactly as stored. The read carries no place,
// so the place is the one the item was given. An empty record: the photo has no row.
DataModel ControllerBrisken::RenamedRecord(RenameItem const& item) const
{
    auto record = m_impl->dataSource->GetData(QString::fromStdString(item.id));
    if (record.id.isEmpty())
        return record;
    record.name = item.path.stem().toQString();
    record.path = item.path;
    record.geo = DataModel::GeoInfo(item.geoPlaceId, QString(), QString());
    if (item.path.exists())
        record.file_size = item.path.file_size();
    return record;
}

void ControllerBrisken::RenameProcess(Ambrel::ISQLTransaction& transaction, RenameItem const& item, bool failed)
{
    if (failed)
        return;
    auto* chunked = dynamic_cast<ChunkedTransaction*>(&transaction);
    auto write = [this, &item] {
        auto const record = RenamedRecord(item);
        if (!record.id.isEmpty())
            m_impl->dataSource->UpdateData({record});
    };
    if (chunked)
        chunked->Item(write);
    else
        write();
}

// One statement for the rows of the run, rather than one per photo.
bool ControllerBrisken::RenameProcessRun(Ambrel::ISQLTransaction& transaction, std::vector<RenameItem> const& items)
{
    auto* chunked = dynamic_cast<ChunkedTransaction*>(&transaction);
    if (!chunked)
        return false;
    chunked->Run([this, &items] {
        DataModels records;
        records.reserve(items.size());
        for (auto const& item : items) {
            auto record = RenamedRecord(item);
            if (!record.id.isEmpty())
                records.push_back(std::move(record));
        }
        if (!records.empty())
            m_impl->dataSource->UpdateData(records);
    });
    return true;
}

ioPath ControllerBrisken::RenameRowPath(std::string const& id)
{
    // A photo deleted since the journal was written has no row to follow its file.
    try {
        auto const record = m_impl->dataSource->GetData(QString::fromStdString(id));
        return record.id.isEmpty() ? ioPath() : record.path;
    } catch (DataSourceNoDataException const&) {
        return {};
    }
}

void ControllerBrisken::RenameFinish(Ambrel::ISQLTransaction& transaction)
{
    transaction.Commit();
}

void ControllerBrisken::RenameDone(std::size_t, std::size_t renamed)
{
    if (IsSearchState(m_impl->uiController.GetCurrentState())) {
        UnselectAll({});
        if (m_impl->previewModel)
            emit dataWasSelected(PreviewData(RoleSelectedCount).toInt());
    }
    auto const type = PreviewData(RoleItemType);
    if (type.isValid() && type.toInt() == static_cast<int>(ItemType::Photo))
        ShowNotification(NotificationType::Renamed, ItemType::Photo, {}, renamed);
    RefreshModelPreview();
}

} // namespace Kelvor::Brisken
