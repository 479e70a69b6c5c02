/*
 * Copies the files behind a set of ids to their planned targets, then reveals the result and shows
 * a notice. Export builds the plan on the calling thread, starts a thread for the copying and
 * returns while that may still run. The copy thread and the progress bar meet in one shared
 * CopyState. When the thread finishes, Complete runs back on the calling thread, which therefore
 * needs a running event loop. The controller is held by reference and must outlive the copy and
 * the wait for the notice.
 */
#include "BriskenUI/Engine/AsyncRequestManager/Export.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/FileExplorer.h"
#include "BriskenUI/Engine/AsyncRequestManager/ExportHelper.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenInt/IUIController.h"

#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "SorventUtil/CompactProgressBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

// What the copy thread and the progress frame share: files done so far and the user's stop.
struct CopyState {
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
};

// Copies every pair whose target does not exist yet; a target that appeared meanwhile is kept.
void CopyPairs(ExportPairs const& pairs, CopyState& state)
{
    for (auto const& [source, target] : pairs) {
        // Tested between files, so a copy already under way is finished and leaves no partial
        // target because of a stop.
        if (state.stop)
            return;
        QString const to = target.toQString();
        if (QFileInfo::exists(to))
            LOG(WARNING) << target.utf8string() << " exists and is kept";
        else if (!QFile::copy(source.toQString(), to))
            LOG(WARNING) << "Cannot copy " << source.utf8string() << " to " << target.utf8string();
        // Kept and failed files count too, so without a stop the bar reaches its total: 5 pairs
        // with 2 failures still end at 5.
        ++state.done;
    }
}

// A slim bar at the bottom of the workspace with a button that stops the copy after the current file.
QWidget* CreateProgressFrame(QWidget* parent, int total, std::shared_ptr<CopyState> const& state)
{
    // Without a parent the copy runs with neither bar nor stop button; the caller accepts null.
    if (!parent)
        return nullptr;
    auto* frame = new QWidget(parent);
    frame->setObjectName(QStringLiteral("exportProgress"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(8, 2, 8, 2);
    auto* bar = new Sorvent::CompactProgressBar(frame);
    bar->setRange(0, total);
    layout->addWidget(bar, 1);
    auto* stop = new QToolButton(frame);
    stop->setObjectName(QStringLiteral("exportStop"));
    stop->setText(QCoreApplication::translate("Export", "Stop"));
    layout->addWidget(stop);
    // The lambda shares ownership of the state, so the frame and the copy thread may end in either
    // order.
    QObject::connect(stop, &QToolButton::clicked, frame, [state, stop] {
        state->stop = true;
        stop->setEnabled(false);
    });
    // The bar polls the counter ten times a second, so the copy thread never touches a widget. The
    // timer is a child of the frame and ends with it.
    auto* poll = new QTimer(frame);
    QObject::connect(poll, &QTimer::timeout, bar, [bar, state] { bar->setValue(state->done); });
    poll->start(100);
    int const height = frame->sizeHint().height();
    // Placed by hand along the lower edge: a parent 600 high and a frame 30 high give a top of
    // 570.
    frame->setGeometry(0, parent->height() - height, parent->width(), height);
    frame->show();
    return frame;
}

// rmdir refuses a folder that has content, so hidden entries, which this listing leaves out, still
// keep their folder in place.
void RemoveEmptyFolders(std::vector<QString> const& folders)
{
    for (auto const& folder : folders)
        if (QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            QDir().rmdir(folder);
}

Sorvent::IToolTipProvider* ExportNotification(IUIController& uiController, ItemType type, QString const& name,
                                              int count)
{
    return ControllerBriskenHelper::CreateNotificationProvider(NotificationType::Exported,
                                                               uiController.GetCurrentState(), type, name,
                                                               static_cast<unsigned long>(count), {}, {}, {});
}

// Shows the notice at once if the application is inactive. Otherwise it waits for the first change
// to a state other than active, at most notificationWait; if the time runs out first, no notice
// appears.
void ShowWhenInBackground(IUIController& uiController, ItemType type, QString const& name, int count,
                          ExportOptions const& options)
{
    auto const applicationState =
        options.applicationState
            ? options.applicationState
            : std::function<Qt::ApplicationState()>([] { return QGuiApplication::applicationState(); });
    if (applicationState() == Qt::ApplicationInactive) {
        uiController.ShowToolTip(ExportNotification(uiController, type, name, count));
        return;
    }
    // Owned by the application, so that a wait still running when the program ends goes with it.
    auto* timer = new QTimer(qApp);
    timer->setSingleShot(true);
    timer->setInterval(static_cast<int>(options.notificationWait.count()));
    // The handle is shared because the lambda needs it to disconnect itself, yet connect returns
    // it after the lambda has been made.
    auto state = std::make_shared<QMetaObject::Connection>();
    *state = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, timer,
                              [&uiController, type, name, count, timer, state, applicationState](Qt::ApplicationState) {
                                  if (applicationState() == Qt::ApplicationActive)
                                      return;
                                  uiController.ShowToolTip(ExportNotification(uiController, type, name, count));
                                  // Disconnected at once, since deleteLater leaves the timer alive
                                  // for a while and another state change would show the notice
                                  // again.
                                  QObject::disconnect(*state);
                                  timer->stop();
                                  timer->deleteLater();
                              });
    QObject::connect(timer, &QTimer::timeout, timer, [timer, state] {
        QObject::disconnect(*state);
        timer->deleteLater();
    });
    timer->start();
}

void Complete(IUIController& uiController, ExportInfo const& plan, ExportOptions const& options)
{
    RemoveEmptyFolders(plan.createdDirectories);
    int count = 0;
    QString name;
    QStringList selection;
    bool revealed = false;
    // A failure here is logged and goes no further, so the notice and the finished callback still
    // follow.
    try {
        // An item counts once if at least one of its targets exists, whether copied now or kept
        // from before: three pairs with one target present add 1. The name is that of the last
        // item counted.
        for (auto const& [record, pairs] : plan.items)
            if (std::any_of(pairs.begin(), pairs.end(), [](auto const& pair) { return pair.second.exists(); })) {
                ++count;
                name = record.name;
            }
        if (plan.createdDirectories.empty()) {
            for (auto const& item : plan.items)
                for (auto const& pair : item.second)
                    selection << pair.second.toQString();
        } else {
            for (auto const& folder : plan.createdDirectories)
                selection << folder;
        }
        revealed = FileExplorer::ExploreFile(plan.targetDirectory, selection);
    } catch (std::exception const& e) {
        LOG(WARNING) << e.what();
    }
    ItemType const type = plan.items.empty() ? ItemType::Photo : plan.items.front().first.type;
    // No file manager takes the front when none showed the folder: the notice is not waited for.
    if (revealed)
        ShowWhenInBackground(uiController, type, name, count, options);
    else
        uiController.ShowToolTip(ExportNotification(uiController, type, name, count));
    if (options.finished)
        options.finished();
}

ExportPairs Flatten(ExportItems const& items)
{
    ExportPairs pairs;
    for (auto const& item : items)
        pairs.insert(pairs.end(), item.second.begin(), item.second.end());
    return pairs;
}

} // namespace

// Returns false when no record is left or the plan holds no file; options.finished is not called
// then. True means that the export was attempted, not that files were copied.
bool Export(LaunchMode launchMode, std::vector<QString> const& ids, IUIController& uiController,
            std::shared_ptr<IDataSource> const& dataSource, ExportOptions const& options)
{
    DataModels records;
    for (auto const& id : ids) {
        DataModel record = dataSource->GetData(id);
        if (!record.IsLost())
            records.push_back(std::move(record));
    }
    if (records.empty())
        return false;
    ExportHelper helper(dataSource);
    ExportInfo const plan = helper.GetExportInfo(records);
    ExportPairs pairs = Flatten(plan.items);
    // No copy thread will start, so Complete will not tidy up; the folders listed in the plan are
    // removed here instead.
    if (pairs.empty()) {
        for (auto const& folder : plan.createdDirectories)
            QDir().rmdir(folder);
        return false;
    }
    try {
        // Taken before the pairs are moved into the thread's lambda, which leaves the local list
        // without its content.
        auto const outputCount = static_cast<unsigned long>(pairs.size());
        auto state = std::make_shared<CopyState>();
        // The frame belongs to the central widget and may be deleted with it during the copy; the
        // QPointer then turns null.
        QPointer<QWidget> progress(
            CreateProgressFrame(uiController.GetCentralWidget(), static_cast<int>(pairs.size()), state));
        QThread* copier = QThread::create([pairs = std::move(pairs), state] { CopyPairs(pairs, *state); });
        // The QThread object lives in the calling thread, so as receiver it brings this lambda
        // back there, where widgets may be touched. It is connected before the start, so that even
        // a very short copy is noticed. A stopped copy ends here as well.
        QObject::connect(copier, &QThread::finished, copier, [&uiController, plan, options, copier, progress] {
            copier->deleteLater();
            if (progress)
                progress->deleteLater();
            Complete(uiController, plan, options);
        });
        copier->start();
        // Reports the ids asked for, lost ones included, and the files planned: 3 ids whose
        // records yield 4 pairs give 3 and 4, whatever the copy achieves.
        ControllerBriskenHelper::SendStatistics(
            uiController, Crestal::IStatisticsEventHandler::NAME_EXPORT_ITEMS,
            UpdateStat(records.front().type,
                       UpdateStat(launchMode, static_cast<unsigned long>(ids.size()), outputCount, {})));
    } catch (std::exception const& e) {
        LOG(WARNING) << e.what();
    }
    return true;
}

} // namespace Kelvor::Brisken
