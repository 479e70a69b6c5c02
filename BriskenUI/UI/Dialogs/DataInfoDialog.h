#pragma once

#include "BriskenInt/DataModel.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DataInfoDialog;
}

namespace Kelvor::Brisken {

// The read-only properties of one photo: name, folder, dates, sizes and place.
class DataInfoDialog : public QDialog {
    Q_OBJECT

public:
    DataInfoDialog(DataModel const& photo, QWidget* parent, Qt::WindowFlags flags);
    ~DataInfoDialog() override;

private:
    void FillNames(DataModel const& photo);
    void FillDates(DataModel const& photo, bool exists);
    void FillSizes(DataModel const& photo, bool exists);
    void FillPlace(DataModel const& photo);

    std::unique_ptr<Ui::DataInfoDialog> m_ui;
};

} // namespace Kelvor::Brisken
