// The tags section of the navigation tree on the generated catalogue of 100 000 photos with 1 000 tags:
// a reload of the section until every row is shown with its children count, answered by the real
// background data-source worker.

#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"

#include "BriskenUI/Engine/Application/TreeItemSettings.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequestManager.h"
#include "BriskenUI/Model/ModelTree.h"
#include "BriskenUI/UI/Tree/TreeViewPage.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/IUIController.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace Kelvor::Brisken::Bench {
namespace {

// The total, counting the tags the generator already wrote: AddTags creates only the indexes from
// TAGS up to 999.
constexpr int TREE_TAGS = 1000;
// Applies to one wait, not to the whole run, so an answer that never comes ends in an error
// instead of a hang.
constexpr qint64 ANSWER_LIMIT_MS = 60000;

// The screen state machine as far as the tree page needs it: nothing.
class NoUIController : public IUIController {
public:
    IFileWatcher* GetFileWatcher() const override { return nullptr; }
    bool WasNewPhotoAddedForAlbum() const override { return false; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const&) override {}
    int GetSelectedFavoriteState() const override { return 0; }
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return nullptr; }
    void ShowToolTip(Sorvent::IToolTipProvider*) const override {}
    QWidget* GetCentralWidget() const override { return nullptr; }
    BriskenState GetCurrentState() const override { return {}; }
    BriskenState GetPreviousState() const override { return {}; }
    BriskenState GetEmptyTargetState() const override { return {}; }
    ISelecter* GetSelecter() override { return nullptr; }
    IModelFactory* GetModelFactory() override { return nullptr; }
};

// Tags beyond the generator's own, each with its photos and albums folders, written as the generator writes.
void AddTags(Catalogue& catalogue)
{
    auto transaction = catalogue.connection->StartTransaction("bench: tree tags");
    auto data = transaction->Write(DatabaseArtifact::InsertToDataTable);
    auto child = transaction->Write(DatabaseArtifact::InsertToChildTable);
    // Starting at TAGS keeps the new ids clear of the tags the generator numbered from its own
    // range.
    for (int t = TAGS; t < TREE_TAGS; ++t) {
        // Three rows a tag: the tag under 't' and its two folders under 'p' and 'q'. For t = 999
        // the names are "Tag 999 1", "Tag 999 2" and "Tag 999 1" again, so the tag and its 'q'
        // folder differ by id, not by name.
        for (auto const& [id, type] :
             {std::make_pair(Id('t', t), 1), std::make_pair(Id('p', t), 2), std::make_pair(Id('q', t), 1)})
            data->Exec({{":id", id},
                        {":name", QString("Tag %1 %2").arg(t).arg(type)},
                        {":type", type},
                        {":path", QVariant(QVariant::String)},
                        {":date_time", QVariant(QVariant::DateTime)},
                        {":file_size", 0},
                        {":geo_id", QVariant(QVariant::ULongLong)}});
        // The links make the tree: the tags root holds the tag, and the tag holds its two folders,
        // which are the children to be counted. The tag with t = 999 gets num 1009.
        child->Exec({{":id", SystemID::Tags}, {":child", Id('t', t)}, {":num", t + 10}});
        child->Exec({{":id", Id('t', t)}, {":child", Id('p', t)}, {":num", 1}});
        child->Exec({{":id", Id('t', t)}, {":child", Id('q', t)}, {":num", 2}});
    }
    // Both writers came from this transaction, so they are released before it is committed.
    data.reset();
    child.reset();
    transaction->Commit();
}

// Members are destroyed in reverse order, so the page goes before the controller and the model it
// was given. The signal handler captures this, so a Tree must stay at its address.
struct Tree {
    Catalogue catalogue;
    std::shared_ptr<IDataSource> source;
    QObject owner;
    std::unique_ptr<ModelTree> section;
    NoUIController ui;
    std::unique_ptr<TreeViewPage> page;
    // Counts signals, not rows: WaitForCounts relies on the model sending one decoration-only
    // change for each row.
    int counted = 0;

    Tree()
    {
        // The tags go in through the generator's connection, so this comes before that connection
        // is dropped and the catalogue is opened again for the measured source.
        AddTags(catalogue);
        catalogue.source.reset();
        catalogue.connection.reset();
        source = MetaDataSource::Create(catalogue.Open(), catalogue.handler);
        source->SetLocale("en_US");
        DataSourceRequestManager::Create(source, &owner);
        TreeItemSettings settings;
        settings.id = SystemID::Tags;
        settings.isEditable = true;
        settings.needToViewNumber = true;
        section = std::make_unique<ModelTree>(source, settings, nullptr);
        // Connected before the page is shown, so that no early answer is missed. A change with the
        // roles {DecorationRole} adds one; an empty list, or one that also names another role,
        // adds nothing.
        QObject::connect(section.get(), &QAbstractItemModel::dataChanged,
                         [this](QModelIndex const&, QModelIndex const&, QVector<int> const& roles) {
                             if (roles.size() == 1 && roles.front() == Qt::DecorationRole)
                                 ++counted;
                         });
        page = std::make_unique<TreeViewPage>(nullptr);
        page->SetModels(ui, {section.get()});
        page->resize(322, 900);
        page->show();
        QCoreApplication::processEvents();
    }

    // Until every row's count has come back and been painted.
    bool WaitForCounts()
    {
        // The row count is read again on each turn. A section without rows passes at once, since 0
        // < 0 is false, so the rows must be in the model before the wait begins.
        QElapsedTimer limit;
        limit.start();
        while (counted < section->rowCount()) {
            if (limit.elapsed() > ANSWER_LIMIT_MS)
                return false;
            // The 10 ms bound brings control back to check the count and the time limit.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        // One more turn handles the repaints that the last signal queued, which keeps them inside
        // the measured time.
        QCoreApplication::processEvents();
        return true;
    }
};

// Built on the first call, which needs a running QApplication because the constructor makes a
// widget.
Tree& Shared()
{
    static Tree tree;
    return tree;
}

void BM_ReloadTagsSectionWithCounts(benchmark::State& state)
{
    Tree& tree = Shared();
    // Lets the constructor's first load finish, so that its late signals are not taken for answers
    // to the first measured reload.
    tree.WaitForCounts();
    ResetPeak();
    for (auto _ : state) {
        // Zeroed before Setup, because a signal raised during Setup would otherwise be wiped out.
        tree.counted = 0;
        tree.section->Setup();
        if (!tree.WaitForCounts())
            state.SkipWithError("children counts did not arrive");
    }
    state.counters["rows"] = tree.section->rowCount();
    state.counters["peak_MiB"] = PeakMiB();
}

} // namespace
} // namespace Kelvor::Brisken::Bench

// Each repetition times a single reload on the same shared tree, and Least adds the smallest of
// the five times to the statistics.
BENCHMARK(Kelvor::Brisken::Bench::BM_ReloadTagsSectionWithCounts)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor;
    using namespace Kelvor::Brisken::Bench;
    return RunInterfaceBenchmarks(
        argc, argv, [] { Shared(); },
        [] {
            // The static Tree itself lasts until the process exits, so its parts are taken down
            // here: the page first, as it shows the section, then the model, then the objects
            // under owner.
            Shared().page.reset();
            Shared().section.reset();
            qDeleteAll(Shared().owner.children());
        });
}
