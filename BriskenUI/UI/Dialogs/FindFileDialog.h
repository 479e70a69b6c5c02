#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IFileFinderHandler.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include "SorventUtil/IProgressBar.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <vector>

class QAbstractItemModel;

namespace Ui {
class FindFileDialog;
}

namespace Kelvor::Util {
class FunctorExecutionForwarder;
}

namespace Kelvor::Sorvent {
class ProgressController;
}

namespace Kelvor::Brisken {

class FileFinder;
class FindFileDialogProgress;
class IDataSource;
class IModelFactory;

// Searches the disk for the file of a lost photo on a thread of its own, lists the candidates as
// they come and lets the user choose one or browse for the file. Closing never waits for the search:
// the thread keeps what it needs and finishes on its own, and nothing it reports reaches a dialog
// that is gone.
class FindFileDialog : public QDialog,
                       public Sorvent::IProgressBar,
                       public IFileFinderHandler,
                       private UIControllerUser {
    Q_OBJECT

public:
    FindFileDialog(LaunchMode mode, IDataSource& dataSource, IModelFactory& factory, FileFinder& finder,
                   DataModel const& lost, QWidget* parent);
    ~FindFileDialog() override;

    int exec() override;

    void OnStarted() override;
    void OnFinished(int event) override;
    void SetValue(int value) override;
    SP<Core::IProgressController> GetProgressController() const override;

    // From the search thread, or from Browse on the GUI thread; the work is done on the GUI thread.
    void HandleFound(Found const& found) override;
    void HandleFinished(std::vector<Found> const& found) override;

    Found GetFound() const;
    // True when the user picked the file with Browse.
    bool GetFoundType(Found const& found) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnChoose();
    void OnBrowseClicked();
    void OnCancelClicked();

private:
    void AddCandidate(Found const& found);
    void SetCandidates(std::vector<Found> const& found);
    void UpdateFoundState();
    void StopSearching();
    void ShowAlreadyAdded();

    class Impl;

    std::vector<Found> m_candidates;
    std::vector<QString> m_browsed;
    std::unique_ptr<Ui::FindFileDialog> m_ui;
    LaunchMode m_mode;
    IDataSource& m_dataSource;
    FileFinder& m_finder;
    DataModel m_lost;
    std::unique_ptr<Util::FunctorExecutionForwarder> m_forwarder;
    SP<Sorvent::ProgressController> m_progress;
    QPointer<QAbstractItemModel> m_model;
    std::unique_ptr<Impl> m_search;
    std::unique_ptr<FindFileDialogProgress> m_panel;
    Found m_found;
};

} // namespace Kelvor::Brisken
