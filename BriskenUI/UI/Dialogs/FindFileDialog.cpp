#include "BriskenUI/UI/Dialogs/FindFileDialog.h"

#include "ui_FindFileDialog.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/Application/SearchThreadKeeper.h"
#include "BriskenUI/Engine/AsyncRequestManager/FileFinder.h"
#include "BriskenUI/UI/Dialogs/FindFileDialogProgress.h"
#include "BriskenUI/UI/Dialogs/HoverFixItemDelegate.h"
#include "BriskenUtil/UI/DialogKeys.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/FunctorExecutionForwarder.h"
#include "Oskelt/WidgetStyle.h"

#include "SorventUtil/ChooseFileFromFilesystem.h"
#include "SorventUtil/ProgressController.h"
#include "SorventUtil/StyleAlertBox.h"
#include "SorventUtil/TranslucentWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <future>
#include <mutex>

namespace Kelvor::Brisken {
namespace {

int const ROLE_APPEND_PATH = Qt::UserRole;
int const ROLE_RESET_PATHS = Qt::UserRole + 1;
int const ROLE_THUMBNAIL_SIZE = Qt::UserRole + 3;

// The search thread's way to the dialog: the finder calls it, and it passes the call on only while
// the dialog is attached. It lives as long as the thread, which may outlive the dialog.
class SearchLink : public IFileFinderHandler {
public:
    explicit SearchLink(IFileFinderHandler* target) : m_target(target) {}

    void HandleFound(Found const& found) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_target)
            m_target->HandleFound(found);
    }

    void HandleFinished(std::vector<Found> const& found) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_target)
            m_target->HandleFinished(found);
    }

    // Waits for a call in progress, so the dialog is never used after this returns.
    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_target = nullptr;
    }

private:
    std::mutex m_mutex;
    IFileFinderHandler* m_target;
};

} // namespace

class FindFileDialog::Impl {
public:
    Impl(FileFinder& finder, DataModel const& lost, SP<Sorvent::ProgressController> const& progress,
         IFileFinderHandler* dialog)
        : m_finder(finder), m_lost(lost), m_link(std::make_shared<SearchLink>(dialog)),
          m_done(std::make_shared<std::atomic<bool>>(false))
    {
        progress->SetMaximum(100);
        m_finder.SetProgressController(progress);
        m_finder.RegisterEventHandler(m_link.get());
        auto started = m_started.get_future();
        m_thread = std::thread([this, &finder, link = m_link, done = m_done, progress,
                                lost = FileFinder::Lost{lost.path, lost.file_size}] {
            m_started.set_value();
            auto const found = finder.Find(lost);
            (void)found;
            // The link and the controller die with the thread when the dialog is already gone.
            done->store(true);
        });
        started.wait();
    }

    ~Impl()
    {
        m_finder.UnregisterEventHandler(m_link.get());
        m_link->Detach();
        m_finder.SetProgressController({});
        SearchThreadKeeper::Adopt(std::move(m_thread), m_done);
    }

private:
    FileFinder& m_finder;
    DataModel m_lost;
    std::promise<void> m_started;
    std::shared_ptr<SearchLink> m_link;
    std::shared_ptr<std::atomic<bool>> m_done;
    std::thread m_thread;
};

FindFileDialog::FindFileDialog(LaunchMode mode, IDataSource& dataSource, IModelFactory& factory, FileFinder& finder,
                               DataModel const& lost, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::FindFileDialog>()), m_mode(mode),
      m_dataSource(dataSource), m_finder(finder), m_lost(lost),
      m_forwarder(std::make_unique<Util::FunctorExecutionForwarder>()),
      m_progress(Sorvent::ProgressController::Create(this))
{
    IModelFactory::Initialaizer init;
    init.parent = this;
    auto models = factory.CreateModel(IModelFactory::FindSimplePreview, init);
    if (!models.empty())
        m_model = models.front();
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Sorvent::TranslucentWindow::Apply(this);
    m_ui->listView->viewport()->setAttribute(Qt::WA_Hover);
    m_ui->listView->setItemDelegate(new HoverFixItemDelegate(m_ui->listView));
    if (m_model) {
        m_model->setData(QModelIndex(), m_ui->listView->iconSize(), ROLE_THUMBNAIL_SIZE);
        m_ui->listView->setModel(m_model);
        connect(m_ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](QItemSelection const& selected, QItemSelection const&) {
                    m_ui->btnChoose->setVisible(!selected.isEmpty());
                });
    }
    connect(m_ui->listView, &QListView::doubleClicked, this, &FindFileDialog::OnChoose);
    connect(m_ui->btnChoose, &QToolButton::clicked, this, &FindFileDialog::OnChoose);
    connect(m_ui->btnSelect, &QToolButton::clicked, this, &FindFileDialog::OnBrowseClicked);
    connect(m_ui->btnCancel, &QToolButton::clicked, this, &FindFileDialog::OnCancelClicked);
    m_search = std::make_unique<Impl>(m_finder, m_lost, m_progress, this);
    m_ui->btnSelect->hide();
    m_ui->btnChoose->hide();
    m_ui->labelDblClick->setText(tr("Double click to select"));
    m_ui->labelDblClick->hide();
    Util::RemoveMacFocusBorder(m_ui->listView);
}

FindFileDialog::~FindFileDialog()
{
    StopSearching();
    m_search.reset();
    m_progress->DetachProgressBar();
    m_panel.reset();
    m_forwarder.reset();
}

int FindFileDialog::exec()
{
    adjustSize();
    updateGeometry();
    if (auto* owner = parentWidget())
        move(owner->mapToGlobal(QPoint(owner->width() / 2 - width() / 2, owner->height() / 2 - height() / 2)));
    return QDialog::exec();
}

void FindFileDialog::OnStarted()
{
    m_panel = std::make_unique<FindFileDialogProgress>(m_ui->listView);
    m_panel->setMinimumSize(m_ui->listView->size());
    m_panel->setMaximumSize(m_ui->listView->size());
    m_panel->setFocusPolicy(Qt::NoFocus);
    m_panel->show();
    m_ui->labelFound->clear();
}

void FindFileDialog::OnFinished(int)
{
    m_panel.reset();
    m_ui->btnSelect->show();
    UpdateFoundState();
}

void FindFileDialog::SetValue(int)
{}

SP<Core::IProgressController> FindFileDialog::GetProgressController() const
{
    return m_progress;
}

void FindFileDialog::HandleFound(Found const& found)
{
    m_forwarder->Forward([this, found] { AddCandidate(found); });
}

void FindFileDialog::HandleFinished(std::vector<Found> const& found)
{
    if (found.empty())
        return;
    m_forwarder->Forward([this, found] { SetCandidates(found); });
}

void FindFileDialog::AddCandidate(Found const& found)
{
    m_candidates.push_back(found);
    if (m_model)
        m_model->setData(QModelIndex(), QVariant::fromValue(found.path), ROLE_APPEND_PATH);
    UpdateFoundState();
}

void FindFileDialog::SetCandidates(std::vector<Found> const& found)
{
    m_candidates = found;
    std::vector<ioPath> paths;
    for (auto const& candidate : found)
        paths.push_back(candidate.path);
    if (!m_model)
        return;
    m_model->setData(QModelIndex(), QVariant::fromValue(paths), ROLE_RESET_PATHS);
    m_ui->listView->setCurrentIndex(m_model->index(0, 0));
    auto* ui = GetUIController();
    auto* statistics = ui ? ui->GetStatisticsEventHandler() : nullptr;
    if (statistics)
        statistics->Event(Crestal::IStatisticsEventHandler::NAME_FIND_LOST_PHOTO,
                          UpdateStat(m_mode, m_candidates.size(), {}));
}

void FindFileDialog::UpdateFoundState()
{
    int const count = m_model ? m_model->rowCount() : 0;
    m_ui->labelFound->setText(count > 0 ? tr("Found %1 images").arg(count)
                                        : tr("Sorry, nothing was found. Please try to browse manually"));
    m_ui->labelDblClick->setVisible(count > 0);
    if (m_candidates.size() == 1 && m_model)
        m_ui->listView->setCurrentIndex(m_model->index(0, 0));
}

void FindFileDialog::keyPressEvent(QKeyEvent* event)
{
    HandleDialogKeys(
        *event, [this] { OnChoose(); }, [this] { reject(); });
    QDialog::keyPressEvent(event);
}

void FindFileDialog::OnChoose()
{
    auto const index = m_ui->listView->currentIndex();
    if (!index.isValid())
        return;
    auto const row = static_cast<std::size_t>(index.row());
    m_found = row < m_candidates.size() ? m_candidates[row] : Found{};
    if (m_found.path.empty())
        return;
    auto const items = m_dataSource.GetDataByPath(DataModel::FromPath({m_found.path}));
    if (items.empty() || items.front().id == m_lost.id) {
        accept();
        return;
    }
    ShowAlreadyAdded();
}

void FindFileDialog::ShowAlreadyAdded()
{
    Util::AlertBox box(Util::AlertBox::Information, tr("Information"),
                       tr("The selected image has already been added to Brisken"), QMessageBox::Ok, this,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

void FindFileDialog::OnBrowseClicked()
{
    ioPath folder = m_lost.path.parent_path();
    while (!folder.empty() && !folder.exists()) {
        auto parent = folder.parent_path();
        if (parent == folder)
            break;
        folder = parent;
    }
    if (!folder.exists())
        folder = ioPath();
    QString const path = Sorvent::ChooseFileFromFilesystem(this, folder.toQString(), false);
    if (path.isEmpty())
        return;
    m_browsed.push_back(path);
    HandleFound(Found{IFileFinderHandler::MatchNone, FromQString(path)});
}

void FindFileDialog::OnCancelClicked()
{
    bool const searching = m_panel != nullptr;
    StopSearching();
    if (searching && m_model && m_model->rowCount() > 0)
        return;
    reject();
}

// A request only: the search ends at its next stop poll and reports its end on its own.
void FindFileDialog::StopSearching()
{
    m_progress->SetStop(true);
}

IFileFinderHandler::Found FindFileDialog::GetFound() const
{
    return m_found;
}

bool FindFileDialog::GetFoundType(Found const& found) const
{
    QString const path = found.path.toQString();
    return std::find(m_browsed.begin(), m_browsed.end(), path) != m_browsed.end();
}

} // namespace Kelvor::Brisken
