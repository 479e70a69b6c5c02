#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DeleteDuplicateDialog;
}

namespace Kelvor::Brisken {

// Asks whether marked duplicates leave the catalogue only or are deleted from the drive as well.
class DeleteDuplicateDialog : public QDialog {
    Q_OBJECT

public:
    enum class DeleteMode { Cancel = 0, Database = 1, Drive = 2 };

    explicit DeleteDuplicateDialog(QWidget* parent);
    ~DeleteDuplicateDialog() override;

    DeleteMode GetMode() const { return m_mode; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnClicked(DeleteMode mode);

    std::unique_ptr<Ui::DeleteDuplicateDialog> m_ui;
    DeleteMode m_mode = DeleteMode::Cancel;
};

} // namespace Kelvor::Brisken
