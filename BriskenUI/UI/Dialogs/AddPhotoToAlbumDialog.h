#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AddPhotoToAlbumDialog;
}

namespace Kelvor::Brisken {

class IModelFactory;

// Asks which album photos go to; its first tile is the new-album entry.
class AddPhotoToAlbumDialog : public QDialog {
    Q_OBJECT

public:
    AddPhotoToAlbumDialog(IModelFactory* factory, QWidget* parent);
    ~AddPhotoToAlbumDialog() override;

    // Centres the dialog on its parent and runs it modally.
    int exec() override;
    // The id of the album clicked last; empty for the new-album entry or when nothing was clicked.
    QString GetSelectedAlbumId() const;
    int GetAlbumsCount() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupList();

    std::unique_ptr<Ui::AddPhotoToAlbumDialog> m_ui;
    QString m_selectedAlbumId;
};

} // namespace Kelvor::Brisken
