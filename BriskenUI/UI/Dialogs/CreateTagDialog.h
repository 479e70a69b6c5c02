#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QAbstractListModel;

namespace Ui {
class CreateTagDialog;
}

namespace Kelvor::Brisken {

class IModelFactory;
class INameValidator;

// Asks for the name and the icon of a new tag; the name must be one the validator accepts.
class CreateTagDialog : public QDialog {
    Q_OBJECT

public:
    CreateTagDialog(IModelFactory* factory, INameValidator* validator, QWidget* parent, Qt::WindowFlags flags);
    ~CreateTagDialog() override;

    QString GetName() const;
    // The resource path of the chosen icon.
    QString GetIcon() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnOkClicked();

    std::unique_ptr<Ui::CreateTagDialog> m_ui;
    INameValidator* m_validator;
    QAbstractListModel* m_iconModel = nullptr;
};

} // namespace Kelvor::Brisken
