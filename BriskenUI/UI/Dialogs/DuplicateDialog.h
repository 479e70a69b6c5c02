#pragma once

#include "SorventUtil/PreviewRequester.h"

#include "Trivane/IProgressController.h"

#include "Velmora/ioPath.h"

#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>
#include <QString>

#include <memory>
#include <vector>

class QAbstractListModel;

namespace Ui {
class DuplicateDialog;
}

namespace Kelvor::Sorvent {
class ProgressController;
}

namespace Kelvor::Brisken {

// Pages through the groups of identical photos one group at a time and deletes the marked photos
// from the catalogue, or from the drive (to the trash) and the catalogue.
class DuplicateDialog : public QDialog, public Sorvent::PreviewRequester {
    Q_OBJECT

public:
    explicit DuplicateDialog(QWidget* parent);
    ~DuplicateDialog() override;

    // The stop request the duplicate search polls.
    SP<Core::IProgressController> GetProgressController() const;
    // The search result, one model per group of two or more photos; the models are children of the
    // dialog. Ignored once the user closed the dialog during the search.
    void Setup(std::vector<QAbstractListModel*>&& models);

    void SetPixmap(Ambrel::IPreviewRequester::Mode mode, QPixmap const& pixmap) override;

signals:
    void deleteDuplicates(std::vector<QString> const& ids, bool fromDrive);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnClose();
    void OnDelete();
    void OnChangeCurrentIndex(int step);
    void ShowContextMenu(QPoint const& position);
    void OnItemClicked(QModelIndex const& index);
    void OnSelectionChanged(QItemSelection const& selected, QItemSelection const& deselected);

private:
    struct PreviewRequest {
        ioPath path;
        int width = -1;
        int height = -1;
    };

    void SetupModel(int index);
    void ShowGroup(int index, int previous);
    void UpdateTitle();
    void RequestPreview(QAbstractListModel* model, QModelIndex const& index);
    bool ConfirmNoCopyLeft(int marked) const;
    // Moves the files of the rows to the trash; the ids of the trashed rows, and the rows that failed.
    std::vector<QString> TrashFiles(QModelIndexList const& rows, QModelIndexList& failed) const;
    void ShowNotDeletedWarning(int count);
    void DropCurrentGroup();

    std::unique_ptr<Ui::DuplicateDialog> m_ui;
    std::vector<QAbstractListModel*> m_models;
    int m_current = -1;
    SP<Sorvent::ProgressController> m_progress;
    PreviewRequest m_lastRequest;
    bool m_stopped = false;
    bool m_received = false;
};

} // namespace Kelvor::Brisken
