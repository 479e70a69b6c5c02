#pragma once

#include "BriskenInt/DataModel.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class AlbumInfoDialog;
}

namespace Kelvor::Brisken {

class DataSourceRequester;

// The properties of one album: its name, which may be changed to one no other album has, the
// number of its photos and its creation date.
class AlbumInfoDialog : public QDialog {
    Q_OBJECT

public:
    AlbumInfoDialog(DataModel const& album, QWidget* parent, Qt::WindowFlags flags);
    ~AlbumInfoDialog() override;

    // The full name in the field, not the clipped text on screen.
    QString GetName() const;

public slots:
    void OnOkClicked();

signals:
    void checkAlbumName(bool& taken, std::vector<QString> const& names, QPoint const& position) const;

private:
    void SetupTexts(DataModel const& album);
    void SetupNameField(DataModel const& album);

    std::unique_ptr<Ui::AlbumInfoDialog> m_ui;
    std::unique_ptr<DataSourceRequester> m_requester;
    QString m_name;
};

} // namespace Kelvor::Brisken
