#pragma once

#include <QFrame>
#include <QPointer>

#include <memory>

class QAbstractItemModel;
class QModelIndex;
class Ui_PhotosOrAlbumsSelectorView;

namespace Kelvor::Brisken {

class BriskenEvent;
class IModelFactory;
class ISelecter;

// A one-line strip of what the grid can show; choosing an entry asks the screen state machine to show
// that entry's preview model.
class PhotosOrAlbumsSelectorView : public QFrame {
    Q_OBJECT
public:
    PhotosOrAlbumsSelectorView(ISelecter* selecter, IModelFactory* factory, QString const& id, QString const& secondId,
                               QWidget* parent);
    ~PhotosOrAlbumsSelectorView() override;

    void SelectItem(QModelIndex const& index);
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void notify(BriskenEvent& event) const;

private:
    void SetupModel(QString const& id, QString const& secondId);
    void OnCurrentChanged(QModelIndex const& current);

    std::unique_ptr<Ui_PhotosOrAlbumsSelectorView> m_form;
    // The model factory keeps the chooser model until it makes the next one.
    QPointer<QAbstractItemModel> m_model;
    IModelFactory* m_factory;
};

} // namespace Kelvor::Brisken
